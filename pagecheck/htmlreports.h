#pragma once
// What the HTML checker library says of a page: each message with its code,
// the place it names and its own text. The library's accessibility checks
// are on. Messages that only talk about the run (counts, greetings) are
// left out.

#include <QByteArray>
#include <QList>
#include <QString>

namespace tidewell {

struct HtmlReport
{
    QString key;      // the library's name of the message, e.g. "IMG_MISSING_ALT"
    int line = 0;     // 1-based; 0 when the message names no place
    int column = 0;   // 1-based, in characters
    bool isWarningOrError = false;  // not a mere remark
    bool isAccessibility = false;   // from the accessibility checks
    QString text;     // the library's own wording, e.g. "missing </b> before </p>"
};

// page: the page as UTF-8.
QList<HtmlReport> htmlReports(const QByteArray &page);

}  // namespace tidewell
