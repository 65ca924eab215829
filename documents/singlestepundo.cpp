#include "documents/singlestepundo.h"

namespace tidewell {

namespace {

// Joins edit next, made right after last, into one edit from the text before
// last to the text after next. The two must touch or overlap; everything
// the joined edit needs lies then in last.inserted and next.removed.
TextEdit join(const TextEdit &last, const TextEdit &next)
{
    const qsizetype P = last.position;
    const qsizetype lastEnd = P + last.inserted.size();  // in the text between
    const qsizetype p = next.position;
    const qsizetype nextEnd = p + next.removed.size();

    TextEdit joined;
    joined.position = qMin(P, p);
    // What next removed outside last's insertion was in the original text.
    if (p < P)
        joined.removed += next.removed.left(P - p);
    joined.removed += last.removed;
    if (nextEnd > lastEnd)
        joined.removed += next.removed.mid(lastEnd - p);
    // What next left of last's insertion is still there.
    if (P < p)
        joined.inserted += last.inserted.left(p - P);
    joined.inserted += next.inserted;
    if (lastEnd > nextEnd)
        joined.inserted += last.inserted.mid(nextEnd - P);
    return joined;
}

bool touches(const TextEdit &last, const TextEdit &next)
{
    const qsizetype lastEnd = last.position + last.inserted.size();
    return next.position <= lastEnd && next.position + next.removed.size() >= last.position;
}

}  // namespace

TextEdit minimalEdit(qsizetype position, QString removed, QString inserted)
{
    qsizetype head = 0;
    const qsizetype shorter = qMin(removed.size(), inserted.size());
    while (head < shorter && removed.at(head) == inserted.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head
           && removed.at(removed.size() - 1 - tail) == inserted.at(inserted.size() - 1 - tail))
        ++tail;
    if (head || tail) {
        removed = removed.mid(head, removed.size() - head - tail);
        inserted = inserted.mid(head, inserted.size() - head - tail);
    }
    return {position + head, std::move(removed), std::move(inserted)};
}

void SingleStepUndo::clear()
{
    m_last.reset();
    m_runOpen = false;
}

void SingleStepUndo::record(TextEdit edit, Kind kind)
{
    if (edit.removed == edit.inserted)
        return;
    if (kind == Kind::Typing && m_runOpen && m_last && touches(*m_last, edit)) {
        // The usual keys, typed on or taken back at the end of the run,
        // grow or shrink the run in place: a long run costs no copy per key.
        TextEdit &last = *m_last;
        const qsizetype lastEnd = last.position + last.inserted.size();
        if (edit.removed.isEmpty() && edit.position == lastEnd) {
            last.inserted += edit.inserted;
            return;
        }
        if (edit.inserted.isEmpty() && edit.position >= last.position
            && edit.position + edit.removed.size() == lastEnd) {
            last.inserted.chop(edit.removed.size());
            return;
        }
        m_last = join(last, edit);
        return;
    }
    m_last = std::move(edit);
    m_runOpen = kind == Kind::Typing;
}

std::optional<TextEdit> SingleStepUndo::takeUndo()
{
    if (!m_last)
        return std::nullopt;
    TextEdit reverse{m_last->position, m_last->inserted, m_last->removed};
    m_last = reverse;
    m_runOpen = false;
    return reverse;
}

}  // namespace tidewell
