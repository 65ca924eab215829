#pragma once
// A registry held in memory: keys with typed values, keys that refuse to be
// opened, and a record of what was opened and closed. The desktop registry
// keeps its few keys in one; tests fill one with the cases they need.

#include "help/registry.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tidewell {

class MemoryRegistry : public Registry
{
public:
    // Creates the key when missing. Key and value names ignore letter case,
    // as in the Windows registry.
    void addKey(quint32 root, const QString &subKey);
    void setValue(quint32 root, const QString &subKey, const QString &valueName, quint32 type,
                  const QByteArray &data);
    // A REG_SZ value in 8-bit text, stored with or without its terminating
    // zero (both forms occur in real registries).
    void setString(quint32 root, const QString &subKey, const QString &valueName, const QString &text,
                   bool withTerminatingZero = true);
    void removeKey(quint32 root, const QString &subKey);
    // The key exists but refuses every open.
    void denyAccess(quint32 root, const QString &subKey);

    long openKey(quint32 root, const QString &subKey, quint32 access, Key *key) override;
    long queryValue(Key key, const QString &valueName, quint32 *type, char *data, quint32 *size) override;
    long closeKey(Key key) override;

    // --- Record ----------------------------------------------------------
    QStringList openAttempts() const { return m_openAttempts; }  // key names, in order
    QList<quint32> accessMasks() const { return m_accessMasks; }
    QList<Key> closedKeys() const { return m_closed; }           // 0 included
    int openKeyCount() const { return int(m_open.size()); }      // opened, not yet closed

private:
    struct Value
    {
        quint32 type = 0;
        QByteArray data;
    };
    struct KeyData
    {
        QHash<QString, Value> values;  // by lower-case value name
        bool denied = false;
    };
    static QString path(quint32 root, const QString &subKey);

    QHash<QString, KeyData> m_keys;  // by root and lower-case key name
    QHash<Key, QString> m_open;      // open key -> its path
    Key m_nextKey = 1;
    QStringList m_openAttempts;
    QList<quint32> m_accessMasks;
    QList<Key> m_closed;
};

}  // namespace tidewell
