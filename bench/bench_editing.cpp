// Working on a large body in Step 5: a key press with the undo bookkeeping,
// a markup command, reading the text back and Next, which stores it.

#include "benchsupport.h"

#include <QTest>
#include <QTextCursor>

namespace tidewell::bench {

namespace {

using testing::WindowFixture;

// One typed character in the middle of the page, through the real key
// events (shortcut check, edit scope, undo record) and the repaint.
void keystrokeBenchmark(benchmark::State &state, LineEnds ends)
{
    WindowFixture f;
    openThroughWindow(f, pageFile(int(state.range(0)), ends));
    TextBox &box = f.text();
    box.setFocus();
    caretToMiddle(box);
    settle();
    for (auto _ : state) {
        QTest::keyClick(&box, Qt::Key_X);
        settle();
    }
    if (!box.canUndo())
        state.SkipWithError("the typing left nothing to undo");
    scriptFollowed(state, f);
}

void BM_Keystroke(benchmark::State &state)
{
    keystrokeBenchmark(state, LineEnds::CrLf);
}

void BM_KeystrokeLfOnly(benchmark::State &state)
{
    keystrokeBenchmark(state, LineEnds::LfOnly);
}

// Backspace and Enter: the keys that join and split lines.
void BM_EnterAndBackspace(benchmark::State &state)
{
    WindowFixture f;
    openThroughWindow(f, pageFile(int(state.range(0))));
    TextBox &box = f.text();
    box.setFocus();
    caretToMiddle(box);
    settle();
    for (auto _ : state) {
        QTest::keyClick(&box, Qt::Key_Return);
        settle();
        QTest::keyClick(&box, Qt::Key_Backspace);
        settle();
    }
    scriptFollowed(state, f);
}

// Bold on a word in the middle of the page: the selection is read, tagged
// and put back as one undoable edit.
void BM_MarkupBold(benchmark::State &state)
{
    WindowFixture f;
    openThroughWindow(f, pageFile(int(state.range(0))));
    TextBox &box = f.text();
    settle();
    for (auto _ : state) {
        state.PauseTiming();
        QTextCursor cursor = box.textCursor();
        const int middle = box.document()->characterCount() / 2;
        cursor.setPosition(middle);
        cursor.setPosition(middle + 12, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        settle();
        state.ResumeTiming();

        f.run(Command::Bold);
        settle();
    }
    if (!box.canUndo())
        state.SkipWithError("the markup left nothing to undo");
    scriptFollowed(state, f);
}

void BM_TextBoxText(benchmark::State &state)
{
    WindowFixture f;
    openThroughWindow(f, pageFile(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(f.text().text().constData());
    scriptFollowed(state, f);
}

// Next from Step 5: the body is read back, kept and written to step5.txt,
// and the box is emptied for Step 6.
void BM_NextFromStep5(benchmark::State &state)
{
    WindowFixture f;
    openThroughWindow(f, pageFile(int(state.range(0))));
    for (auto _ : state) {
        f.run(Command::Next);
        settle();

        state.PauseTiming();
        f.run(Command::Previous);  // back to Step 5 with the body
        settle();
        state.ResumeTiming();
    }
    scriptFollowed(state, f);
}

}  // namespace

BENCHMARK(BM_Keystroke)->Arg(1)->Arg(10)->Arg(50)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeLfOnly)->Arg(1)->Arg(10)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterAndBackspace)->Arg(1)->Arg(10)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkupBold)->Arg(1)->Arg(10)->Arg(50)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextBoxText)->Arg(1)->Arg(10)->Arg(50)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextFromStep5)->Arg(1)->Arg(10)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace tidewell::bench
