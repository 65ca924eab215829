// Documents and editing: New, Open, Print, the edit commands and toolbars.

#include "app/frmmain.h"

namespace tidewell {

void frmMain::connectDocumentCommands()
{
}

}  // namespace tidewell
