#pragma once
// Reading the bytes of a file the user named, without ever waiting on it.
//
// Only a regular file is read. A pipe with no writer would hold the window
// in open() for good, a device such as /dev/zero never ends, and a folder or
// a socket holds no text. So the file is opened without blocking and looked
// at before a byte is read. It is then read to its end whatever size it
// reports, since some files (those under /proc) report a size of 0.

#include <QByteArray>
#include <QString>

namespace tidewell {

struct FileBytes
{
    enum class Status { Read, Unreadable, NotRegularFile, TooLarge };
    Status status = Status::Unreadable;
    QByteArray bytes;  // the whole file, when read
};

// Reads the whole regular file at path, refusing it unread when it is
// something else or when it turns out larger than maxSize bytes.
FileBytes readRegularFile(const QString &path, qint64 maxSize);

}  // namespace tidewell
