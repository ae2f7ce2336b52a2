// The diagrams of the beam case calculator: they follow the case and its inputs, stay empty for
// a beam that is no beam, read in a dark palette, and copy as a picture.  With VANTREL_SHOTS set
// to a folder, their pictures are saved there for a person to look at.
#include "app/registry.h"
#include "framework/AppState.h"
#include "framework/Windows.h"
#include "gui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

QWidget* topLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

void setText(QWidget* window, const char* box, const QString& text)
{
    window->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(text);
}

void click(QWidget* window, const char* button)
{
    window->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
    QApplication::processEvents();
}

QString summary(QWidget* diagrams, const char* chart)
{
    return diagrams->findChild<QChartView*>(QString::fromLatin1(chart))->property("text").toString();
}

void saveShot(QWidget* w, const QString& name)
{
    const QString shots = qEnvironmentVariable("VANTREL_SHOTS");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    w->grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
}

// Case 1, simple beam with P = 1000 lbf at the centre of 120 in (E I = 2.9e9 lbf in2): shear
// +-500 lbf, PL/4 = 30,000 in-lb and PL^3/(48EI) = 0.0124138 in, both at 60 in.
QWidget* openCaseOne(const QString& units)
{
    vantrel::app().setUnitSystem(units);
    QWidget* w = vantrel::windows::open(QStringLiteral("Beam_Calc"));
    setText(w, "txt_E", QStringLiteral("29000000"));
    setText(w, "txt_I", QStringLiteral("100"));
    setText(w, "txt_Z", QStringLiteral("20"));
    setText(w, "Text(0)", QStringLiteral("120"));
    setText(w, "Text(1)", QStringLiteral("1000"));
    setText(w, "Text(2)", QStringLiteral("30"));
    click(w, "btn_diagrams");
    return w;
}

