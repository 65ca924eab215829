// A file of one long line with no break opportunity (encoded data, a
// minified file without spaces): opening it and typing in it. Word wrap
// alone would lay such a line out in time that grows with its square.

#include "benchsupport.h"

#include <QTest>
#include <memory>

namespace tidewell::bench {

namespace {

using testing::WindowFixture;

void BM_OpenOneLongLine(benchmark::State &state)
{
    const QString path = oneLineFile(int(state.range(0)));
    std::unique_ptr<WindowFixture> f;
    for (auto _ : state) {
        state.PauseTiming();
        f.reset();
        f = std::make_unique<WindowFixture>();
        settle();
        state.ResumeTiming();

        openThroughWindow(*f, path);
        settle();
    }
    if (f)
        scriptFollowed(state, *f);
    state.SetBytesProcessed(state.iterations() * state.range(0) * 1024 * 1024);
}

// One typed character in the middle of the line, with the repaint.
void BM_KeystrokeOneLongLine(benchmark::State &state)
{
    WindowFixture f;
    openThroughWindow(f, oneLineFile(int(state.range(0))));
    TextBox &box = f.text();
    box.setFocus();
    caretToMiddle(box);
    settle();
    for (auto _ : state) {
        QTest::keyClick(&box, Qt::Key_X);
        settle();
    }
    scriptFollowed(state, f);
}

}  // namespace

BENCHMARK(BM_OpenOneLongLine)->Arg(1)->Arg(10)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeOneLongLine)->Arg(1)->Arg(10)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace tidewell::bench
