#pragma once
// Finding the System Information tool: two registry values, read with
// GetKeyValue, and an existence test of the fallback's file.

#include "help/registry.h"

#include <QString>
#include <functional>
#include <optional>

namespace tidewell {

// The access mask every key is opened with (query and set value, create
// and enumerate sub-keys, notify, create link, read control).
constexpr quint32 SysInfoKeyAccess = 0x2003F;

// The key whose PATH value is the tool's full path.
inline QString sysInfoPathKey() { return QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"); }
inline QString sysInfoPathValue() { return QStringLiteral("PATH"); }
// The fallback: a key whose MSINFO value is the folder of MSINFO32.EXE.
inline QString sysInfoLocationKey() { return QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"); }
inline QString sysInfoLocationValue() { return QStringLiteral("MSINFO"); }
inline QString sysInfoProgramName() { return QStringLiteral("MSINFO32.EXE"); }

inline QString sysInfoUnavailableMessage()
{
    return QStringLiteral("System Information Is Unavailable At This Time");
}

// Reads one value. On success keyValue is a string value's text (without a
// terminating zero), or a number value's decimal text; a value of another
// type leaves keyValue as it was. On failure keyValue is empty and the
// result false. The key is closed on every path.
bool GetKeyValue(Registry &registry, quint32 keyRoot, const QString &keyName,
                 const QString &valueName, QString &keyValue);

// The tool's path: the PATH value when it can be read (taken as it is,
// without looking for the file), otherwise MSINFO32.EXE in the fallback
// folder if that file exists; nothing when neither gives a path.
std::optional<QString> findSysInfoTool(Registry &registry,
                                       const std::function<bool(const QString &)> &fileExists);

}  // namespace tidewell
