/*
 * Builds the fixed texts the page output commands show. Both web addresses join one host constant
 * to a page path. The longer messages are split into lines by explicit CRLF pairs. Paths are shown
 * with the platform's separators, and plain-word reasons are put in by QString::arg.
 */
#include "output/messages.h"

#include <QDir>

namespace tidewell {

namespace {
// The host of the maker's web site.
const char makerHost[] = "https://www.marrowby.example";
}  // namespace

// Both addresses share the host constant, so changing it changes both.
QString faqPageAddress()
{
    return QLatin1String(makerHost) + QStringLiteral("/tdwellfaq.html");
}

QString downloadPageAddress()
{
    return QLatin1String(makerHost) + QStringLiteral("/marrowdl.html");
}

// Includes faqPageAddress, so the message follows the host constant.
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

// On Windows "/pages/a.html" is shown as "\pages\a.html".
QString replaceFileQuestion(const QString &path)
{
    return QStringLiteral("The file %1 already exists.\r\nDo you want to replace it with this page?")
        .arg(QDir::toNativeSeparators(path));
}

QString notSavedMessage(const QString &path, const QString &reason)
{
    // The multi-argument arg fills %1 and %2 in one pass, so a "%2" inside the path is not
    // replaced by the reason.
    return QStringLiteral("The page was not saved in %1\r\nbecause %2.\r\n"
                          "Your work is still here: choose Save As to save it under another name or in "
                          "another folder.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString previewNotWrittenMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("The preview page could not be written in %1\r\nbecause %2.\r\n"
                          "Your work is still here; save it with Save As.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The reason fills %1; the message says the text is still in memory.
QString stepNotStoredMessage(const QString &reason)
{
    return QStringLiteral("Your text could not be kept in Tidewell's folder because %1.\r\n"
                          "It stays in memory, and Finish and Save use it. Save your page to keep it.")
        .arg(reason);
}

QString saveBeforeClosingQuestion()
{
    return QStringLiteral("Save changes to the page before closing?");
}

}  // namespace tidewell
