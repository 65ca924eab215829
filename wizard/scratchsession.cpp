#include "wizard/scratchsession.h"

#include "wizard/safewrite.h"
#include "wizard/steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tidewell {

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// The prompts a session plays, copied from the data folder where missing
// or different; never written through a link.
void copyPrompts(const QString &dataFolder, const QString &audio)
{
    for (int step = FirstStep; step <= StepCount; ++step) {
        const QString name = promptFileName(step);
        QFile installed(QDir(dataFolder).filePath(QStringLiteral("prompts/") + name));
        const QFileInfo present(QDir(audio).filePath(name));
        if (!QFileInfo(installed).isFile())
            continue;
        if (present.isFile() && !present.isSymLink() && present.size() == installed.size())
            continue;
        if (installed.open(QIODevice::ReadOnly))
            writeWholeFile(present.filePath(), installed.readAll(), WriteOptions{LinkPolicy::Refuse, true});
    }
}

// Removes the folders of sessions whose copies are no longer running: a
// lock file that can be taken belonged to a process that is gone.
void removeEndedSessions(const QString &sessions)
{
    QDir dir(sessions);
    for (const QString &lockName : dir.entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden)) {
        QLockFile lock(dir.filePath(lockName));
        lock.setStaleLockTime(0);  // a lock is stale only when its process is gone
        if (!lock.tryLock(0))
            continue;
        QDir(dir.filePath(lockName.chopped(5))).removeRecursively();
        lock.unlock();
    }
    // A folder without its lock file belongs to no session: its copy made
    // the lock first and removed the folder before the lock.
    for (const QString &folder : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!QFileInfo::exists(dir.filePath(folder + QStringLiteral(".lock"))))
            QDir(dir.filePath(folder)).removeRecursively();
    }
}

QString freshPrivateFolder()
{
    QByteArray pattern = native(QDir(QDir::tempPath()).filePath(QStringLiteral("tidewell-XXXXXX")));
    if (!::mkdtemp(pattern.data()))
        return QString();
    return QFile::decodeName(pattern);
}

}  // namespace

QString whyFolderIsUnsafe(const QString &folder)
{
    struct stat info{};
    if (::lstat(native(folder).constData(), &info) != 0) {
        if (errno != ENOENT)
            return reasonForError(errno);
        if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
            return QStringLiteral("its parent folder cannot be made");
        if (::mkdir(native(folder).constData(), 0700) != 0 && errno != EEXIST)
            return reasonForError(errno);
        if (::lstat(native(folder).constData(), &info) != 0)
            return reasonForError(errno);
    }
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("it is a link to another place");
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("it is not a folder");
    if (info.st_uid != ::geteuid())
        return QStringLiteral("it belongs to another user");
    if ((info.st_mode & 077) && ::chmod(native(folder).constData(), 0700) != 0)
        return QStringLiteral("others may read or change it, and it cannot be closed to them");
    return QString();
}

QString ScratchSession::defaultBase()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("tidewell"));
}

ScratchSession::ScratchSession(const QString &base, const QString &dataFolder)
    : m_base(base)
{
    const QString audio = QDir(base).filePath(QStringLiteral("audio"));
    const QString sessions = QDir(base).filePath(QStringLiteral("sessions"));
    QString problem = whyFolderIsUnsafe(base);
    for (const QString &inner : {audio, sessions}) {
        if (problem.isEmpty())
            problem = whyFolderIsUnsafe(inner);
    }
    if (!problem.isEmpty()) {
        // A fresh folder for this run only, made private by mkdtemp.
        m_ownBase = freshPrivateFolder();
        m_base = m_ownBase;
        m_warning = m_ownBase.isEmpty()
            ? QStringLiteral("Tidewell cannot use its folder %1: %2. No other folder could be made, so "
                             "your steps are kept in memory only until you save the page.")
                  .arg(QDir::toNativeSeparators(base), problem)
            : QStringLiteral("Tidewell does not use its folder %1: %2. This time your steps are kept in %3, "
                             "which is removed when Tidewell closes.")
                  .arg(QDir::toNativeSeparators(base), problem, QDir::toNativeSeparators(m_ownBase));
        if (m_ownBase.isEmpty())
            return;
        ScratchSession fresh(m_ownBase, dataFolder);
        m_stepFolder = fresh.m_stepFolder;
        m_promptFolder = fresh.m_promptFolder;
        m_lock = std::move(fresh.m_lock);
        fresh.m_stepFolder.clear();  // it stays: this session removes it
        return;
    }

    m_promptFolder = audio;
    copyPrompts(dataFolder, audio);
    removeEndedSessions(sessions);

    // The lock first, then the folder it holds.
    const QString name = QUuid::createUuid().toString(QUuid::Id128);
    m_lock = std::make_unique<QLockFile>(QDir(sessions).filePath(name + QStringLiteral(".lock")));
    m_lock->setStaleLockTime(0);
    const QString folder = QDir(sessions).filePath(name);
    if (m_lock->tryLock(0) && ::mkdir(native(folder).constData(), 0700) == 0)
        m_stepFolder = folder;
}

ScratchSession::~ScratchSession()
{
    // The step files hold the user's texts: they go with the session.
    if (!m_stepFolder.isEmpty())
        QDir(m_stepFolder).removeRecursively();
    m_lock.reset();
    if (!m_ownBase.isEmpty())
        QDir(m_ownBase).removeRecursively();
}

}  // namespace tidewell
