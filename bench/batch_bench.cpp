// Batch runs: what one row costs in a window opened once, for a 10,000-row sweep of Power and
// Torque and 1,000 rows of the beam case calculator over its 32 cases.  The window opens
// outside the timed loop (its opening is measured on its own, for comparison): a row's cost is
// its calculation and the updates of the window's boxes, with the return to the opening state
// that keeps rows independent.
#include "app/registry.h"
#include "bench_support.h"
#include "core/beamcases.h"
#include "framework/AppState.h"
#include "framework/Batch.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using vantrel::csv::Record;

void Run(benchmark::State& state, const char* window, const Record& header, const std::vector<Record>& rows)
{
    vantrel::batch::CaseWindow cases(QString::fromLatin1(window), vantrel::Units::US);
    QString error;
    if (!cases.refusal().isEmpty() || !cases.bind(header, &error)) {
        state.SkipWithError((cases.refusal() + error).toStdString().c_str());
        return;
    }
    std::size_t failed = 0;
    for (auto _ : state) {
        failed = 0;
        for (const Record& row : rows) {
            const Record out = cases.compute(row, false);
            failed += !out.back().empty();
            benchmark::DoNotOptimize(out);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * rows.size()));
    // The time of a row: the rate of rows inverted, shown with its unit prefix (45.6u = 45.6 us).
    state.counters["time_per_row"] = benchmark::Counter(static_cast<double>(state.iterations() * rows.size()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["failed_rows"] = static_cast<double>(failed);
}

// Torque and speed swept: 100 torques by 100 speeds.
void PowerTorqueSweep(benchmark::State& state)
{
    std::vector<Record> rows;
    for (int t = 0; t < 100; ++t)
        for (int n = 0; n < 100; ++n)
            rows.push_back({std::to_string(100 + 25 * t), std::to_string(300 + 30 * n)});
    Run(state, "HP_TORQUE", {"TORQUE", "RPM"}, rows);
}
BENCHMARK(PowerTorqueSweep)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every case in turn, with a span and loads that each case takes.
void BeamCasesSweep(benchmark::State& state)
{
    std::vector<Record> rows;
    for (int i = 0; i < 1000; ++i) {
        const int span = 120 + 6 * (i % 20);
        rows.push_back({std::to_string(1 + i % vantrel::beamcases::kCaseCount), "29000000", "100", "20",
                        std::to_string(span), std::to_string(500 + i), std::to_string(span / 4), "10", "12", "8", "6"});
    }
    Run(state, "Beam_Calc", {"case", "txt_E", "txt_I", "txt_Z", "Text(0)", "Text(1)", "Text(2)", "Text(3)", "Text(4)",
                             "Text(5)", "Text(6)"},
        rows);
}
BENCHMARK(BeamCasesSweep)->Unit(benchmark::kMillisecond)->Iterations(3);

// For comparison: opening the window that a run opens once.
void OpenForCases(benchmark::State& state, const char* window)
{
    for (auto _ : state) {
        vantrel::batch::CaseWindow cases(QString::fromLatin1(window), vantrel::Units::US);
        benchmark::DoNotOptimize(cases.refusal());
    }
}
BENCHMARK_CAPTURE(OpenForCases, HP_TORQUE, "HP_TORQUE")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenForCases, Beam_Calc, "Beam_Calc")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    vantrel::bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    vantrel::bench::setUpProgram();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
