/*
 * Answers whether a screen reader runs by asking the session bus's accessibility service for its
 * ScreenReaderEnabled property, then follows that property through the PropertiesChanged signal of
 * the same object. The constructor connects the signal before the first read, so a change that
 * lands between the two is not lost. Without a bus, or on any failed reply, the answer stays
 * false.
 */
#include "qtplatform/screenreaderstatus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

namespace tidewell {

namespace {

const char service[] = "org.a11y.Bus";
const char path[] = "/org/a11y/bus";
const char statusInterface[] = "org.a11y.Status";
const char enabledProperty[] = "ScreenReaderEnabled";
const char propertiesInterface[] = "org.freedesktop.DBus.Properties";

// A session without the service answers at once; a hung bus must not hold
// up the window for long.
constexpr int replyTimeoutMs = 500;

}  // namespace

ScreenReaderStatus::ScreenReaderStatus(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(QLatin1String(service), QLatin1String(path), QLatin1String(propertiesInterface),
                QStringLiteral("PropertiesChanged"), this,
                SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    read();
}

void ScreenReaderStatus::read()
{
    QDBusMessage get = QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(path),
                                                      QLatin1String(propertiesInterface),
                                                      QStringLiteral("Get"));
    get << QLatin1String(statusInterface) << QLatin1String(enabledProperty);
    // Blocks for at most replyTimeoutMs; a timeout or an error reply leaves the reply invalid,
    // which reads as no screen reader.
    const QDBusReply<QDBusVariant> reply = QDBusConnection::sessionBus().call(get, QDBus::Block,
                                                                               replyTimeoutMs);
    m_running = reply.isValid() && reply.value().variant().toBool();
}

void ScreenReaderStatus::propertiesChanged(const QString &interface, const QVariantMap &changed,
                                           const QStringList &invalidated)
{
    if (interface != QLatin1String(statusInterface))
        return;
    // A changed value is taken as it comes. A property only named as invalidated carries no value
    // here, so it is fetched again with the blocking Get.
    if (changed.contains(QLatin1String(enabledProperty))) {
        QVariant value = changed.value(QLatin1String(enabledProperty));
        // Values in the changed map can still arrive wrapped in a QDBusVariant, so the wrapper is
        // removed before converting to a bool.
        if (value.canConvert<QDBusVariant>())
            value = qvariant_cast<QDBusVariant>(value).variant();
        m_running = value.toBool();
    }
    else if (invalidated.contains(QLatin1String(enabledProperty)))
        read();
}

}  // namespace tidewell
