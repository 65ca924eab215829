// The program's start-up: the application, its folders, the platform and
// the main window.

#include "mainwindow/mainwindow.h"
#include "qtplatform/qtplatform.h"
#include "wizard/appinfo.h"
#include "wizard/programfolders.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(tidewell::applicationTitle());
    QApplication::setApplicationVersion(QStringLiteral(TIDEWELL_VERSION_STRING));
    QApplication::setDesktopFileName(QStringLiteral("org.tidewell.Tidewell"));

    tidewell::MainWindowPaths paths;
    paths.dataFolder = tidewell::programDataFolder();
    paths.scratchFolder = tidewell::prepareScratchFolder(paths.dataFolder);

    tidewell::QtPlatform platform;
    tidewell::MainWindow window(platform, paths);
    window.show();
    // With no window manager (a bare X server), nobody else gives the
    // window the keyboard.
    window.activateWindow();
    window.raise();
    return app.exec();
}