TEST(BeamDiagrams, FollowTheCaseAndItsInputs)
{
    QPointer<QWidget> w = openCaseOne(QStringLiteral("US"));
    QWidget* d = topLevel(QStringLiteral("Beam_Diagrams"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(summary(d, "chart_moment"), QStringLiteral("max 30000 at 60"));
    EXPECT_EQ(summary(d, "chart_deflection"), QStringLiteral("max 0.0124138 at 60"));
    EXPECT_EQ(summary(d, "chart_shear").left(7), QStringLiteral("max 500"));
    auto* moment = d->findChild<QChartView*>(QStringLiteral("chart_moment"));
    const auto axes = moment->chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    EXPECT_EQ(axes.front()->titleText(), QStringLiteral("Moment M (in-lb)"));
    saveShot(d, QStringLiteral("Beam_Diagrams_US"));

    // Calculate redraws them: a load of 2000 lbf doubles the moment.
    setText(w, "Text(1)", QStringLiteral("2000"));
    click(w, "btn_calculate");
    EXPECT_EQ(summary(d, "chart_moment"), QStringLiteral("max 60000 at 60"));

    // A beam of no length: nothing drawn, no garbage.
    setText(w, "Text(0)", QStringLiteral("-5"));
    click(w, "btn_diagrams");
    for (const char* chart : {"chart_shear", "chart_moment", "chart_deflection"}) {
        EXPECT_TRUE(summary(d, chart).isEmpty()) << chart;
        EXPECT_TRUE(d->findChild<QChartView*>(QString::fromLatin1(chart))->chart()->series().isEmpty()) << chart;
    }
    // No E or I: shear and moment, no deflection.
    setText(w, "Text(0)", QStringLiteral("120"));
    setText(w, "txt_I", QStringLiteral("0"));
    click(w, "btn_diagrams");
    EXPECT_FALSE(summary(d, "chart_moment").isEmpty());
    EXPECT_TRUE(summary(d, "chart_deflection").isEmpty());
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(topLevel(QStringLiteral("Beam_Diagrams")), nullptr);  // they close with the calculator
}

TEST(BeamDiagrams, SiUnitsShowNewtonMetres)
{
    QPointer<QWidget> w = openCaseOne(QStringLiteral("SI"));
    QWidget* d = topLevel(QStringLiteral("Beam_Diagrams"));
    ASSERT_NE(d, nullptr);
    // 1000 N at the centre of 120 mm: PL/4 = 30,000 N-mm = 30 N-m.
    EXPECT_EQ(summary(d, "chart_moment"), QStringLiteral("max 30 at 60"));
    auto* moment = d->findChild<QChartView*>(QStringLiteral("chart_moment"));
    EXPECT_EQ(moment->chart()->axes(Qt::Vertical).front()->titleText(), QStringLiteral("Moment M (N-m)"));
    EXPECT_EQ(moment->chart()->axes(Qt::Horizontal).front()->titleText(), QStringLiteral("Distance x (mm)"));
    saveShot(d, QStringLiteral("Beam_Diagrams_SI"));
    w->close();
    QApplication::processEvents();
}

TEST(BeamDiagrams, ReadableInADarkPaletteAndCopiedAsAPicture)
{
    const QPalette light = QApplication::palette();
    QApplication::setPalette(vantrel::testing::darkPalette());
    QPointer<QWidget> w = openCaseOne(QStringLiteral("US"));
    QWidget* d = topLevel(QStringLiteral("Beam_Diagrams"));
    ASSERT_NE(d, nullptr);
    for (auto* view : d->findChildren<QChartView*>()) {
        QChart* chart = view->chart();
        const int background = chart->backgroundBrush().color().lightness();
        EXPECT_LT(background, 100) << view->objectName().toStdString();
        EXPECT_GT(chart->titleBrush().color().lightness() - background, 100) << view->objectName().toStdString();
        for (QAbstractAxis* axis : chart->axes())
            EXPECT_GT(axis->labelsColor().lightness() - background, 100) << view->objectName().toStdString();
    }
    saveShot(d, QStringLiteral("Beam_Diagrams_US_dark"));
    QApplication::clipboard()->clear();
    click(d, "btn_copy");
    const QImage picture = QApplication::clipboard()->image();
    EXPECT_FALSE(picture.isNull());
    EXPECT_GE(picture.height(), 3 * 200);
    QApplication::setPalette(light);
    w->close();
    QApplication::processEvents();
}

// The ticks Qt Charts draws on a value axis with dynamic ticks, as their labels read.
QStringList tickLabels(const QValueAxis* axis)
{
    QStringList labels;
    const double interval = axis->tickInterval(), anchor = axis->tickAnchor();
    double value = anchor - std::floor((anchor - axis->min()) / interval) * interval;
    for (; value <= axis->max(); value += interval)
        labels << QString::asprintf(axis->labelFormat().toLatin1().constData(), value);
    return labels;
}

QValueAxis* axisOf(QChartView* view, Qt::Orientation orientation)
{
    const auto axes = view->chart()->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front());
}

// Every label a round number: a whole multiple of a step of 1, 2, 2.5 or 5 times a power of ten.
void expectRoundTicks(const QValueAxis* axis, const std::string& what)
{
    ASSERT_EQ(axis->tickType(), QValueAxis::TicksDynamic) << what;
    const double step = axis->tickInterval();
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-12));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 2.5) < 1e-9 ||
                std::abs(mantissa - 5) < 1e-9)
        << what << ": step " << step;
    const QStringList labels = tickLabels(axis);
    EXPECT_GE(labels.size(), 3) << what;
    EXPECT_LE(labels.size(), 12) << what;
    for (const QString& label : labels) {
        bool ok = false;
        const double v = label.toDouble(&ok);
        EXPECT_TRUE(ok) << what << ": " << label.toStdString();
        EXPECT_NEAR(v / step, std::round(v / step), 1e-6) << what << ": " << label.toStdString();
        EXPECT_FALSE(label.startsWith(QStringLiteral("-0")) && v == 0) << what << ": " << label.toStdString();
    }
}

