// Closing and replacing, as a user meets them: the window asks before work
// that is in no saved page is lost, and Save and Save As ask before a file
// is replaced. Dialogs start in the user's Documents folder.

#include "documents/documentmessages.h"
#include "output/messages.h"
#include "output/pagewriter.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

enum class Way { CtrlQ, ExitItem, CloseButton };

// Tries to close the window the way the user chose; true when it closed.
bool closeWindow(WindowFixture &f, Way way)
{
    switch (way) {
    case Way::CtrlQ:
        f.press(QKeySequence(Qt::CTRL | Qt::Key_Q));
        break;
    case Way::ExitItem:
        f.action("mnuFileExit")->trigger();
        break;
    case Way::CloseButton: {
        // What the window manager's close button sends.
        QCloseEvent event;
        QCoreApplication::sendEvent(&f.window(), &event);
        if (event.isAccepted())
            f.window().hide();
        break;
    }
    }
    return !f.window().isVisible();
}

void addWays()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("Ctrl+Q") << Way::CtrlQ;
    QTest::newRow("File > Exit") << Way::ExitItem;
    QTest::newRow("close button") << Way::CloseButton;
}

}  // namespace

Q_DECLARE_METATYPE(Way)

class TestClosing : public QObject
{
    Q_OBJECT

private slots:
    void nothingToLoseClosesAtOnce_data() { addWays(); }
    void nothingToLoseClosesAtOnce();
    void unsavedWorkAsks_data();
    void unsavedWorkAsks();
    void aSaveThatFailsKeepsTheWindowOpen();
    void savedWorkClosesAtOnceUntilTheNextEdit();
    void saveAsOntoAnExistingFileAsks_data();
    void saveAsOntoAnExistingFileAsks();
    void dialogsStartInTheDocumentsFolder();
};

void TestClosing::nothingToLoseClosesAtOnce()
{
    // Nothing typed; or a step walked without typing; or an opened file
    // left as it was: no question.
    QFETCH(Way, way);
    WindowFixture f;
    f.goToStep(3);
    QVERIFY(closeWindow(f, way));
    QVERIFY(f.platform().messages.isEmpty());

    WindowFixture g;
    g.openNewFile(QStringLiteral("page.html"), "<P>as it was</P>\r\n");
    QVERIFY(closeWindow(g, way));
    QCOMPARE(g.platform().messages.size(), 1);  // Open's own question
}

void TestClosing::unsavedWorkAsks_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Ctrl+Q, Save") << Way::CtrlQ << Answer::Save << true;
    QTest::newRow("Ctrl+Q, Discard") << Way::CtrlQ << Answer::Discard << true;
    QTest::newRow("Ctrl+Q, Cancel") << Way::CtrlQ << Answer::Cancel << false;
    QTest::newRow("File > Exit, Save") << Way::ExitItem << Answer::Save << true;
    QTest::newRow("File > Exit, Cancel") << Way::ExitItem << Answer::Cancel << false;
    QTest::newRow("close button, Discard") << Way::CloseButton << Answer::Discard << true;
    QTest::newRow("close button, Cancel") << Way::CloseButton << Answer::Cancel << false;
}

void TestClosing::unsavedWorkAsks()
{
    QFETCH(Way, way);
    QFETCH(Answer, answer);
    QFETCH(bool, closes);
    WindowFixture f;
    f.typeAllSteps({"k", "d", "", "Title", "<P>body</P>"});
    const QString path = f.tempPath(QStringLiteral("closing.html"));
    f.platform().expectMessage(saveBeforeClosingQuestion(), MessageKind::SaveDiscardCancel, answer);
    if (answer == Answer::Save)
        f.platform().expectSave(path);  // the normal Save, at Step 6 without its question

    QCOMPARE(closeWindow(f, way), closes);

    QCOMPARE(f.platform().messages.first().title, QStringLiteral("Tidewell 2.0"));
    QCOMPARE(WindowFixture::readFile(path),
             answer == Answer::Save ? assembledPageBytes({"k", "d", "", "Title", "<P>body</P>"})
                                    : QByteArray("<missing>"));
    if (!closes) {
        QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Close cancelled"));
        QVERIFY(f.model().hasUnsavedWork());
    }
}

