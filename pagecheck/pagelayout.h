#pragma once
// Places in a page: the checker names a line and a column of the page;
// the user finds the fault in a step's text (assembled page) or in the
// text box (opened page). A line ends at CR LF, a lone CR or a lone LF,
// as the checker counts them.

#include "output/pagewriter.h"
#include "pagecheck/finding.h"

#include <QList>
#include <QString>
#include <optional>

namespace tidewell {

// The offsets where the lines of a text start.
class LineStarts
{
public:
    explicit LineStarts(const QString &text);
    // The offset of a 1-based line and column, kept within the line; a
    // tab moves the column to the next tab stop of 8, as the checker counts.
    int offsetOf(int line, int column) const;
    // The 1-based line an offset lies on.
    int lineOf(int offset) const;
    int lineCount() const { return int(m_starts.size()); }

private:
    QString m_text;
    QList<int> m_starts;
};

// Where the step texts lie in the assembled page of those texts.
class AssembledLayout
{
public:
    explicit AssembledLayout(const PageTexts &texts);

    const QString &page() const { return m_page; }

    // The place in a step's text of a page offset; nothing when the
    // offset lies in the fixed frame. An offset just past a text's end
    // still belongs to that text.
    std::optional<PagePlace> placeOf(int pageOffset, int length = 0) const;
    // The end of the body's text, for faults the frame shows after it.
    PagePlace endOfBody() const;
    // The page offset where the body's text ends.
    int bodyEnd() const;

private:
    struct Span
    {
        int step = 0;
        int start = 0;  // in the page
        int length = 0;
    };
    QString m_page;
    QList<Span> m_spans;
    PageTexts m_texts;
    QList<LineStarts> m_textLines;  // of steps 1 to 5
};

}  // namespace tidewell
