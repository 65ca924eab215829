#include "app/textbox.h"

#include "wizard/linebreaks.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tidewell {

namespace {

// How far from the selection an edit of one key press may reach: a word
// deleted with Ctrl+Backspace, a character before the caret... An edit that
// reaches further is not undoable (nothing is lost: the box just has no
// undo for it).
constexpr qsizetype EditReach = 32 * 1024;

// toBoxText() on a text of our own, without a second copy of it: every
// conversion keeps the text the same length or makes it shorter.
void convertToBoxText(QString &text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return;
    QChar *p = text.data();
    qsizetype w = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = p[i];
        if (c == u'\r') {
            p[w++] = QLatin1Char('\n');
            if (i + 1 < n && p[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            p[w++] = QChar::LineSeparator;
        } else {
            p[w++] = c;
        }
    }
    text.truncate(w);
}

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
        box.m_before = Before{from, box.rawText(from, to), length};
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

TextBox::TextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("Text1"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves to the next control, as in every dialog; the box is for
    // text, and a keyboard user must be able to leave it.
    setTabChangesFocus(true);
    // The box's own single-step undo replaces Qt's undo stack, which would
    // also keep a copy of every text set by a command.
    setUndoRedoEnabled(false);
    connect(document(), &QTextDocument::contentsChange, this, &TextBox::onContentsChange);
}

QString TextBox::text() const
{
    return fromBoxText(document()->toRawText());
}

void TextBox::setText(const QString &crlfText)
{
    setText(QString(crlfText));
}

void TextBox::setText(QString &&crlfText)
{
    QString boxText = std::move(crlfText);
    convertToBoxText(boxText);
    setBoxText(boxText);
}

void TextBox::setBoxText(const QString &boxText)
{
    // A text set by a command is no edit of the user: nothing to undo.
    m_before.reset();
    setPlainText(boxText);
    m_undo.clear();
}

QString TextBox::selText() const
{
    return fromBoxText(textCursor().selectedText());
}

void TextBox::setSelText(const QString &crlfText)
{
    EditScope edit(*this, SingleStepUndo::Kind::Command);
    QTextCursor cursor = textCursor();
    cursor.insertText(toBoxInsertText(crlfText));
    setTextCursor(cursor);
}

qsizetype TextBox::documentLength() const
{
    // characterCount() includes the closing paragraph mark of the document.
    return document()->characterCount() - 1;
}

QString TextBox::rawText(qsizetype from, qsizetype to) const
{
    const qsizetype length = documentLength();
    from = qBound<qsizetype>(0, from, length);
    to = qBound<qsizetype>(from, to, length);
    if (from == to)
        return QString();
    QTextCursor cursor(document());
    cursor.setPosition(int(from));
    cursor.setPosition(int(to), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

void TextBox::onContentsChange(int position, int charsRemoved, int charsAdded)
{
    if (m_applyingUndo)
        return;  // the model made this change itself
    if (!m_before) {
        // A change that is no edit of the user (a text set by a command) or
        // one made behind the box's back: either way nothing to undo.
        m_undo.clear();
        return;
    }
    Before &before = *m_before;
    const qsizetype length = documentLength();
    qsizetype removed = charsRemoved;
    qsizetype added = charsAdded;
    // Qt may count the closing paragraph mark of the document, which is
    // the same before and after, into both sides of a change at the end.
    const qsizetype over = position + added - length;
    if (over > 0 && position + removed - before.documentLength == over) {
        removed -= over;
        added -= over;
    }
    if (position < before.start || removed < 0 || added < 0
        || position + removed > before.start + before.text.size()) {
        // Beyond what was read before the edit: it cannot be undone.
        m_before.reset();
        m_undo.clear();
        return;
    }
    QString removedText = before.text.mid(position - before.start, removed);
    QString insertedText = rawText(position, position + added);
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
    if (to > documentLength() || rawText(from, to) != change->removed) {
        // The text is not what the record says (it was changed in a way
        // the box did not see): undoing would damage it.
        m_undo.clear();
        return;
    }
    QTextCursor cursor(document());
    cursor.setPosition(int(from));
    cursor.setPosition(int(to), QTextCursor::KeepAnchor);
    m_applyingUndo = true;
    cursor.insertText(change->inserted);
    m_applyingUndo = false;
    // The restored text is selected, so the user sees (and hears) it.
    cursor.setPosition(int(from));
    cursor.setPosition(int(from + change->inserted.size()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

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

    const QTextCursor was = textCursor();
    bool edited = false;
    if (mayEdit(e)) {
        EditScope edit(*this, SingleStepUndo::Kind::Typing);
        QPlainTextEdit::keyPressEvent(e);
        edited = edit.edited();
    } else {
        QPlainTextEdit::keyPressEvent(e);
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
    QPlainTextEdit::dropEvent(e);
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    EditScope edit(*this, SingleStepUndo::Kind::Command);
    QPlainTextEdit::insertFromMimeData(source);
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
