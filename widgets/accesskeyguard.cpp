#include "widgets/accesskeyguard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QShortcutEvent>

namespace tidewell {

namespace {

// How late the bridge may replay the Alt key after its access key ran.
// Measured replays come within a few tens of milliseconds; a deliberate
// second tap of Alt comes later than this.
constexpr qint64 replayWindowMs = 600;

class AccessKeyGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Shortcut: {
            const QKeySequence key = static_cast<QShortcutEvent *>(event)->key();
            if (!key.isEmpty() && key[0].keyboardModifiers().testFlag(Qt::AltModifier))
                m_accessKeyRan.start();
            return false;
        }
        case QEvent::ShortcutOverride: {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool alt = key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta;
            // Filtered at every level it passes, the cue never reaches the
            // menu bar, which watches the window.
            return alt && m_accessKeyRan.isValid() && m_accessKeyRan.elapsed() < replayWindowMs;
        }
        default:
            return false;
        }
    }

private:
    QElapsedTimer m_accessKeyRan;
};

}  // namespace

void installAccessKeyGuard()
{
    static AccessKeyGuard *guard = nullptr;
    if (guard || !qApp)
        return;
    guard = new AccessKeyGuard(qApp);
    qApp->installEventFilter(guard);
}

}  // namespace tidewell
