#include "help/desktopregistry.h"

#include "help/sysinfo.h"

#include <QStandardPaths>

namespace tidewell {

DesktopRegistry::DesktopRegistry(QStringList searchFolders)
    : m_searchFolders(std::move(searchFolders))
{
}

QStringList DesktopRegistry::toolNames()
{
    // Hardware and system summaries first, then the desktops' own
    // system monitors, which also show the system's details.
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor"), QStringLiteral("mate-system-monitor")};
}

QString DesktopRegistry::findTool() const
{
    for (const QString &name : toolNames()) {
        const QString found = QStandardPaths::findExecutable(name, m_searchFolders);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

long DesktopRegistry::openKey(quint32 root, const QString &subKey, quint32 access, Key *key)
{
    // The tools may be installed or removed while the program runs: the key
    // is made afresh each time it is opened.
    if (root == RegRoot::LocalMachine && subKey.compare(sysInfoPathKey(), Qt::CaseInsensitive) == 0) {
        const QString tool = findTool();
        if (tool.isEmpty())
            m_keys.removeKey(root, subKey);
        else
            m_keys.setString(root, subKey, sysInfoPathValue(), tool);
    }
    return m_keys.openKey(root, subKey, access, key);
}

long DesktopRegistry::queryValue(Key key, const QString &valueName, quint32 *type, char *data,
                                 quint32 *size)
{
    return m_keys.queryValue(key, valueName, type, data, size);
}

long DesktopRegistry::closeKey(Key key)
{
    return m_keys.closeKey(key);
}

}  // namespace tidewell
