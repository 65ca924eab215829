#pragma once
// What the benchmarks share: the generated page files, the process's
// memory figures and a main window on the scripted platform that a page
// has been opened into.

#include "tests/windowfixture.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace tidewell::bench {

enum class LineEnds { CrLf, LfOnly };

// The generated page of `megabytes` MB as a file; made once per run and
// kept in a temporary folder until the program ends.
QString pageFile(int megabytes, LineEnds ends = LineEnds::CrLf);
qint64 pageFileSize(int megabytes, LineEnds ends = LineEnds::CrLf);

// A file of one line of `megabytes` MB of letters and digits (as in encoded
// data): no space, no break opportunity at all. Made once per run.
QString oneLineFile(int megabytes);

// The process's highest resident memory since the last reset, and the
// resident memory now, in MB (whole process, as `time -v` counts it).
void resetPeakMemory();
double peakMemoryMB();
double residentMemoryMB();

// Handles the events that wait: the layout and painting of what changed,
// which belongs to a command as much as the change itself.
void settle();

// The main window with a page opened through Open (confirmation and file
// dialog scripted), in Step 5 and opened-file mode.
void openThroughWindow(testing::WindowFixture &f, const QString &path);

// Puts the caret into the middle of the box's text.
void caretToMiddle(TextBox &box);

// Fails the benchmark when the scripted platform saw a prompt it was not
// told about, or a told one never came.
bool scriptFollowed(benchmark::State &state, const testing::WindowFixture &f);

}  // namespace tidewell::bench
