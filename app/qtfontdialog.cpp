#include "app/qtplatform.h"

namespace tidewell {

std::optional<FontChoice> QtPlatform::showFont(QWidget *, const FontChoice &)
{
    return std::nullopt;  // the font dialog comes with the font tag builder
}

}  // namespace tidewell
