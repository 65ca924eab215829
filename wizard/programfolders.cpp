#include "wizard/programfolders.h"

#include "wizard/steps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tidewell {

QString programDataFolder()
{
    const QString overridden = qEnvironmentVariable("TIDEWELL_DATA_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../share/tidewell"));
}

QString prepareScratchFolder(const QString &dataFolder)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString folder = QDir(base).filePath(QStringLiteral("tidewell"));
    prepareScratchFolderAt(folder, dataFolder);
    return folder;
}

void prepareScratchFolderAt(const QString &folder, const QString &dataFolder)
{
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        return;
    // The folder holds the user's page texts: nobody else may read them or
    // plant files in it.
    QFile::setPermissions(folder, ownerOnly);
    const QString audio = dir.filePath(QStringLiteral("audio"));
    if (!QDir().mkpath(audio))
        return;
    QFile::setPermissions(audio, ownerOnly);
    for (int step = FirstStep; step <= StepCount; ++step) {
        const QString name = promptFileName(step);
        const QFileInfo installed(QDir(dataFolder).filePath(QStringLiteral("prompts/") + name));
        const QFileInfo present(QDir(audio).filePath(name));
        if (!installed.isFile())
            continue;
        if (present.exists() && present.size() == installed.size())
            continue;
        QFile::remove(present.filePath());
        QFile::copy(installed.filePath(), present.filePath());
    }
}

}  // namespace tidewell
