// Page output: Finish with the browser preview, Save and Save As.

#include "app/frmmain.h"

namespace tidewell {

void frmMain::connectOutputCommands()
{
}

}  // namespace tidewell
