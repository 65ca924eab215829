#pragma once
// The text box's own: an edit of the user, from its start to its end
// (textboxediting.cpp and textboxinput.cpp).

#include "widgets/textbox.h"

#include <QTextCursor>

namespace tidewell {

// How far from the selection an edit of one key press may reach: a word
// deleted with Ctrl+Backspace, a character before the caret... An edit that
// reaches further is not undoable (nothing is lost: the box just has no
// undo for it).
inline constexpr qsizetype EditReach = 32 * 1024;

// An edit of the user, from its start to its end. The outermost scope reads
// the stretch of text around the selection (and around a second place the
// edit may reach, such as a drop point) before anything changes; every
// change made meanwhile is then recorded with the text it removed.
class TextBox::EditScope
{
public:
    EditScope(TextBox &box, SingleStepUndo::Kind kind, std::optional<qsizetype> alsoAt = std::nullopt)
        : m_box(box)
        , m_outermost(box.m_editDepth++ == 0)
    {
        if (!m_outermost)
            return;
        const QTextCursor cursor = box.textCursor();
        qsizetype from = cursor.selectionStart();
        qsizetype to = cursor.selectionEnd();
        if (alsoAt) {
            from = qMin(from, *alsoAt);
            to = qMax(to, *alsoAt);
        }
        const qsizetype length = box.documentLength();
        from = qMax<qsizetype>(0, from - EditReach);
        to = qMin(length, to + EditReach);
        box.m_before = Before{from, box.boxText(from, to), length};
        box.m_editKind = kind;
        box.m_edited = false;
    }

    ~EditScope()
    {
        if (--m_box.m_editDepth == 0)
            m_box.m_before.reset();
    }

    bool edited() const { return m_box.m_edited; }

private:
    TextBox &m_box;
    bool m_outermost;
};

}  // namespace tidewell
