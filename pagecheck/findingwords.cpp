// The plain words of each finding.

#include "pagecheck/finding.h"

#include <QMap>

namespace tidewell {

namespace {

// What a tag does, in the words of the program's own tools.
QString tagMeaning(const QString &tag)
{
    // Keys are lower-case tag names; a tag not in the map gets no meaning, and its sentence
    // carries the name alone.
    static const QMap<QString, QString> meanings = {
        {"b", "bold"}, {"i", "italics"}, {"u", "underline"}, {"s", "strikethrough"},
        {"strike", "strikethrough"}, {"a", "link"}, {"p", "paragraph"}, {"ol", "ordered list"},
        {"ul", "unordered list"}, {"li", "list item"}, {"font", "font"}, {"h1", "largest header"},
        {"h2", "larger header"}, {"h3", "large header"}, {"h4", "small header"},
        {"h5", "smaller header"}, {"h6", "smallest header"}, {"title", "title"},
        {"table", "table"}, {"center", "centre"}, {"em", "emphasis"}, {"strong", "strong"},
    };
    const QString meaning = meanings.value(tag.toLower());
    // The meaning comes back with its leading space and brackets, so "b" yields " (bold)" and the
    // %2 of a sentence simply vanishes for an unlisted tag.
    return meaning.isEmpty() ? QString() : QStringLiteral(" (") + meaning + QLatin1Char(')');
}

QString tagName(const QString &tag)
{
    // Tag names are shown in capitals whatever case the page used, so "img" reads IMG.
    return tag.toUpper();
}

// The text an attribute step is written as.
QString stepTextName(int step)
{
    switch (step) {
    case 1: return QStringLiteral("keywords");
    case 2: return QStringLiteral("description");
    case 3: return QStringLiteral("style sheet address");
    // Steps 4 and 5, and any other number, fall back to the general word "text".
    default: return QStringLiteral("text");
    }
}

}  // namespace

// Builds the sentence body from kind, subject and, for QuoteInText only, the step; the place's
// line and offsets are not used here.
QString findingWords(const Finding &f)
{
    switch (f.kind) {
    case FindingKind::UnclosedTag:
        // %1 appears twice: subject "b" gives "the B tag (bold) is opened but never closed with
        // /B; ...".
        return QStringLiteral("the %1 tag%2 is opened but never closed with /%1; "
                              "what follows it may look wrong to your visitors.")
            .arg(tagName(f.subject), tagMeaning(f.subject));
    case FindingKind::StrayEndTag:
        return QStringLiteral("the closing tag /%1%2 closes nothing that is open here; "
                              "browsers ignore it, so something may not look as you meant.")
            .arg(tagName(f.subject), tagMeaning(f.subject));
    case FindingKind::UnknownTag:
        return QStringLiteral("%1 is not a tag browsers know; they leave it out, "
                              "so your visitors miss what it should do.")
            .arg(tagName(f.subject));
    case FindingKind::QuoteInText: {
        const QString name = stepTextName(f.place.step);
        // Only step 1's name, keywords, is plural and takes "hold"; description, style sheet
        // address and text take "holds".
        const QString verb = f.place.step == 1 ? QStringLiteral("hold") : QStringLiteral("holds");
        return QStringLiteral("the %1 %2 a quotation mark, which ends the %1 early; the rest is lost.")
            .arg(name, verb);
    }
    case FindingKind::BrokenAttribute:
        return QStringLiteral("a quotation mark is missing or out of place in the %1 tag; "
                              "browsers may lose part of the tag or of the text after it.")
            .arg(tagName(f.subject));
    case FindingKind::ImageWithoutAlt:
        return QStringLiteral("the picture %1 has no alternative text; "
                              "a screen reader will read only its file name.")
            .arg(f.subject);
    case FindingKind::EmptyTitle:
        return QStringLiteral("the page has no title; the browser's title bar, bookmarks and "
                              "search results will show no name for it, and a screen reader "
                              "user hears none.");
    case FindingKind::EmptyDescription:
        return QStringLiteral("the description is empty; search engines will show no summary "
                              "of your page.");
    case FindingKind::LinkTextIsAddress:
        return QStringLiteral("the link text is the address %1 itself; a screen reader spells "
                              "out the whole address instead of saying where the link goes.")
            .arg(f.subject);
    case FindingKind::NoDoctype:
        return QStringLiteral("the page does not say at its top which kind of HTML it is "
                              "(a DOCTYPE line); browsers have to guess how to show it.");
    case FindingKind::UnfinishedEntity:
        return QStringLiteral("the special character %1 does not end with a semicolon; some "
                              "browsers show it as typed instead of as the character.")
            .arg(f.subject);
    // OtherMarkup leaves the switch so that its sentence is built below from the checker's own
    // detail.
    case FindingKind::OtherMarkup:
        break;
    }
    // The detail is appended as it stands and closed with a full stop.
    return QStringLiteral("browsers may not show this part as you meant; the checker says: ")
        + f.detail + QLatin1Char('.');
}

QString findingSentence(const Finding &f)
{
    QString where;
    // Only step 0, an opened page, and step 5 report a line; any other step names the step alone,
    // so a finding in step 2 reads "Step 2: ...".
    if (f.place.step == 0)
        where = QStringLiteral("Line %1").arg(f.place.line);
    else if (f.place.step == 5)
        where = QStringLiteral("Step 5, line %1").arg(f.place.line);
    else
        where = QStringLiteral("Step %1").arg(f.place.step);
    return where + QStringLiteral(": ") + findingWords(f);
}

}  // namespace tidewell
