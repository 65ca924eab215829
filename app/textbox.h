#pragma once
// Text1: the one multi-line text box of the program.
//
// Its text, as the rest of the program sees it, uses CR LF line ends; the
// conversion to and from the Qt document happens here and nowhere else
// (see wizard/linebreaks.h).
//
// The box keeps the single-step undo of a classic edit box (see
// documents/singlestepundo.h) instead of Qt's own undo stack: every edit
// the user makes is recorded as a range, taken from a short stretch of the
// text around the selection that is read just before the edit.

#include "documents/singlestepundo.h"

#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>
#include <optional>

class QAction;

namespace tidewell {

class TextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // The whole text, CR LF line ends.
    QString text() const;
    // Sets the whole text; afterwards there is nothing to undo. The rvalue
    // form converts the text in place, so a large text is not copied twice.
    void setText(const QString &crlfText);
    void setText(QString &&crlfText);

    // The selected text, CR LF line ends; empty when nothing is selected.
    QString selText() const;
    // Replaces the selection (or inserts at the caret) with text; afterwards
    // nothing is selected and the caret stands right after the new text.
    // The replacement is one edit, which Undo reverses.
    void setSelText(const QString &crlfText);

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

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    // Marks an edit of the user from its start to its end; see EditScope in
    // the source.
    class EditScope;
    friend class EditScope;

    // The stretch of the text (raw document text) that an edit can touch,
    // read before the edit.
    struct Before
    {
        qsizetype start = 0;
        QString text;
        qsizetype documentLength = 0;
    };

    void onContentsChange(int position, int charsRemoved, int charsAdded);
    void setBoxText(const QString &boxText);
    QString rawText(qsizetype from, qsizetype to) const;
    qsizetype documentLength() const;
    bool triggerCommand(QAction *command);

    QList<QKeySequence> m_windowKeys;
    EditCommands m_commands;
    SingleStepUndo m_undo;
    std::optional<Before> m_before;  // only while an edit of the user runs
    SingleStepUndo::Kind m_editKind = SingleStepUndo::Kind::Command;
    int m_editDepth = 0;
    bool m_edited = false;        // the running edit changed the text
    bool m_applyingUndo = false;  // the change is the undo itself
};

}  // namespace tidewell
