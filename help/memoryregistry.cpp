/*
 * Holds keys in a hash by path, hands out numbered handles on open, and records every open
 * attempt, access mask and close. Keys are filled with addKey, setValue, setString, removeKey and
 * denyAccess, then read through openKey, queryValue and closeKey. An open handle refers to its key
 * by path, so removing the key later makes queries on that handle give NotFound.
 */
#include "help/memoryregistry.h"

#include <cstring>

namespace tidewell {

QString MemoryRegistry::path(quint32 root, const QString &subKey)
{
    // Gives the root in hex plus the lowered name, so "SOFTWARE\X" and "software\x" share one
    // entry; for example, LocalMachine with "Software\X" gives "80000002\software\x".
    return QString::number(root, 16) + QLatin1Char('\\') + subKey.toLower();
}

void MemoryRegistry::addKey(quint32 root, const QString &subKey)
{
    // operator[] inserts a default KeyData when the key is missing and leaves an existing one and
    // its values untouched.
    m_keys[path(root, subKey)];
}

void MemoryRegistry::setValue(quint32 root, const QString &subKey, const QString &valueName,
                              quint32 type, const QByteArray &data)
{
    m_keys[path(root, subKey)].values.insert(valueName.toLower(), Value{type, data});
}

void MemoryRegistry::setString(quint32 root, const QString &subKey, const QString &valueName,
                               const QString &text, bool withTerminatingZero)
{
    QByteArray data = text.toLocal8Bit();
    if (withTerminatingZero)
        data.append('\0');
    setValue(root, subKey, valueName, RegType::String, data);
}

void MemoryRegistry::removeKey(quint32 root, const QString &subKey)
{
    m_keys.remove(path(root, subKey));
}

void MemoryRegistry::denyAccess(quint32 root, const QString &subKey)
{
    m_keys[path(root, subKey)].denied = true;
}

long MemoryRegistry::openKey(quint32 root, const QString &subKey, quint32 access, Key *key)
{
    // The attempt is recorded before the lookup, so failed opens show in the record too.
    m_openAttempts << subKey;
    m_accessMasks << access;
    *key = 0;
    const auto found = m_keys.constFind(path(root, subKey));
    if (found == m_keys.constEnd())
        return RegStatus::NotFound;
    if (found->denied)
        return RegStatus::AccessDenied;
    *key = m_nextKey++;
    m_open.insert(*key, found.key());
    return RegStatus::Success;
}

long MemoryRegistry::queryValue(Key key, const QString &valueName, quint32 *type, char *data,
                                quint32 *size)
{
    const auto open = m_open.constFind(key);
    if (open == m_open.constEnd())
        return RegStatus::InvalidHandle;
    const auto keyData = m_keys.constFind(*open);
    if (keyData == m_keys.constEnd())
        return RegStatus::NotFound;  // removed while open
    const auto value = keyData->values.constFind(valueName.toLower());
    if (value == keyData->values.constEnd())
        return RegStatus::NotFound;
    const auto needed = quint32(value->data.size());
    // The needed size goes back to the caller so it can retry with a bigger buffer; data and *type
    // stay untouched.
    if (needed > *size) {
        *size = needed;
        return RegStatus::MoreData;
    }
    *type = value->type;
    if (needed > 0)
        std::memcpy(data, value->data.constData(), needed);
    *size = needed;
    return RegStatus::Success;
}

long MemoryRegistry::closeKey(Key key)
{
    // Even 0 or a key already closed is recorded, which is why closedKeys can hold 0.
    m_closed << key;
    return m_open.remove(key) ? RegStatus::Success : RegStatus::InvalidHandle;
}

}  // namespace tidewell
