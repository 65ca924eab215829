#pragma once
// What the text box tells a screen reader about its text.
//
// A screen reader asks about the text around the caret after every key
// (the line, the word, the character, their places on the screen). The
// toolkit's own answer for a plain text box builds and checks the whole text
// for some of those questions, which makes every key of a 10 MB page cost a
// fifth of a second. This one answers each question from the blocks of the
// document around the offset, so a key costs the same in any page.
//
// Offsets are positions of the document, as in the toolkit's own text
// events: every line end counts one character and reads as "\n". One
// answer holds at most 64K characters, from the start of what was asked
// (see the source for why).

#include <QAccessibleWidget>

class QPlainTextEdit;

namespace tidewell {

// Installs the factory that gives every text box this interface; call it
// before the first box is made (calling it again does nothing).
void installTextBoxAccessible();

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(QPlainTextEdit *box);

    // Never the whole text: no screen reader reads the text box's value, and
    // building it grew with the page.
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                         int *startOffset, int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QPlainTextEdit *box() const;
    // The stretch of the given kind that holds offset, as [first, second).
    QPair<int, int> boundsAt(int offset, QAccessible::TextBoundaryType boundaryType) const;
};

}  // namespace tidewell
