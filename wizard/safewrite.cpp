#include "wizard/safewrite.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tidewell {

namespace {

// A new file beside the target, made exclusively (never an existing file
// or a link): "<folder>/.<name>.XXXXXX".
int makeTemporary(const QString &folder, const QString &name, QByteArray *tempPath)
{
    *tempPath = QFile::encodeName(QDir(folder).filePath(QLatin1Char('.') + name + QStringLiteral(".XXXXXX")));
    return ::mkostemp(tempPath->data(), O_CLOEXEC);
}

bool writeAll(int fd, const QByteArray &data, int *error)
{
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// What stands at the path, and where the bytes must go.
struct Target
{
    QString path;  // the file to replace: the path itself or what its link names
    bool exists = false;
    struct stat info{};
};

WriteResult findTarget(const QString &path, LinkPolicy links, Target *target)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info{};
    if (::lstat(native.constData(), &info) != 0) {
        if (errno != ENOENT)
            return WriteResult::failed(reasonForError(errno));
        target->path = path;  // a new file
        return WriteResult{};
    }
    if (S_ISLNK(info.st_mode)) {
        if (links == LinkPolicy::Refuse)
            return WriteResult::failed(QStringLiteral("it is a link to another file"));
        const QString resolved = QFileInfo(path).canonicalFilePath();
        if (resolved.isEmpty())
            return WriteResult::failed(QStringLiteral("it is a link to a file that does not exist"));
        return findTarget(resolved, LinkPolicy::Refuse, target);
    }
    target->path = path;
    target->exists = true;
    target->info = info;
    if (S_ISDIR(info.st_mode))
        return WriteResult::failed(QStringLiteral("it is a folder, not a file"));
    if (!S_ISREG(info.st_mode))
        return WriteResult::failed(QStringLiteral("it is a device or another special file, not a file"));
    // A file its owner marked read-only stays as it is, also for root,
    // whom the system would let replace it.
    if (!(info.st_mode & S_IWUSR))
        return WriteResult::failed(QStringLiteral("the file is read-only"));
    if (::access(native.constData(), W_OK) != 0)
        return WriteResult::failed(QStringLiteral("you may not change this file"));
    return WriteResult{};
}

}  // namespace

QString reasonForError(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("the disk is full");
    case EDQUOT:
        return QStringLiteral("your share of the disk is used up");
    case EACCES:
    case EPERM:
        return QStringLiteral("you may not write in this folder");
    case EROFS:
        return QStringLiteral("the disk can only be read, not written");
    case ENOENT:
        return QStringLiteral("the folder does not exist");
    case ENOTDIR:
        return QStringLiteral("a part of the path is not a folder");
    case ENAMETOOLONG:
        return QStringLiteral("the name is too long");
    case EISDIR:
        return QStringLiteral("it is a folder, not a file");
    case EIO:
        return QStringLiteral("the disk reported an error");
    default:
        return QString::fromLocal8Bit(std::strerror(error)).toLower();
    }
}

WriteResult writeWholeFile(const QString &path, const QByteArray &data, const WriteOptions &options)
{
    if (path.isEmpty())
        return WriteResult::failed(QStringLiteral("no file name was given"));
    Target target;
    if (WriteResult found = findTarget(path, options.links, &target); !found)
        return found;

    const QFileInfo info(target.path);
    const QString folder = info.absolutePath();
    struct stat folderInfo{};
    if (::stat(QFile::encodeName(folder).constData(), &folderInfo) != 0)
        return WriteResult::failed(reasonForError(errno));
    if (!S_ISDIR(folderInfo.st_mode))
        return WriteResult::failed(reasonForError(ENOTDIR));

    QByteArray tempPath;
    const int fd = makeTemporary(folder, info.fileName(), &tempPath);
    if (fd < 0)
        return WriteResult::failed(reasonForError(errno));

    const mode_t mode = target.exists ? (target.info.st_mode & 07777)
                      : options.privateFile ? mode_t(0600)
                                            : mode_t(0666 & ~currentUmask());
    // Each step runs only when the ones before it worked; error keeps the
    // first failure's number.
    int error = 0;
    const auto succeeded = [&error](bool done) {
        if (!done && error == 0)
            error = errno;
        return done;
    };
    bool ok = succeeded(::fchmod(fd, mode) == 0) && writeAll(fd, data, &error);
    // On the disk before it takes the old file's place: a full disk or a
    // failing device shows here at the latest.
    ok = ok && succeeded(::fsync(fd) == 0);
    ok = succeeded(::close(fd) == 0) && ok;
    ok = ok && succeeded(::rename(tempPath.constData(), QFile::encodeName(target.path).constData()) == 0);
    if (!ok) {
        ::unlink(tempPath.constData());
        return WriteResult::failed(reasonForError(error));
    }
    // The new name on the disk too; a folder that cannot be synced is no
    // reason to call the write failed.
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return WriteResult{};
}

}  // namespace tidewell
