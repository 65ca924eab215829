#pragma once
// A main window on a scripted platform, with its scratch folder in a
// temporary directory: what every window test starts from.

#include "app/frmmain.h"
#include "app/textbox.h"
#include "tests/scriptedplatform.h"

#include <QTemporaryDir>
#include <memory>

namespace tidewell::testing {

class WindowFixture
{
public:
    // withAudio: give the scratch folder an audio/ folder with the prompts.
    explicit WindowFixture(bool withScratchFolder = true);
    ~WindowFixture();

    frmMain &window() { return *m_window; }
    ScriptedPlatform &platform() { return m_platform; }
    TextBox &text() { return *m_window->Text1; }
    QString scratchFolder() const { return m_scratch; }
    QString tempPath(const QString &name) const;

    // Types text into the focused widget, as keys.
    void type(const QString &text);
    // Presses Alt+key and waits until the access key has clicked its button.
    void pressAlt(Qt::Key key);
    // Moves to a step by pressing Next (from Step 1), typing nothing.
    void goToStep(int step);

    // Bytes of a file, or "<missing>".
    static QByteArray readFile(const QString &path);
    static void writeFile(const QString &path, const QByteArray &bytes);

    // Call at the end of a test: no unscripted prompt, nothing left over.
    bool scriptWasFollowed(QString *why) const;

private:
    QTemporaryDir m_dir;
    QString m_scratch;
    ScriptedPlatform m_platform;
    std::unique_ptr<frmMain> m_window;
};

}  // namespace tidewell::testing

// Fails the current test when the platform saw an unscripted prompt or a
// scripted one was never shown.
#define VERIFY_SCRIPT(fixture)                                 \
    do {                                                       \
        QString why_;                                          \
        QVERIFY2((fixture).scriptWasFollowed(&why_), qPrintable(why_)); \
    } while (false)
