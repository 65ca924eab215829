// Editing: Cut, Copy, Paste, Undo, Select All, the toolbar switches and
// Exit.

#include "mainwindow/mainwindow.h"

#include "documents/clipboardtext.h"
#include "widgets/announcer.h"
#include "widgets/textbox.h"

#include <QAction>
#include <QApplication>
#include <QFrame>

namespace tidewell {

void MainWindow::cut()
{
    // Also with nothing selected: the clipboard then holds an empty text.
    m_platform.setClipboardText(clipboardFromText(m_text->selText()));
    // A locked box (Step 6) keeps its text, as it does against typing.
    if (!m_text->isLocked())
        m_text->setSelText(QString());
    m_text->setFocus();
}

void MainWindow::copy()
{
    m_platform.setClipboardText(clipboardFromText(m_text->selText()));
    m_text->setFocus();
}

void MainWindow::paste()
{
    // A clipboard without text gives the empty text: the selection goes.
    if (!m_text->isLocked())
        m_text->setSelText(textFromClipboard(m_platform.clipboardText()));
    m_text->setFocus();
}

void MainWindow::undo()
{
    // Follows the box's present state: nothing to undo does nothing.
    if (m_text->canUndo())
        m_text->undoLastEdit();
    m_text->setFocus();
}

void MainWindow::selectAll()
{
    m_text->selectAll();
}

void MainWindow::toggleToolbar(Command command)
{
    // The item's check mark has already turned over; the toolbar follows
    // it. Hiding a toolbar only hides it: its commands stay on the menus
    // and their keys.
    QAction *item = action(command);
    QFrame *toolbar = command == Command::EditToolbar ? m_editToolbar : m_formatToolbar;
    const bool show = item->isChecked();
    if (!show && toolbar->isAncestorOf(QApplication::focusWidget()))
        m_text->setFocus();  // the focus must not vanish with the toolbar
    toolbar->setVisible(show);
    m_announcer->announce(toolbar->accessibleName() + (show ? QStringLiteral(" shown") : QStringLiteral(" hidden")));
}

void MainWindow::exitProgram()
{
    // As closing the window: asked first when work would be lost.
    if (close())
        QCoreApplication::quit();
}

}  // namespace tidewell
