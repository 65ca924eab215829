// The benchmark program: Google Benchmark over the program's own code
// paths, widgets on Qt's offscreen platform unless QT_QPA_PLATFORM says
// otherwise.
//
//   tidewell_bench                                   every benchmark
//   tidewell_bench --benchmark_filter='BM_Open/50'   one of them
//   tidewell_bench --smoke                           each briefly, 1 MB page only

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The console report, also counting the benchmarks that failed, so that a
// smoke run that went wrong ends with a failing exit status.
class CountingReporter : public benchmark::ConsoleReporter
{
public:
    CountingReporter()
        : ConsoleReporter(OO_Tabular)  // no colours: the report goes to a log
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            failures += run.error_occurred ? 1 : 0;
        ConsoleReporter::ReportRuns(runs);
    }
    int failures = 0;
};

// The offscreen platform says this for every window shown; it says nothing
// about what is measured.
QtMessageHandler qtMessageHandler = nullptr;

void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints"))
        || message.contains(QLatin1String("does not support raise()")))
        return;
    if (qtMessageHandler)
        qtMessageHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // --smoke: only the smallest page, quickly; the test suite runs it to
    // keep the benchmarks working.
    std::vector<char *> args;
    bool smoke = false;
    std::string smokeFilter = "--benchmark_filter=/1(/|$)";
    std::string smokeTime = "--benchmark_min_time=0.01";
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            args.push_back(smokeFilter.data());
            args.push_back(smokeTime.data());
            smoke = true;
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = int(args.size());
    args.push_back(nullptr);

    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    qtMessageHandler = qInstallMessageHandler(quietMessages);
    QApplication app(count, args.data());
    int failures = 0;
    if (smoke) {
        CountingReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        failures = reporter.failures;
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return failures == 0 ? 0 : 1;
}
