#pragma once
// The fixed texts of New and Open.

#include <QString>

namespace tidewell {

// The confirmation of New, worded by the save counter: "You have not saved
// your current work!  ..." while it is below 1, "Have you recently saved
// your current work?  ..." otherwise.
QString newDocumentQuestion(int saveCount);

// The confirmation of Open, worded the same way.
QString openFileQuestion(int saveCount);

// The file types of the Open dialog.
QString openFileFilter();

// The window caption's end after New.
QString newDocumentCaption();

}  // namespace tidewell
