#pragma once
// The registry of a Linux desktop, as far as the program reads one. Linux
// has no registry and no MSINFO32.EXE; what stands in for the System
// Information key is the first system-information tool installed on the
// search path. When one is found, the key
// HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO exists and its
// PATH value is the tool's full path; otherwise the key is missing. No
// other key exists, so the fallback location is never found.
//
// Keys are only ever read here: an open is granted whatever access it asks
// for, since nothing can be written.

#include "help/memoryregistry.h"

#include <QStringList>

namespace tidewell {

class DesktopRegistry : public Registry
{
public:
    // searchFolders: where to look for the tools; empty means $PATH.
    explicit DesktopRegistry(QStringList searchFolders = {});

    // The tools looked for, in order of preference.
    static QStringList toolNames();
    // The first of them found in the search folders, as a full path; empty
    // when none is installed.
    QString findTool() const;

    long openKey(quint32 root, const QString &subKey, quint32 access, Key *key) override;
    long queryValue(Key key, const QString &valueName, quint32 *type, char *data, quint32 *size) override;
    long closeKey(Key key) override;

private:
    QStringList m_searchFolders;
    MemoryRegistry m_keys;
};

}  // namespace tidewell
