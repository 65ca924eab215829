#pragma once
// Writing a whole file so that a failure never leaves it half written.

#include <QByteArray>
#include <QString>

namespace tidewell {

// Writes data to path through a temporary file that replaces the target
// only when everything was written (QSaveFile). On any failure the old file
// stays as it was and false is returned; no file is left open.
bool writeFileAtomically(const QString &path, const QByteArray &data);

}  // namespace tidewell
