// Help and About: the help viewer, the maker's web page and the About box.

#include "mainwindow/mainwindow.h"

#include "dialogs/aboutbox.h"
#include "help/helpindex.h"
#include "output/messages.h"
#include "widgets/announcer.h"
#include "widgets/textbox.h"

namespace tidewell {

void MainWindow::showHelpContents()
{
    // A missing help file is the viewer's to report.
    m_platform.showHelp(this, HelpTopic{helpFilePath(), HelpContext::Contents});
    m_announcer->announce(QStringLiteral("Help opened in its own window."));
}

void MainWindow::showMakerWebPage()
{
    if (launchUrl(downloadPageAddress()))
        m_announcer->announce(QStringLiteral("Opening the Marrowby Software web page in your browser."));
    else
        message(browserFailureMessage(), MessageKind::Notice);
    m_text->setFocus();
}

void MainWindow::showAbout()
{
    // One About box: while it is open, About brings it forward. It
    // destroys itself when closed, and the next About makes a new one.
    if (!m_about)
        m_about = new AboutBox(m_platform, this);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

}  // namespace tidewell
