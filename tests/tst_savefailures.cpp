// Writes that fail, as a user meets them: Save, Save As, Finish and the
// step store against targets that cannot take the page. Each failure is
// said with its reason in a message box and to the screen reader; the old
// file stays byte for byte as it was, and the window's caption and the
// file the next Save writes to do not change.

#include "output/messages.h"
#include "output/pagewriter.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

const QByteArray oldPage("<HTML>the user's old page</HTML>\r\n");
const QStringList typedSteps = {"k", "d", "s", "t", "b"};

// Makes the kind of target at path that a write cannot replace, and
// gives the reason the user hears; path may change (a missing folder).
QString makeTarget(const QString &kind, QString *path)
{
    if (kind == QLatin1String("missing folder")) {
        *path = QFileInfo(*path).absolutePath() + QStringLiteral("/gone/") + QFileInfo(*path).fileName();
        return QStringLiteral("the folder does not exist");
    }
    if (kind == QLatin1String("read-only file")) {
        WindowFixture::writeFile(*path, oldPage);
        QFile::setPermissions(*path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        return QStringLiteral("the file is read-only");
    }
    if (kind == QLatin1String("folder")) {
        QDir().mkpath(*path);
        return QStringLiteral("it is a folder, not a file");
    }
    // A link planted where the file goes, to another file of the user's.
    const QString victim = QFileInfo(*path).absolutePath() + QStringLiteral("/victim.txt");
    WindowFixture::writeFile(victim, oldPage);
    QFile::link(victim, *path);
    return QStringLiteral("it is a link to another file");
}

// The target is as it was: the same bytes, still a folder, the link's
// file untouched.
void checkTargetUnchanged(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("read-only file"))
        QCOMPARE(WindowFixture::readFile(path), oldPage);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QFileInfo(path).isDir());
    else if (kind == QLatin1String("missing folder"))
        QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
    else
        QCOMPARE(WindowFixture::readFile(QFileInfo(path).absolutePath() + QStringLiteral("/victim.txt")), oldPage);
}

void addKinds(bool withLink)
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing folder") << "missing folder";
    QTest::newRow("read-only file") << "read-only file";
    QTest::newRow("folder as target") << "folder";
    if (withLink)
        QTest::newRow("planted link") << "link";
}

}  // namespace

class TestSaveFailures : public QObject
{
    Q_OBJECT

private slots:
    void firstSaveFails_data() { addKinds(false); }
    void firstSaveFails();
    void saveAsFailsAndTheNextSaveGoesToTheOldName_data() { addKinds(false); }
    void saveAsFailsAndTheNextSaveGoesToTheOldName();
    void openedFileSaveFails_data() { addKinds(false); }
    void openedFileSaveFails();
    void previewCannotBeWritten_data() { addKinds(true); }
    void previewCannotBeWritten();
    void stepFileCannotBeWritten_data() { addKinds(true); }
    void stepFileCannotBeWritten();
};

void TestSaveFailures::firstSaveFails()
{
    QFETCH(QString, kind);
    WindowFixture f;
    MainWindow &w = f.window();
    f.typeAllSteps(typedSteps);
    QString path = f.tempPath(QStringLiteral("page.html"));
    const QString reason = makeTarget(kind, &path);

    f.platform().expectSave(path);
    if (QFileInfo::exists(path))
        f.platform().expectMessage(replaceFileQuestion(path), MessageKind::YesNoWarning, Answer::Yes);
    f.platform().expectMessage(notSavedMessage(path, reason), MessageKind::Warning, Answer::Ok);
    f.press(QKeySequence::Save);

    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Not saved: ") + reason);
    checkTargetUnchanged(kind, path);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0"));
    QVERIFY(w.model().currentFileName().isEmpty());
    QVERIFY(w.model().hasUnsavedWork());
    // The next Save asks for a name again, and can put the page elsewhere.
    const QString elsewhere = f.tempPath(QStringLiteral("elsewhere.html"));
    f.platform().expectSave(elsewhere);
    f.press(QKeySequence::Save);
    QCOMPARE(WindowFixture::readFile(elsewhere), assembledPageBytes({"k", "d", "s", "t", "b"}));
    QVERIFY(!w.model().hasUnsavedWork());
}

