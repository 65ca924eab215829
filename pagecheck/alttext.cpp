/*
 * Writes the user's answer into an IMG tag as an ALT attribute: withAltText finds the tag with
 * tagAt, gives nothing unless it starts "<img" in any case and ends ">", and inserts the value
 * altAttributeValue makes, with quotation marks and angle brackets as entities.
 */
#include "pagecheck/alttext.h"

#include "pagecheck/ownrules.h"

namespace tidewell {

QString altAttributeValue(const QString &answer)
{
    QString value;
    for (const QChar c : answer) {
        if (c == QLatin1Char('"'))
            value += QStringLiteral("&quot;");
        else if (c == QLatin1Char('<'))
            value += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            value += QStringLiteral("&gt;");
        else
            value += c;
    }
    return value;
}

std::optional<QString> withAltText(const QString &text, int tagStart, const QString &answer)
{
    const std::optional<TextStretch> tag = tagAt(text, tagStart);
    if (!tag || !tag->value.startsWith(QLatin1String("<img"), Qt::CaseInsensitive)
        || !tag->value.endsWith(QLatin1Char('>')))
        return std::nullopt;
    int at = tag->start + tag->length - 1;  // the closing ">"
    if (text.at(at - 1) == QLatin1Char('/'))
        --at;
    // For "<img src=a.gif />" at ends on the space before "/>", giving "<img src=a.gif ALT="x"
    // />".
    while (at > tag->start && text.at(at - 1).isSpace())
        --at;
    QString mended = text;
    mended.insert(at, QStringLiteral(" ALT=\"") + altAttributeValue(answer) + QLatin1Char('"'));
    return mended;
}

}  // namespace tidewell
