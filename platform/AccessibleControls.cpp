/*
 * Gives screen readers an accessible view of the program's picture and group box controls.
 * InstallAccessibleControls registers CreateInterface with Qt once per process; Qt then asks it
 * for each widget by class name. Pictures are announced as graphics. A group box with a title is a
 * grouping; one without a title becomes an invisible border.
 */
#include "platform/AccessibleControls.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/GroupBoxControl.h"
#include "platform/PictureControl.h"

namespace {

class GroupBoxAccessible : public QAccessibleWidget {
public:
    explicit GroupBoxAccessible(GroupBoxControl* group) : QAccessibleWidget(group, QAccessible::Grouping) {}

    // With an empty title the box only draws a frame, so it reports the Border role instead of
    // Grouping.
    QAccessible::Role role() const override { return Decorative() ? QAccessible::Border : QAccessible::Grouping; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Marking the untitled box invisible lets a screen reader skip it.
        if (Decorative())
            state.invisible = true;
        return state;
    }

private:
    bool Decorative() const { return static_cast<GroupBoxControl*>(widget())->Title().isEmpty(); }
};

// Qt passes the class name of the object it needs an interface for. The static_casts rely on that
// name matching the class. Any other class gets nullptr, which leaves it to Qt's other factories.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("PictureControl"))
        return new QAccessibleWidget(static_cast<PictureControl*>(object), QAccessible::Graphic);
    if (className == QLatin1String("GroupBoxControl"))
        return new GroupBoxAccessible(static_cast<GroupBoxControl*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibleControls()
{
    // A function-local static is initialised only once, so repeated calls do not register the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(&CreateInterface);
        return true;
    }();
    (void)installed;
}
