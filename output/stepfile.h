#pragma once
// Reading a step scratch file back as the text that was stored in it.

#include <QByteArray>
#include <QString>
#include <optional>

namespace tidewell {

// The text a step file's bytes hold: the content less the one CR LF that
// the store writes after the text. Every other byte stays, line breaks
// inside the text included; content without that final CR LF is taken
// whole. UTF-8; bytes that are not valid UTF-8 (a file written by another
// program) are read as Windows-1252 so that none of them is lost.
QString stepTextFromFileContent(const QByteArray &content);

// Reads the step file at path; nothing when it is missing or cannot be
// read.
std::optional<QString> readStepFile(const QString &path);

}  // namespace tidewell
