// A full disk, as a user meets it: Save As over an existing page, the step
// store and the preview page, with a page under 16 KiB and one over it.
// Nothing reports success: the failure is said with its reason, the old
// file stays byte for byte as it was, and the window does not change its
// caption or the file the next Save writes to.
//
// Runs with its temporary folder on a small disk of its own
// (run-on-small-disk.sh), which it fills.

#include "output/messages.h"
#include "output/pagewriter.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"
#include "wizard/safewrite.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

const QString diskFull = QStringLiteral("the disk is full");

// Fills the small disk to the last byte; the space comes back when the
// filler goes.
class Filler
{
public:
    explicit Filler(const QString &disk)
        : m_path(QFile::encodeName(QDir(disk).filePath(QStringLiteral("filler"))))
    {
        const int fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const QByteArray block(64 * 1024, 'f');
        // Large blocks first, then single bytes, until not one more fits.
        for (qsizetype size = block.size(); fd >= 0 && size > 0; size /= 2) {
            while (::write(fd, block.constData(), size_t(size)) == size) {
            }
        }
        if (fd >= 0)
            ::close(fd);
    }
    ~Filler() { ::unlink(m_path.constData()); }

private:
    QByteArray m_path;
};

QString smallDisk()
{
    return qEnvironmentVariable("TIDEWELL_SMALL_DISK");
}

// A body of about the given size, in lines as a user types them.
QString bodyOf(int bytes)
{
    QString body;
    while (body.size() < bytes)
        body += QStringLiteral("<P>A line of the body, as the user typed it.</P>\r\n");
    return body;
}

}  // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writeOverAnExistingFile_data();
    void writeOverAnExistingFile();
    void saveAsOverAnExistingPage_data();
    void saveAsOverAnExistingPage();
    void stepStoreAndPreview_data();
    void stepStoreAndPreview();
};

void TestFullDisk::initTestCase()
{
    if (smallDisk().isEmpty())
        QSKIP("not on a small disk of its own: run through run-on-small-disk.sh");
}

static void addSizes()
{
    QTest::addColumn<int>("size");
    QTest::newRow("a page under 16 KiB") << 4 * 1024;
    QTest::newRow("a page over 16 KiB") << 100 * 1024;
}

void TestFullDisk::writeOverAnExistingFile_data()
{
    addSizes();
}

void TestFullDisk::writeOverAnExistingFile()
{
    QFETCH(int, size);
    const QString folder = QDir(smallDisk()).filePath(QStringLiteral("lib"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("page.html"));
    const QByteArray old(3000, 'o');
    QVERIFY(writeWholeFile(path, old));
    {
        Filler filler(smallDisk());
        const WriteResult result = writeWholeFile(path, QByteArray(size, 'n'));
        QVERIFY(!result);
        QCOMPARE(result.reason, diskFull);
    }
    QCOMPARE(WindowFixture::readFile(path), old);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("page.html")});
    QVERIFY(QDir(folder).removeRecursively());
}

void TestFullDisk::saveAsOverAnExistingPage_data()
{
    addSizes();
}

void TestFullDisk::saveAsOverAnExistingPage()
{
    QFETCH(int, size);
    WindowFixture f;
    MainWindow &w = f.window();
    f.typeAllSteps({"k", "", "", "T", ""});
    const QString saved = f.tempPath(QStringLiteral("saved.html"));
    f.platform().expectSave(saved);
    f.press(QKeySequence::Save);
    const QString caption = w.windowTitle();

    const QString existing = f.tempPath(QStringLiteral("existing.html"));
    const QByteArray old("<HTML>the user's 21,600 bytes</HTML>\r\n");
    WindowFixture::writeFile(existing, old);
    f.run(Command::Previous);
    f.text().setText(bodyOf(size));
    {
        Filler filler(smallDisk());
        // Storing the body as Save As begins fails too: said once.
        f.platform().expectMessage(stepNotStoredMessage(diskFull), MessageKind::Warning, Answer::Ok);
        f.platform().expectMessage(notFinishedWarningMessage(), MessageKind::YesNoWarning, Answer::Yes);
        f.platform().expectSave(existing);
        f.platform().expectMessage(replaceFileQuestion(existing), MessageKind::YesNoWarning, Answer::Yes);
        f.platform().expectMessage(notSavedMessage(existing, diskFull), MessageKind::Warning, Answer::Ok);
        f.action("mnuFileSaveAs")->trigger();
        QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Not saved: ") + diskFull);
    }
    QCOMPARE(WindowFixture::readFile(existing), old);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(w.model().currentFileName(), saved);
    // With room again, Save writes the page the user typed to its own file.
    f.press(QKeySequence::Save);
    QCOMPARE(WindowFixture::readFile(saved), assembledPageBytes({"k", "", "", "T", bodyOf(size)}));
}

void TestFullDisk::stepStoreAndPreview_data()
{
    addSizes();
}

void TestFullDisk::stepStoreAndPreview()
{
    QFETCH(int, size);
    WindowFixture f;
    MainWindow &w = f.window();
    f.typeAllSteps({"k", "", "", "T", "old body"});
    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.run(Command::Finish);
    const QByteArray oldPreview = WindowFixture::readFile(w.previewPagePath());
    const QByteArray oldStep = WindowFixture::readFile(w.model().store().stepFilePath(5));
    f.run(Command::Previous);
    f.text().setText(bodyOf(size));
    {
        Filler filler(smallDisk());
        f.platform().expectMessage(stepNotStoredMessage(diskFull), MessageKind::Warning, Answer::Ok);
        f.run(Command::Next);
        QVERIFY(f.announcer().lastMessage().startsWith(QStringLiteral("Not kept on disk: the disk is full. Step 6.")));
        QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(5)), oldStep);
        f.platform().expectMessage(previewNotWrittenMessage(w.previewPagePath(), diskFull), MessageKind::Warning,
                                   Answer::Ok);
        f.run(Command::Finish);
        QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Preview page not written: ") + diskFull);
        QCOMPARE(WindowFixture::readFile(w.previewPagePath()), oldPreview);
        QVERIFY(f.platform().launchedUrls.size() == 1);
    }
    // The new body is not lost: Finish with room again shows it.
    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.run(Command::Finish);
    QCOMPARE(WindowFixture::readFile(w.previewPagePath()), assembledPageBytes({"k", "", "", "T", bodyOf(size)}));
}

QTEST_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