void TestClosing::aSaveThatFailsKeepsTheWindowOpen()
{
    WindowFixture f;
    f.type(QStringLiteral("keywords"));
    // Save from the question runs the normal Save: the question of the
    // unfinished steps, the dialog, the write, which fails.
    const QString nowhere = f.tempPath(QStringLiteral("gone/page.html"));
    f.platform().expectMessage(saveBeforeClosingQuestion(), MessageKind::SaveDiscardCancel, Answer::Save);
    f.platform().expectMessage(notFinishedWarningMessage(), MessageKind::YesNoWarning, Answer::Yes);
    f.platform().expectSave(nowhere);
    f.platform().expectMessage(notSavedMessage(nowhere, QStringLiteral("the folder does not exist")),
                               MessageKind::Warning, Answer::Ok);
    QVERIFY(!closeWindow(f, Way::CtrlQ));
    QCOMPARE(f.text().text(), QStringLiteral("keywords"));

    // A cancelled Save keeps it open too.
    f.platform().expectMessage(saveBeforeClosingQuestion(), MessageKind::SaveDiscardCancel, Answer::Save);
    f.platform().expectMessage(notFinishedWarningMessage(), MessageKind::YesNoWarning, Answer::No);
    QVERIFY(!closeWindow(f, Way::ExitItem));
    QVERIFY(f.window().isVisible());
}

void TestClosing::savedWorkClosesAtOnceUntilTheNextEdit()
{
    WindowFixture f;
    f.typeAllSteps({"k", "", "", "", ""});
    const QString path = f.tempPath(QStringLiteral("saved.html"));
    f.platform().expectSave(path);
    f.press(QKeySequence::Save);
    QVERIFY(!f.model().hasUnsavedWork());
    // Walking the steps changes nothing; typing does.
    f.run(Command::Previous);
    QVERIFY(!f.model().hasUnsavedWork());
    f.type(QStringLiteral("more"));
    QVERIFY(f.model().hasUnsavedWork());
    f.platform().expectMessage(saveBeforeClosingQuestion(), MessageKind::SaveDiscardCancel, Answer::Cancel);
    QVERIFY(!closeWindow(f, Way::CtrlQ));
    // A markup command is an edit too; Save makes it safe again.
    f.press(QKeySequence::Save);
    QVERIFY(!f.model().hasUnsavedWork());
    f.text().selectAll();
    f.run(Command::Bold);
    QVERIFY(f.model().hasUnsavedWork());
}

void TestClosing::saveAsOntoAnExistingFileAsks_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("No keeps the file") << Answer::No;
    QTest::newRow("Yes replaces it") << Answer::Yes;
}

void TestClosing::saveAsOntoAnExistingFileAsks()
{
    QFETCH(Answer, answer);
    WindowFixture f;
    f.typeAllSteps({"k", "", "", "T", "b"});
    const QString existing = f.tempPath(QStringLiteral("existing.html"));
    const QByteArray old("<HTML>someone's page</HTML>\r\n");
    WindowFixture::writeFile(existing, old);
    f.platform().expectSave(existing);
    f.platform().expectMessage(replaceFileQuestion(existing), MessageKind::YesNoWarning, answer);
    // No: the dialog comes again, with the name, for another one.
    if (answer == Answer::No)
        f.platform().expectSave(std::nullopt);
    f.action("mnuFileSaveAs")->trigger();
    if (answer == Answer::No) {
        QCOMPARE(WindowFixture::readFile(existing), old);
        QCOMPARE(f.platform().saveDialogs.last().fileName, existing);
        QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Save cancelled"));
        QCOMPARE(f.window().windowTitle(), QStringLiteral("Tidewell 2.0"));
    } else {
        QCOMPARE(WindowFixture::readFile(existing), assembledPageBytes({"k", "", "", "T", "b"}));
    }

    // The same for the first Save: after Open and New, the dialog offers
    // the opened file's name, which is not replaced without a Yes.
    WindowFixture g;
    const QString opened = g.openNewFile(QStringLiteral("opened.html"), old);
    g.platform().expectMessage(newDocumentQuestion(0), MessageKind::ConfirmOrCancel, Answer::Ok);
    g.run(Command::New);
    g.goToStep(6);
    g.platform().expectSave(opened);
    g.platform().expectMessage(replaceFileQuestion(opened), MessageKind::YesNoWarning, Answer::No);
    g.platform().expectSave(std::nullopt);
    g.press(QKeySequence::Save);
    QCOMPARE(WindowFixture::readFile(opened), old);
}

void TestClosing::dialogsStartInTheDocumentsFolder()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(QDir().mkpath(documents));
    {
        WindowFixture f;
        f.goToStep(6);
        const QString path = QDir(documents).filePath(QStringLiteral("first.html"));
        f.platform().expectSave(path);
        f.press(QKeySequence::Save);
        QCOMPARE(f.platform().saveDialogs.last().folder, documents);
        // Once a file is chosen, the dialogs start in its folder.
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("site"))));
        const QString other = home.filePath(QStringLiteral("site/other.html"));
        f.platform().expectSave(other);
        f.action("mnuFileSaveAs")->trigger();
        f.platform().expectMessage(openFileQuestion(f.model().saveCount()), MessageKind::ConfirmOrCancel, Answer::Ok);
        f.platform().expectOpen(std::nullopt);
        f.run(Command::Open);
        QCOMPARE(f.platform().openDialogs.last().folder, home.filePath(QStringLiteral("site")));
    }
    qputenv("HOME", oldHome);
}

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
