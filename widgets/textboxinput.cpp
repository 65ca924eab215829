// The user's input to the text box: keys, input methods, the mouse, drops
// and pastes, and its context menu. Each edit runs in an EditScope.

#include "widgets/textbox.h"

#include "widgets/textboxblocks.h"
#include "widgets/textboxeditscope.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tidewell {

namespace {

// Keys that may change the text; the others (arrows, Page Down, Shift
// alone...) only move the caret or nothing at all.
bool mayEdit(const QKeyEvent *e)
{
    if (!e->text().isEmpty())
        return true;
    switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        break;
    }
    for (QKeySequence::StandardKey key :
         {QKeySequence::Delete, QKeySequence::Backspace, QKeySequence::DeleteStartOfWord,
          QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine,
          QKeySequence::DeleteCompleteLine, QKeySequence::InsertParagraphSeparator,
          QKeySequence::InsertLineSeparator, QKeySequence::Cut, QKeySequence::Paste}) {
        if (e->matches(key))
            return true;
    }
    return false;
}

}  // namespace

bool TextBox::triggerCommand(QAction *command)
{
    if (!command)
        return false;
    if (command->isEnabled())
        command->trigger();
    return true;
}

bool TextBox::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        auto *ke = static_cast<QKeyEvent *>(e);
        const QKeySequence pressed(ke->keyCombination());
        for (const QKeySequence &key : std::as_const(m_windowKeys)) {
            if (key.matches(pressed) == QKeySequence::ExactMatch) {
                e->ignore();  // let the window's shortcut have it
                return true;
            }
        }
    }
    return QPlainTextEdit::event(e);
}

void TextBox::keyPressEvent(QKeyEvent *e)
{
    // The other keys of the edit commands go the window's way too.
    if (e->matches(QKeySequence::Undo)) {
        if (!triggerCommand(m_commands.undo))
            undoLastEdit();
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Redo)) {
        e->accept();  // one step only: a second Undo is the redo
        return;
    }
    if ((e->matches(QKeySequence::Cut) && triggerCommand(m_commands.cut))
        || (e->matches(QKeySequence::Copy) && triggerCommand(m_commands.copy))
        || (e->matches(QKeySequence::Paste) && triggerCommand(m_commands.paste))) {
        e->accept();
        return;
    }

    // Shift+Enter would put a line separator inside the paragraph; in this
    // box every new line is a line of its own, as Enter makes it.
    if (e->matches(QKeySequence::InsertLineSeparator)) {
        QKeyEvent enter(e->type(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        keyPressEvent(&enter);
        e->setAccepted(enter.isAccepted());
        return;
    }

    const QTextCursor was = textCursor();
    bool edited = false;
    if (mayEdit(e)) {
        if (!isReadOnly() && !was.hasSelection()) {
            if (e->matches(QKeySequence::Backspace) || e->key() == Qt::Key_Backspace
                || e->matches(QKeySequence::DeleteStartOfWord))
                caretOverJoins(true);
            else if (e->matches(QKeySequence::Delete) || e->matches(QKeySequence::DeleteEndOfWord))
                caretOverJoins(false);
        }
        EditScope edit(*this, SingleStepUndo::Kind::Typing);
        QPlainTextEdit::keyPressEvent(e);
        edited = edit.edited();
    } else {
        QPlainTextEdit::keyPressEvent(e);
        // A join is no character: one step more goes past it.
        if ((e->matches(QKeySequence::MoveToNextChar) || e->matches(QKeySequence::MoveToPreviousChar)
             || e->matches(QKeySequence::SelectNextChar) || e->matches(QKeySequence::SelectPreviousChar)
             || e->matches(QKeySequence::MoveToNextWord) || e->matches(QKeySequence::MoveToPreviousWord)
             || e->matches(QKeySequence::SelectNextWord) || e->matches(QKeySequence::SelectPreviousWord))
            && wentAcrossJoin(was.position(), textCursor().position())) {
            QPlainTextEdit::keyPressEvent(e);
        }
    }
    // A caret moved away ends the typing run: what is typed next is a new edit.
    const QTextCursor now = textCursor();
    if (!edited && (now.position() != was.position() || now.anchor() != was.anchor()))
        m_undo.endTypingRun();
}

void TextBox::inputMethodEvent(QInputMethodEvent *e)
{
    EditScope edit(*this, SingleStepUndo::Kind::Typing);
    QPlainTextEdit::inputMethodEvent(e);
}

void TextBox::mousePressEvent(QMouseEvent *e)
{
    QPlainTextEdit::mousePressEvent(e);
    m_undo.endTypingRun();
}

void TextBox::dropEvent(QDropEvent *e)
{
    // A drop may remove the dragged selection and insert at the drop point.
    const qsizetype dropAt = cursorForPosition(e->position().toPoint()).position();
    EditScope edit(*this, SingleStepUndo::Kind::Command, dropAt);
    m_dropping = true;
    QPlainTextEdit::dropEvent(e);
    m_dropping = false;
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        wrapAnywhereFor(source->text());
    EditScope edit(*this, SingleStepUndo::Kind::Command);
    if (!m_dropping) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Within a drop the dragged text is already gone and the caret stands
    // at the drop point: the new text goes from here to the caret after.
    const qsizetype at = textCursor().selectionStart();
    const QChar endBreak = boxBreakOf(document()->findBlock(int(at)));
    QPlainTextEdit::insertFromMimeData(source);
    settleLineEnds(at, textCursor().position() - at, endBreak);
}

void TextBox::contextMenuEvent(QContextMenuEvent *e)
{
    if (!m_commands.undo && !m_commands.cut && !m_commands.copy && !m_commands.paste) {
        QPlainTextEdit::contextMenuEvent(e);
        return;
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("Text1ContextMenu"));
    auto add = [&menu](QAction *a) {
        if (a)
            menu.addAction(a);
    };
    add(m_commands.undo);
    menu.addSeparator();
    add(m_commands.cut);
    add(m_commands.copy);
    add(m_commands.paste);
    menu.addSeparator();
    add(m_commands.selectAll);
    menu.exec(e->globalPos());
}

}  // namespace tidewell
