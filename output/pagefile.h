#pragma once
// Writing a page file so that a failure never costs the old file.

#include <QByteArray>
#include <QString>

namespace tidewell {

// Replaces the file at path with bytes, all or nothing (through a temporary
// file, wizard/atomicfile.h). Refuses, returning false and touching
// nothing, a path that is empty, names something other than a plain file
// (a folder, a device such as /dev/full), or names a file whose owner may
// not write it: a file the user marked read-only stays as it is even for a
// user, such as root, whom the system would let replace it. False also when
// the folder is missing or the write fails; the old file is then whole.
bool writePageFile(const QString &path, const QByteArray &bytes);

}  // namespace tidewell
