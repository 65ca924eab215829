#pragma once
// A main window on a scripted platform, with its scratch folder in a
// temporary directory: what every window test starts from. Tests find the
// window's controls by their objectNames and read its state from the
// model. When the fixture goes, it fails the test if the platform saw a
// prompt it was not told about or a told one never came.

#include "mainwindow/mainwindow.h"
#include "tests/scriptedplatform.h"
#include "widgets/commandbutton.h"
#include "widgets/textbox.h"
#include "wizard/scratchsession.h"

#include <QTemporaryDir>
#include <memory>

class QAction;
class QLabel;
class QPushButton;

namespace tidewell {
class Announcer;
}

namespace tidewell::testing {

class WindowFixture
{
public:
    // withScratchFolder: start a scratch session (with the prompts);
    // without, the window's step folder does not exist.
    explicit WindowFixture(bool withScratchFolder = true);
    ~WindowFixture();
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    MainWindow &window() { return *m_window; }
    // Closes the window and opens a new one on the same folders and
    // preferences, as the program does when it starts again.
    void restart();
    ScriptedPlatform &platform() { return m_platform; }
    const WizardModel &model() const { return m_window->model(); }
    TextBox &text() { return *m_text; }
    Announcer &announcer();
    // The folder of the window's step files and preview page, and of its
    // prompts.
    QString stepFolder() const { return m_paths.stepFolder; }
    QString promptFolder() const { return m_paths.promptFolder; }
    const MainWindowPaths &paths() const { return m_paths; }
    QString tempPath(const QString &name) const;

    // The window's controls and actions by their objectNames; a missing
    // one fails the test.
    CommandButton *button(const QString &name);
    QLabel *label(const QString &name);
    QAction *action(const QString &name);
    QAction *action(Command command) { return m_window->action(command); }

    // Runs a command as its button or menu item would.
    void run(Command command);

    // Types text into the focused widget, as keys.
    void type(const QString &text);
    // Presses Alt+key and waits until the access key has clicked its button.
    void pressAlt(Qt::Key key);
    // Moves to a step by pressing Next (from an earlier step), typing nothing.
    void goToStep(int step);
    // Types each text into its step, 1 to 5, going on with Alt+N: ends in
    // Step 6. A "\n" is a press of Return.
    void typeAllSteps(const QStringList &texts);
    // Presses keys in the focused widget (the window when none has the
    // focus), as the user does.
    void press(const QKeySequence &keys);

    // Opens a file through Open as the user does: the question (worded by
    // the save counter) answered OK, the file chosen in the Open dialog.
    void openFile(const QString &path);
    // Writes bytes to a new file of that name in the fixture's folder and
    // opens it; returns its path.
    QString openNewFile(const QString &name, const QByteArray &bytes);

    // Bytes of a file, or "<missing>".
    static QByteArray readFile(const QString &path);
    static void writeFile(const QString &path, const QByteArray &bytes);

    // No unscripted prompt so far, and nothing scripted left over.
    bool scriptWasFollowed(QString *why) const;
    // For a test that leaves the script unfinished on purpose.
    void skipScriptCheck() { m_checkScript = false; }

private:
    void openWindow();

    QTemporaryDir m_dir;
    std::unique_ptr<ScratchSession> m_session;
    MainWindowPaths m_paths;
    ScriptedPlatform m_platform;
    std::unique_ptr<MainWindow> m_window;
    TextBox *m_text = nullptr;
    bool m_checkScript = true;
};

}  // namespace tidewell::testing

// Fails the current test at once when the platform saw an unscripted
// prompt or a scripted one was never shown (the fixture checks this again
// when it goes).
#define VERIFY_SCRIPT(fixture)                                 \
    do {                                                       \
        QString why_;                                          \
        QVERIFY2((fixture).scriptWasFollowed(&why_), qPrintable(why_)); \
    } while (false)
