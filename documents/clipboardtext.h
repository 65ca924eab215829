#pragma once
// Line ends between the text box and the desktop's clipboard.
//
// The program's texts end their lines with CR LF; the clipboard of this
// desktop holds text with LF line ends, as the other programs put it there
// and expect it. Text goes out with LF and comes in with CR LF, so lines
// stay lines both ways.

#include <QString>

namespace tidewell {

// Text of the box for the clipboard: every CR LF becomes LF.
QString clipboardFromText(const QString &crlfText);

// Clipboard text for the box: every lone LF becomes CR LF; CR LF and a lone
// CR (which the box takes as a line end too) stay.
QString textFromClipboard(const QString &clipboardText);

}  // namespace tidewell
