/*
 * Ties a push button to a QAction: a click triggers the action, and the button's enabled state
 * follows the action's each time it changes.
 */
#include "widgets/commandbutton.h"

#include <QAction>

namespace tidewell {

CommandButton::CommandButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    // A button of the window is never the dialog-style default button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (m_action)
            m_action->trigger();
    });
}

void CommandButton::setAction(QAction *action)
{
    // Dropping the old action's connections keeps its later changes from still setting this
    // button's state.
    if (m_action)
        disconnect(m_action, nullptr, this, nullptr);
    m_action = action;
    if (m_action)
        connect(m_action, &QAction::changed, this, &CommandButton::followAction);
    followAction();
}

void CommandButton::followAction()
{
    if (m_action)
        setEnabled(m_action->isEnabled());
}

}  // namespace tidewell
