// Storing a step, writing pages, Finish and Save with a large body.

#include "benchsupport.h"
#include "documents/openedfile.h"
#include "output/messages.h"
#include "output/pagewriter.h"
#include "wizard/stepstore.h"

#include <QFile>
#include <QTemporaryDir>

namespace tidewell::bench {

namespace {

using testing::WindowFixture;

QString bodyText(int megabytes)
{
    return readOpenedFile(pageFile(megabytes)).text;
}

void BM_StepStore(benchmark::State &state)
{
    const QString body = bodyText(int(state.range(0)));
    QTemporaryDir folder;
    StepStore store(folder.path());
    for (auto _ : state) {
        if (!store.store(5, body))
            state.SkipWithError("step5.txt could not be written");
    }
}

void BM_AssembledPage(benchmark::State &state)
{
    PageTexts texts{QStringLiteral("water, pump"), QStringLiteral("A page"), QStringLiteral("style.css"),
                    QStringLiteral("Title"), bodyText(int(state.range(0)))};
    for (auto _ : state)
        benchmark::DoNotOptimize(assembledPageBytes(texts).constData());
}

void BM_VerbatimPage(benchmark::State &state)
{
    const QString text = bodyText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(verbatimPageBytes(text).constData());
}

// A wizard with four short steps and a large body, in Step 6.
void walkWizardToStep6(WindowFixture &f, int megabytes)
{
    for (int step = 1; step <= 4; ++step) {
        f.text().setText(QStringLiteral("step %1").arg(step));
        f.run(Command::Next);
    }
    f.text().setText(bodyText(megabytes));
    f.run(Command::Next);
}

// Finish in wizard mode: the five step files read back, the page
// assembled and written, the notice, the browser.
void BM_FinishWizard(benchmark::State &state)
{
    WindowFixture f;
    walkWizardToStep6(f, int(state.range(0)));
    for (auto _ : state) {
        f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
        f.run(Command::Finish);
        settle();

        state.PauseTiming();
        f.run(Command::Previous);  // Finish can be pressed again in Step 6
        f.run(Command::Next);
        settle();
        state.ResumeTiming();
    }
    scriptFollowed(state, f);
}

// Finish in opened-file mode: the page read back from step5.txt, shown in
// the box and written as the preview page.
void BM_FinishOpened(benchmark::State &state)
{
    WindowFixture f;
    openThroughWindow(f, pageFile(int(state.range(0))));
    f.run(Command::Next);
    settle();
    for (auto _ : state) {
        f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
        f.run(Command::Finish);
        settle();

        state.PauseTiming();
        f.run(Command::Previous);  // Step 6 again, with the empty box
        f.run(Command::Next);
        settle();
        state.ResumeTiming();
    }
    scriptFollowed(state, f);
}

// Save in wizard mode once the page has a name: the body is stored, the
// page assembled and written over the saved file.
void BM_SaveWizard(benchmark::State &state)
{
    WindowFixture f;
    walkWizardToStep6(f, int(state.range(0)));
    f.run(Command::Previous);  // Step 5, where the body is edited
    f.platform().expectMessage(notFinishedWarningMessage(), MessageKind::YesNoWarning, Answer::Yes);
    f.platform().expectSave(f.tempPath(QStringLiteral("saved.html")));
    f.run(Command::Save);
    settle();
    for (auto _ : state) {
        f.run(Command::Save);
        settle();
    }
    scriptFollowed(state, f);
}

// Save in opened-file mode: the box written back to the opened file.
void BM_SaveOpened(benchmark::State &state)
{
    WindowFixture f;
    const QString path = f.tempPath(QStringLiteral("opened.html"));
    QFile::copy(pageFile(int(state.range(0))), path);
    openThroughWindow(f, path);
    settle();
    for (auto _ : state) {
        f.run(Command::Save);
        settle();
    }
    scriptFollowed(state, f);
}

}  // namespace

BENCHMARK(BM_StepStore)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssembledPage)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerbatimPage)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinishWizard)->Arg(1)->Arg(10)->Arg(50)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinishOpened)->Arg(1)->Arg(10)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWizard)->Arg(1)->Arg(10)->Arg(50)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOpened)->Arg(1)->Arg(10)->Arg(50)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace tidewell::bench
