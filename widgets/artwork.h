#pragma once
// The program's pictures: the window icon, the water pump and the images of
// the image buttons. Each is an SVG file of ours in the data folder; where
// one is missing, the desktop theme's matching icon stands in.

#include <QIcon>
#include <QPixmap>

namespace tidewell {

QIcon artworkIcon(const QString &name);
QPixmap artworkPixmap(const QString &name, const QSize &size);

}  // namespace tidewell
