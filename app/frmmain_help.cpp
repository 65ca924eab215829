// Help and About: the help viewer, the maker's web page and the About box.

#include "app/frmmain.h"

#include "app/announcer.h"
#include "app/appinfo.h"
#include "app/frmabout.h"
#include "app/textbox.h"
#include "help/helpindex.h"
#include "output/messages.h"

#include <QAction>

namespace tidewell {

void frmMain::connectHelpCommands()
{
    connect(mnuHelpContents, &QAction::triggered, this, [this] { mnuHelpContents_Click(); });
    connect(mnuHelpMarrowby, &QAction::triggered, this, [this] { mnuHelpMarrowby_Click(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { mnuHelpAbout_Click(); });
}

void frmMain::mnuHelpContents_Click()
{
    // A failure to start the viewer ends the command without a message; a
    // missing help file is the viewer's to report.
    try {
        m_commonDialog.cancelError = true;
        m_commonDialog.helpCommand = HelpCommandContext;
        m_commonDialog.helpContext = HelpContext::Contents;
        m_commonDialog.helpFile = helpFilePath();
        m_commonDialog.showHelp();
        m_announcer->announce(QStringLiteral("Help opened in its own window."));
    } catch (const CommandFailure &) {
    }
}

void frmMain::mnuHelpMarrowby_Click()
{
    try {
        LaunchUrl(downloadPageAddress());
        m_announcer->announce(QStringLiteral("Opening the Marrowby Software web page in your browser."));
    } catch (const CommandFailure &) {
        message(browserFailureMessage(), MsgStyle::OkOnly);
    }
    Text1->setFocus();
}

void frmMain::mnuHelpAbout_Click()
{
    // One About box: while it is open, About brings it forward. It
    // destroys itself when closed, and the next About makes a new one.
    if (!m_about)
        m_about = new frmAbout(m_platform, this);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

}  // namespace tidewell
