#pragma once
// The application's own title and version: "Tidewell 2.0".

#include "tidewell/version.h"

#include <QString>

namespace tidewell {

constexpr int VersionMajor = TIDEWELL_VERSION_MAJOR;
constexpr int VersionMinor = TIDEWELL_VERSION_MINOR;

inline QString applicationTitle() { return QStringLiteral("Tidewell"); }

// The title, one space, major ".", minor: the title of every message box of
// the main window and the start of its caption.
inline QString titleAndVersion()
{
    return applicationTitle() + QLatin1Char(' ') + QString::number(VersionMajor)
         + QLatin1Char('.') + QString::number(VersionMinor);
}

}  // namespace tidewell
