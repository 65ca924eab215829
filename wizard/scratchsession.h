#pragma once
// The scratch folder of one running copy of the program.
//
// The program keeps its working files under a base folder of the user's
// own ($XDG_DATA_HOME/tidewell, mode 0700): audio/ with the voice prompts,
// and sessions/ with one folder per running copy for its step files and
// preview page, so that two copies at once never read each other's steps.
// Each session folder is held by a lock file (QLockFile) while its copy
// runs; the folders of copies that are gone are removed at the next start,
// and a session removes its own folder when it ends.
//
// The base folder must be a real folder, not a link, owned by the user and
// closed to others. A folder that is open to others but the user's own is
// closed (mode 0700); any other problem makes the session use a fresh
// private folder elsewhere for this run, and warning() says why.

#include <QString>
#include <memory>

class QLockFile;

namespace tidewell {

class ScratchSession
{
public:
    // Starts a session under base, with the prompts copied there from the
    // data folder (what an installer would have put there). Never fails:
    // at worst the session keeps its files in a fresh temporary folder, or,
    // when even that cannot be made, has no folder and the steps live in
    // memory only (warning() says so).
    ScratchSession(const QString &base, const QString &dataFolder);
    ~ScratchSession();
    ScratchSession(const ScratchSession &) = delete;
    ScratchSession &operator=(const ScratchSession &) = delete;

    // The usual base folder: tidewell/ under the XDG data home.
    static QString defaultBase();

    QString stepFolder() const { return m_stepFolder; }      // step files, preview page
    QString promptFolder() const { return m_promptFolder; }  // stepN.wav
    QString warning() const { return m_warning; }

private:
    QString m_base;
    QString m_stepFolder;
    QString m_promptFolder;
    QString m_warning;
    QString m_ownBase;  // a fresh base made for this run, removed at the end
    std::unique_ptr<QLockFile> m_lock;
};

// Why a folder may not hold the user's texts (empty when it may): it must
// be a real folder owned by the user and closed to others; one that is the
// user's own but open to others is closed first. A missing folder is made,
// closed to others.
QString whyFolderIsUnsafe(const QString &folder);

}  // namespace tidewell
