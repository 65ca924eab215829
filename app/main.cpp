// Main: the program's start-up routine.

#include "app/appinfo.h"
#include "app/frmmain.h"
#include "app/paths.h"
#include "app/qtplatform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(tidewell::applicationTitle());
    QApplication::setApplicationVersion(QStringLiteral("%1.%2").arg(tidewell::VersionMajor).arg(tidewell::VersionMinor));
    QApplication::setDesktopFileName(QStringLiteral("org.tidewell.Tidewell"));

    tidewell::MainWindowPaths paths;
    paths.dataFolder = tidewell::programDataFolder();
    paths.scratchFolder = tidewell::prepareScratchFolder(paths.dataFolder);

    tidewell::QtPlatform platform;
    tidewell::frmMain window(platform, paths);
    window.show();
    // With no window manager (a bare X server), nobody else gives the
    // window the keyboard.
    window.activateWindow();
    window.raise();
    return app.exec();
}
