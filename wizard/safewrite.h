#pragma once
// Writing a whole file so that a failure never costs the old one, and
// saying why a write failed in the user's words.
//
// The new bytes go to a new file beside the target; only when all of them
// are written and on the disk does that file take the target's place. Any
// failure, a full disk included, is found before then: the old file stays
// byte for byte as it was, and no new file is left behind.
//
// This is done with the system's own calls rather than QSaveFile: Qt 6.4
// does not report the failing flush of a small buffered write at commit(),
// it writes through a symbolic link at the target, and its errors carry no
// error number to tell the user what went wrong.

#include <QByteArray>
#include <QString>

namespace tidewell {

struct WriteResult
{
    bool ok = true;
    // Why the write failed, in plain words that finish a sentence: "the
    // disk is full", "you may not write in this folder". Empty when ok.
    QString reason;

    explicit operator bool() const { return ok; }
    static WriteResult failed(const QString &why) { return WriteResult{false, why}; }
};

enum class LinkPolicy {
    // A link at the path stands for the file it names, which is replaced
    // (a page the user saves where a link leads).
    WriteTarget,
    // A link at the path is refused: the program's own files are never
    // written anywhere a link planted in their place would lead.
    Refuse,
};

struct WriteOptions
{
    LinkPolicy links = LinkPolicy::WriteTarget;
    // A private file (mode 0600) rather than one with the user's usual
    // permissions; a file replaced keeps its own permissions either way.
    bool privateFile = false;
};

// Replaces (or makes) the file at path with data. Refused, with the old
// file untouched: an empty path, anything but a regular file (a folder, a
// device, a pipe), a file its owner marked read-only (even for root), a
// file the user may not change, and, under LinkPolicy::Refuse, a link.
WriteResult writeWholeFile(const QString &path, const QByteArray &data, const WriteOptions &options = {});

// The plain words for a system error number.
QString reasonForError(int error);

}  // namespace tidewell
