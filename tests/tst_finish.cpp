// Finish as a user meets it: typed steps, key presses, the scripted
// message boxes, the preview page on disk and the browser.

#include "output/messages.h"
#include "output/pagewriter.h"
#include "qtplatform/filefilter.h"
#include "qtplatform/qtfiledialogs.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"
#include "wizard/appinfo.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

struct Steps
{
    QString keywords, description, styleSheet, title, body;
    QStringList texts() const { return {keywords, description, styleSheet, title, body}; }
    QString at(int step) const { return texts().at(step - 1); }
};

// A typed "\n" is a press of Return; the text box gives it back as CR LF.
QString crlf(QString typed)
{
    return typed.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

PageTexts pageOf(const Steps &s)
{
    return {crlf(s.keywords), crlf(s.description), crlf(s.styleSheet), crlf(s.title), crlf(s.body)};
}

}  // namespace

class TestFinish : public QObject
{
    Q_OBJECT

private slots:
    void finishWritesThePreviewAndOpensIt_data();
    void finishWritesThePreviewAndOpensIt();
    void finishUsesWhatWasTypedNotTheStepFiles_data();
    void finishUsesWhatWasTypedNotTheStepFiles();
    void finishWhenThePreviewCannotBeWritten();
    void finishWhenTheLaunchFails();
    void openedFileFinishShowsAndPreviewsTheBody();
};
Q_DECLARE_METATYPE(Steps)

void TestFinish::finishWritesThePreviewAndOpensIt_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("checkWords");  // what the page check found, in the last announcement
    QTest::newRow("all steps empty")
        << Steps{} << "The page check found 2 things to look at; press F7 to hear them.";
    QTest::newRow("typed steps, lines and markup kept")
        << Steps{"fish, chips", "A page about \"fish\"\nand chips", "", "Fish & Chips",
                 "<P>Cod</P>\n\n<P>Haddock & <B>peas</B></P>"}
        << "The page check found 1 thing to look at; press F7 to hear it.";
}

void TestFinish::finishWritesThePreviewAndOpensIt()
{
    QFETCH(Steps, steps);
    QFETCH(QString, checkWords);
    WindowFixture f;
    MainWindow &w = f.window();
    f.typeAllSteps(steps.texts());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.button("cmdFinish")));

    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.pressAlt(Qt::Key_S);  // "Fini&sh Process"

    const QByteArray preview = WindowFixture::readFile(w.previewPagePath());
    QCOMPARE(preview, assembledPageBytes(pageOf(steps)));
    // UTF-8 with its mark, which a browser trusts whatever a server says.
    QVERIFY(preview.startsWith("\xEF\xBB\xBF<HTML>\r\n<HEAD>\r\n"));
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages[0].title, QStringLiteral("Tidewell 2.0"));
    QCOMPARE(f.platform().launchedUrls, QStringList{w.previewPagePath()});
    for (int step = 1; step <= 5; ++step)
        QCOMPARE(w.model().store().pageText(step), crlf(steps.at(step)));

    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 6"));
    QVERIFY(!f.button("cmdFinish")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.button("cmdPrevious")));
    QVERIFY(f.text().text().isEmpty());
    QVERIFY(f.text().isLocked());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(f.text().palette().color(QPalette::Text), QApplication::palette(&f.text()).color(QPalette::Text));
    QCOMPARE(f.announcer().lastMessage(), "Preview page written and opened in your browser. " + checkWords);
    QCOMPARE(f.platform().player.log.last(), QStringLiteral("close"));

    // A later Save writes the very page of the preview.
    const QString saved = f.tempPath(QStringLiteral("page.html"));
    f.platform().expectSave(saved);
    f.press(QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(WindowFixture::readFile(saved), preview);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + saved);
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Saved as ") + saved);
    VERIFY_SCRIPT(f);
}

void TestFinish::finishUsesWhatWasTypedNotTheStepFiles_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("step files written over by another") << "other text";
    QTest::newRow("a step file gone") << "removed";
}

