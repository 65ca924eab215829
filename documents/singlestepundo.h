#pragma once
// The undo of a classic edit box: one step deep, and undoable in turn.
//
// The box remembers only its last edit. Undo reverses it, and the undo then
// is the last edit, so a second Undo restores what the first one removed.
// Consecutive typed characters form one edit, as do consecutive Backspace
// or Delete presses; a paste, a cut or a replacement made by a command is
// an edit of its own. Setting the whole text from a command leaves nothing
// to undo.
//
// Edits are ranges, never copies of the whole text: what was removed at a
// position and what was put there instead.

#include <QString>
#include <optional>

namespace tidewell {

struct TextEdit
{
    qsizetype position = 0;
    QString removed;   // the text that stood at position before
    QString inserted;  // the text that stands there now

    bool operator==(const TextEdit &) const = default;
};

// The same change with the text both sides share at its start and end left
// out, so that it names only what really changed.
TextEdit minimalEdit(qsizetype position, QString removed, QString inserted);

class SingleStepUndo
{
public:
    enum class Kind {
        Typing,   // a key press: joins a running typing edit it touches
        Command,  // paste, cut, drop, markup: always an edit of its own
    };

    // Nothing to undo (a new text was set).
    void clear();

    // Records an edit that was just made to the text. An edit that changes
    // nothing is ignored.
    void record(TextEdit edit, Kind kind);

    // The next typed character starts a new edit (the caret was moved).
    void endTypingRun() { m_runOpen = false; }

    bool canUndo() const { return m_last.has_value(); }

    // The change that undoes the last edit, for the caller to apply: at
    // position, replace result.removed by result.inserted. The model then
    // holds that change as the last edit. Nothing when there is nothing to
    // undo.
    std::optional<TextEdit> takeUndo();

    const std::optional<TextEdit> &lastEdit() const { return m_last; }

private:
    std::optional<TextEdit> m_last;
    bool m_runOpen = false;  // m_last is a typing edit that may still grow
};

}  // namespace tidewell
