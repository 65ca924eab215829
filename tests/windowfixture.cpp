/*
 * Builds a main window on a scripted platform, with its settings file and scratch folders in a
 * temporary directory, and gives tests its controls by objectName along with helpers that drive it
 * through real key and mouse events. The constructor fills in the paths and then calls openWindow.
 * restart destroys the window and opens a new one on the same paths, so preferences the first
 * window saved are read again. Problems in the fixture are recorded with QTest::qFail and
 * execution goes on. On destruction, unless turned off, the fixture checks that every scripted
 * prompt was shown and no unscripted one appeared.
 */
#include "tests/windowfixture.h"

#include "documents/documentmessages.h"
#include "widgets/announcer.h"
#include "widgets/commandbutton.h"
#include "wizard/programfolders.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace tidewell::testing {

namespace {

// A problem of the fixture itself fails the test that uses it.
void fixtureFailure(const QString &what)
{
    // qFail records the failure at this file's location but does not return from the caller, so
    // the fixture's lookups can still hand back null after failing.
    QTest::qFail(qPrintable(QStringLiteral("window fixture: ") + what), __FILE__, __LINE__);
}

}  // namespace

WindowFixture::WindowFixture(bool withScratchFolder)
{
    // Step data comes from the program's own data folder, while the settings live in the temporary
    // directory.
    m_paths.dataFolder = programDataFolder();
    // The preferences of the test's own, never the user's.
    m_paths.settingsFile = m_dir.filePath(QStringLiteral("settings.ini"));
    if (withScratchFolder) {
        m_session = std::make_unique<ScratchSession>(m_dir.filePath(QStringLiteral("scratch")), m_paths.dataFolder);
        // A warning from the scratch session fails the test, but construction goes on.
        if (!m_session->warning().isEmpty())
            fixtureFailure(m_session->warning());
        m_paths.stepFolder = m_session->stepFolder();
        m_paths.promptFolder = m_session->promptFolder();
    } else {
        // These paths point into a "missing" folder that is never created, so the window finds no
        // step or prompt folder.
        m_paths.stepFolder = m_dir.filePath(QStringLiteral("missing/steps"));
        m_paths.promptFolder = m_dir.filePath(QStringLiteral("missing/audio"));
    }
    openWindow();
}

void WindowFixture::openWindow()
{
    // m_platform is declared before m_window, so the platform outlives the window built on it.
    m_window = std::make_unique<MainWindow>(m_platform, m_paths);
    m_text = m_window->findChild<TextBox *>(QStringLiteral("Text1"));
    if (!m_text)
        fixtureFailure(QStringLiteral("the window has no text box Text1"));
    m_window->show();
    m_window->activateWindow();
    // The window must be active before keys are sent to it.
    if (!QTest::qWaitForWindowActive(m_window.get()))
        fixtureFailure(QStringLiteral("the window did not become active"));
    if (m_text)
        m_text->setFocus();
}

void WindowFixture::restart()
{
    // The pointer is cleared first so it never points into the destroyed window.
    m_text = nullptr;
    m_window.reset();
    openWindow();
}

WindowFixture::~WindowFixture()
{
    // A test that failed already says why; a second complaint would only
    // hide the first. (The window is destroyed, not closed, so work left
    // unsaved is not asked about; its scratch session goes after it.)
    QString why;
    // The check runs only if it is enabled and the test has not already failed.
    if (m_checkScript && !QTest::currentTestFailed() && !scriptWasFollowed(&why))
        fixtureFailure(QStringLiteral("the platform's script was not followed: ") + why);
}

Announcer &WindowFixture::announcer()
{
    // Unlike button, label and action, this lookup has no check for a missing widget.
    return *m_window->findChild<Announcer *>(QStringLiteral("lblAnnounce"));
}

QString WindowFixture::tempPath(const QString &name) const
{
    return m_dir.filePath(name);
}

CommandButton *WindowFixture::button(const QString &name)
{
    auto *b = m_window->findChild<CommandButton *>(name);
    if (!b)
        fixtureFailure(QStringLiteral("no button ") + name);
    return b;
}

QLabel *WindowFixture::label(const QString &name)
{
    auto *l = m_window->findChild<QLabel *>(name);
    if (!l)
        fixtureFailure(QStringLiteral("no label ") + name);
    return l;
}

