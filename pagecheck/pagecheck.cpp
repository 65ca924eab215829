#include "pagecheck/pagecheck.h"

#include "pagecheck/htmlreports.h"
#include "pagecheck/ownrules.h"
#include "pagecheck/pagelayout.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace tidewell {

namespace {

// A finding placed in the page, before it is placed in a step.
struct PageFinding
{
    FindingKind kind;
    int offset = 0;
    int length = 0;
    QString subject;
    QString detail;
};

// The first tag the checker's words name: "missing </b> before </p>" names b.
QString namedTag(const QString &words)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)"));
    return tag.match(words).captured(2).toUpper();
}

// The name the checker's words quote: entity "&copy" names &copy.
QString quotedName(const QString &words)
{
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    return quoted.match(words).captured(1);
}

// Tags of the fixed frame: a finding about one of them is the frame's
// answer to a fault in a text, which has a finding of its own.
bool isFrameTag(const QString &tag)
{
    static const QSet<QString> frame = {QStringLiteral("HTML"), QStringLiteral("HEAD"), QStringLiteral("TITLE"),
                                        QStringLiteral("BODY"), QStringLiteral("META"), QStringLiteral("LINK")};
    return frame.contains(tag);
}

std::optional<FindingKind> kindOf(const HtmlReport &r)
{
    static const QSet<QString> ignored = {
        // Remarks on tidying, not faults a visitor meets; a fault that
        // makes the checker insert a tag has a message of its own.
        QStringLiteral("TRIM_EMPTY_ELEMENT"), QStringLiteral("PREVIOUS_LOCATION"),
        QStringLiteral("MISSING_ENDTAG_OPTIONAL"), QStringLiteral("INSERTING_TAG"),
    };
    if (!r.isWarningOrError || ignored.contains(r.key))
        return std::nullopt;
    if (r.isAccessibility) {
        // The other accessibility messages ask the author to make sure of
        // things the checker cannot know; only this one is a sure fault.
        if (r.key == QLatin1String("IMG_MISSING_ALT"))
            return FindingKind::ImageWithoutAlt;
        return std::nullopt;
    }
    if (r.key.startsWith(QLatin1String("MISSING_ENDTAG")))
        return FindingKind::UnclosedTag;
    if (r.key.startsWith(QLatin1String("UNEXPECTED_ENDTAG")))
        return FindingKind::StrayEndTag;
    if (r.key == QLatin1String("DISCARDING_UNEXPECTED"))
        return r.text.contains(QLatin1String("</")) ? FindingKind::StrayEndTag : FindingKind::OtherMarkup;
    if (r.key == QLatin1String("UNKNOWN_ELEMENT"))
        return FindingKind::UnknownTag;
    if (r.key.contains(QLatin1String("QUOTEMARK")))
        return FindingKind::BrokenAttribute;
    if (r.key == QLatin1String("MISSING_DOCTYPE"))
        return FindingKind::NoDoctype;
    if (r.key == QLatin1String("MISSING_TITLE_ELEMENT"))
        return FindingKind::EmptyTitle;
    if (r.key == QLatin1String("MISSING_SEMICOLON"))
        return FindingKind::UnfinishedEntity;
    return FindingKind::OtherMarkup;
}

QList<PageFinding> checkerFindings(const QString &page)
{
    const LineStarts lines(page);
    QList<PageFinding> found;
    QSet<int> places;  // one finding of the checker per place
    for (const HtmlReport &r : htmlReports(page.toUtf8())) {
        const std::optional<FindingKind> kind = kindOf(r);
        if (!kind)
            continue;
        PageFinding f{*kind, lines.offsetOf(r.line, r.column), 0, namedTag(r.text), r.text};
        if (f.kind == FindingKind::UnfinishedEntity) {
            f.subject = quotedName(r.text);
            if (QStringView(page).mid(f.offset).startsWith(f.subject))
                f.length = int(f.subject.size());
        }
        if (f.kind == FindingKind::ImageWithoutAlt) {
            const std::optional<TextStretch> img = imageTagBefore(page, f.offset + 1);
            if (!img)
                continue;
            f.offset = img->start;
            f.length = img->length;
            f.subject = img->value;
        } else if (const std::optional<TextStretch> tag = tagAt(page, f.offset)) {
            f.length = tag->length;
        }
        if (places.contains(f.offset) && f.kind != FindingKind::ImageWithoutAlt)
            continue;
        places.insert(f.offset);
        found.append(f);
    }
    return found;
}

