#pragma once
// Writing a page file so that a failure never costs the old file.

#include "wizard/safewrite.h"

#include <QByteArray>
#include <QString>

namespace tidewell {

// Replaces the file at path with bytes, all or nothing
// (wizard/safewrite.h): a link at the path stands for the file it names.
// On failure the old file, if any, is whole and the result says why.
WriteResult writePageFile(const QString &path, const QByteArray &bytes);

// The preview page: a private file in the program's own folder, never
// written through a link.
WriteResult writePreviewFile(const QString &path, const QByteArray &bytes);

}  // namespace tidewell
