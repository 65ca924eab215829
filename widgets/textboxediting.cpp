// The edits of the user in the text box, each recorded for the single-step
// undo, and the line-end marks of the blocks they touch.

#include "widgets/textbox.h"

#include "widgets/textboxblocks.h"
#include "widgets/textboxeditscope.h"
#include "wizard/linebreaks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tidewell {

void TextBox::setSelText(const QString &crlfText)
{
    // A long line goes in as several blocks, as from a file; unless the text
    // holds the join's own character, whose meaning would then be unclear,
    // and the box wraps anywhere instead.
    QString text = toBoxText(crlfText);
    const bool joined = !text.contains(BoxBreak::Join);
    if (joined)
        text = withJoins(text, BoxBreak::Join);
    else
        wrapAnywhereFor(crlfText);
    EditScope edit(*this, SingleStepUndo::Kind::Command);
    QTextCursor cursor = textCursor();
    insertBoxText(cursor, text, joined);
    setTextCursor(cursor);
}

void TextBox::insertBoxText(QTextCursor &cursor, const QString &text, bool withJoins)
{
    m_inserting = &text;
    m_insertingJoins = withJoins;
    // The break after the replaced text will end the last line of the new.
    m_endBreak = boxBreakOf(document()->findBlock(cursor.selectionEnd()));
    QString insertion = toQtInsertion(text);
    if (withJoins)
        insertion.replace(BoxBreak::Join, QChar::ParagraphSeparator);
    cursor.insertText(insertion);
    m_endBreak.reset();
    m_insertingJoins = false;
    m_inserting = nullptr;
}

bool TextBox::formatOnly(qsizetype position, qsizetype removed, qsizetype added) const
{
    // Qt reports a change of the character format (the Enter key sets the
    // format of an empty line, for one) as the same text removed and added.
    if (removed != added || m_inserting)
        return false;
    if (!m_before)
        return true;  // no text to compare with: the likely case
    const Before &before = *m_before;
    const qsizetype from = position - before.start;
    return from >= 0 && from + removed <= before.text.size()
           && QStringView(before.text).mid(from, removed) == boxText(position, position + added);
}

std::optional<QChar> TextBox::breakAfter(const Before &before, qsizetype position, qsizetype shift) const
{
    const qsizetype from = position - before.start;
    if (from < 0 || from > before.text.size())
        return std::nullopt;
    for (qsizetype i = from; i < before.text.size(); ++i) {
        const QChar c = before.text.at(i);
        if (isBoxBreak(c))
            return c;
        // A join's character may also be one of the text: the document,
        // unchanged after the edit, tells them apart.
        if (c == BoxBreak::Join
            && document()->characterAt(int(before.start + i + shift)) == QChar::ParagraphSeparator)
            return c;
    }
    // The end of the document: the last line has no break.
    if (before.start + before.text.size() == before.documentLength)
        return BoxBreak::CrLf;
    return std::nullopt;
}

// After an edit at one place, which put `added` characters at position,
// the blocks from the first touched to the one before the last end with the
// new breaks: CR LF (a typed Enter, a pasted line) unless the box text of
// insertBoxText() says otherwise. The last block touched ends with the old
// break that followed the edited text, endBreak, when it is known. Qt moves
// a block's userState in ways that depend on where a split falls (at a
// block's start the new block comes first), so it is not relied on then.
// Otherwise: Qt keeps a block's userState with the first part when it
// splits the block, and when it joins two blocks keeps the userState of the
// second, whose break survives.
void TextBox::settleLineEnds(qsizetype position, qsizetype added, std::optional<QChar> endBreak)
{
    const qsizetype length = documentLength();
    QTextBlock first = document()->findBlock(int(qBound<qsizetype>(0, position, length)));
    const QTextBlock last = document()->findBlock(int(qBound<qsizetype>(0, position + added, length)));
    if (!first.isValid() || !last.isValid())
        return;
    if (endBreak)
        setBoxBreak(last, *endBreak);
    else if (first != last)
        QTextBlock(last).setUserState(first.userState());
    qsizetype next = 0;  // in *m_inserting
    for (QTextBlock b = first; b.isValid() && b != last; b = b.next()) {
        QChar boxBreak = BoxBreak::CrLf;
        if (m_inserting) {
            const auto isBreak = [this](QChar c) {
                return isBoxBreak(c) || (m_insertingJoins && c == BoxBreak::Join);
            };
            while (next < m_inserting->size() && !isBreak(m_inserting->at(next)))
                ++next;
            if (next < m_inserting->size())
                boxBreak = m_inserting->at(next);
            ++next;
        }
        setBoxBreak(b, boxBreak);
    }
}

void TextBox::onContentsChange(int position, int charsRemoved, int charsAdded)
{
    if (m_settingText)
        return;  // setText() marks the line ends and clears the undo itself
    const qsizetype length = documentLength();
    qsizetype removed = charsRemoved;
    qsizetype added = charsAdded;
    // Qt may count the closing paragraph mark of the document, which is
    // the same before and after, into both sides of a change at the end.
    const qsizetype over = position + added - length;
    if (over > 0 && removed >= over) {
        removed -= over;
        added -= over;
    }
    if (removed > 0 || added > 0)
        emit edited();
    // A drop reports its two places as one change; insertFromMimeData()
    // has settled the place that got new text.
    if (!m_dropping && !formatOnly(position, removed, added)) {
        std::optional<QChar> endBreak = m_endBreak;
        if (!endBreak && m_before)
            endBreak = breakAfter(*m_before, position + removed, added - removed);
        settleLineEnds(position, added, endBreak);
    }

    if (m_applyingUndo)
        return;  // the model made this change itself
    if (!m_before) {
        // A change that is no edit of the user or one made behind the box's
        // back: either way nothing to undo.
        m_undo.clear();
        return;
    }
    Before &before = *m_before;
    if (position < before.start || removed < 0 || added < 0
        || position + removed > before.start + before.text.size()) {
        // Beyond what was read before the edit: it cannot be undone.
        m_before.reset();
        m_undo.clear();
        return;
    }
    QString removedText = before.text.mid(position - before.start, removed);
    QString insertedText = boxText(position, position + added);
    before.text.replace(position - before.start, removed, insertedText);
    before.documentLength = length;
    m_edited = true;
    m_undo.record(minimalEdit(position, std::move(removedText), std::move(insertedText)), m_editKind);
}

void TextBox::undoLastEdit()
{
    if (isReadOnly())
        return;
    const std::optional<TextEdit> change = m_undo.takeUndo();
    if (!change)
        return;
    const qsizetype from = change->position;
    const qsizetype to = from + change->removed.size();
    if (to > documentLength() || boxText(from, to) != change->removed) {
        // The text is not what the record says (it was changed in a way
        // the box did not see): undoing would damage it.
        m_undo.clear();
        return;
    }
    QTextCursor cursor(document());
    cursor.setPosition(int(from));
    cursor.setPosition(int(to), QTextCursor::KeepAnchor);
    m_applyingUndo = true;
    insertBoxText(cursor, change->inserted, true);
    m_applyingUndo = false;
    // The restored text is selected, so the user sees (and hears) it.
    cursor.setPosition(int(from));
    cursor.setPosition(int(from + change->inserted.size()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

}  // namespace tidewell
