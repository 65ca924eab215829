#pragma once
// The fixed texts of the markup commands.

#include <QString>

namespace tidewell {

// Shown by every markup command outside Step 5.
QString stepFiveOnlyMessage();

// Shown after every font tag insertion: two lines joined by CR LF.
QString fontOverrideWarning();

}  // namespace tidewell
