/*
 * Steps text sizes through a fixed list, which must stay sorted for the binary searches, and stops
 * at 50 or 400.
 */
#include "appearance/textsize.h"

#include <algorithm>

namespace tidewell {

const QList<int> &textSizeSteps()
{
    static const QList<int> steps = {50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 350, 400};
    return steps;
}

int largerTextSize(int percent)
{
    const QList<int> &steps = textSizeSteps();
    // The first step above percent: 140 gives 150, and 400 gives end, so it returns 400.
    const auto next = std::upper_bound(steps.begin(), steps.end(), percent);
    return next == steps.end() ? steps.last() : *next;
}

int smallerTextSize(int percent)
{
    const QList<int> &steps = textSizeSteps();
    // The step before the first one at or above percent: 140 gives 125, and 50 stays 50.
    const auto atOrAbove = std::lower_bound(steps.begin(), steps.end(), percent);
    return atOrAbove == steps.begin() ? steps.first() : *(atOrAbove - 1);
}

double scaledPointSize(double normalPoints, int percent)
{
    return normalPoints * percent / 100.0;
}

}  // namespace tidewell
