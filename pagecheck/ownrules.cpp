/*
 * Applies the page check's own rules to raw HTML with regular expressions rather than a parser, so
 * every offset returned indexes the string passed in. The link rule compares link text and address
 * only after both pass through withoutTags and bareAddress. The IMG look-up finds where the tag
 * starts, widens that to the whole tag with tagAt and reads SRC with attributeValue, which the
 * description rule also uses for NAME and CONTENT.
 */
#include "pagecheck/ownrules.h"

#include <QRegularExpression>

namespace tidewell {

namespace {

constexpr auto caseless = QRegularExpression::CaseInsensitiveOption;

// An address as its text would show it: without the scheme, "www." and a
// closing slash, in small letters.
QString bareAddress(QString address)
{
    static const QRegularExpression scheme(QStringLiteral("^(https?://|ftp://|mailto:)?(www\\.)?"), caseless);
    address = address.trimmed().remove(scheme).toLower();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString withoutTags(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return QString(html).remove(tag);
}

}  // namespace

std::optional<int> firstQuotationMark(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1Char('"'));
    return at < 0 ? std::nullopt : std::optional<int>(int(at));
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

QList<TextStretch> linksNamedByAddress(const QString &html)
{
    // Exactly one of groups 1 to 3 takes the HREF value (double-quoted, single-quoted or bare), so
    // joining them gives it; the lazy group 4 stops at the first closing A and may span lines.
    static const QRegularExpression link(
        QStringLiteral("<a\\s[^>]*?href\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))[^>]*>(.*?)</a\\s*>"),
        caseless | QRegularExpression::DotMatchesEverythingOption);
    QList<TextStretch> found;
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString address = m.captured(1) + m.captured(2) + m.captured(3);
        const QString text = bareAddress(withoutTags(m.captured(4)));
        // Empty text is skipped, so a link holding only tags never matches an empty address.
        if (!text.isEmpty() && text == bareAddress(address))
            found.append({int(m.capturedStart()), int(m.capturedLength()), address});
    }
    return found;
}

std::optional<TextStretch> titleElement(const QString &html)
{
    static const QRegularExpression title(QStringLiteral("<title(?:\\s[^>]*)?>(.*?)</title\\s*>"),
                                          caseless | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = title.match(html);
    if (!m.hasMatch())
        return std::nullopt;
    return TextStretch{int(m.capturedStart()), int(m.capturedLength()), m.captured(1)};
}

QList<TextStretch> emptyDescriptions(const QString &html)
{
    static const QRegularExpression meta(QStringLiteral("<meta\\s[^>]*>"), caseless);
    QList<TextStretch> found;
    for (auto it = meta.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString tag = m.captured();
        // A META with no CONTENT reads as empty, so it counts too.
        if (attributeValue(tag, QStringLiteral("name")).compare(QLatin1String("description"), Qt::CaseInsensitive) == 0
            && isBlank(attributeValue(tag, QStringLiteral("content"))))
            found.append({int(m.capturedStart()), int(m.capturedLength()), QString()});
    }
    return found;
}

std::optional<TextStretch> tagAt(const QString &html, int offset)
{
    if (offset < 0 || offset >= html.size() || html.at(offset) != QLatin1Char('<'))
        return std::nullopt;
    const qsizetype end = html.indexOf(QLatin1Char('>'), offset);
    // With no closing ">" the tag runs to the text's end: "<IMG" at 0 in a four-character text
    // gives length 4.
    const int length = int((end < 0 ? html.size() - 1 : end) - offset + 1);
    return TextStretch{offset, length, html.mid(offset, length)};
}

std::optional<TextStretch> imageTagBefore(const QString &html, int offset)
{
    static const QRegularExpression img(QStringLiteral("<img[\\s>/]"), caseless);
    // Searching from offset - 1 means the tag must start strictly before offset; offset 0 finds
    // nothing.
    const qsizetype start = offset > 0 ? html.lastIndexOf(img, offset - 1) : -1;
    if (start < 0)
        return std::nullopt;
    // The match began at a "<" inside the text, so tagAt returns a value here.
    std::optional<TextStretch> tag = tagAt(html, int(start));
    tag->value = attributeValue(tag->value, QStringLiteral("src"));
    return tag;
}

QString attributeValue(const QString &tag, const QString &name)
{
    // The whitespace required before the name stops it matching the tail of a longer name; with no
    // match every group is empty, so a missing attribute and an empty one both give an empty
    // string.
    const QRegularExpression attribute(
        QStringLiteral("\\s%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(QRegularExpression::escape(name)),
        caseless);
    const QRegularExpressionMatch m = attribute.match(tag);
    return m.captured(1) + m.captured(2) + m.captured(3);
}

}  // namespace tidewell
