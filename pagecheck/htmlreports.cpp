/*
 * Runs the checker library over a UTF-8 page and turns each message it raises into an HtmlReport.
 * htmlReports hangs its result list on the document as app data and registers collect as the
 * message callback, so the library fills the list through collect during tidyParseString and
 * tidyRunDiagnostics; the list must outlive the document until tidyRelease.
 */
#include "pagecheck/htmlreports.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <climits>

namespace tidewell {

namespace {

Bool TIDY_CALL collect(TidyMessage message)
{
    const TidyReportLevel level = tidyGetMessageLevel(message);
    // Messages at any other level are dropped here and never reach the list.
    if (level == TidyInfo || level == TidyWarning || level == TidyError || level == TidyBadDocument
        || level == TidyAccess) {
        auto *reports = static_cast<QList<HtmlReport> *>(tidyGetAppData(tidyGetMessageDoc(message)));
        HtmlReport r;
        r.key = QString::fromLatin1(tidyGetMessageKey(message));
        r.line = tidyGetMessageLine(message);
        r.column = tidyGetMessageColumn(message);
        r.isWarningOrError = level != TidyInfo;
        r.isAccessibility = level == TidyAccess;
        r.text = QString::fromUtf8(tidyGetMessageDefault(message));
        reports->append(r);
    }
    return no;  // nothing goes to the library's own output
}

}  // namespace

QList<HtmlReport> htmlReports(const QByteArray &page)
{
    QList<HtmlReport> reports;
    TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &reports);
    tidySetMessageCallback(doc, collect);
    TidyBuffer errors;
    tidyBufInit(&errors);
    // The error buffer takes whatever output the library still writes; it is freed before the
    // document is released.
    tidySetErrorBuffer(doc, &errors);
    tidyOptSetInt(doc, TidyAccessibilityCheckLevel, 1);
    tidyOptSetInt(doc, TidyShowErrors, INT_MAX);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetBool(doc, TidyShowInfo, yes);
    tidySetInCharEncoding(doc, "utf8");
    tidyParseString(doc, page.constData());
    tidyRunDiagnostics(doc);
    tidyBufFree(&errors);
    tidyRelease(doc);
    return reports;
}

}  // namespace tidewell
