#pragma once
// Whether a screen reader runs, as the desktop's accessibility bus says:
// the ScreenReaderEnabled property of org.a11y.Status on the object
// /org/a11y/bus of the session bus's org.a11y.Bus service, which a screen
// reader sets while it runs. The value is read once and then kept up to
// date from the property's change signal. Without a session bus or that
// service, no screen reader runs.

#include <QObject>
#include <QVariantMap>

class QDBusMessage;

namespace tidewell {

class ScreenReaderStatus : public QObject
{
    Q_OBJECT

public:
    explicit ScreenReaderStatus(QObject *parent = nullptr);

    bool running() const { return m_running; }

private slots:
    void propertiesChanged(const QString &interface, const QVariantMap &changed,
                           const QStringList &invalidated);

private:
    void read();

    bool m_running = false;
};

}  // namespace tidewell
