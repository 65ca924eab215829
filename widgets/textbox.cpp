#include "widgets/textbox.h"

#include "widgets/textboxblocks.h"
#include "widgets/textboxaccessible.h"
#include "wizard/linebreaks.h"

#include <QAccessible>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstring>

namespace tidewell {

namespace {

// A text at least this long (in characters) is put aside rather than
// dropped when a short one replaces it: building it again would take a
// noticeable moment.
constexpr qsizetype ParkedTextSize = 256 * 1024;

// Word wrap looks for a break opportunity from a line's start to the end of
// its word, so a word far wider than the box is laid out in time that grows
// with the square of its length: a megabyte of encoded data would freeze
// the window for a minute. Set as the whole text, such a line is cut into
// blocks short enough (textboxjoins.cpp); a text put in by an edit that holds a
// run this long without a space makes the box wrap anywhere instead, which
// stays linear. (A run without spaces may still have break opportunities,
// as CJK text has everywhere; wrapping anywhere is then hardly different.)
constexpr qsizetype LongestWrappedWord = 4096;

bool hasOverlongWord(QStringView text)
{
    qsizetype run = 0;
    for (QChar c : text) {
        if (c.isSpace()) {  // line ends included
            run = 0;
        } else if (++run > LongestWrappedWord) {
            return true;
        }
    }
    return false;
}

// Sets the document's wrap mode; a change lays the whole document out anew.
void setWrapMode(QTextDocument *doc, QTextOption::WrapMode mode)
{
    QTextOption option = doc->defaultTextOption();
    if (option.wrapMode() == mode)
        return;
    option.setWrapMode(mode);
    doc->setDefaultTextOption(option);
}

}  // namespace

TextBox::TextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    installTextBoxAccessible();
    setObjectName(QStringLiteral("Text1"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_wordWrap = wordWrapMode();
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
    // The raw text has every break as U+2029. It grows in place, from the
    // end backwards, by the CR of each CR LF break, and each other break
    // takes the character it stands for: one copy of the text in all, and
    // no look at the characters between the breaks.
    const QTextDocument *doc = document();
    QString text = doc->toRawText();
    if (doc->blockCount() == 1)
        return text;
    qsizetype crlfBreaks = 0;
    qsizetype joins = 0;
    for (QTextBlock b = doc->begin(); b.isValid() && b.next().isValid(); b = b.next()) {
        const QChar boxBreak = boxBreakOf(b);
        crlfBreaks += boxBreak == BoxBreak::CrLf ? 1 : 0;
        joins += boxBreak == BoxBreak::Join ? 1 : 0;
    }
    if (joins > 0) {
        // Shorter than the raw text, perhaps: built anew, block by block.
        QString out;
        out.reserve(text.size() + crlfBreaks);
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            out += QStringView(text).mid(b.position(), b.length() - 1);
            if (b.next().isValid())
                out += programTextOfBreak(boxBreakOf(b));
        }
        return out;
    }

    qsizetype read = text.size();
    qsizetype write = read + crlfBreaks;
    text.resize(write);
    QChar *p = text.data();
    QTextBlock block = doc->lastBlock();
    qsizetype run = block.length() - 1;  // the last block has no break
    for (;;) {
        read -= run;
        write -= run;
        if (write != read)
            std::memmove(p + write, p + read, size_t(run) * sizeof(QChar));
        block = block.previous();
        if (!block.isValid())
            break;
        --read;  // the U+2029 that ends this block
        const QStringView end = programTextOfBreak(boxBreakOf(block));
        for (qsizetype i = end.size(); i-- > 0;)
            p[--write] = end[i];
        run = block.length() - 1;
    }
    Q_ASSERT(read == 0 && write == 0);
    return text;
}

void TextBox::setText(const QString &crlfText)
{
    // A text set by a command is no edit of the user: nothing to undo.
    m_before.reset();
    if (m_parked && parkedHolds(crlfText)) {
        // The short document shown meanwhile is the control's and goes.
        showDocument(m_parked.release());
        afterWholeTextSet();
        return;
    }
    m_parked.reset();
    if (documentLength() >= ParkedTextSize && crlfText.size() < ParkedTextSize) {
        QTextDocument *large = document();
        large->setParent(nullptr);  // so that the box does not delete it
        m_parked.reset(large);
        showDocument(nullptr);  // a new empty document of the box's own
    }
    // The document takes CR LF, a lone CR, a lone LF and the characters it
    // takes for breaks alike as a line end, so the text goes in as it is;
    // the breaks other than CR LF are marked after.
    // QTextDocument::setPlainText() rather than the box's own: the box's
    // also sets the character format of the whole new text once more.
    m_settingText = true;
    // Its long lines are cut into blocks short enough for word wrap.
    if (document()->defaultTextOption().wrapMode() != m_wordWrap) {
        document()->clear();  // so that the old text is not laid out again
        setWrapMode(document(), m_wordWrap);
    }
    QList<qsizetype> joins;
    {
        const QString qtText = withJoins(crlfText, QChar::ParagraphSeparator, &joins);
        document()->setPlainText(qtText);
        m_settingText = false;
        markLineEnds(qtText, joins);
    }
    afterWholeTextSet();
}

void TextBox::wrapAnywhereFor(const QString &text)
{
    if (hasOverlongWord(text))
        setWrapMode(document(), QTextOption::WrapAnywhere);
}

void TextBox::afterWholeTextSet()
{
    m_undo.clear();
    setTextCursor(QTextCursor(document()));
}

void TextBox::showDocument(QTextDocument *doc)
{
    const int oldLength = int(documentLength());
    disconnect(document(), &QTextDocument::contentsChange, this, &TextBox::onContentsChange);
    // Adopted by the box's text control, which deletes the document shown
    // before when it was its own (see setText()).
    if (doc)
        doc->setParent(document()->parent());
    setDocument(doc);
    if (document()->defaultFont() != font())
        document()->setDefaultFont(font());
    setUndoRedoEnabled(false);
    connect(document(), &QTextDocument::contentsChange, this, &TextBox::onContentsChange);
    // A screen reader hears of the new text as Qt tells it of any text set:
    // what went (as spaces, the way Qt does) and what came.
    if (QAccessible::isActive()) {
        const QString removed(oldLength, u' ');
        const QString inserted = document()->toRawText();
        if (inserted.isEmpty()) {
            QAccessibleTextRemoveEvent event(this, 0, removed);
            QAccessible::updateAccessibility(&event);
        } else if (removed.isEmpty()) {
            QAccessibleTextInsertEvent event(this, 0, inserted);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(this, 0, removed, inserted);
            QAccessible::updateAccessibility(&event);
        }
    }
}

bool TextBox::parkedHolds(const QString &crlfText) const
{
    const QTextDocument &doc = *m_parked;
    const qsizetype length = doc.characterCount() - 1;
    const qsizetype size = crlfText.size();
    // Each break stands for two characters at most, a join for none.
    if (size < length - doc.blockCount() || size > length + doc.blockCount())
        return false;
    // Block by block: its characters, then its line end.
    const QString raw = doc.toRawText();
    const QStringView text(crlfText);
    qsizetype r = 0;
    qsizetype t = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const qsizetype chars = block.length() - 1;
        if (t + chars > size || QStringView(raw).mid(r, chars) != text.mid(t, chars))
            return false;
        r += chars + 1;
        t += chars;
        if (!block.next().isValid())
            break;
        const QStringView end = programTextOfBreak(boxBreakOf(block));
        if (!text.mid(t).startsWith(end))
            return false;
        t += end.size();
    }
    return t == size;
}

