// Markup tools: the format toolbar and the Insert menu.

#include "app/frmmain.h"

namespace tidewell {

void frmMain::connectMarkupCommands()
{
}

}  // namespace tidewell
