// Opening the Power and Torque window and computing from it, as a person would.
#include "framework/AppState.h"
#include "tools/mechanical/PowerTorqueWindow.h"

#include <QApplication>
#include <QLineEdit>
#include "automation/Input.h"
#include <benchmark/benchmark.h>

namespace {

void OpenPowerTorqueAndCompute(benchmark::State& state)
{
    for (auto _ : state) {
        auto* window = new vantrel::PowerTorqueWindow;
        window->show();
        auto* torque = window->findChild<QLineEdit*>(QStringLiteral("TORQUE"));
        auto* rpm = window->findChild<QLineEdit*>(QStringLiteral("RPM"));
        torque->setText(QStringLiteral("1200"));
        rpm->setText(QStringLiteral("1750"));
        vantrel::input::keyClick(rpm, Qt::Key_Return);
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->findChild<QLineEdit*>(QStringLiteral("HP"))->text());
        delete window;
    }
}
BENCHMARK(OpenPowerTorqueAndCompute)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vantrel::app().scriptMode = true;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
