#include "widgets/enterpresses.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace tidewell {

namespace {

class EnterPressesButtons : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        // A button with a menu opens it on Space; Enter is left to Qt there.
        if (!button || button != QApplication::focusWidget() || !button->isEnabled()
            || !button->isVisible() || button->menu())
            return false;
        // The click runs now, in the key's turn: a dialog the button opens
        // is up before the next key arrives.
        button->click();
        return true;
    }
};

}  // namespace

void installEnterPressesButtons()
{
    static EnterPressesButtons *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new EnterPressesButtons(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace tidewell
