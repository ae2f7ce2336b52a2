// Opening every registered window, the Power and Torque window computing as a person would,
// and a large table in the viewer.
#include "app/registry.h"
#include "core/vbelt.h"
#include "framework/AppState.h"
#include "framework/Windows.h"
#include "tables/TableViewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include "automation/Input.h"
#include <benchmark/benchmark.h>

namespace {

void OpenPowerTorqueAndCompute(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget* window = vantrel::windows::open(QStringLiteral("HP_TORQUE"));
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

// A 500 x 30 table opened in the viewer, from reading the file to the window shown.
void OpenLargeTable(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("big.dat")));
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the table");
        return;
    }
    QByteArray text = "benchmark table\r\nA large table\r\n500,30,1,1\r\n";
    for (int pass = 0; pass < 2; ++pass) {
        for (int c = 0; c < 30; ++c)
            text += (c ? "," : "") + QByteArray(pass == 0 ? "1200" : "7");
        text += "\r\n";
    }
    for (int r = 0; r < 500; ++r) {
        for (int c = 0; c < 30; ++c)
            text += (c ? "," : "") + QByteArray::number(r * 0.125 + c, 'f', 3);
        text += "\r\n";
    }
    file.write(text);
    file.close();
    vantrel::app().setDataPath(dir.path());
    const vantrel::OpenArgs args{.file = QStringLiteral("big.dat"), .helpTopic = 1000};
    for (auto _ : state) {
        QWidget* viewer = vantrel::TableViewer::create(args, false);
        viewer->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(viewer);
        delete viewer;
    }
}
BENCHMARK(OpenLargeTable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The V-belt search over the whole shipped sheave catalogue, neither side locked, for each
// section and driver type (must answer in under 5 ms).
void VBeltSearchWholeCatalogue(benchmark::State& state)
{
    QFile file(vantrel::app().findDataFile(QStringLiteral("SHEAVES.dat")));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no SHEAVES.dat beside the program");
        return;
    }
    const auto catalogue = vantrel::vbelt::ParseCatalogue(file.readAll().toStdString());
    std::vector<vantrel::vbelt::SearchInput> drives;
    for (std::string section : {"A", "B"})
        for (std::string type : {"FIXED", "VARIABLE"}) {
            vantrel::vbelt::SearchInput in;
            in.catalogue = &catalogue;
            in.section = section;
            in.driverType = type;
            in.driverShaft = std::string("5/8");
            in.drivenShaft = std::string("1");
            in.driverRpm = 1725;
            in.wantedRpm = 862;
            drives.push_back(in);
        }
    for (auto _ : state)
        for (const auto& in : drives)
            benchmark::DoNotOptimize(vantrel::vbelt::Search(in));
}
BENCHMARK(VBeltSearchWholeCatalogue)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One calculation of the beam case calculator with its diagrams open (case 1, the load changing
// each time): the results and the three charts redrawn and painted (must take under 5 ms).
void BeamCalculateWithDiagramsOpen(benchmark::State& state)
{
    vantrel::app().setUnitSystem(QStringLiteral("SI"));
    QWidget* window = vantrel::windows::open(QStringLiteral("Beam_Calc"));
    const auto setText = [window](const char* box, const QString& text) {
        window->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(text);
    };
    setText("txt_E", QStringLiteral("200000"));
    setText("txt_I", QStringLiteral("4.2e7"));
    setText("txt_Z", QStringLiteral("3.5e5"));
    setText("Text(0)", QStringLiteral("3048"));
    setText("Text(1)", QStringLiteral("4448"));
    window->findChild<QAbstractButton*>(QStringLiteral("btn_diagrams"))->click();
    QApplication::processEvents();
    auto* calculate = window->findChild<QAbstractButton*>(QStringLiteral("btn_calculate"));
    int n = 0;
    for (auto _ : state) {
        setText("Text(1)", QString::number(4000 + 100 * (n++ % 10)));
        calculate->click();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->findChild<QLineEdit*>(QStringLiteral("Text(3)"))->text());
    }
    delete window;
    QApplication::processEvents();
}
BENCHMARK(BeamCalculateWithDiagramsOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every registered window (but the table viewers, which need a table) opened, shown and closed,
// in the unit system of the argument.
void OpenWindow(benchmark::State& state, const QString& name, const QString& units)
{
    vantrel::app().setUnitSystem(units);
    vantrel::app().setDataPath(vantrel::app().programPath());
    // The shape windows open with a section, as their commands give it.
    const QString section = name == QLatin1String("stl_chan")   ? QStringLiteral("[STEEL CHANNELS]")
                            : name == QLatin1String("SteelAng") ? QStringLiteral("[STEEL EQUAL ANGLES]")
                                                                : QStringLiteral("[STEEL W-BEAMS]");
    const vantrel::OpenArgs args{.section = section, .title = name, .material = QStringLiteral("Steel")};
    for (auto _ : state) {
        QWidget* window = vantrel::windows::open(name, args);
        QApplication::processEvents();
        benchmark::DoNotOptimize(window);
        delete window;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vantrel::app().scriptMode = true;
    vantrel::app().setProgramPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    vantrel::app().setDataPath(vantrel::app().programPath());
    vantrel::registerToolWindows();
    for (const QString& name : vantrel::windows::names()) {
        if (name.startsWith(QLatin1String("DISPLAY")))
            continue;
        for (const char* units : {"US", "SI"})
            benchmark::RegisterBenchmark(("OpenWindow/" + name + "/" + units).toStdString().c_str(), OpenWindow, name,
                                         units)
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
