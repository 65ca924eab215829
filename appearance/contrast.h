#pragma once
// How far apart two colours are for the eye: the contrast ratio of the
// Web Content Accessibility Guidelines, from 1:1 (the same) to 21:1 (black
// and white). Body text wants at least 4.5:1, strong contrast 7:1, a focus
// indicator against what surrounds it 3:1.

#include <QColor>

namespace tidewell {

// The colour's relative luminance: 0 for black, 1 for white.
double relativeLuminance(const QColor &colour);

// The contrast ratio of two colours, at least 1; the order does not matter.
double contrastRatio(const QColor &a, const QColor &b);

}  // namespace tidewell