TEST(BeamDiagrams, TicksAtRoundNumbersInBothUnitSystemsAndEveryCurveInRange)
{
    struct Case {
        const char* units;
        const char* span;
        const char* load;
        const char* e;
        const char* i;
    } const cases[] = {
        {"US", "120", "1000", "29000000", "100"},
        {"SI", "3048", "4448", "200000", "4.2e7"},  // the same beam in mm: no tick at 762 or 914.5
        {"US", "127", "1000", "29000000", "100"},
        {"SI", "3225.8", "4448", "200000", "4.2e7"},
        {"SI", "7", "0.3", "200000", "12"},         // small numbers: decimals in the labels
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.units) + " span " + c.span;
        vantrel::app().setUnitSystem(QString::fromLatin1(c.units));
        QPointer<QWidget> w = vantrel::windows::open(QStringLiteral("Beam_Calc"));
        setText(w, "txt_E", QString::fromLatin1(c.e));
        setText(w, "txt_I", QString::fromLatin1(c.i));
        setText(w, "Text(0)", QString::fromLatin1(c.span));
        setText(w, "Text(1)", QString::fromLatin1(c.load));
        click(w, "btn_diagrams");
        QWidget* d = topLevel(QStringLiteral("Beam_Diagrams"));
        ASSERT_NE(d, nullptr) << what;
        for (const char* name : {"chart_shear", "chart_moment", "chart_deflection"}) {
            auto* view = d->findChild<QChartView*>(QString::fromLatin1(name));
            const std::string chart = what + " " + name;
            QValueAxis* x = axisOf(view, Qt::Horizontal);
            QValueAxis* y = axisOf(view, Qt::Vertical);
            ASSERT_TRUE(x && y) << chart;
            expectRoundTicks(x, chart + " x");
            expectRoundTicks(y, chart + " y");
            // One x scale for the three: the beam from end to end.
            EXPECT_DOUBLE_EQ(x->min(), 0) << chart;
            EXPECT_NEAR(x->max(), QString::fromLatin1(c.span).toDouble(), 1e-4 * x->tickInterval()) << chart;
            auto* curve = qobject_cast<QLineSeries*>(view->chart()->series().value(0));
            ASSERT_NE(curve, nullptr) << chart;
            for (const QPointF& p : curve->points())
                ASSERT_TRUE(p.y() >= y->min() && p.y() <= y->max()) << chart << ": " << p.y() << " outside "
                                                                     << y->min() << " .. " << y->max();
        }
        if (std::string(c.span) == "3048")
            saveShot(d, QStringLiteral("Beam_Diagrams_SI_3048"));
        w->close();
        QApplication::processEvents();
    }
}

// The column of the y axis's line as drawn: the leftmost column that is ink over nine tenths of
// the plot's height.
int drawnAxisColumn(QChartView* view)
{
    const QImage image = view->grab().toImage();
    const QRectF area = view->chart()->plotArea();
    const int top = static_cast<int>(area.top()) + 4, bottom = static_cast<int>(area.bottom()) - 4;
    const int paper = image.pixelColor(image.width() - 2, 2).lightness();
    for (int x = 0; x < image.width() / 2; ++x) {
        int ink = 0;
        for (int y = top; y <= bottom; ++y)
            ink += std::abs(image.pixelColor(x, y).lightness() - paper) > 100;
        if (ink >= 0.9 * (bottom - top + 1))
            return x;
    }
    return -1;
}

