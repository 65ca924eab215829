// The page check: a typical page and a large one, through the library, and
// Check Page in the window, which must stay free while a large page is
// checked.

#include "benchsupport.h"
#include "documents/openedfile.h"
#include "generatedpage.h"
#include "pagecheck/pagecheck.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>

namespace tidewell::bench {

namespace {

using testing::WindowFixture;

// The body of a generated page of about `bytes` bytes: its lines between
// the BODY tags, with a picture without alternative text among them.
QString generatedBody(qsizetype bytes)
{
    const QString page = QString::fromUtf8(generatedPage(bytes));
    const qsizetype start = page.indexOf(QLatin1String("<BODY>")) + 8;
    const qsizetype end = page.indexOf(QLatin1String("</BODY>"));
    return page.mid(start, end - start) + QStringLiteral("<IMG SRC=\"pump.jpg\">\r\n");
}

// A page assembled from the steps, the body `kilobytes` KB: 16 KB is a
// typical page.
void BM_CheckAssembledPage(benchmark::State &state)
{
    const PageTexts texts{QStringLiteral("water, pump"), QStringLiteral("The village pump"), QString(),
                          QStringLiteral("The pump"), generatedBody(state.range(0) * 1024)};
    qsizetype findings = 0;
    for (auto _ : state)
        findings = checkAssembledPage(texts).size();
    state.counters["findings"] = double(findings);
}

// An opened page of `megabytes` MB.
void BM_CheckOpenedPage(benchmark::State &state)
{
    const QString text = readOpenedFile(pageFile(int(state.range(0)))).text;
    qsizetype findings = 0;
    for (auto _ : state)
        findings = checkOpenedPage(text).size();
    state.counters["findings"] = double(findings);
}

// Check Page (F7) on an opened page of `megabytes` MB: the time until the
// window takes input again. The findings come later, from the check's
// own thread; `findings_ms` is the time until they are listed.
void BM_CheckPageCommand(benchmark::State &state)
{
    WindowFixture f;
    openThroughWindow(f, pageFile(int(state.range(0))));
    settle();
    double listedMs = 0;
    for (auto _ : state) {
        QElapsedTimer listed;
        listed.start();
        f.run(Command::CheckPage);

        state.PauseTiming();
        auto *list = f.window().findChild<QListWidget *>(QStringLiteral("lstFindings"));
        if (!list || !QTest::qWaitFor([list] { return list->count() > 1; }, 60000))
            state.SkipWithError("no findings were listed");
        listedMs = double(listed.elapsed());
        settle();
        state.ResumeTiming();
    }
    state.counters["findings_ms"] = listedMs;
    scriptFollowed(state, f);
}

}  // namespace

BENCHMARK(BM_CheckAssembledPage)->Arg(16)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckOpenedPage)->Arg(1)->Arg(10)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckPageCommand)->Arg(1)->Arg(10)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace tidewell::bench
