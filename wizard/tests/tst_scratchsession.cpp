// The scratch folder of a running copy: its own session folder, held by a
// lock; the folders of copies that are gone removed at the next start; and
// a base folder that is not the user's own never used.

#include "wizard/scratchsession.h"
#include "wizard/stepstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tidewell;

namespace {

// Gives only the low twelve permission bits (set-id, sticky, and read/write/execute for owner,
// group and others) so a directory compares equal to mode_t(0700); lstat reports the path itself,
// so a link is never judged by its target.
mode_t modeOf(const QString &path)
{
    struct stat info{};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// A file that cannot be opened gives the marker "<missing>", so a comparison against expected
// content fails visibly instead of matching an empty read.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A data folder with the six prompts, as the installation has them.
QString dataFolderWithPrompts(QTemporaryDir &dir)
{
    // Each prompt stepN.wav is 2000+N bytes of the digit N (step3.wav is 2003 bytes of '3'), so
    // prompts differ in size and content and a copy that mixes up steps fails the byte comparison.
    const QString prompts = dir.filePath(QStringLiteral("data/prompts"));
    QDir().mkpath(prompts);
    for (int step = 1; step <= 6; ++step) {
        QFile f(QDir(prompts).filePath(QStringLiteral("step%1.wav").arg(step)));
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray(2000 + step, char('0' + step)));
    }
    // The data folder is returned, not its prompts subfolder, because ScratchSession is given the
    // data folder.
    return dir.filePath(QStringLiteral("data"));
}

// A lock file of a copy that ended without letting it go (killed).
void leaveLockOfAnEndedCopy(const QString &lockPath)
{
    // The lock is taken in a separate process so the PID recorded with it belongs to a process
    // that has ended; waitpid reaps the child, so it is gone before the session under test looks
    // at the lock.
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(lockPath);
        lock.tryLock(0);
        ::_exit(0);  // no destructor: the lock file stays
    }
    ::waitpid(child, nullptr, 0);
}

}  // namespace

// Each slot makes its own QTemporaryDir, so no test sees folders another test left.
class TestScratchSession : public QObject
{
    Q_OBJECT

private slots:
    void aFreshStartMakesPrivateFolders();
    void twoCopiesKeepTheirStepsApart();
    void theFoldersOfEndedCopiesAreRemoved();
    void aFolderOpenToOthersIsClosed();
    void unsafeBaseFoldersAreNotUsed_data();
    void unsafeBaseFoldersAreNotUsed();
    void plantedLinksAreNeverWrittenThrough();
};

