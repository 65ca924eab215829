// Page output: Finish with the browser preview, Save and Save As.

#include "app/frmmain.h"

#include "app/commondialog.h"

namespace tidewell {

void frmMain::connectOutputCommands()
{
}

void frmMain::LaunchUrl(const QString &strUrl)
{
    // The result of a launcher that started is not examined: only a launch
    // that could not be made at all is a failure.
    if (!m_platform.launchUrl(strUrl))
        throw CommandFailure("the browser could not be launched");
}

}  // namespace tidewell
