#pragma once
// Selections and the caret in the text box, as tests set and read them:
// in the box's own positions (a line end is one character) or in the
// program's offsets (a line end is CR LF, two).

#include "widgets/textbox.h"
#include "wizard/linebreaks.h"

#include <QTextCursor>
#include <QtTest>

namespace tidewell::testing {

// Presses Ctrl+key (and any more modifiers) in the widget.
inline void ctrl(QWidget *w, Qt::Key key, Qt::KeyboardModifiers more = Qt::NoModifier)
{
    QTest::keyClick(w, key, Qt::ControlModifier | more);
}

// Selects the box's characters from..to, in the box's positions.
inline void selectBoxRange(TextBox &box, int from, int to)
{
    QTextCursor c = box.textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    box.setTextCursor(c);
}

// Box positions count a line end as one character, the program's offsets
// as two (CR LF).
inline int boxPosition(const QString &crlfText, int offset)
{
    return offset - int(crlfText.left(offset).count(QStringLiteral("\r\n")));
}

// Selects length characters from start, in the program's offsets.
inline void select(TextBox &box, int start, int length)
{
    const QString text = box.text();
    selectBoxRange(box, boxPosition(text, start), boxPosition(text, start + length));
}

// The caret, in the program's offsets.
inline int caretOffset(TextBox &box)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(box.textCursor().position(), QTextCursor::KeepAnchor);
    return int(fromBoxText(cursor.selectedText()).size());
}

struct Selection
{
    int anchor;
    int position;
    bool operator==(const Selection &) const = default;
};

inline Selection selectionOf(TextBox &box)
{
    return {box.textCursor().anchor(), box.textCursor().position()};
}

}  // namespace tidewell::testing