void TextBox::setText(QString &&crlfText)
{
    const QString text = std::move(crlfText);
    setText(text);
}

void TextBox::markLineEnds(const QString &qtText, const QList<qsizetype> &joins)
{
    if (joins.isEmpty() && !hasBreaksOtherThanCrLf(qtText))
        return;
    // The blocks follow the breaks one by one, as the document made them
    // (QTextCursor::insertText()).
    const QChar *p = qtText.constData();
    const qsizetype n = qtText.size();
    qsizetype nextJoin = 0;
    QTextBlock block = document()->begin();
    for (qsizetype i = 0; i < n && block.isValid(); ++i) {
        const QChar c = p[i];
        if (c == u'\r') {
            if (i + 1 < n && p[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            setBoxBreak(block, BoxBreak::LoneLf);
        } else if (c == QChar::ParagraphSeparator) {
            const bool join = nextJoin < joins.size() && joins.at(nextJoin) == i;
            nextJoin += join ? 1 : 0;
            setBoxBreak(block, join ? BoxBreak::Join : BoxBreak::ParagraphSeparator);
        } else if (c == BoxBreak::FrameStart || c == BoxBreak::FrameEnd) {
            setBoxBreak(block, c);
        } else {
            continue;
        }
        block = block.next();
    }
}

QString TextBox::selText() const
{
    const QTextCursor cursor = textCursor();
    return programText(cursor.selectionStart(), cursor.selectionEnd());
}

QString TextBox::programText(qsizetype from, qsizetype to) const
{
    // Each U+2029 ends the next block in turn, and becomes what its mark
    // says (not what box text says: a join's character could also be one
    // of the text).
    const auto [start, raw] = rawText(from, to);
    QString text;
    text.reserve(raw.size() + raw.size() / 16);
    QTextBlock block = document()->findBlock(int(start));
    qsizetype copied = 0;
    for (qsizetype i = raw.indexOf(QChar::ParagraphSeparator); i >= 0 && block.isValid();
         i = raw.indexOf(QChar::ParagraphSeparator, i + 1)) {
        text += QStringView(raw).mid(copied, i - copied);
        text += programTextOfBreak(boxBreakOf(block));
        copied = i + 1;
        block = block.next();
    }
    text += QStringView(raw).mid(copied);
    return text;
}

void TextBox::selectRange(qsizetype start, qsizetype length)
{
    // Each CR LF of the text is one break of the box, each join one more.
    QTextCursor cursor(document());
    cursor.setPosition(int(boxPosition(qMax<qsizetype>(0, start))));
    cursor.setPosition(int(boxPosition(qMax<qsizetype>(0, start + length))), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

qsizetype TextBox::documentLength() const
{
    // characterCount() includes the closing paragraph mark of the document.
    return document()->characterCount() - 1;
}

TextBox::RawText TextBox::rawText(qsizetype from, qsizetype to) const
{
    const qsizetype length = documentLength();
    from = qBound<qsizetype>(0, from, length);
    to = qBound<qsizetype>(from, to, length);
    if (from == to)
        return {from, QString()};
    QTextCursor cursor(document());
    cursor.setPosition(int(from));
    cursor.setPosition(int(to), QTextCursor::KeepAnchor);
    return {from, cursor.selectedText()};
}

QString TextBox::boxText(qsizetype from, qsizetype to) const
{
    auto [start, text] = rawText(from, to);
    // Each U+2029 ends the next block in turn, and becomes what it stands for.
    QTextBlock block = document()->findBlock(int(start));
    for (qsizetype i = text.indexOf(QChar::ParagraphSeparator); i >= 0 && block.isValid();
         i = text.indexOf(QChar::ParagraphSeparator, i + 1)) {
        text[i] = boxBreakOf(block);
        block = block.next();
    }
    return text;
}

}  // namespace tidewell
