#pragma once
// Finding a System Information program for the About box: the first of the
// desktops' system-information tools that is installed.

#include <QString>
#include <QStringList>
#include <optional>

namespace tidewell {

// The tools looked for, in order of preference: hardware and system
// summaries first, then the desktops' own system monitors, which also show
// the system's details.
QStringList sysInfoProgramNames();

// The full path of the first of them found as an executable in the search
// folders (empty: the folders of $PATH); nothing when none is installed.
std::optional<QString> findSysInfoTool(const QStringList &searchFolders = {});

// Shown when no tool is installed or the one found does not start.
inline QString sysInfoUnavailableMessage()
{
    return QStringLiteral("System Information Is Unavailable At This Time");
}

}  // namespace tidewell
