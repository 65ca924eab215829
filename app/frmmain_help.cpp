// Help and About: the help viewer, the maker's web page and the About box.

#include "app/frmmain.h"

namespace tidewell {

void frmMain::connectHelpCommands()
{
}

}  // namespace tidewell
