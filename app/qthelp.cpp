#include "app/qtplatform.h"

namespace tidewell {

class HelpViewer;

void QtPlatform::showHelp(QWidget *, const QString &, int)
{
    // the help viewer comes with the Help menu
}

}  // namespace tidewell
