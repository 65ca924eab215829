// Opening a page: reading and decoding the file, and the whole Open command
// up to a box that is laid out, painted and ready for typing.

#include "benchsupport.h"
#include "documents/openedfile.h"

#include <QPlainTextEdit>
#include <algorithm>
#include <memory>

namespace tidewell::bench {

namespace {

using testing::WindowFixture;

void BM_ReadOpenedFile(benchmark::State &state)
{
    const QString path = pageFile(int(state.range(0)));
    for (auto _ : state) {
        OpenedFile opened = readOpenedFile(path);
        benchmark::DoNotOptimize(opened.text.constData());
    }
    state.SetBytesProcessed(state.iterations() * pageFileSize(int(state.range(0))));
}

// The whole Open command into a new window, as right after start-up.
// first_peak_MB is the process's highest resident memory during the first
// Open of the process (the window and everything else included); peak_MB
// the highest of all of them, which also holds what the memory allocator
// kept from the windows before.
void openBenchmark(benchmark::State &state, LineEnds ends)
{
    const int megabytes = int(state.range(0));
    const QString path = pageFile(megabytes, ends);
    std::unique_ptr<WindowFixture> f;
    double peak = 0;
    double firstPeak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.reset();
        f = std::make_unique<WindowFixture>();
        settle();
        resetPeakMemory();
        state.ResumeTiming();

        openThroughWindow(*f, path);
        settle();

        state.PauseTiming();
        if (firstPeak == 0)
            firstPeak = peakMemoryMB();
        peak = std::max(peak, peakMemoryMB());
        state.ResumeTiming();
    }
    if (!scriptFollowed(state, *f))
        return;
    state.counters["first_peak_MB"] = firstPeak;
    state.counters["peak_MB"] = peak;
    state.counters["resident_MB"] = residentMemoryMB();
    state.SetBytesProcessed(state.iterations() * pageFileSize(megabytes, ends));
}

void BM_Open(benchmark::State &state)
{
    openBenchmark(state, LineEnds::CrLf);
}

void BM_OpenLfOnly(benchmark::State &state)
{
    openBenchmark(state, LineEnds::LfOnly);
}

// For comparison: Qt's own QPlainTextEdit::setPlainText of the same text
// (already decoded and with Qt's line ends), with its layout and paint.
void BM_QtSetPlainTextAlone(benchmark::State &state)
{
    const OpenedFile opened = readOpenedFile(pageFile(int(state.range(0))));
    const QString text = QString(opened.text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QPlainTextEdit edit;
    edit.resize(600, 400);
    edit.show();
    for (auto _ : state) {
        state.PauseTiming();
        edit.clear();
        settle();
        state.ResumeTiming();
        edit.setPlainText(text);
        settle();
    }
}

}  // namespace

BENCHMARK(BM_ReadOpenedFile)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(1)->Arg(10)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLfOnly)->Arg(1)->Arg(10)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtSetPlainTextAlone)->Arg(1)->Arg(10)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace tidewell::bench
