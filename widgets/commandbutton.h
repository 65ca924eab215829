#pragma once
// A push button of a command. The command itself is a QAction, shared by
// the button, its menu item and its shortcut: pressing the button triggers
// the action, and the button is enabled whenever the action is. Caption,
// access key and tool tip stay the button's own, since a button says more
// than its menu item ("Create New Web File" against "New").

#include <QPointer>
#include <QPushButton>

class QAction;

namespace tidewell {

class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(const QString &caption, QWidget *parent = nullptr);

    void setAction(QAction *action);
    QAction *action() const { return m_action; }

private:
    void followAction();

    QPointer<QAction> m_action;
};

}  // namespace tidewell
