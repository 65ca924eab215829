#pragma once
// Text1: the one multi-line text box of the program.
//
// Its text, as the rest of the program sees it, uses CR LF line ends; the
// conversion to and from the Qt document happens here and nowhere else
// (see wizard/linebreaks.h).

#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>

namespace tidewell {

class TextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // The whole text, CR LF line ends.
    QString text() const;
    void setText(const QString &crlfText);

    // The selected text, CR LF line ends; empty when nothing is selected.
    QString selText() const;
    // Replaces the selection (or inserts at the caret) with text; afterwards
    // nothing is selected and the caret stands right after the new text.
    void setSelText(const QString &crlfText);

    bool isLocked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

    // Keys that belong to the window's menu commands: the box lets them
    // through instead of using them itself (Ctrl+B, Ctrl+Z, Ctrl+K...).
    void setWindowKeys(const QList<QKeySequence> &keys) { m_windowKeys = keys; }

protected:
    bool event(QEvent *e) override;

private:
    QList<QKeySequence> m_windowKeys;
};

}  // namespace tidewell
