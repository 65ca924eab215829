#pragma once
// What Print puts on paper: two empty lines, then the text's lines.

#include <QString>
#include <QStringList>

namespace tidewell {

// The lines of a printout of the text: "", "", then the lines of the text
// and the line end that follows it, so "a" gives "", "", "a" and "a" CR LF
// gives "", "", "a", "". An empty text gives three empty lines. A lone CR
// or LF inside the text breaks the line on paper as CR LF does.
QStringList printoutLines(const QString &text);

}  // namespace tidewell
