/*
 * Registers an accessibility factory giving screen readers interfaces for the picture and
 * group-box widgets. CreateInterface matches the class name Qt passes in; GroupBoxAccessible
 * checks the current title on each query, so a later SetTitle changes whether the box is a
 * grouping or an invisible border.
 */
#include "platform/qt/AccessibleControls.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/qt/GroupBoxWidget.h"
#include "platform/qt/PictureWidget.h"

namespace {

class GroupBoxAccessible : public QAccessibleWidget {
public:
    explicit GroupBoxAccessible(GroupBoxWidget* group) : QAccessibleWidget(group, QAccessible::Grouping) {}

    QAccessible::Role role() const override { return Decorative() ? QAccessible::Border : QAccessible::Grouping; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (Decorative())
            state.invisible = true;
        return state;
    }

private:
    // The cast holds because CreateInterface builds this only for a GroupBoxWidget.
    bool Decorative() const { return static_cast<GroupBoxWidget*>(widget())->Title().isEmpty(); }
};

QAccessibleInterface* CreateInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("PictureWidget"))
        return new QAccessibleWidget(static_cast<PictureWidget*>(object), QAccessible::Graphic);
    if (className == QLatin1String("GroupBoxWidget"))
        return new GroupBoxAccessible(static_cast<GroupBoxWidget*>(object));
    // nullptr leaves every other class to Qt's other factories and built-in interfaces.
    return nullptr;
}

}  // namespace

void InstallAccessibleControls()
{
    // The function-local static runs the lambda once, so repeated calls never install the factory
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(&CreateInterface);
        return true;
    }();
    (void)installed;
}