void TestFinish::finishUsesWhatWasTypedNotTheStepFiles()
{
    // The page is made of what the user typed. A step file may be older
    // than the text (its store failed) or another program's: it is never
    // read back into the page.
    QFETCH(QString, change);
    WindowFixture f;
    MainWindow &w = f.window();
    f.typeAllSteps({"k", "d", "s.css", "Typed title", "body"});
    if (change == QLatin1String("removed")) {
        QVERIFY(QFile::remove(w.model().store().stepFilePath(3)));
    } else {
        WindowFixture::writeFile(w.model().store().stepFilePath(4), QByteArray("Line one\r\nLine two\r\n"));
        WindowFixture::writeFile(w.model().store().stepFilePath(5), QByteArray("a\nb\r\n\r\n"));
    }
    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.pressAlt(Qt::Key_S);
    QCOMPARE(WindowFixture::readFile(w.previewPagePath()),
             assembledPageBytes({"k", "d", "s.css", "Typed title", "body"}));
    QCOMPARE(f.platform().launchedUrls, QStringList{w.previewPagePath()});
    QVERIFY(f.text().text().isEmpty());
}

void TestFinish::finishWhenThePreviewCannotBeWritten()
{
    // Said as it is, with its reason: no word of a browser that failed.
    WindowFixture f;
    MainWindow &w = f.window();
    f.typeAllSteps({"k", "", "", "T", ""});
    QVERIFY(QDir().mkpath(w.previewPagePath()));  // a folder where the page goes
    f.platform().expectMessage(previewNotWrittenMessage(w.previewPagePath(), QStringLiteral("it is a folder, not a file")),
                               MessageKind::Warning, Answer::Ok);
    f.run(Command::Finish);
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Preview page not written: it is a folder, not a file"));
    QVERIFY(QFileInfo(w.previewPagePath()).isDir());
    QVERIFY(f.platform().launchedUrls.isEmpty());
    QVERIFY(f.button("cmdFinish")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.button("cmdFinish")));

    // Once the way is clear, Finish again writes and opens the page.
    QVERIFY(QDir(w.previewPagePath()).removeRecursively());
    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.run(Command::Finish);
    QCOMPARE(WindowFixture::readFile(w.previewPagePath()), assembledPageBytes({"k", "", "", "T", ""}));
    QCOMPARE(f.platform().launchedUrls, QStringList{w.previewPagePath()});
}

void TestFinish::finishWhenTheLaunchFails()
{
    WindowFixture f;
    MainWindow &w = f.window();
    f.typeAllSteps({"k", "", "", "T", ""});
    f.platform().launchSucceeds = false;
    // The notice comes first; the launch then fails.
    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.platform().expectMessage(browserFailureMessage(), MessageKind::Notice, Answer::Ok);
    f.pressAlt(Qt::Key_S);
    QCOMPARE(f.platform().launchedUrls, QStringList{w.previewPagePath()});
    QCOMPARE(WindowFixture::readFile(w.previewPagePath()), assembledPageBytes({"k", "", "", "T", ""}));
    QVERIFY(f.button("cmdFinish")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.button("cmdFinish")));
    QVERIFY(!QApplication::overrideCursor());
    VERIFY_SCRIPT(f);
}

void TestFinish::openedFileFinishShowsAndPreviewsTheBody()
{
    WindowFixture f;
    MainWindow &w = f.window();
    const QString path = f.openNewFile(QStringLiteral("opened.html"), QByteArray("<HTML>\r\n<P>one</P>\r\n\r\n<P>two</P>\r\n</HTML>\r\n"));
    QCOMPARE(f.window().model().openedFileCount(), 1);
    const QString body = f.text().text();
    f.pressAlt(Qt::Key_N);

    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.pressAlt(Qt::Key_S);
    // The box shows the body with its line breaks; the preview is that
    // text and CR LF.
    QCOMPARE(f.text().text(), body);
    QVERIFY(f.text().isLocked());
    QCOMPARE(WindowFixture::readFile(w.previewPagePath()), verbatimPageBytes(body));
    QCOMPARE(f.platform().launchedUrls, QStringList{w.previewPagePath()});
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.button("cmdPrevious")));
    QVERIFY(!QApplication::overrideCursor());

    // Save after Finish writes what the box shows.
    f.press(QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(WindowFixture::readFile(path), verbatimPageBytes(body));

    // The page is what was typed, even with its step file gone.
    f.run(Command::Previous);
    f.run(Command::Next);
    QVERIFY(QFile::remove(w.model().store().stepFilePath(5)));
    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.run(Command::Finish);
    QCOMPARE(f.text().text(), body);
    QCOMPARE(WindowFixture::readFile(w.previewPagePath()), verbatimPageBytes(body));
    QVERIFY(!QApplication::overrideCursor());
    VERIFY_SCRIPT(f);
}

QTEST_MAIN(TestFinish)
#include "tst_finish.moc"
