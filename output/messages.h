#pragma once
// The fixed texts of the page output commands.

#include <QString>

namespace tidewell {

// The address of the maker's FAQ page, and of its download page.
QString faqPageAddress();
QString downloadPageAddress();

// "Unknown Browser Error: ..." shown when the browser cannot be started
// (Finish, and the maker's web page in the Help menu).
QString browserFailureMessage();

}  // namespace tidewell
