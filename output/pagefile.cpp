#include "output/pagefile.h"

#include "wizard/atomicfile.h"

#include <QFileInfo>

namespace tidewell {

bool writePageFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return false;
    const QFileInfo target(path);
    if (target.exists()) {
        // The atomic write renames a new file over the old one, which only
        // needs a writable folder: the target's own state is checked here.
        if (!target.isFile())
            return false;
        if (!target.permissions().testFlag(QFileDevice::WriteOwner))
            return false;
    }
    return writeFileAtomically(path, bytes);
}

}  // namespace tidewell
