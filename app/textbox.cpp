#include "app/textbox.h"

#include "wizard/linebreaks.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tidewell {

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
}

QString TextBox::text() const
{
    return fromBoxText(document()->toRawText());
}

void TextBox::setText(const QString &crlfText)
{
    setPlainText(toBoxText(crlfText));
}

QString TextBox::selText() const
{
    return fromBoxText(textCursor().selectedText());
}

void TextBox::setSelText(const QString &crlfText)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(toBoxInsertText(crlfText));
    setTextCursor(cursor);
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

}  // namespace tidewell
