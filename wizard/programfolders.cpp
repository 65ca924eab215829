/*
 * Returns TIDEWELL_DATA_DIR when it is set and not empty; otherwise it returns <executable
 * folder>/../share/tidewell, with cleanPath resolving the "..".
 */
#include "wizard/programfolders.h"

#include <QCoreApplication>
#include <QDir>

namespace tidewell {

QString programDataFolder()
{
    const QString overridden = qEnvironmentVariable("TIDEWELL_DATA_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../share/tidewell"));
}

}  // namespace tidewell
