// Writing whole files: the old file survives every failure byte for byte,
// links are followed or refused as asked, and the reason is told in plain
// words.

#include "wizard/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

using namespace tidewell;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // An unreadable file gives "<missing>" rather than empty bytes, so a comparison with an
    // expected text fails visibly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // QVERIFY and QCOMPARE return from this helper only: the failure is recorded, but the calling
    // test goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

mode_t modeOf(const QString &path)
{
    // lstat reads a link's own mode, not its target's; the mask drops the file-type bits and keeps
    // the permission, setuid, setgid and sticky bits.
    struct stat info{};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

QStringList everythingIn(const QString &folder)
{
    // Hidden and system entries are included, so a leftover ".page.html.XXXXXX" temporary or a
    // fifo shows in the list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class TestSafeWrite : public QObject
{
    Q_OBJECT

private slots:
    void replacesTheWholeFileAndKeepsItsMode();
    void newFilesAreTheUsersOrPrivate();
    void refusals_data();
    void refusals();
    void linksAreFollowedOrRefused();
    void reasonsInPlainWords_data();
    void reasonsInPlainWords();
};

void TestSafeWrite::replacesTheWholeFileAndKeepsItsMode()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    // A long old file and a short new one: any old bytes left past the new end would show in the
    // comparison.
    writeAll(path, QByteArray(50000, 'x'));
    // Owner read-write plus group read is mode 0640; the replacement must keep it rather than take
    // the usual default.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const WriteResult result = writeWholeFile(path, QByteArray("short\r\n"));
    QVERIFY(result);
    QVERIFY(result.reason.isEmpty());
    QCOMPARE(readAll(path), QByteArray("short\r\n"));
    QCOMPARE(modeOf(path), mode_t(0640));
    // Nothing is left beside it.
    QCOMPARE(everythingIn(dir.path()), QStringList{QStringLiteral("page.html")});
}

void TestSafeWrite::newFilesAreTheUsersOrPrivate()
{
    QTemporaryDir dir;
    // With umask 022 the usual mode is 0666 & ~022 = 0644; the private file ignores the umask and
    // gets 0600.
    const mode_t mask = ::umask(022);
    QVERIFY(writeWholeFile(dir.filePath(QStringLiteral("page.html")), "page"));
    QVERIFY(writeWholeFile(dir.filePath(QStringLiteral("step1.txt")), "step", WriteOptions{LinkPolicy::Refuse, true}));
    ::umask(mask);
    QCOMPARE(modeOf(dir.filePath(QStringLiteral("page.html"))), mode_t(0644));
    QCOMPARE(modeOf(dir.filePath(QStringLiteral("step1.txt"))), mode_t(0600));
}

void TestSafeWrite::refusals_data()
{
    // Each row names a setup that refusals() builds, together with the exact reason expected.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty path") << "empty" << "no file name was given";
    QTest::newRow("missing folder") << "missing folder" << "the folder does not exist";
    QTest::newRow("a file where a folder should be") << "file as folder" << "a part of the path is not a folder";
    QTest::newRow("read-only file") << "read-only" << "the file is read-only";
    QTest::newRow("read-only for its owner only") << "owner read-only" << "the file is read-only";
    QTest::newRow("folder") << "folder" << "it is a folder, not a file";
    QTest::newRow("device") << "device" << "it is a device or another special file, not a file";
    QTest::newRow("link to a device") << "link to device" << "it is a device or another special file, not a file";
    QTest::newRow("pipe") << "pipe" << "it is a device or another special file, not a file";
}

void TestSafeWrite::refusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("page.html"));
    const QByteArray old("<HTML>old page</HTML>\r\n");
    if (kind == QLatin1String("empty")) {
        path.clear();
    } else if (kind == QLatin1String("missing folder")) {
        path = dir.filePath(QStringLiteral("nowhere/page.html"));
    } else if (kind == QLatin1String("file as folder")) {
        writeAll(dir.filePath(QStringLiteral("plain")), old);
        path = dir.filePath(QStringLiteral("plain/page.html"));
    } else if (kind == QLatin1String("read-only")) {
        writeAll(path, old);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    } else if (kind == QLatin1String("owner read-only")) {
        // Others may write it, its owner may not: it stays, also for root.
        writeAll(path, old);
        // 0466 gives the owner read only, and group and others read-write. findTarget refuses on
        // the missing owner write bit before it calls access(), so the reason is the same under
        // root.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0466) == 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("page.html")));
    } else if (kind == QLatin1String("device")) {
        // /dev/full is a character device at a fixed path outside dir; the listing comparison then
        // checks that nothing was made in dir.
        path = QStringLiteral("/dev/full");
    } else if (kind == QLatin1String("link to device")) {
        // Under the default WriteTarget policy the link is followed, and the device it names is
        // refused like the device itself.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
    } else if (kind == QLatin1String("pipe")) {
        // The fifo is refused by the type lstat reports, before any temporary file is made.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    }
    // Taken after setup, so the later comparison sees only what writeWholeFile adds, such as a
    // leftover temporary file.
    const QStringList before = everythingIn(dir.path());
    const WriteResult result = writeWholeFile(path, QByteArray("new page\r\n"));
    QVERIFY(!result);
    QCOMPARE(result.reason, reason);
    // Only the read-only rows leave a regular old file at path whose bytes can be compared.
    if (kind.contains(QLatin1String("read-only")))
        QCOMPARE(readAll(path), old);
    // Nothing made, nothing left behind.
    QCOMPARE(everythingIn(dir.path()), before);
}

void TestSafeWrite::linksAreFollowedOrRefused()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.html"));
    const QString link = dir.filePath(QStringLiteral("link.html"));
    writeAll(target, "old");
    QVERIFY(QFile::link(target, link));

    // A page saved where a link leads replaces the file it names.
    QVERIFY(writeWholeFile(link, "new"));
    QCOMPARE(readAll(target), QByteArray("new"));
    // The rename replaced the file the link names, not the link itself, so the link is still a
    // link.
    QVERIFY(QFileInfo(link).isSymLink());

    // The program's own files are never written through a link planted in
    // their place: the file it names stays as it was.
    const WriteResult refused = writeWholeFile(link, "planted", WriteOptions{LinkPolicy::Refuse, true});
    QVERIFY(!refused);
    QCOMPARE(refused.reason, QStringLiteral("it is a link to another file"));
    QCOMPARE(readAll(target), QByteArray("new"));

    // A link to nowhere.
    const QString dangling = dir.filePath(QStringLiteral("dangling.html"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.html")), dangling));
    // canonicalFilePath of a link to a missing file is empty, which findTarget reports as a link
    // to a file that does not exist.
    QCOMPARE(writeWholeFile(dangling, "x").reason, QStringLiteral("it is a link to a file that does not exist"));
}

void TestSafeWrite::reasonsInPlainWords_data()
{
    // Only errors with their own wording are checked; other errors go through strerror in lower
    // case, and that text differs from system to system.
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("disk full") << ENOSPC << "the disk is full";
    QTest::newRow("quota") << EDQUOT << "your share of the disk is used up";
    QTest::newRow("permission") << EACCES << "you may not write in this folder";
    QTest::newRow("read-only disk") << EROFS << "the disk can only be read, not written";
    QTest::newRow("input/output") << EIO << "the disk reported an error";
}

void TestSafeWrite::reasonsInPlainWords()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    QCOMPARE(reasonForError(error), reason);
}

// Runs the tests with a QCoreApplication and no GUI: they need only file calls.
QTEST_GUILESS_MAIN(TestSafeWrite)
#include "tst_safewrite.moc"
