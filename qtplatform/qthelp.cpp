// The real platform's help viewer.

#include "qtplatform/qtplatform.h"

#include "dialogs/helpviewer.h"

#include <QApplication>

namespace tidewell {

void QtPlatform::showHelp(QWidget *owner, const HelpTopic &topic)
{
    // One help window at a time: asked again, it moves to the new topic and
    // comes to the front. It belongs to the owner's window, or to a modal
    // dialog that is open (such as the Open dialog whose Help button was
    // pressed), since a modal dialog blocks every window but its own.
    QWidget *home = owner ? owner->window() : nullptr;
    QWidget *modal = QApplication::activeModalWidget();
    if (!m_helpViewer) {
        m_helpViewer = new HelpViewer;
        m_helpViewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_helpViewer->attachTo(modal ? modal : home, home);
    m_helpViewer->showTopic(topic.file, topic.context);
    m_helpViewer->show();
    m_helpViewer->raise();
    m_helpViewer->activateWindow();
}

}  // namespace tidewell
