#pragma once
// The program's folders: its installed data, and the scratch folder where
// the step files, the preview page and the voice prompts are kept while it
// runs.

#include <QString>

namespace tidewell {

// The program's data folder: <folder of the executable>/../share/tidewell,
// the same in the build tree and in an installed prefix. The environment
// variable TIDEWELL_DATA_DIR overrides it (tests).
QString programDataFolder();

// The scratch folder: tidewell/ under the XDG data home, created with
// owner-only permissions when missing, with audio/ holding the six prompts
// copied from the data folder (what an installer would have put there).
// Returns the folder's path; failures leave it incomplete and are silent,
// as a missing scratch folder or prompt only makes the program quieter.
QString prepareScratchFolder(const QString &dataFolder);

// The same preparation for a given folder (tests use a temporary one).
void prepareScratchFolderAt(const QString &folder, const QString &dataFolder);

}  // namespace tidewell
