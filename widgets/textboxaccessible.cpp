/*
 * Gives screen readers access to the text box through Qt's accessibility interfaces: a factory,
 * installed once, builds a TextBoxAccessible for each TextBox, which answers for the box's text,
 * selection, caret, text stretches, character rectangles and edits. Every offset is a position in
 * the box's document, where each block break counts as one character and is handed out as '\n'.
 * The Value text stays empty, and answers from text() are capped at maxAnswer. Searches for the
 * stretch before or after an offset use boundsAt() and stop after maxSteps tries.
 */
#include "widgets/textboxaccessible.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

namespace tidewell {

namespace {

QAccessibleInterface *textBoxFactory(const QString &className, QObject *object)
{
    // Qt calls the factory with the class name of each object that needs an interface; answering
    // only for this class and for widgets makes the static_cast to QPlainTextEdit hold, and
    // nullptr leaves every other object to the other factories.
    if (className == QLatin1String("tidewell::TextBox") && object && object->isWidgetType())
        return new TextBoxAccessible(static_cast<QPlainTextEdit *>(object));
    return nullptr;
}

// The most text one answer holds. After every key typed a screen reader
// asks twice for the whole text, to tell typing from text that a program
// completed (is what was typed at the very end, and selected?); handing it
// 10 MB took a fifth of a second a key. A shortened answer gives that check
// the same outcome for anything typed in the box, and its start keeps the
// offsets right.
constexpr int maxAnswer = 64 * 1024;

// Looking for the next or previous stretch never walks further than this:
// the stretches next to one another are found in a step or two.
constexpr int maxSteps = 64;

}  // namespace

void installTextBoxAccessible()
{
    // The flag keeps the factory to a single installation, however many boxes call this.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(textBoxFactory);
        installed = true;
    }
}

