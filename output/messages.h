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

// "Please be patient ...": shown by Finish before the browser starts.
QString previewNoticeMessage();

// "You have not finished all the steps!  ...": the question of Save and
// Save As before Step 6 in wizard mode.
QString notFinishedWarningMessage();

}  // namespace tidewell
