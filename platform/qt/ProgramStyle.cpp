/*
 * Replaces the application's style with a proxy over the style Qt would otherwise use, whose two
 * toolbar-extension icons are lazy. For those two, standardIcon returns a QIcon backed by
 * DeferredStandardIcon, which asks the base style for the real icon only when Qt first paints,
 * measures or queries it, and then keeps it. Every other standard icon passes straight to the base
 * style. InstallProgramStyle sets the proxy once, and again only if that style was deleted or
 * another style has replaced it.
 */
#include "platform/qt/ProgramStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <optional>

namespace {

// A standard icon of a style, fetched from the style the first time it is
// drawn or measured rather than when it is asked for.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : Style_(style), Which_(which), Direction_(direction)
    {
    }

    // The private copy also copies a fetched icon, so a clone of an icon already drawn does not
    // fetch it again.
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }

    bool isNull() override { return Icon().isNull(); }

    QString key() const override { return QStringLiteral("LexamoDeferredStandardIcon"); }

private:
    DeferredStandardIcon(const DeferredStandardIcon&) = default;

    // Fetches on first use and then always returns the cached icon, even a null one. If the style
    // is gone by then, a null icon is cached and isNull reports true.
    QIcon& Icon()
    {
        if (!Icon_) {
            // Only the direction is set, and it was taken when the icon was asked for, so a later
            // change of the application's direction does not change this icon.
            QStyleOption option;
            option.direction = Direction_;
            Icon_ = Style_ ? Style_->standardIcon(Which_, &option) : QIcon();
        }
        return *Icon_;
    }

    // A QPointer turns null if the style is deleted before the first draw, instead of dangling.
    QPointer<const QStyle> Style_;
    QStyle::StandardPixmap Which_;
    Qt::LayoutDirection Direction_;
    std::optional<QIcon> Icon_;
};

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
            // Without an option, the application's direction at the time of the request is used.
            const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
            // baseStyle() rather than this proxy, so the later fetch does not come back into this
            // override and defer again.
            return QIcon(new DeferredStandardIcon(baseStyle(), which, direction));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

void InstallProgramStyle()
{
    // The static QPointer turns null when the style is deleted, for example when another setStyle
    // call replaces it.
    static QPointer<QStyle> installed;
    if (!installed || installed != QApplication::style()) {
        installed = new ProgramStyle;
        QApplication::setStyle(installed);
    }
}
