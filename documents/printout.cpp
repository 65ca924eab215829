/*
 * Splits a text into the lines Print puts on paper.
 */
#include "documents/printout.h"

#include <QRegularExpression>

namespace tidewell {

QStringList printoutLines(const QString &text)
{
    // CR LF is tried first, so it breaks once.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines{QString(), QString()};
    lines += text.split(lineEnd);
    return lines;
}

}  // namespace tidewell