TEST(BeamDiagrams, PlotAreasLineUpWhateverTheirLabels)
{
    // Shear labels "-3000", moment "4000", deflection "0.1": three widths of label.
    for (const char* units : {"SI", "US"}) {
        vantrel::app().setUnitSystem(QString::fromLatin1(units));
        QPointer<QWidget> w = vantrel::windows::open(QStringLiteral("Beam_Calc"));
        setText(w, "txt_E", QStringLiteral("200000"));
        setText(w, "txt_I", QStringLiteral("4.2e7"));
        setText(w, "Text(0)", QStringLiteral("3048"));
        setText(w, "Text(1)", QStringLiteral("4448"));
        click(w, "btn_diagrams");
        QWidget* d = topLevel(QStringLiteral("Beam_Diagrams"));
        ASSERT_NE(d, nullptr);
        // And again after a calculation that changes the labels' widths.
        for (const char* load : {"4448", "9.5"}) {
            setText(w, "Text(1)", QString::fromLatin1(load));
            click(w, "btn_calculate");
            auto* shearView = d->findChild<QChartView*>(QStringLiteral("chart_shear"));
            const QRectF shear = shearView->chart()->plotArea();
            const int shearAxis = drawnAxisColumn(shearView);
            EXPECT_GT(shearAxis, 0) << units << " load " << load;
            for (const char* name : {"chart_moment", "chart_deflection"}) {
                auto* view = d->findChild<QChartView*>(QString::fromLatin1(name));
                const QRectF area = view->chart()->plotArea();
                EXPECT_NEAR(area.left(), shear.left(), 0.5) << units << " load " << load << " " << name;
                EXPECT_NEAR(area.right(), shear.right(), 0.5) << units << " load " << load << " " << name;
                EXPECT_NEAR(drawnAxisColumn(view), shearAxis, 1) << units << " load " << load << " " << name;
            }
            EXPECT_GT(shear.width(), 450) << units;
        }
        w->close();
        QApplication::processEvents();
    }
}

TEST(BeamDiagrams, ACalculationMovesThePointsOfTheChartsItHas)
{
    QPointer<QWidget> w = openCaseOne(QStringLiteral("US"));
    QWidget* d = topLevel(QStringLiteral("Beam_Diagrams"));
    ASSERT_NE(d, nullptr);
    auto* moment = d->findChild<QChartView*>(QStringLiteral("chart_moment"));
    const QPointer<QChart> chart = moment->chart();
    const QPointer<QAbstractAxis> x = moment->chart()->axes(Qt::Horizontal).value(0);
    const QPointer<QAbstractAxis> y = moment->chart()->axes(Qt::Vertical).value(0);
    const QPointer<QAbstractSeries> curve = moment->chart()->series().value(0);
    ASSERT_TRUE(x && y && curve);
    const double top = qobject_cast<QValueAxis*>(y.data())->max();
    setText(w, "Text(1)", QStringLiteral("2000"));
    click(w, "btn_calculate");
    EXPECT_EQ(summary(d, "chart_moment"), QStringLiteral("max 60000 at 60"));
    ASSERT_TRUE(chart && x && y && curve) << "the chart, its axes and its curve are kept";
    EXPECT_EQ(moment->chart(), chart.data());
    EXPECT_EQ(moment->chart()->axes(Qt::Vertical).value(0), y.data());
    EXPECT_EQ(moment->chart()->series().value(0), curve.data());
    EXPECT_GT(qobject_cast<QValueAxis*>(y.data())->max(), top) << "the range follows the larger moment";
    const auto points = qobject_cast<QLineSeries*>(curve.data())->points();
    ASSERT_FALSE(points.isEmpty());
    EXPECT_NEAR(std::max_element(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); })->y(),
                60000, 1);
    // A beam that is no beam empties the charts; a good one fills the same charts again.
    setText(w, "Text(0)", QStringLiteral("-5"));
    click(w, "btn_calculate");
    click(w, "btn_diagrams");
    EXPECT_TRUE(moment->chart()->series().isEmpty());
    setText(w, "Text(0)", QStringLiteral("120"));
    click(w, "btn_calculate");
    ASSERT_TRUE(curve && y);
    EXPECT_EQ(moment->chart()->series().value(0), curve.data());
    EXPECT_EQ(summary(d, "chart_moment"), QStringLiteral("max 60000 at 60"));
    w->close();
    QApplication::processEvents();
}

const bool registered = (vantrel::registerToolWindows(), true);

}  // namespace

int main(int argc, char** argv)
{
    return vantrel::testing::runQuietly(argc, argv);
}