QList<PageFinding> linkFindings(const QString &page)
{
    QList<PageFinding> found;
    for (const TextStretch &link : linksNamedByAddress(page))
        found.append({FindingKind::LinkTextIsAddress, link.start, link.length, link.value, {}});
    return found;
}

Finding placed(const PageFinding &f, const PagePlace &place)
{
    return Finding{f.kind, place, f.subject, f.detail};
}

bool inPageOrder(const Finding &a, const Finding &b)
{
    return std::pair(a.place.step, a.place.start) < std::pair(b.place.step, b.place.start);
}

// Faults of the body that the checker names at the frame after it.
bool isTagFault(FindingKind kind)
{
    return kind == FindingKind::UnclosedTag || kind == FindingKind::StrayEndTag
        || kind == FindingKind::UnknownTag || kind == FindingKind::OtherMarkup;
}

const QString &textOfStep(const PageTexts &t, int step)
{
    return step == 1 ? t.keywords : step == 2 ? t.description : t.styleSheet;
}

}  // namespace

QList<Finding> checkAssembledPage(const PageTexts &texts)
{
    const AssembledLayout layout(texts);
    QList<Finding> findings;
    // A quotation mark in a text written as an attribute value; the
    // checker's words on it would only repeat this less plainly.
    QSet<int> quoted;
    for (int step = 1; step <= 3; ++step) {
        const QString &text = textOfStep(texts, step);
        if (const std::optional<int> at = firstQuotationMark(text)) {
            quoted.insert(step);
            findings.append({FindingKind::QuoteInText, {step, LineStarts(text).lineOf(*at), *at, 1}, {}, {}});
        }
    }
    if (isBlank(texts.description))
        findings.append({FindingKind::EmptyDescription, {2, 1, 0, 0}, {}, {}});
    if (isBlank(texts.title))
        findings.append({FindingKind::EmptyTitle, {4, 1, 0, 0}, {}, {}});

    for (const PageFinding &f : checkerFindings(layout.page()) + linkFindings(layout.page())) {
        std::optional<PagePlace> place = layout.placeOf(f.offset, f.length);
        if (!place && isTagFault(f.kind) && f.offset >= layout.bodyEnd())
            place = layout.endOfBody();
        if (!place || quoted.contains(place->step) || (isTagFault(f.kind) && isFrameTag(f.subject)))
            continue;
        // The title is written twice: a fault in it is told once.
        const Finding finding = placed(f, *place);
        const bool told = std::any_of(findings.cbegin(), findings.cend(), [&finding](const Finding &other) {
            return other.kind == finding.kind && other.place == finding.place;
        });
        if (!told)
            findings.append(finding);
    }
    std::stable_sort(findings.begin(), findings.end(), inPageOrder);
    return findings;
}

QList<Finding> checkOpenedPage(const QString &text)
{
    const QString page = verbatimPage(text);
    const LineStarts lines(page);
    QList<PageFinding> pageFindings = checkerFindings(page) + linkFindings(page);
    if (const std::optional<TextStretch> title = titleElement(page); title && isBlank(title->value))
        pageFindings.append({FindingKind::EmptyTitle, title->start, title->length, {}, {}});
    for (const TextStretch &meta : emptyDescriptions(page))
        pageFindings.append({FindingKind::EmptyDescription, meta.start, meta.length, {}, {}});

    QList<Finding> findings;
    for (const PageFinding &f : pageFindings) {
        const int start = std::min(f.offset, int(text.size()));
        const PagePlace place{0, lines.lineOf(start), start, std::clamp(f.length, 0, int(text.size()) - start)};
        findings.append(placed(f, place));
    }
    std::stable_sort(findings.begin(), findings.end(), inPageOrder);
    return findings;
}

qsizetype PageToCheck::size() const
{
    if (!assembled)
        return openedText.size();
    return texts.keywords.size() + texts.description.size() + texts.styleSheet.size()
        + 2 * texts.title.size() + texts.body.size();
}

QList<Finding> checkPage(const PageToCheck &page)
{
    return page.assembled ? checkAssembledPage(page.texts) : checkOpenedPage(page.openedText);
}

QString findingCountSentence(qsizetype count, const QString &key)
{
    if (count == 0)
        return QStringLiteral("The page check found nothing to mend.");
    if (count == 1)
        return QStringLiteral("The page check found 1 thing to look at; press %1 to hear it.").arg(key);
    return QStringLiteral("The page check found %1 things to look at; press %2 to hear them.").arg(count).arg(key);
}

}  // namespace tidewell
