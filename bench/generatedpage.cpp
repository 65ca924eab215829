/*
 * Builds an HTML page of a requested size that is the same on every run. It writes a fixed head,
 * then body lines of random words and tags until the size is reached, then the closing tags.
 */
#include "generatedpage.h"

#include <array>

namespace tidewell::bench {

namespace {

// Words of running text and the tags a hand-made page mixes in.
constexpr std::array words = {
    "the", "water", "pump", "stands", "by", "the", "old", "road", "and", "every",
    "morning", "people", "come", "with", "buckets", "to", "fill", "before", "work",
    "café", "naïve", "über", "garden", "of", "a", "small", "village", "near", "river",
    "<B>bold</B>", "<I>slanted</I>", "<A HREF=\"page2.html\">next</A>", "&amp;", "fifty",
    "metres", "deep", "clear", "cold", "summer", "winter", "<BR>",
};
constexpr std::array lineStarts = {"", "", "", "<P>", "<LI>", "", "<H2>", ""};

// A small fixed generator: the same page on every run and every machine.
class Sequence
{
public:
    unsigned next(unsigned bound)
    {
        // Unsigned arithmetic wraps modulo 2 to the 32nd; the upper bits are returned, reduced
        // below bound, which must not be zero.
        m_state = m_state * 1103515245u + 12345u;
        return (m_state >> 16) % bound;
    }

private:
    // The fixed start value gives every run the same sequence, and so the same page.
    unsigned m_state = 20240601u;
};

}  // namespace

QByteArray generatedPage(qsizetype bytes, QByteArrayView lineEnd)
{
    QByteArray page;
    page.reserve(bytes + 256);
    auto line = [&](QByteArrayView text) {
        page.append(text);
        page.append(lineEnd);
    };
    line("<HTML>");
    line("<HEAD>");
    line("<Title>A generated page</Title>");
    line("</HEAD>");
    line("<BODY>");
    Sequence random;
    QByteArray current;
    // The size is checked only between lines, so the page can overrun bytes by one line plus the
    // closing tags.
    while (page.size() < bytes) {
        current = lineStarts[random.next(lineStarts.size())];
        const qsizetype width = 70 + random.next(20);
        while (current.size() < width) {
            // No space follows a tag such as "<P>", so a line start joins its first word.
            if (!current.isEmpty() && !current.endsWith('>'))
                current.append(' ');
            current.append(words[random.next(words.size())]);
        }
        line(current);
    }
    line("</BODY>");
    line("</HTML>");
    return page;
}

}  // namespace tidewell::bench
