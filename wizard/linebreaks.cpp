#include "wizard/linebreaks.h"

namespace tidewell {

namespace {

QString convertToBox(const QString &text, QChar paragraphBreak)
{
    QString out;
    out.reserve(text.size());
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = p[i];
        if (c == u'\r') {
            out.append(paragraphBreak);
            if (i + 1 < n && p[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out.append(QChar::LineSeparator);
        } else {
            out.append(c);
        }
    }
    return out;
}

}  // namespace

QString toBoxText(const QString &crlfText)
{
    return convertToBox(crlfText, QLatin1Char('\n'));
}

QString toBoxInsertText(const QString &crlfText)
{
    return convertToBox(crlfText, QChar::ParagraphSeparator);
}

QString fromBoxText(const QString &rawText)
{
    qsizetype breaks = 0;
    for (QChar c : rawText)
        breaks += (c == QChar::ParagraphSeparator);
    QString out;
    out.reserve(rawText.size() + breaks);
    for (QChar c : rawText) {
        if (c == QChar::ParagraphSeparator)
            out.append(QLatin1String("\r\n"));
        else if (c == QChar::LineSeparator)
            out.append(QLatin1Char('\n'));
        else
            out.append(c);
    }
    return out;
}

}  // namespace tidewell
