#include "wizard/linebreaks.h"

namespace tidewell {

QString toBoxText(const QString &crlfText)
{
    // Every conversion keeps the length or shortens it: one pass in place.
    QString out = crlfText;
    const qsizetype n = out.size();
    if (n == 0)
        return out;
    QChar *p = out.data();
    qsizetype w = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = p[i];
        if (c == u'\r') {
            p[w++] = QChar::ParagraphSeparator;
            if (i + 1 < n && p[i + 1] == u'\n')
                ++i;
        } else {
            p[w++] = c;
        }
    }
    out.truncate(w);
    return out;
}

QString fromBoxText(const QString &boxText)
{
    const qsizetype breaks = boxText.count(QChar::ParagraphSeparator);
    if (breaks == 0)
        return boxText;
    QString out(boxText.size() + breaks, Qt::Uninitialized);
    QChar *w = out.data();
    for (QChar c : boxText) {
        if (c == QChar::ParagraphSeparator) {
            *w++ = u'\r';
            *w++ = u'\n';
        } else {
            *w++ = c;
        }
    }
    return out;
}

bool hasLoneLf(const QString &crlfText)
{
    const QStringView text(crlfText);
    for (qsizetype i = text.indexOf(u'\n'); i >= 0; i = text.indexOf(u'\n', i + 1)) {
        if (i == 0 || text[i - 1] != u'\r')
            return true;
    }
    return false;
}

}  // namespace tidewell
