#include "output/messages.h"

namespace tidewell {

namespace {
// The host of the maker's web site.
const char makerHost[] = "https://www.marrowby.example";
}  // namespace

QString faqPageAddress()
{
    return QLatin1String(makerHost) + QStringLiteral("/tdwellfaq.html");
}

QString downloadPageAddress()
{
    return QLatin1String(makerHost) + QStringLiteral("/marrowdl.html");
}

QString browserFailureMessage()
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Unknown Browser Error:  For some reason, your default web ") + crlf
         + QStringLiteral("browser did not launch.  Please start your browser and point it ") + crlf
         + QStringLiteral("to ") + faqPageAddress() + QStringLiteral(" to browse ") + crlf
         + QStringLiteral("the Tidewell FAQ web site, or press F1 to start the ") + crlf
         + QStringLiteral("Tidewell Help file.");
}

QString previewNoticeMessage()
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Please be patient while your page ") + crlf
         + QStringLiteral("loads in your default web browser.") + crlf
         + QStringLiteral("Click OK to continue now.");
}

QString notFinishedWarningMessage()
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("You have not finished all the steps!  ") + crlf
         + QStringLiteral("Are you sure you want to proceed ") + crlf
         + QStringLiteral("with this save?");
}

}  // namespace tidewell
