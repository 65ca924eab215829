/*
 * Builds the fixed wording of New and Open. Both questions go through confirmation, which picks
 * the opening sentence from the save count and breaks the lines with CR LF, as the program's texts
 * do.
 */
#include "documents/documentmessages.h"

namespace tidewell {

namespace {

QString confirmation(int saveCount, const QString &again, const QString &what)
{
    // A negative count reads as never saved, the same as 0.
    const QString opening = saveCount < 1
        ? QStringLiteral("You have not saved your current work!  Click Cancel to ")
        : QStringLiteral("Have you recently saved your current work?  Click Cancel to ");
    return opening + QStringLiteral("\r\n") + again + QStringLiteral("\r\n") + what
         + QStringLiteral("  Press OK to proceed anyway.  You will \r\nlose any unsaved changes.");
}

}  // namespace

QString newDocumentQuestion(int saveCount)
{
    return confirmation(saveCount, QStringLiteral("save your work first, then choose New again to start "),
                        QStringLiteral("a new page."));
}

QString openFileQuestion(int saveCount)
{
    return confirmation(saveCount, QStringLiteral("save your work first, then choose Open again to open "),
                        QStringLiteral("a new file."));
}

QString openFileFilter()
{
    // The filter is written as description|pattern pairs, with ";" between patterns of the same
    // type.
    return QStringLiteral("HTML Files (*.htm; *.html)|*.htm; *.html|Text files (*.txt)|*.txt|All Files (*.*)|*.*");
}

QString newDocumentCaption()
{
    return QStringLiteral("New Document");
}

}  // namespace tidewell
