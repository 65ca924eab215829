#pragma once
// One thing the page check found: what kind of fault, where the user finds
// it, and the sentence that tells a beginner what is wrong, where, and why
// a visitor suffers.

#include <QList>
#include <QString>

namespace tidewell {

enum class FindingKind {
    UnclosedTag,        // a tag opened and never closed
    StrayEndTag,        // a closing tag with nothing to close
    UnknownTag,         // a tag browsers do not know
    QuoteInText,        // a quotation mark in a text written as an attribute value
    BrokenAttribute,    // a quotation mark missing or out of place in a tag
    ImageWithoutAlt,    // a picture without alternative text
    EmptyTitle,         // the title is empty or missing
    EmptyDescription,   // the description is empty
    LinkTextIsAddress,  // a link whose text is its own address
    NoDoctype,          // no DOCTYPE line at the top
    UnfinishedEntity,   // a character name such as &copy without its semicolon
    OtherMarkup,        // anything else the checker warns of
};

// Where a finding lies. In a page assembled from the steps: the step whose
// text holds it (1 to 5) and the place in that text; in an opened page:
// step 0 and the place in the whole text. start and length are offsets
// into that text (UTF-16 units, the text's line ends as they are); the
// length may be 0.
struct PagePlace
{
    int step = 0;
    int line = 1;    // 1-based, within the text
    int start = 0;
    int length = 0;
    bool operator==(const PagePlace &) const = default;
};

struct Finding
{
    FindingKind kind = FindingKind::OtherMarkup;
    PagePlace place;
    QString subject;  // what it is about: a tag name, a file name, an address
    QString detail;   // the checker's own words, for OtherMarkup
};

// The sentence the user hears, with the place first: "Step 5, line 3: the
// picture pump.jpg has no alternative text; ...", "Step 2: the description
// ...", "Line 7: ..." for an opened page.
QString findingSentence(const Finding &finding);

// The same without the place.
QString findingWords(const Finding &finding);

}  // namespace tidewell