void TestSaveFailures::saveAsFailsAndTheNextSaveGoesToTheOldName()
{
    QFETCH(QString, kind);
    WindowFixture f;
    MainWindow &w = f.window();
    f.typeAllSteps(typedSteps);
    const QString good = f.tempPath(QStringLiteral("good.html"));
    f.platform().expectSave(good);
    f.press(QKeySequence::Save);
    const QString caption = w.windowTitle();

    QString path = f.tempPath(QStringLiteral("other.html"));
    const QString reason = makeTarget(kind, &path);
    f.platform().expectSave(path);
    if (QFileInfo::exists(path))
        f.platform().expectMessage(replaceFileQuestion(path), MessageKind::YesNoWarning, Answer::Yes);
    f.platform().expectMessage(notSavedMessage(path, reason), MessageKind::Warning, Answer::Ok);
    f.action("mnuFileSaveAs")->trigger();

    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Not saved: ") + reason);
    checkTargetUnchanged(kind, path);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(w.model().currentFileName(), good);
    // Save writes the page it named before, without asking.
    WindowFixture::writeFile(good, "changed elsewhere");
    f.press(QKeySequence::Save);
    QCOMPARE(WindowFixture::readFile(good), assembledPageBytes({"k", "d", "s", "t", "b"}));
}

void TestSaveFailures::openedFileSaveFails()
{
    // The opened file itself became a target that cannot be written.
    QFETCH(QString, kind);
    WindowFixture f;
    MainWindow &w = f.window();
    const QString opened = f.openNewFile(QStringLiteral("opened.html"), "<P>mine</P>\r\n");
    const QString caption = w.windowTitle();
    f.type(QStringLiteral("typed "));
    QFile::remove(opened);
    QString path = opened;
    const QString reason = makeTarget(kind, &path);
    if (path != opened)
        QSKIP("the opened file's own folder is there");
    f.platform().expectMessage(notSavedMessage(path, reason), MessageKind::Warning, Answer::Ok);
    f.press(QKeySequence::Save);
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Not saved: ") + reason);
    checkTargetUnchanged(kind, path);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(f.text().text(), QStringLiteral("typed <P>mine</P>\r\n"));
}

void TestSaveFailures::previewCannotBeWritten()
{
    QFETCH(QString, kind);
    WindowFixture f;
    MainWindow &w = f.window();
    f.typeAllSteps(typedSteps);
    QString path = w.previewPagePath();
    const QString reason = makeTarget(kind, &path);
    if (path != w.previewPagePath())
        QVERIFY(QDir(w.model().store().scratchFolder()).removeRecursively());
    f.platform().expectMessage(previewNotWrittenMessage(w.previewPagePath(), reason), MessageKind::Warning, Answer::Ok);
    f.run(Command::Finish);
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Preview page not written: ") + reason);
    checkTargetUnchanged(kind, w.previewPagePath());
    QVERIFY(f.platform().launchedUrls.isEmpty());
    QVERIFY(f.button("cmdFinish")->isEnabled());
}

void TestSaveFailures::stepFileCannotBeWritten()
{
    // Told once, with its reason; the text stays in memory and the page
    // is made of it, never of the file as it stands.
    QFETCH(QString, kind);
    WindowFixture f;
    MainWindow &w = f.window();
    f.type(QStringLiteral("k"));
    f.pressAlt(Qt::Key_N);
    QString path = w.model().store().stepFilePath(2);
    const QString reason = makeTarget(kind, &path);
    if (path != w.model().store().stepFilePath(2))
        QVERIFY(QDir(w.model().store().scratchFolder()).removeRecursively());
    f.type(QStringLiteral("the description"));
    f.platform().expectMessage(stepNotStoredMessage(reason), MessageKind::Warning, Answer::Ok);
    f.pressAlt(Qt::Key_N);
    QVERIFY(f.announcer().lastMessage().startsWith(QStringLiteral("Not kept on disk: ") + reason + QStringLiteral(". Step 3.")));
    checkTargetUnchanged(kind, w.model().store().stepFilePath(2));
    // Back and forth: the text is there, and the failure is not told again.
    f.pressAlt(Qt::Key_P);
    QCOMPARE(f.text().text(), QStringLiteral("the description"));
    f.pressAlt(Qt::Key_N);
    f.goToStep(6);
    const QString saved = f.tempPath(QStringLiteral("saved.html"));
    f.platform().expectSave(saved);
    f.press(QKeySequence::Save);
    QCOMPARE(WindowFixture::readFile(saved), assembledPageBytes({"k", "the description", "", "", ""}));
    // Without its folder there is no preview either: that is said too.
    if (kind == QLatin1String("missing folder"))
        f.platform().expectMessage(previewNotWrittenMessage(w.previewPagePath(), reason), MessageKind::Warning, Answer::Ok);
    else
        f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.run(Command::Finish);
    if (kind != QLatin1String("missing folder"))
        QCOMPARE(WindowFixture::readFile(w.previewPagePath()), assembledPageBytes({"k", "the description", "", "", ""}));
}

QTEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
