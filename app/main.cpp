// The program's start-up: the application, its folders, the platform and
// the main window.

#include "mainwindow/mainwindow.h"
#include "qtplatform/desktopsettings.h"
#include "qtplatform/qtplatform.h"
#include "wizard/appinfo.h"
#include "wizard/programfolders.h"
#include "wizard/scratchsession.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(tidewell::applicationTitle());
    QApplication::setOrganizationName(tidewell::applicationTitle());
    QApplication::setApplicationVersion(QStringLiteral(TIDEWELL_VERSION_STRING));
    QApplication::setDesktopFileName(QStringLiteral("org.tidewell.Tidewell"));

    QCommandLineParser options;
    const QCommandLineOption highContrast(QStringLiteral("high-contrast"),
                                          QStringLiteral("Show the window in high contrast."));
    options.addOption(highContrast);
    // Arguments the program does not know are left alone.
    options.parse(QApplication::arguments());

    // This copy's own folder for its steps, while it runs.
    const QString dataFolder = tidewell::programDataFolder();
    tidewell::ScratchSession session(tidewell::ScratchSession::defaultBase(), dataFolder);
    tidewell::MainWindowPaths paths;
    paths.dataFolder = dataFolder;
    paths.stepFolder = session.stepFolder();
    paths.promptFolder = session.promptFolder();

    tidewell::QtPlatform platform;
    tidewell::MainWindow window(platform, paths);
    if (options.isSet(highContrast) || tidewell::desktopAsksHighContrast())
        window.followDesktopHighContrast();
    window.show();
    // With no window manager (a bare X server), nobody else gives the
    // window the keyboard.
    window.activateWindow();
    window.raise();
    if (!session.warning().isEmpty())
        QTimer::singleShot(0, &window, [&window, &session] { window.tellStartupProblem(session.warning()); });
    return app.exec();
}
