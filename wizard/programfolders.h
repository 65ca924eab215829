#pragma once
// Where the program finds its installed data (its working files are in
// wizard/scratchsession.h).

#include <QString>

namespace tidewell {

// The program's data folder: <folder of the executable>/../share/tidewell,
// the same in the build tree and in an installed prefix. The environment
// variable TIDEWELL_DATA_DIR overrides it (tests).
QString programDataFolder();

}  // namespace tidewell
