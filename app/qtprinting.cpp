#include "app/qtplatform.h"

#include <QPrinter>

namespace tidewell {

bool QtPlatform::showPrinter(QWidget *, const PrintRequest &)
{
    return false;  // printing comes with the Print command
}

bool QtPlatform::printLines(const QStringList &)
{
    return false;
}

}  // namespace tidewell
