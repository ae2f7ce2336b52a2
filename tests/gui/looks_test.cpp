// How every window looks, in both unit systems, at the normal font in the light palette and
// at a 14-point font in a dark palette: no caption, button or choice is cut short, nothing
// stands outside its window, and result boxes are tinted apart from input boxes.  With
// VANTREL_SHOTS set to a folder, each window's picture is saved there for a person to look at.
#include "app/registry.h"
#include "framework/AppState.h"
#include "framework/Windows.h"
#include "gui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

struct Case {
    QString window;
    QString units;
    bool darkLarge;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.window.toStdString() << " " << c.units.toStdString() << (c.darkLarge ? " dark 14pt" : "");
}

class Looks : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        font_ = QApplication::font();
        palette_ = QApplication::palette();
        if (GetParam().darkLarge) {
            QFont large = font_;
            large.setPointSize(14);
            QApplication::setFont(large);
            QApplication::setPalette(vantrel::testing::darkPalette());
        }
    }
    void TearDown() override
    {
        QApplication::setFont(font_);
        QApplication::setPalette(palette_);
    }
    QFont font_;
    QPalette palette_;
};

// What the shape windows and table viewers need from their command.
vantrel::OpenArgs argsFor(const QString& window)
{
    vantrel::OpenArgs args;
    if (window == QLatin1String("SteelAng"))
        args = {.section = QStringLiteral("[STEEL EQUAL ANGLES]"), .title = QStringLiteral("Steel Equal Angles"),
                .material = QStringLiteral("Steel")};
    else if (window == QLatin1String("Wbeams"))
        args = {.section = QStringLiteral("[STEEL W-BEAMS]"), .title = QStringLiteral("Steel W-Beams")};
    else if (window == QLatin1String("stl_chan"))
        args = {.section = QStringLiteral("[STEEL CHANNELS]"), .title = QStringLiteral("Steel Channels")};
    else if (window == QLatin1String("DISPLAY"))
        args = {.file = QStringLiteral("COPRWIRE.dat")};
    else if (window == QLatin1String("DISPLAY2"))
        args = {.file = QStringLiteral("ACMOTORS.dat")};
    return args;
}

TEST_P(Looks, NothingCutShortAndResultsTinted)
{
    const Case& c = GetParam();
    vantrel::app().setUnitSystem(c.units);
    QWidget* w = vantrel::windows::open(c.window, argsFor(c.window));
    if (!w)
        GTEST_SKIP() << "the window needs a file that is not shipped";
    QApplication::processEvents();
    const QRect inside = w->rect();
    for (QWidget* child : w->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(w) || child->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString name = child->objectName().isEmpty() ? QString::fromLatin1(child->metaObject()->className())
                                                             : child->objectName();
        const QRect at(child->mapTo(w, QPoint(0, 0)), child->size());
        if (child->parentWidget() == w || qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child)) {
            EXPECT_TRUE(inside.contains(at)) << name.toStdString() << " stands outside the window";
        }
        const bool captioned = (qobject_cast<QLabel*>(child) && !static_cast<QLabel*>(child)->wordWrap()
                                && static_cast<QLabel*>(child)->pixmap().isNull())
                               || qobject_cast<QAbstractButton*>(child);
        if (captioned) {
            EXPECT_GE(child->width(), child->minimumSizeHint().width())
                << name.toStdString() << " is cut short: " << child->width() << " < "
                << child->minimumSizeHint().width();
        }
    }
    QColor input, result;
    for (auto* box : w->findChildren<QLineEdit*>()) {
        if (!box->isVisibleTo(w))
            continue;
        (box->isReadOnly() ? result : input) = box->palette().color(QPalette::Base);
    }
    if (input.isValid() && result.isValid()) {
        EXPECT_NE(input, result) << "result boxes look like input boxes";
    }
    const QString shots = qEnvironmentVariable("VANTREL_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        w->grab().save(QDir(shots).filePath(QStringLiteral("%1_%2%3.png").arg(c.window, c.units,
                                                                               c.darkLarge ? QStringLiteral("_dark") : QString())));
    }
    w->close();
    QApplication::processEvents();
}

std::vector<Case> allWindows()
{
    std::vector<Case> list;
    for (const QString& name : vantrel::windows::names())
        for (const char* units : {"US", "SI"})
            for (bool darkLarge : {false, true})
                list.push_back({name, QString::fromLatin1(units), darkLarge});
    return list;
}

const bool registered = (vantrel::registerToolWindows(), true);

INSTANTIATE_TEST_SUITE_P(AllWindows, Looks, ::testing::ValuesIn(allWindows()), [](const auto& info) {
    return info.param.window.toStdString() + "_" + info.param.units.toStdString()
           + (info.param.darkLarge ? "_dark14" : "");
});

}  // namespace

int main(int argc, char** argv)
{
    return vantrel::testing::runQuietly(argc, argv);
}
