#pragma once
// The few rules the HTML checker has none of, and the small look-ups into
// HTML the findings need. Each works on the text as it stands: offsets
// are into the text given.

#include <QList>
#include <QString>
#include <optional>

namespace tidewell {

// A stretch of a text: its offset and length.
struct TextStretch
{
    int start = 0;
    int length = 0;
    QString value;  // what the rule found there (an address, a title)
    bool operator==(const TextStretch &) const = default;
};

// The first quotation mark of a text that is written inside an
// attribute's quotation marks, where it ends the value early.
std::optional<int> firstQuotationMark(const QString &text);

// Nothing but spaces and line ends.
bool isBlank(const QString &text);

// Links whose text is their own address (the address as value), as the
// whole A element.
QList<TextStretch> linksNamedByAddress(const QString &html);

// The TITLE element with its text; nothing when the page has none.
std::optional<TextStretch> titleElement(const QString &html);

// META tags of name "description" whose content is empty.
QList<TextStretch> emptyDescriptions(const QString &html);

// The tag that starts at offset (from "<" to ">"); nothing when no tag
// starts there.
std::optional<TextStretch> tagAt(const QString &html, int offset);

// The last IMG tag that starts before offset (the checker names the place
// after a tag); the value is its SRC.
std::optional<TextStretch> imageTagBefore(const QString &html, int offset);

// An attribute's value in a tag's text, without its quotation marks.
QString attributeValue(const QString &tag, const QString &name);

}  // namespace tidewell
