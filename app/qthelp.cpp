// The real platform's help viewer, registry and file-existence test.

#include "app/qtplatform.h"

#include "app/helpviewer.h"

#include <QApplication>
#include <QFileInfo>

namespace tidewell {

void QtPlatform::showHelp(QWidget *owner, const QString &helpFile, int context)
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
    m_helpViewer->showTopic(helpFile, context);
    m_helpViewer->show();
    m_helpViewer->raise();
    m_helpViewer->activateWindow();
}

Registry &QtPlatform::registry()
{
    return m_registry;
}

bool QtPlatform::fileExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

}  // namespace tidewell
