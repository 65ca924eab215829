#include "widgets/accessibleroles.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QVariant>

namespace tidewell {

namespace {

const char roleProperty[] = "tidewellAccessibleRole";

// A plain frame: the toolkit calls every one a border, which a screen
// reader speaks as "frame", the word for a window.
class FrameAccessible : public QAccessibleWidget
{
public:
    explicit FrameAccessible(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Border)
    {
    }

    QAccessible::Role role() const override
    {
        const QVariant role = widget()->property(roleProperty);
        return role.isValid() ? QAccessible::Role(role.toInt()) : QAccessibleWidget::role();
    }
};

QAccessibleInterface *roleFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Asked class by class from the object's own upwards: a subclass of
    // QFrame that the toolkit knows (a label, a text box) never gets here.
    if (className == QLatin1String("QFrame"))
        return new FrameAccessible(widget);
    // The help viewer is a plain widget shown as a window of its own.
    if (className == QLatin1String("tidewell::HelpViewer"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void installAccessibleRoles()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(roleFactory);
        installed = true;
    }
}

void setAccessibleRole(QFrame *frame, QAccessible::Role role)
{
    frame->setProperty(roleProperty, int(role));
}

}  // namespace tidewell
