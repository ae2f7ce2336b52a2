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
#include <QPointer>
#include <QValueAxis>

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

const bool registered = (vantrel::registerToolWindows(), true);

}  // namespace

int main(int argc, char** argv)
{
    static vantrel::testing::QuietPerson person;
    return vantrel::testing::runWindowTests(argc, argv, &person);
}
