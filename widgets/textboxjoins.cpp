// Very long lines in the text box: kept in blocks of bounded length joined
// by breaks that stand for nothing, and the caret's way over such a join.

#include "widgets/textbox.h"

#include "widgets/textboxblocks.h"
#include "wizard/linebreaks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tidewell {

namespace {

// Qt lays a block out anew, whole, after every edit in it: a line longer
// than this is kept in several blocks joined by breaks that stand for
// nothing, so that a key press in a line of megabytes stays quick. Short
// enough for word wrap to stay quick in a block without a space (about a
// millisecond), long enough that ordinary lines are hardly ever cut.
constexpr qsizetype LongestBlock = 4 * 1024;
// Within the last part of a block a line is joined after a space rather
// than inside a word, when it has one.
constexpr qsizetype JoinSearch = LongestBlock / 4;

bool isQtBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == BoxBreak::FrameStart
           || c == BoxBreak::FrameEnd;
}

}  // namespace

QString withJoins(const QString &text, QChar join, QList<qsizetype> *joins)
{
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    QString out;
    qsizetype copied = 0;  // of text, into out
    qsizetype lineStart = 0;
    qsizetype made = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (isQtBreak(p[i])) {
            lineStart = i + 1;
            continue;
        }
        if (i - lineStart < LongestBlock)
            continue;
        qsizetype at = i;
        for (qsizetype k = i; k > i - JoinSearch; --k) {
            if (p[k - 1].isSpace()) {
                at = k;
                break;
            }
        }
        if (p[at].isLowSurrogate() && p[at - 1].isHighSurrogate())
            --at;
        if (out.isEmpty())
            out.reserve(n + n / (LongestBlock - JoinSearch) + 1);
        out.append(QStringView(text).mid(copied, at - copied));
        if (joins)
            joins->append(out.size());
        out.append(join);
        ++made;
        copied = at;
        lineStart = at;
    }
    if (made == 0)
        return text;
    out.append(QStringView(text).mid(copied));
    return out;
}

qsizetype TextBox::boxPosition(qsizetype offset) const
{
    qsizetype program = 0;  // the program text's offset of the block's start
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const qsizetype chars = block.length() - 1;
        if (offset <= program + chars || !block.next().isValid())
            return block.position() + qMin(qMax<qsizetype>(0, offset - program), chars);
        program += chars + programTextOfBreak(boxBreakOf(block)).size();
        if (offset < program)  // between the CR and LF of a line end
            return block.next().position();
    }
    return 0;
}

void TextBox::caretOverJoins(bool backwards)
{
    QTextCursor cursor = textCursor();
    for (;;) {
        const QTextBlock block = cursor.block();
        if (backwards && cursor.atBlockStart() && block.previous().isValid()
            && boxBreakOf(block.previous()) == BoxBreak::Join) {
            cursor.setPosition(cursor.position() - 1);
        } else if (!backwards && cursor.atBlockEnd() && block.next().isValid()
                   && boxBreakOf(block) == BoxBreak::Join) {
            cursor.setPosition(cursor.position() + 1);
        } else {
            break;
        }
    }
    if (cursor.position() != textCursor().position())
        setTextCursor(cursor);
}

bool TextBox::wentAcrossJoin(qsizetype from, qsizetype to) const
{
    if (qAbs(from - to) != 1)
        return false;
    const QTextBlock block = document()->findBlock(int(qMin(from, to)));
    return block.position() + block.length() - 1 == qMin(from, to) && block.next().isValid()
           && boxBreakOf(block) == BoxBreak::Join;
}

}  // namespace tidewell
