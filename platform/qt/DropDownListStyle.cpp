/*
 * Builds one shared proxy style under which combo boxes open as a scrolling list.
 */
#include "platform/qt/DropDownListStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

class ScrollingListStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Zero asks for a list popup instead of a menu-like one.
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

QStyle* DropDownListStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        // A fresh instance of the application's style, since QProxyStyle takes ownership of its
        // base.
        style = new ScrollingListStyle(QStyleFactory::create(QApplication::style()->name()));
        // Deleted with the application object; the QPointer then reads null, so a later call
        // builds a new one.
        style->setParent(QCoreApplication::instance());
    }
    return style;
}