QAction *WindowFixture::action(const QString &name)
{
    auto *a = m_window->findChild<QAction *>(name);
    if (!a)
        fixtureFailure(QStringLiteral("no action ") + name);
    return a;
}

void WindowFixture::run(Command command)
{
    m_window->action(command)->trigger();
}

void WindowFixture::type(const QString &text)
{
    // Keys go to whatever has the focus, or to the window when nothing has it.
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = m_window.get();
    for (QChar c : text) {
        // A "\n" becomes a Return key press; every other character is sent as its own key click.
        if (c == QLatin1Char('\n'))
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::keyClicks(target, QString(c));
    }
}

void WindowFixture::pressAlt(Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = m_window.get();
    // The button this access key belongs to, if one can take it now.
    const QString marker = QStringLiteral("&") + QKeySequence(key).toString().toLower();
    QPushButton *button = nullptr;
    for (QPushButton *b : m_window->findChildren<QPushButton *>()) {
        if (b->isEnabled() && b->isVisible() && b->text().toLower().contains(marker))
            button = b;
    }
    // The spy is set up before the key press so the click cannot happen before anything listens
    // for it.
    std::unique_ptr<QSignalSpy> clicked;
    if (button)
        clicked = std::make_unique<QSignalSpy>(button, &QPushButton::clicked);
    QTest::keyClick(target, key, Qt::AltModifier);
    // An access key clicks its button after a short animation; on a busy
    // machine that takes longer, so wait for the click itself. Without a
    // button to take it, the key's only effect is the event it was.
    if (clicked && clicked->isEmpty() && !clicked->wait(5000))
        fixtureFailure(QStringLiteral("the access key did not click its button ") + button->objectName());
    // With no button, pending events are processed so the key's effect has landed before
    // returning.
    if (!clicked)
        QCoreApplication::processEvents();
}

void WindowFixture::goToStep(int step)
{
    // Next is pressed only while the current step is below the target and Next is enabled. A start
    // past the target, or a disabled Next, ends in a failure.
    while (model().step() < step && m_window->action(Command::Next)->isEnabled())
        run(Command::Next);
    if (model().step() != step)
        fixtureFailure(QStringLiteral("could not go to step %1").arg(step));
}

void WindowFixture::openFile(const QString &path)
{
    // Both expectations are scripted before Open runs. The question's wording depends on the
    // model's save count, and the Open dialog answers with the given path.
    m_platform.expectMessage(openFileQuestion(model().saveCount()), MessageKind::ConfirmOrCancel, Answer::Ok);
    m_platform.expectOpen(path);
    run(Command::Open);
}

QString WindowFixture::openNewFile(const QString &name, const QByteArray &bytes)
{
    const QString path = tempPath(name);
    writeFile(path, bytes);
    openFile(path);
    return path;
}

void WindowFixture::typeAllSteps(const QStringList &texts)
{
    // The focus is put back on the text box before each step, so typing goes into it whatever had
    // the focus after the last Alt+N. value() gives an empty text for a step the list does not
    // reach.
    for (int step = 1; step <= 5; ++step) {
        m_text->setFocus();
        type(texts.value(step - 1));
        pressAlt(Qt::Key_N);
    }
    if (model().step() != 6)
        fixtureFailure(QStringLiteral("typing the steps did not end in Step 6"));
}

void WindowFixture::press(const QKeySequence &keys)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
    QTest::keySequence(target, keys);
}

QByteArray WindowFixture::readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as the bytes "<missing>", so a comparison shows the fact
    // instead of an empty result.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WindowFixture::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A short write fails the test just as a failed open does.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        fixtureFailure(QStringLiteral("could not write ") + path);
}

bool WindowFixture::scriptWasFollowed(QString *why) const
{
    // Prompts shown without being scripted and scripted prompts never shown are both counted as
    // problems and joined with "; " into the reason.
    QStringList problems = m_platform.failures();
    for (const QString &p : m_platform.pendingExpectations())
        problems << QStringLiteral("never shown: ") + p;
    if (why)
        *why = problems.join(QStringLiteral("; "));
    return problems.isEmpty();
}

}  // namespace tidewell::testing
