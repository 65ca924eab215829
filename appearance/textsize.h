#pragma once
// The size of the text the user reads and writes in the window, in percent
// of its normal size, in steps from half to four times as large.

#include <QList>

namespace tidewell {

constexpr int NormalTextSize = 100;

// The sizes Larger Text and Smaller Text go through, smallest first.
const QList<int> &textSizeSteps();

// The next step up or down from percent (a size between steps goes to the
// neighbouring step); at the end of the steps, the end.
int largerTextSize(int percent);
int smallerTextSize(int percent);

// A font size in points at percent of its normal size.
double scaledPointSize(double normalPoints, int percent);

}  // namespace tidewell