void TestScratchSession::aFreshStartMakesPrivateFolders()
{
    QTemporaryDir dir;
    const QString data = dataFolderWithPrompts(dir);
    const QString base = dir.filePath(QStringLiteral("home/.local/share/tidewell"));
    QString stepFolder;
    {
        // The inner scope ends the session before the checks below, so they see what its
        // destructor leaves behind.
        ScratchSession session(base, data);
        QVERIFY(session.warning().isEmpty());
        stepFolder = session.stepFolder();
        QVERIFY(QFileInfo(stepFolder).isDir());
        QVERIFY(stepFolder.startsWith(base + QStringLiteral("/sessions/")));
        QCOMPARE(session.promptFolder(), base + QStringLiteral("/audio"));
        for (const QString &folder : {base, base + QStringLiteral("/audio"), base + QStringLiteral("/sessions"), stepFolder})
            QCOMPARE(modeOf(folder), mode_t(0700));
        for (int step = 1; step <= 6; ++step) {
            const QString prompt = QStringLiteral("/step%1.wav").arg(step);
            QCOMPARE(readAll(session.promptFolder() + prompt), readAll(data + QStringLiteral("/prompts") + prompt));
        }
    }
    // The steps go with the session.
    QVERIFY(!QFileInfo::exists(stepFolder));
    // An empty sessions folder shows that the session's lock file was removed along with its step
    // folder.
    QVERIFY(QDir(base + QStringLiteral("/sessions")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestScratchSession::twoCopiesKeepTheirStepsApart()
{
    QTemporaryDir dir;
    const QString data = dataFolderWithPrompts(dir);
    const QString base = dir.filePath(QStringLiteral("tidewell"));
    // Held by unique_ptr so the first copy can end while the second still runs.
    auto first = std::make_unique<ScratchSession>(base, data);
    ScratchSession second(base, data);
    QVERIFY(first->stepFolder() != second.stepFolder());
    StepStore(first->stepFolder()).store(1, QStringLiteral("first copy"));
    StepStore(second.stepFolder()).store(1, QStringLiteral("second copy"));
    // StepStore appends CR LF to the text, hence the trailing "\r\n".
    QCOMPARE(readAll(first->stepFolder() + QStringLiteral("/step1.txt")), QByteArray("first copy\r\n"));
    QCOMPARE(readAll(second.stepFolder() + QStringLiteral("/step1.txt")), QByteArray("second copy\r\n"));
    // A copy that starts while both run removes neither.
    {
        // The third copy both starts and ends while the other two run; neither event may touch
        // their folders.
        ScratchSession third(base, data);
        QVERIFY(QFileInfo::exists(first->stepFolder()));
        QVERIFY(QFileInfo::exists(second.stepFolder()));
    }
    // Ending the first copy must leave the second copy's step file as it was.
    first.reset();
    QCOMPARE(readAll(second.stepFolder() + QStringLiteral("/step1.txt")), QByteArray("second copy\r\n"));
}

void TestScratchSession::theFoldersOfEndedCopiesAreRemoved()
{
    QTemporaryDir dir;
    const QString data = dataFolderWithPrompts(dir);
    const QString base = dir.filePath(QStringLiteral("tidewell"));
    { ScratchSession prepare(base, data); }
    const QString sessions = base + QStringLiteral("/sessions");
    // A copy killed with its lock held, and a folder whose lock is gone.
    QVERIFY(QDir().mkpath(sessions + QStringLiteral("/killed")));
    leaveLockOfAnEndedCopy(sessions + QStringLiteral("/killed.lock"));
    QVERIFY(QFileInfo::exists(sessions + QStringLiteral("/killed.lock")));
    QVERIFY(QDir().mkpath(sessions + QStringLiteral("/orphan")));

    // The cleanup happens while this session is being built, and the session still gets its own
    // step folder.
    ScratchSession next(base, data);
    QVERIFY(!QFileInfo::exists(sessions + QStringLiteral("/killed")));
    QVERIFY(!QFileInfo::exists(sessions + QStringLiteral("/killed.lock")));
    QVERIFY(!QFileInfo::exists(sessions + QStringLiteral("/orphan")));
    QVERIFY(QFileInfo(next.stepFolder()).isDir());
}

void TestScratchSession::aFolderOpenToOthersIsClosed()
{
    QTemporaryDir dir;
    const QString data = dataFolderWithPrompts(dir);
    const QString base = dir.filePath(QStringLiteral("tidewell"));
    QVERIFY(QDir().mkpath(base));
    // Mode 0777 opens the base to group and others; the session is expected to narrow it to 0700
    // without a warning and still use it.
    QVERIFY(::chmod(QFile::encodeName(base).constData(), 0777) == 0);
    ScratchSession session(base, data);
    QVERIFY(session.warning().isEmpty());
    QCOMPARE(modeOf(base), mode_t(0700));
    QVERIFY(session.stepFolder().startsWith(base));
}

void TestScratchSession::unsafeBaseFoldersAreNotUsed_data()
{
    // "kind" picks how the base, or its sessions subfolder, is made unsafe; "reason" is the text
    // the warning must contain.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a link to another folder") << "link" << "it is a link to another place";
    QTest::newRow("a file, not a folder") << "file" << "it is not a folder";
    QTest::newRow("another user's folder") << "other user" << "it belongs to another user";
    QTest::newRow("sessions folder is a link") << "sessions link" << "it is a link to another place";
}

void TestScratchSession::unsafeBaseFoldersAreNotUsed()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString data = dataFolderWithPrompts(dir);
    // Not const: the "other user" row may replace it with a folder given from outside.
    QString base = dir.filePath(QStringLiteral("tidewell"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere, base));
    } else if (kind == QLatin1String("file")) {
        QFile f(base);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("other user")) {
        // Run as an unprivileged user, the test is given a folder of
        // another user's (tests/unprivileged/run-unprivileged.sh); run as
        // root, it makes one.
        const QString given = qEnvironmentVariable("TIDEWELL_OTHER_USERS_FOLDER");
        if (!given.isEmpty()) {
            base = given;
        } else {
            // Without a given folder, only root can chown a folder to another owner, so anyone
            // else skips this row.
            if (::geteuid() != 0)
                QSKIP("no folder of another user to try");
            QVERIFY(QDir().mkpath(base));
            QVERIFY(::chown(QFile::encodeName(base).constData(), 65534, 65534) == 0);
        }
    } else {
        // Last row: the base itself is the user's own and 0700; only its sessions entry is a link.
        QVERIFY(QDir().mkpath(base));
        QVERIFY(::chmod(QFile::encodeName(base).constData(), 0700) == 0);
        QVERIFY(QFile::link(elsewhere, base + QStringLiteral("/sessions")));
    }
    // Declared outside the session's scope so the fresh folder's removal can be checked after the
    // session ends.
    QString fresh;
    {
        ScratchSession session(base, data);
        QVERIFY(session.warning().contains(reason));
        // The warning must name the rejected path in native separators.
        QVERIFY(session.warning().contains(QDir::toNativeSeparators(base)));
        fresh = session.stepFolder();
        QVERIFY(!fresh.isEmpty());
        // The fresh folder lies outside both the unsafe base and the place it leads, yet prompts
        // are still available and a step can be stored.
        QVERIFY(!fresh.startsWith(base));
        QVERIFY(!fresh.startsWith(elsewhere));
        QVERIFY(QFileInfo(session.promptFolder() + QStringLiteral("/step1.wav")).isFile());
        QVERIFY(StepStore(fresh).store(1, QStringLiteral("typed")));
    }
    // Nothing was put where the unsafe folder leads, and the fresh folder
    // is gone with its session.
    QVERIFY(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // The fallback folder goes with its session just as a normal step folder does.
    QVERIFY(!QFileInfo::exists(fresh));
}

void TestScratchSession::plantedLinksAreNeverWrittenThrough()
{
    // A link planted in place of a prompt or a step file: the file it
    // names stays as it was.
    QTemporaryDir dir;
    const QString data = dataFolderWithPrompts(dir);
    const QString base = dir.filePath(QStringLiteral("tidewell"));
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    {
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the victim's own text");
    }
    QVERIFY(QDir().mkpath(base + QStringLiteral("/audio")));
    // Planted before the session starts, so copying the prompts into audio meets a link where
    // step2.wav would go.
    QVERIFY(QFile::link(victim, base + QStringLiteral("/audio/step2.wav")));
    ScratchSession session(base, data);
    // Planted after the session starts, where StepStore will write step 1.
    QVERIFY(QFile::link(victim, session.stepFolder() + QStringLiteral("/step1.txt")));
    StepStore store(session.stepFolder());
    // WriteResult tests false on failure and carries a reason string.
    const WriteResult stored = store.store(1, QStringLiteral("typed keywords"));
    QVERIFY(!stored);
    QCOMPARE(stored.reason, QStringLiteral("it is a link to another file"));
    // A failed write still keeps the typed text in memory.
    QCOMPARE(store.stepText(1), QStringLiteral("typed keywords"));
    // The victim is unchanged, covering both the prompt copy and the step write.
    QCOMPARE(readAll(victim), QByteArray("the victim's own text"));
}

// The .moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestScratchSession)
#include "tst_scratchsession.moc"
