#pragma once
// Text1: the one multi-line text box of the program.
//
// Its text, as the rest of the program sees it, uses CR LF line ends; the
// conversion to and from the Qt document happens here and nowhere else
// (see wizard/linebreaks.h). Every line end is a block of the document, and
// so is every character Qt takes for a break; a block whose break stands
// for anything but CR LF (a lone LF of an opened file, such a character,
// a join within a very long line) says so in its userState, so the text
// reads back exactly as it was set. The caret keys and Backspace and
// Delete treat a join as nothing.
//
// The box keeps the single-step undo of a classic edit box (see
// documents/singlestepundo.h) instead of Qt's own undo stack: every edit
// the user makes is recorded as a range, taken from a short stretch of the
// text around the selection that is read just before the edit.

#include "documents/singlestepundo.h"

#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextOption>
#include <memory>
#include <optional>

class QAction;

namespace tidewell {

class TextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // The whole text, CR LF line ends (and the lone LFs it was given).
    QString text() const;
    // Sets the whole text; afterwards there is nothing to undo and the caret
    // stands at the start. The rvalue form lets the given text go as soon
    // as the box holds it.
    //
    // A large text replaced by a short one (the body when Next goes on to
    // Step 6 or Previous back to Step 4) is put aside, laid out as it is;
    // when that very text is set again (Previous, Finish of an opened page)
    // the box takes it back at once instead of building it anew.
    void setText(const QString &crlfText);
    void setText(QString &&crlfText);

    // The selected text, CR LF line ends; empty when nothing is selected.
    QString selText() const;
    // Replaces the selection (or inserts at the caret) with text; afterwards
    // nothing is selected and the caret stands right after the new text.
    // The replacement is one edit, which Undo reverses.
    void setSelText(const QString &crlfText);

    // Selects a stretch of text() given by its offsets (a CR LF counts two,
    // as in text()) and scrolls it into view; the caret ends at its end.
    void selectRange(qsizetype start, qsizetype length);

    bool isLocked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

    // Single-step undo: whether the last edit can be undone, and undoing it
    // (a second undo restores what the first removed). The restored text is
    // selected. Nothing happens while the box is locked.
    bool canUndo() const { return m_undo.canUndo(); }
    void undoLastEdit();

    // Keys that belong to the window's menu commands: the box lets them
    // through instead of using them itself (Ctrl+B, Ctrl+Z, Ctrl+K...).
    void setWindowKeys(const QList<QKeySequence> &keys) { m_windowKeys = keys; }

    // The window's edit commands. The box's context menu offers them, and
    // the box's other keys for them (Shift+Insert, Shift+Delete...) run
    // them, so that the clipboard and undo always go the window's way.
    struct EditCommands
    {
        QAction *undo = nullptr;
        QAction *cut = nullptr;
        QAction *copy = nullptr;
        QAction *paste = nullptr;
        QAction *selectAll = nullptr;
    };
    void setEditCommands(const EditCommands &commands) { m_commands = commands; }

signals:
    // The text changed by anything but setText(): typing, a paste, a drop,
    // a command's replacement of the selection, an undo.
    void edited();

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    // Marks an edit of the user from its start to its end (textboxeditscope.h).
    class EditScope;
    friend class EditScope;

    // The stretch of the text (box text, see wizard/linebreaks.h) that an
    // edit can touch, read before the edit.
    struct Before
    {
        qsizetype start = 0;
        QString text;
        qsizetype documentLength = 0;
    };

    void onContentsChange(int position, int charsRemoved, int charsAdded);
    // Qt's own text of a range of the document (each break a U+2029), with
    // the range's start after clamping it to the document.
    struct RawText
    {
        qsizetype from = 0;
        QString text;
    };
    RawText rawText(qsizetype from, qsizetype to) const;
    // Box text of a range of the document: each break as what it stands for.
    QString boxText(qsizetype from, qsizetype to) const;
    qsizetype documentLength() const;
    // Program text of a range of the document.
    QString programText(qsizetype from, qsizetype to) const;
    // The position in the document of an offset of text().
    qsizetype boxPosition(qsizetype offset) const;
    // Marks the blocks whose breaks stand for something other than CR LF,
    // after a whole text was set as qtText, which has its joins at the
    // given indexes.
    void markLineEnds(const QString &qtText, const QList<qsizetype> &joins);
    // Puts the line-end marks right after an edit at one place, which put
    // `added` characters at position: see the source.
    void settleLineEnds(qsizetype position, qsizetype added, std::optional<QChar> endBreak);
    // The first break at or after position in the text read before an
    // edit, which moved the text after it by shift; nothing when it lies
    // beyond what was read.
    std::optional<QChar> breakAfter(const Before &before, qsizetype position, qsizetype shift) const;
    // Whether a change left the text as it was, only its format changed.
    bool formatOnly(qsizetype position, qsizetype removed, qsizetype added) const;
    // Replaces the cursor's selection by box text, its breaks of every kind;
    // joins too when the text was read from the box (an undo).
    void insertBoxText(QTextCursor &cursor, const QString &text, bool withJoins = false);
    // Before Backspace and Delete: the caret past the joins on its side,
    // so that the key removes a character and not a join.
    void caretOverJoins(bool backwards);
    // Whether the caret went across a join, between two places that are
    // the same in the text.
    bool wentAcrossJoin(qsizetype from, qsizetype to) const;
    // The put-aside text: whether it is crlfText, and swapping documents.
    bool parkedHolds(const QString &crlfText) const;
    void showDocument(QTextDocument *doc);
    void afterWholeTextSet();
    bool triggerCommand(QAction *command);
    // Wraps anywhere from now on when the text going in holds a word far
    // wider than the box (see the source).
    void wrapAnywhereFor(const QString &text);

    QList<QKeySequence> m_windowKeys;
    EditCommands m_commands;
    SingleStepUndo m_undo;
    std::optional<Before> m_before;  // only while an edit of the user runs
    SingleStepUndo::Kind m_editKind = SingleStepUndo::Kind::Command;
    int m_editDepth = 0;
    bool m_edited = false;        // the running edit changed the text
    bool m_applyingUndo = false;  // the change is the undo itself
    bool m_settingText = false;   // setText() is replacing the whole text
    bool m_dropping = false;      // a drop runs: it changes two places
    // The box text being inserted by insertBoxText(), whose breaks give the
    // kinds of the new line ends.
    const QString *m_inserting = nullptr;
    bool m_insertingJoins = false;
    // While insertBoxText() runs: the break that followed the replaced text.
    std::optional<QChar> m_endBreak;
    // The large document put aside by setText(); see there.
    std::unique_ptr<QTextDocument> m_parked;
    // The wrap mode of ordinary text.
    QTextOption::WrapMode m_wordWrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
};

}  // namespace tidewell
