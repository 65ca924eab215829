#include "documents/regularfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tidewell {

namespace {

// Bytes read at a time once the reported size has been read.
constexpr qsizetype ReadStep = 64 * 1024;

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

FileBytes refused(FileBytes::Status status)
{
    FileBytes result;
    result.status = status;
    return result;
}

}  // namespace

FileBytes readRegularFile(const QString &path, qint64 maxSize)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    // A socket cannot be opened at all: it is refused for what it is rather
    // than as unreadable.
    if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return refused(FileBytes::Status::NotRegularFile);

    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return refused(FileBytes::Status::Unreadable);
    // What was opened counts, should the name have changed meanwhile.
    if (::fstat(fd.get(), &info) != 0)
        return refused(FileBytes::Status::Unreadable);
    if (!S_ISREG(info.st_mode))
        return refused(FileBytes::Status::NotRegularFile);
    if (info.st_size > maxSize)
        return refused(FileBytes::Status::TooLarge);

    // Room for the reported size and one byte more, so that the read that
    // finds the end needs no larger buffer.
    const qsizetype limit = qsizetype(maxSize) + 1;
    QByteArray bytes(qMin<qsizetype>(limit, qsizetype(info.st_size) + 1), Qt::Uninitialized);
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used >= limit)
                break;
            bytes.resize(qMin(limit, used + qMax(used / 2, ReadStep)));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + used, size_t(bytes.size() - used));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return refused(FileBytes::Status::Unreadable);
        }
        if (n == 0)
            break;
        used += n;
    }
    if (used > maxSize)
        return refused(FileBytes::Status::TooLarge);
    bytes.truncate(used);

    FileBytes result;
    result.status = FileBytes::Status::Read;
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace tidewell