TextBoxAccessible::TextBoxAccessible(QPlainTextEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QPlainTextEdit *TextBoxAccessible::box() const
{
    return static_cast<QPlainTextEdit *>(widget());
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    // The whole text is reached only through the text interface, whose answers are capped, so
    // Value answers empty here.
    return t == QAccessible::Value ? QString() : QAccessibleWidget::text(t);
}

void TextBoxAccessible::setText(QAccessible::Text t, const QString &text)
{
    // Only Value writes the text, and then only while the box can be edited; other kinds go to the
    // widget's own handling.
    if (t != QAccessible::Value)
        QAccessibleWidget::setText(t, text);
    else if (!box()->isReadOnly())
        box()->setPlainText(text);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.selectableText = true;
    s.multiLine = true;
    if (box()->isReadOnly())
        s.readOnly = true;
    else
        s.editable = true;
    return s;
}

void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = box()->textCursor();
    // The box has at most one selection, index 0; with no selection both offsets stay 0.
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int TextBoxAccessible::selectionCount() const
{
    return box()->textCursor().hasSelection() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = box()->textCursor();
    cursor.clearSelection();
    box()->setTextCursor(cursor);
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    // Offsets from outside are clamped to the text, so a position past the end lands at its end
    // and never past the final paragraph mark.
    const int count = characterCount();
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(qBound(0, startOffset, count));
    cursor.setPosition(qBound(0, endOffset, count), QTextCursor::KeepAnchor);
    box()->setTextCursor(cursor);
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->textCursor().position();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(qBound(0, position, characterCount()));
    box()->setTextCursor(cursor);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    // A negative or too large end means the end of the text; the start is then clamped below the
    // end. With 100 characters, (-5, 200) becomes (0, 100).
    const int count = characterCount();
    if (endOffset < 0 || endOffset > count)
        endOffset = count;
    startOffset = qBound(0, startOffset, endOffset);
    QTextDocument *doc = box()->document();
    // A shortened answer must not end on the first half of a surrogate pair, so that half is left
    // out and the answer holds one character fewer.
    if (endOffset - startOffset > maxAnswer) {
        endOffset = startOffset + maxAnswer;
        if (doc->characterAt(endOffset - 1).isHighSurrogate())
            --endOffset;
    }
    QTextCursor cursor(doc);
    cursor.setPosition(startOffset);
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

int TextBoxAccessible::characterCount() const
{
    // The document counts its closing paragraph mark, which is no character of the text.
    return box()->document()->characterCount() - 1;
}

QPair<int, int> TextBoxAccessible::boundsAt(int offset, QAccessible::TextBoundaryType boundaryType) const
{
    const int count = characterCount();
    offset = qBound(0, offset, count);
    QTextDocument *doc = box()->document();
    const QTextBlock block = doc->findBlock(offset);
    switch (boundaryType) {
    case QAccessible::CharBoundary: {
        // At the end of the text the stretch is empty. A surrogate pair is one character of two
        // code units: for "a" followed by an emoji, offset 1 gives (1, 3).
        if (offset == count)
            return {offset, offset};
        const QString text = block.text();
        const int inBlock = offset - block.position();
        const bool pair = inBlock + 1 < text.size() && text.at(inBlock).isHighSurrogate()
            && text.at(inBlock + 1).isLowSurrogate();
        return {offset, offset + (pair ? 2 : 1)};
    }
    case QAccessible::WordBoundary: {
        QTextCursor cursor(doc);
        cursor.setPosition(offset);
        cursor.movePosition(QTextCursor::StartOfWord);
        const int first = cursor.position();
        cursor.movePosition(QTextCursor::EndOfWord);
        return {first, cursor.position()};
    }
    case QAccessible::SentenceBoundary: {
        const QString text = block.text();
        const int inBlock = offset - block.position();
        // Sentences are found within the offset's block only, so no sentence runs across a break.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
        finder.setPosition(inBlock);
        // An offset on a boundary starts its own sentence, unless it is at the block's end;
        // otherwise the sentence starts at the previous boundary, or at the block's start when
        // there is none.
        const int first = finder.isAtBoundary() && inBlock < text.size() ? inBlock
                                                                          : qMax(0, int(finder.toPreviousBoundary()));
        finder.setPosition(inBlock);
        int last = int(finder.toNextBoundary());
        // With no later boundary the sentence runs to the block's end.
        if (last < 0)
            last = int(text.size());
        return {block.position() + first, block.position() + last};
    }
    case QAccessible::LineBoundary: {
        QTextCursor cursor(doc);
        cursor.setPosition(offset);
        cursor.movePosition(QTextCursor::StartOfLine);
        const int first = cursor.position();
        cursor.movePosition(QTextCursor::EndOfLine);
        return {first, cursor.position()};
    }
    case QAccessible::ParagraphBoundary:
        // A paragraph is its block without the break that ends it.
        return {block.position(), block.position() + block.length() - 1};
    case QAccessible::NoBoundary:
        break;
    }
    // NoBoundary, and any type not handled above, covers the whole text.
    return {0, count};
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const
{
    const QPair<int, int> at = boundsAt(offset, boundaryType);
    *startOffset = at.first;
    *endOffset = at.second;
    return text(at.first, at.second);
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    const QPair<int, int> at = boundsAt(offset, boundaryType);
    // From just before the stretch at offset backwards, to the first
    // stretch that ends before that one begins.
    int position = qMin(at.first, qBound(0, offset, characterCount()));
    for (int step = 0; position > 0 && step < maxSteps; ++step) {
        // Each step looks at the stretch just before position; one that begins and ends no later
        // than the current stretch's start is the answer. Otherwise the search jumps to that
        // stretch's start, so a long stretch costs one step.
        const QPair<int, int> before = boundsAt(--position, boundaryType);
        if (before.first < at.first && before.second <= at.first) {
            *startOffset = before.first;
            *endOffset = before.second;
            return text(before.first, before.second);
        }
        position = qMin(position, before.first);
    }
    *startOffset = *endOffset = 0;
    return QString();
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    const int count = characterCount();
    const QPair<int, int> at = boundsAt(offset, boundaryType);
    int position = qMax(at.second, qBound(0, offset, count));
    // position may reach count, where the character stretch is empty, so the search also ends
    // after the last stretch.
    for (int step = 0; position <= count && step < maxSteps; ++step) {
        const QPair<int, int> after = boundsAt(position, boundaryType);
        // The answer must begin at or after the end of the stretch at offset, differ from it and
        // not begin before offset; otherwise the search moves on by at least one so it always
        // ends.
        if (after.first >= at.second && after != at && after.first >= offset) {
            *startOffset = after.first;
            *endOffset = after.second;
            return text(after.first, after.second);
        }
        position = qMax(position + 1, after.second);
    }
    *startOffset = *endOffset = count;
    return QString();
}

QRect TextBoxAccessible::characterRect(int offset) const
{
    const int count = characterCount();
    if (offset < 0 || offset > count)
        return QRect();
    QTextCursor cursor(box()->document());
    cursor.setPosition(offset);
    QRect r = box()->cursorRect(cursor);
    // A break (read as '\n') or the end of the text gets a rectangle one pixel wide; any other
    // character gets its advance in the font at the caret.
    const QString character = offset < count ? text(offset, offset + 1) : QString();
    const QFontMetrics metrics(cursor.charFormat().font());
    r.setWidth(character.isEmpty() || character == u"\n" ? 1 : metrics.horizontalAdvance(character));
    // cursorRect() is in viewport coordinates; accessibility wants the screen's.
    r.moveTopLeft(box()->viewport()->mapToGlobal(r.topLeft()));
    return r;
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inViewport = box()->viewport()->mapFromGlobal(point);
    // A point outside the viewport is on no character.
    if (!box()->viewport()->rect().contains(inViewport))
        return -1;
    return box()->cursorForPosition(inViewport).position();
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    QTextCursor cursor(box()->document());
    cursor.setPosition(qBound(0, startIndex, characterCount()));
    // Nothing scrolls when the caret rectangle at the start is already inside the viewport;
    // otherwise the scroll bar is set to the start's block number.
    if (!box()->viewport()->rect().contains(box()->cursorRect(cursor)))
        box()->verticalScrollBar()->setValue(cursor.block().blockNumber());
}

QString TextBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    const int count = characterCount();
    offset = qBound(0, offset, count);
    // The box holds plain text in one font: one run over the whole line.
    const QTextBlock block = box()->document()->findBlock(offset);
    *startOffset = block.position();
    *endOffset = qMin(count, block.position() + block.length());
    const QFont font = box()->document()->defaultFont();
    QString attrs = QStringLiteral("font-family:\"%1\";").arg(font.family());
    // pointSizeF() is -1 for a font sized in pixels, and the size is then left out.
    if (font.pointSizeF() > 0)
        attrs += QStringLiteral("font-size:%1pt;").arg(font.pointSizeF());
    attrs += QStringLiteral("font-style:%1;").arg(font.italic() ? u"italic" : u"normal");
    attrs += QStringLiteral("font-weight:%1;").arg(font.bold() ? u"bold" : u"normal");
    return attrs;
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // A read-only box takes no edit from a screen reader, and neither do deleteText() and
    // insertText(), which come here.
    if (box()->isReadOnly())
        return;
    const int count = characterCount();
    QTextCursor cursor(box()->document());
    cursor.setPosition(qBound(0, startOffset, count));
    cursor.setPosition(qBound(0, endOffset, count), QTextCursor::KeepAnchor);
    // The edit goes through the document like any other change, so the document's contentsChange
    // reaches the box's handler.
    cursor.insertText(text);
}

}  // namespace tidewell
