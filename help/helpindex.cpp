/*
 * Reads the help index: helpIndexPath puts contexts.txt in the help file's folder, parseHelpIndex
 * turns its text into a number-to-anchor hash, and helpAnchor looks one number up in that hash.
 */
#include "help/helpindex.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tidewell {

QString helpIndexPath(const QString &helpFile)
{
    return QFileInfo(helpFile).dir().filePath(QStringLiteral("contexts.txt"));
}

HelpIndex parseHelpIndex(const QString &text)
{
    static const QRegularExpression entry(
        QStringLiteral("^\\s*(\\d+)\\s+([A-Za-z][A-Za-z0-9_.:-]*)\\s*$"));
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    HelpIndex index;
    const QStringList lines = text.split(lineEnd);
    for (QString line : lines) {
        // A "#" ends the line wherever it stands, so "  1 contents   # the start" is cut to "  1
        // contents   ", which still matches the entry pattern.
        const qsizetype comment = line.indexOf(QLatin1Char('#'));
        if (comment >= 0)
            line.truncate(comment);
        const QRegularExpressionMatch m = entry.match(line);
        if (!m.hasMatch())
            continue;
        bool ok = false;
        const int context = m.captured(1).toInt(&ok);
        // toInt fails on numbers past the int range, zero is dropped, and a number seen before
        // keeps its first anchor.
        if (ok && context > 0 && !index.contains(context))
            index.insert(context, m.captured(2));
    }
    return index;
}

QString helpAnchor(const HelpIndex &index, int context)
{
    return index.value(context);
}

}  // namespace tidewell
