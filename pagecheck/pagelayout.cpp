#include "pagecheck/pagelayout.h"

#include <algorithm>

namespace tidewell {

namespace {

// Stands for step text n in a page assembled to find the texts' places:
// a character of the private use area that no frame holds.
QChar marker(int step)
{
    return QChar(0xE000 + step);
}

const QString &textOf(const PageTexts &t, int step)
{
    switch (step) {
    case 1: return t.keywords;
    case 2: return t.description;
    case 3: return t.styleSheet;
    case 4: return t.title;
    default: return t.body;
    }
}

}  // namespace

LineStarts::LineStarts(const QString &text)
    : m_text(text)
{
    m_starts.append(0);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            m_starts.append(i + 1);
    }
}

int LineStarts::offsetOf(int line, int column) const
{
    if (line < 1)
        return 0;
    if (line > m_starts.size())
        return int(m_text.size());
    int offset = m_starts.at(line - 1);
    const int end = line < m_starts.size() ? m_starts.at(line) : int(m_text.size());
    for (int at = 1; at < column && offset < end; ++offset) {
        const QChar c = m_text.at(offset);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            break;
        at = c == QLatin1Char('\t') ? (at - 1) / 8 * 8 + 9 : at + 1;
    }
    return offset;
}

int LineStarts::lineOf(int offset) const
{
    const auto after = std::upper_bound(m_starts.cbegin(), m_starts.cend(), offset);
    return int(after - m_starts.cbegin());
}

AssembledLayout::AssembledLayout(const PageTexts &texts)
    : m_page(assembledPage(texts))
    , m_texts(texts)
{
    for (int step = 1; step <= 5; ++step)
        m_textLines.append(LineStarts(textOf(texts, step)));
    // The frame is the page writer's: assembled once with a marker for
    // each text, it shows where each text goes; each text then shifts
    // what follows by its length less the marker's one character.
    const QString frame = assembledPage({QString(marker(1)), QString(marker(2)), QString(marker(3)),
                                         QString(marker(4)), QString(marker(5))});
    int shift = 0;
    for (int i = 0; i < frame.size(); ++i) {
        const int step = frame.at(i).unicode() - 0xE000;
        if (step < 1 || step > 5)
            continue;
        const int length = int(textOf(texts, step).size());
        m_spans.append({step, i + shift, length});
        shift += length - 1;
    }
}

std::optional<PagePlace> AssembledLayout::placeOf(int pageOffset, int length) const
{
    for (const Span &span : m_spans) {
        if (pageOffset < span.start || pageOffset > span.start + span.length)
            continue;
        const QString &text = textOf(m_texts, span.step);
        const int start = pageOffset - span.start;
        PagePlace place;
        place.step = span.step;
        place.line = m_textLines.at(span.step - 1).lineOf(start);
        place.start = start;
        place.length = std::clamp(length, 0, int(text.size()) - start);
        return place;
    }
    return std::nullopt;
}

int AssembledLayout::bodyEnd() const
{
    for (const Span &span : m_spans) {
        if (span.step == 5)
            return span.start + span.length;
    }
    return 0;
}

PagePlace AssembledLayout::endOfBody() const
{
    return *placeOf(bodyEnd());
}

}  // namespace tidewell
