#include "widgets/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>

namespace tidewell {

namespace {

// How long an announcement waits for its window to become active again.
constexpr int activationWaitMs = 1500;

class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *announcerFactory(const QString &className, QObject *object)
{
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
    m_giveUp.setSingleShot(true);
    m_giveUp.setInterval(activationWaitMs);
    connect(&m_giveUp, &QTimer::timeout, this, &Announcer::showPending);
}

void Announcer::announce(const QString &message)
{
    m_last = message;
    m_shownBeforeLeaving = false;
    // Hiding and showing again makes a new "shown" event even when the
    // label was already visible, so every announcement is spoken.
    hide();
    setText(message);
    emit announced(message);
    QWidget *home = window();
    if (home != this)
        watch(home);
    if (home == this || home->isActiveWindow()) {
        m_pending = false;
        m_giveUp.stop();
        show();
        return;
    }
    // A newer announcement replaces one that is still waiting.
    m_pending = true;
    m_giveUp.start();
}

void Announcer::watch(QWidget *home)
{
    if (m_watched == home)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = home;
    home->installEventFilter(this);
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    // The window reads its focused control when it becomes active; the
    // announcement comes after that, from the event loop.
    if (watched == m_watched && event->type() == QEvent::WindowDeactivate)
        m_shownBeforeLeaving = !m_pending && isVisible() && !text().isEmpty();
    if (watched == m_watched && event->type() == QEvent::WindowActivate) {
        if (m_pending) {
            QMetaObject::invokeMethod(this, &Announcer::showPending, Qt::QueuedConnection);
        } else if (m_shownBeforeLeaving) {
            hide();
            clear();
        }
        m_shownBeforeLeaving = false;
    }
    return QLabel::eventFilter(watched, event);
}

void Announcer::showPending()
{
    if (!m_pending)
        return;
    m_pending = false;
    m_giveUp.stop();
    show();
}

void Announcer::installAccessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(announcerFactory);
        installed = true;
    }
}

}  // namespace tidewell
