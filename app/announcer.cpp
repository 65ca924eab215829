/*
 * Gives a status label the Notification accessibility role and shows it again for each message, so
 * a screen reader speaks every announcement. announce stores the message, hides the label, sets
 * its text, shows it and emits announced. installAccessibility registers a factory once; for any
 * object whose class name matches, the factory returns an interface whose name is the label's
 * current text.
 */
#include "app/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tidewell {

namespace {

class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Notification)
    {
    }

    // The accessible name is the label's current text, so the notification speaks whatever
    // announce set last; other text kinds come from the base widget.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *announcerFactory(const QString &className, QObject *object)
{
    // The name checked includes the namespace, as the meta-object reports it; returning null
    // leaves the object to Qt's other factories and built-in interfaces.
    if (className == QLatin1String("tidewell::Announcer") && object && object->isWidgetType())
        return new AnnouncerAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("lblAnnounce"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

void Announcer::announce(const QString &message)
{
    m_last = message;
    // Hiding and showing again makes a new "shown" event even when the
    // label was already visible, so every announcement is spoken.
    hide();
    setText(message);
    show();
    emit announced(message);
}

void Announcer::installAccessibility()
{
    // The static flag stops repeated calls from registering the same factory twice.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(announcerFactory);
        installed = true;
    }
}

}  // namespace tidewell
