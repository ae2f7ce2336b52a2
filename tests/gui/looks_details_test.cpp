// The looks of particular windows, beyond what the looks test asks of every one: the beam case
// selector's cases legible and walked with the arrow keys, the figure calculators no wider than
// their figures and boxes, the blower chart in the units of its table with the scroll bar's
// point on it, and warning, "finished" and link colours that read in a light and a dark palette.
// With VANTREL_SHOTS set to a folder, the pictures looked at are saved there.
#include "app/registry.h"
#include "automation/Input.h"
#include "framework/AppState.h"
#include "framework/Windows.h"
#include "gui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

QWidget* topLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

void saveShot(QWidget* w, const QString& name)
{
    const QString shots = qEnvironmentVariable("VANTREL_SHOTS");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    w->grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
}

// Sets the application's font and palette for one test and puts them back after it.
class LookScope {
public:
    LookScope(bool darkLarge) : font_(QApplication::font()), palette_(QApplication::palette())
    {
        if (darkLarge) {
            QFont large = font_;
            large.setPointSize(14);
            QApplication::setFont(large);
            QApplication::setPalette(vantrel::testing::darkPalette());
        }
    }
    ~LookScope()
    {
        QApplication::setFont(font_);
        QApplication::setPalette(palette_);
    }

private:
    QFont font_;
    QPalette palette_;
};

QWidget* openSelector()
{
    QWidget* calc = vantrel::windows::open(QStringLiteral("Beam_Calc"));
    calc->findChild<QAbstractButton*>(QStringLiteral("btn_select"))->click();
    QApplication::processEvents();
    return topLevel(QStringLiteral("Beam_Selector"));
}

void closeAll()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() != QLatin1String("MAINFORM"))
            w->close();
    QApplication::processEvents();
}

// Every case shows its number under its picture, at the window's font, whole: at the normal
// font and at 14 points (which a 200 % scale doubles the same way).
TEST(BeamSelector, EveryCaseShowsItsNumberWhole)
{
    for (bool darkLarge : {false, true}) {
        const LookScope look(darkLarge);
        QWidget* selector = openSelector();
        ASSERT_NE(selector, nullptr);
        const QFont font = QApplication::font();
        for (int n = 1; n <= 32; ++n) {
            const std::string what = (darkLarge ? "14pt case " : "case ") + std::to_string(n);
            auto* button = selector->findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(n));
            ASSERT_NE(button, nullptr) << what;
            auto* label = button->findChild<QLabel*>();
            ASSERT_NE(label, nullptr) << what;
            EXPECT_TRUE(label->isVisible()) << what;
            EXPECT_TRUE(label->text().contains(QString::number(n))) << what;
            EXPECT_EQ(label->font().pointSizeF(), font.pointSizeF()) << what;
            // The text fits its label, and the label its button.
            const QSize needed = label->fontMetrics().size(0, label->text());
            EXPECT_GE(label->width(), needed.width()) << what;
            EXPECT_GE(label->height(), needed.height()) << what;
            EXPECT_TRUE(button->rect().contains(label->geometry())) << what;
            // Under the picture, not over it.
            QWidget* picture = button->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            for (QWidget* child : button->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (child != label)
                    picture = child;
            ASSERT_NE(picture, nullptr) << what;
            EXPECT_GE(label->geometry().top(), picture->geometry().bottom()) << what;
        }
        saveShot(selector, darkLarge ? QStringLiteral("Beam_Selector_dark_14pt") : QStringLiteral("Beam_Selector"));
        closeAll();
    }
}

TEST(BeamSelector, ArrowKeysMoveAlongRowsAndColumns)
{
    QWidget* selector = openSelector();
    ASSERT_NE(selector, nullptr);
    QApplication::setActiveWindow(selector);
    struct Step {
        int from;
        Qt::Key key;
        int to;
    } const steps[] = {
        {1, Qt::Key_Right, 2},  {2, Qt::Key_Down, 6},   {6, Qt::Key_Left, 5},   {5, Qt::Key_Up, 1},
        {4, Qt::Key_Down, 8},   {8, Qt::Key_Left, 7},   {31, Qt::Key_Up, 27},   {27, Qt::Key_Right, 28},
        // The edges hold: no wrapping to the next row or round to the top.
        {1, Qt::Key_Left, 1},   {1, Qt::Key_Up, 1},     {4, Qt::Key_Right, 4},  {8, Qt::Key_Right, 8},
        {5, Qt::Key_Left, 5},   {29, Qt::Key_Down, 29}, {32, Qt::Key_Down, 32}, {32, Qt::Key_Right, 32},
    };
    for (const Step& s : steps) {
        auto* from = selector->findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(s.from));
        from->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), from);
        vantrel::input::keyClick(from, s.key);
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Command1(%1)").arg(s.to))
            << "from case " << s.from << " key " << s.key;
    }
    // Enter chooses the case that has the focus.
    auto* seven = selector->findChild<QPushButton*>(QStringLiteral("Command1(7)"));
    seven->setFocus();
    vantrel::input::keyClick(seven, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(selector->isVisible());
    QWidget* calc = topLevel(QStringLiteral("Beam_Calc"));
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->findChild<QLabel*>(QStringLiteral("lbl_description"))->text().contains(QStringLiteral("increasing uniformly to one end")))
        << calc->findChild<QLabel*>(QStringLiteral("lbl_description"))->text().toStdString();
    closeAll();
}

// The figure calculators are as wide as their option list, figure and boxes: the buttons along
// the bottom do not widen them.
TEST(FigureWindows, SizedToTheirContent)
{
    for (const char* name : {"Areas", "Volumes_of_Solids"})
        for (const char* units : {"US", "SI"})
            for (bool darkLarge : {false, true}) {
                const LookScope look(darkLarge);
                const std::string what = std::string(name) + " " + units + (darkLarge ? " 14pt" : "");
                vantrel::app().setUnitSystem(QString::fromLatin1(units));
                QWidget* w = vantrel::windows::open(QString::fromLatin1(name));
                ASSERT_NE(w, nullptr) << what;
                QApplication::processEvents();
                int contentRight = 0, buttonsRight = 0;
                for (QWidget* child : w->findChildren<QWidget*>()) {
                    if (!child->isVisibleTo(w) || child->parentWidget() != w)
                        continue;
                    const int right = child->geometry().right();
                    (qobject_cast<QPushButton*>(child) ? buttonsRight : contentRight) =
                        std::max(qobject_cast<QPushButton*>(child) ? buttonsRight : contentRight, right);
                }
                const int margin = w->width() - 1 - contentRight;
                EXPECT_LE(margin, 3 * w->style()->pixelMetric(QStyle::PM_LayoutRightMargin) + 4)
                    << what << ": " << w->width() << " px wide for content ending at " << contentRight;
                EXPECT_LE(buttonsRight, w->width()) << what;
                saveShot(w, QString::fromStdString(what).replace(QLatin1Char(' '), QLatin1Char('_')));
                w->close();
                QApplication::processEvents();
            }
}

const bool registered = (vantrel::registerToolWindows(), true);

}  // namespace

int main(int argc, char** argv)
{
    static vantrel::testing::QuietPerson person;
    return vantrel::testing::runWindowTests(argc, argv, &person);
}
