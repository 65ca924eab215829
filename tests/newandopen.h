#pragma once
// What the New and Open tests share: the two questions each command asks
// (worded by the save counter), opening a file through them, and the
// window's state after a command or its cancel.

#include "tests/windowfixture.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

namespace tidewell::testing {

inline const QString notSavedNew = QStringLiteral(
    "You have not saved your current work!  Click Cancel to \r\n"
    "save your work first, then choose New again to start \r\n"
    "a new page.  Press OK to proceed anyway.  You will \r\n"
    "lose any unsaved changes.");

inline const QString recentlySavedNew = QStringLiteral(
    "Have you recently saved your current work?  Click Cancel to \r\n"
    "save your work first, then choose New again to start \r\n"
    "a new page.  Press OK to proceed anyway.  You will \r\n"
    "lose any unsaved changes.");

inline const QString notSavedOpen = QStringLiteral(
    "You have not saved your current work!  Click Cancel to \r\n"
    "save your work first, then choose Open again to open \r\n"
    "a new file.  Press OK to proceed anyway.  You will \r\n"
    "lose any unsaved changes.");

inline const QString recentlySavedOpen = QStringLiteral(
    "Have you recently saved your current work?  Click Cancel to \r\n"
    "save your work first, then choose Open again to open \r\n"
    "a new file.  Press OK to proceed anyway.  You will \r\n"
    "lose any unsaved changes.");

// Writes a file and opens it through the question, answered OK, and the
// Open dialog; returns its path.
inline QString openFile(WindowFixture &f, const QString &name, const QByteArray &bytes,
                        const QString &question = notSavedOpen)
{
    const QString path = f.tempPath(name);
    WindowFixture::writeFile(path, bytes);
    f.platform().expectMessage(question, MessageKind::ConfirmOrCancel, Answer::Ok);
    f.platform().expectOpen(path);
    f.run(Command::Open);
    return path;
}

// Walks from Step 1 to the step, typing a text into every step on the way.
inline void typeThroughTo(WindowFixture &f, int step)
{
    while (f.window().model().step() < step) {
        f.type(QStringLiteral("text %1").arg(f.window().model().step()));
        f.run(Command::Next);
    }
}

// What the window shows of the step buttons, Print and the text box.
struct ShownStates
{
    bool previous, next, finish, print, printMenu, locked;
    bool operator==(const ShownStates &) const = default;
};

inline ShownStates statesOf(WindowFixture &f)
{
    return {f.button("cmdPrevious")->isEnabled(), f.button("cmdNext")->isEnabled(), f.button("cmdFinish")->isEnabled(),
            f.button("cmdPrint")->isEnabled(), f.action("mnuFilePrint")->isEnabled(), f.text().isLocked()};
}

inline char *toString(const ShownStates &s)
{
    return qstrdup(qPrintable(QStringLiteral("previous %1 next %2 finish %3 print %4/%5 locked %6")
                                  .arg(s.previous).arg(s.next).arg(s.finish).arg(s.print)
                                  .arg(s.printMenu).arg(s.locked)));
}

inline bool allStepTextsEmpty(const MainWindow &w)
{
    for (int step = 1; step <= 5; ++step) {
        if (!w.model().store().stepText(step).isEmpty() || !w.model().store().pageText(step).isEmpty())
            return false;
    }
    return true;
}

// Columns of the cancel tables: the step the user is at and the Previous,
// Next and Finish buttons expected after cancelling.
inline void addStepAndButtonColumns()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("finish");
}

}  // namespace tidewell::testing
