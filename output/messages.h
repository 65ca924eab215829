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

// Save and Save As: the question before a file is replaced, and the
// message when a page could not be written (reason: plain words such as
// "the disk is full").
QString replaceFileQuestion(const QString &path);
QString notSavedMessage(const QString &path, const QString &reason);

// Finish: the preview page could not be written.
QString previewNotWrittenMessage(const QString &path, const QString &reason);

// A step's text could not be kept in the program's folder.
QString stepNotStoredMessage(const QString &reason);

// Closing with work that is in no saved page.
QString saveBeforeClosingQuestion();

}  // namespace tidewell
