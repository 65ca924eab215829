#include "help/sysinfo.h"

#include <QStandardPaths>

namespace tidewell {

QStringList sysInfoProgramNames()
{
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor"), QStringLiteral("mate-system-monitor")};
}

std::optional<QString> findSysInfoTool(const QStringList &searchFolders)
{
    // Looked up afresh each time: a tool may be installed or removed while
    // the program runs.
    for (const QString &name : sysInfoProgramNames()) {
        const QString found = QStandardPaths::findExecutable(name, searchFolders);
        if (!found.isEmpty())
            return found;
    }
    return std::nullopt;
}

}  // namespace tidewell
