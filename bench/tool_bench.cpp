// Opening every registered window, the Power and Torque window computing as a person would,
// and a large table in the viewer.
#include "app/registry.h"
#include "bench_support.h"
#include "core/sections.h"
#include "core/vbelt.h"
#include "framework/AppState.h"
#include "framework/Windows.h"
#include "tables/TableViewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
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

// A catalogue of 10,000 stock sheaves of both sections and many repeated diameters: the search
// with neither side locked, and the V-belt window opening with it as its SHEAVES.dat.
std::vector<vantrel::vbelt::Sheave> LargeSheaveCatalogue()
{
    std::vector<vantrel::vbelt::Sheave> cat;
    for (int k = 0; k < 10000; ++k) {
        const float pd = 2.5f + 0.1f * static_cast<float>(k % 250);
        cat.push_back({"FIXED", k % 2 ? "B" : "A", pd, pd, pd + 0.4f, k % 3 ? "1" : "5/8", "-", "S", pd});
    }
    return cat;
}

void VBeltSearch10000Sheaves(benchmark::State& state)
{
    const auto catalogue = LargeSheaveCatalogue();
    vantrel::vbelt::SearchInput in;
    in.catalogue = &catalogue;
    in.driverShaft = std::string("5/8");
    in.drivenShaft = std::string("1");
    in.driverRpm = 1725;
    in.wantedRpm = 862;
    for (auto _ : state)
        benchmark::DoNotOptimize(vantrel::vbelt::Search(in));
}
BENCHMARK(VBeltSearch10000Sheaves)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void OpenVBeltWith10000Sheaves(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("SHEAVES.dat")));
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the catalogue");
        return;
    }
    QByteArray text = "SHEAVES: a large generated catalogue\r\nTYPE,SECTION,PD1,PD2,OD,BORE,KEYWAY,PART NUMBER\r\n";
    for (const auto& s : LargeSheaveCatalogue())
        text += QByteArray("FIXED,") + s.section.c_str() + ',' + QByteArray::number(s.pd1) + ',' +
                QByteArray::number(s.pd2) + ',' + QByteArray::number(s.od) + ',' + s.bore.c_str() + ",-,S\r\n";
    file.write(text);
    file.close();
    vantrel::app().setDataPath(dir.path());
    for (auto _ : state) {
        QWidget* window = vantrel::windows::open(QStringLiteral("V_BELT"));
        QApplication::processEvents();
        benchmark::DoNotOptimize(window);
        delete window;
    }
    vantrel::app().setDataPath(vantrel::app().programPath());
}
BENCHMARK(OpenVBeltWith10000Sheaves)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The crossing check of a section outline whose long edges are digitised: a 10 x 2 rectangle
// with 5,000 points along its left edge and 5,000 along its top.
void SectionCrossingCheckDigitisedEdges(benchmark::State& state)
{
    std::vector<vantrel::sections::Point> path;
    for (int i = 0; i < 5000; ++i)
        path.push_back({0.0, 2.0 * i / 5000});
    for (int i = 0; i < 5000; ++i)
        path.push_back({10.0 * i / 5000, 2.0});
    path.push_back({10.0, 0.0});
    path.push_back({0.0, 0.0});
    for (auto _ : state)
        benchmark::DoNotOptimize(vantrel::sections::CheckPath(path));
}
BENCHMARK(SectionCrossingCheckDigitisedEdges)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The shape windows open with a section, as their commands give it.
vantrel::OpenArgs openingOf(const QString& name)
{
    const QString section = name == QLatin1String("stl_chan")   ? QStringLiteral("[STEEL CHANNELS]")
                            : name == QLatin1String("SteelAng") ? QStringLiteral("[STEEL EQUAL ANGLES]")
                                                                : QStringLiteral("[STEEL W-BEAMS]");
    return {.section = section, .title = name, .material = QStringLiteral("Steel")};
}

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
    const vantrel::OpenArgs args = openingOf(name);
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
    vantrel::bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    vantrel::bench::setUpProgram();
    // --first-open: each window's first opening in this process (its data files read, its
    // statics made), in each unit system, one line each; then the program ends.
    if (argc > 1 && std::strcmp(argv[1], "--first-open") == 0) {
        for (const char* units : {"US", "SI"}) {
            vantrel::app().setUnitSystem(QString::fromLatin1(units));
            for (const QString& name : vantrel::windows::names()) {
                if (name.startsWith(QLatin1String("DISPLAY")))
                    continue;
                QElapsedTimer clock;
                clock.start();
                QWidget* window = vantrel::windows::open(name, openingOf(name));
                QApplication::processEvents();
                const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
                std::printf("first-open %-24s %s %7.2f ms\n", name.toLatin1().constData(), units, ms);
                delete window;
                QApplication::processEvents();
            }
        }
        return 0;
    }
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
