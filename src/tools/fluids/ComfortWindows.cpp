#include "tools/fluids/ComfortWindows.h"

#include "core/comfort.h"
#include "core/numbers.h"
#include "framework/Form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <functional>
#include <initializer_list>

namespace vantrel {

namespace {

// The box's number in the window's units, or nothing when its text is not a number in full.
std::optional<float> typedNumber(const ToolWindow* w, const char* name)
{
    return ReadNumber(w->box(name)->text().toStdString());
}

// The two comfort windows alike: the boxes, a range note below them, Calculate, Help, Print
// and Exit; Calculate and Enter in either input box run the calculation.  Gives the note.
QLabel* finishComfortWindow(ToolWindow* w, Form& form, std::function<void()> calculate,
                            std::initializer_list<const char*> inputs)
{
    QLabel* note = w->makeWarningNote(QStringLiteral("lbl_range_note"));
    QPushButton* calc = w->makeButton(QStringLiteral("Command1"), QStringLiteral("Calculate"));
    w->finish({form.grid(), note}, {calc, w->makeButton(QStringLiteral("Command4"), StdButton::Help),
                                    w->makeButton(QStringLiteral("Command3"), StdButton::Print),
                                    w->makeButton(QStringLiteral("Command2"), StdButton::Exit)});
    QObject::connect(calc, &QPushButton::clicked, w, calculate);
    for (const char* name : inputs)
        w->onEnter(name, calculate);
    return note;
}

// Empties the result and the note, then checks that the temperature is a number (refused
// when not).
bool readyToCalculate(ToolWindow* w, QLabel* note, const char* result)
{
    note->clear();
    w->box(result)->clear();
    if (typedNumber(w, "txt_temperature"))
        return true;
    w->refuse("txt_temperature", QStringLiteral("Type the air temperature as a number."));
    return false;
}

}  // namespace

HeatIndexWindow::HeatIndexWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Heat Index"), args)
{
    Form form(this);
    form.add({
        {.box = "txt_temperature", .label = "lbl_temp", .us = "Temperature (F)", .si = "Temperature (C)",
         .quantity = units::kTemperature, .enter = EnterForm::Calculate},
        {.box = "txt_humidity", .label = "lbl_RH", .us = "Relative Humidity (%)", .enter = EnterForm::Calculate},
        {.box = "txt_heatindex", .label = "lbl_Heat_Index", .us = "Heat Index Temp (F)", .si = "Heat Index Temp (C)",
         .role = Role::Result, .quantity = units::kTemperature, .usPattern = "0.##"},
    });
    note_ = finishComfortWindow(this, form, [this] { calculate(); }, {"txt_temperature", "txt_humidity"});
}

void HeatIndexWindow::calculate()
{
    if (!readyToCalculate(this, note_, "txt_heatindex"))
        return;
    const std::optional<float> rh = typedNumber(this, "txt_humidity");
    if (!rh || *rh < 0 || *rh > 100) {
        refuse("txt_humidity", QStringLiteral("The relative humidity must be a number from 0 to 100 %."));
        return;
    }
    const double t = value("txt_temperature");  // degrees F
    if (t < comfort::kHeatIndexLowF || t > comfort::kHeatIndexHighF) {
        message(byUnits(QStringLiteral("WARNING: Temperature out of normal range for formula (70 to 140 F). "
                                       "Results may be inaccurate."),
                        QStringLiteral("WARNING: Temperature out of normal range for formula (21 to 60 C). "
                                       "Results may be inaccurate.")));
        note_->setText(byUnits(QStringLiteral("Outside 70 to 140 F the regression is extrapolated: the value is a rough guide only."),
                               QStringLiteral("Outside 21 to 60 C the regression is extrapolated: the value is a rough guide only.")));
    }
    showResult("txt_heatindex", Showable(comfort::HeatIndex(static_cast<float>(t), *rh)));
}

WindChillWindow::WindChillWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Wind Chill Factor"), args)
{
    Form form(this);
    form.add({
        {.box = "txt_temperature", .label = "lbl_temp", .us = "Temperature (F)", .si = "Temperature (C)",
         .quantity = units::kTemperature, .enter = EnterForm::Calculate},
        {.box = "txt_windspeed", .label = "lbl_wind", .us = "Wind Speed (mph)", .si = "Wind Speed (km/h)",
         .quantity = units::kSpeedKmh, .enter = EnterForm::Calculate},
        {.box = "txt_windchill", .label = "lbl_chill", .us = "Wind Chill Temp (F)", .si = "Wind Chill Temp (C)",
         .role = Role::Result, .quantity = units::kTemperature, .usPattern = "0.##"},
    });
    note_ = finishComfortWindow(this, form, [this] { calculate(); }, {"txt_temperature", "txt_windspeed"});
}

void WindChillWindow::calculate()
{
    if (!readyToCalculate(this, note_, "txt_windchill"))
        return;
    const std::optional<float> typedWind = typedNumber(this, "txt_windspeed");
    if (!typedWind || *typedWind < 0) {
        refuse("txt_windspeed", QStringLiteral("The wind speed must be a number, zero or more."));
        return;
    }
    const double t = value("txt_temperature");  // degrees F
    const double v = value("txt_windspeed");     // mph
    QStringList notes;
    if (v < comfort::kWindLowMph || v > comfort::kWindHighMph) {
        message(byUnits(QStringLiteral("WARNING: Wind speed out of normal range for formula (5 to 60 mph). "
                                       "Results of calculation may be inaccurate."),
                        QStringLiteral("WARNING: Wind speed out of normal range for formula (8 to 95 km/h). "
                                       "Results may be inaccurate.")));
        notes << byUnits(QStringLiteral("Wind speed outside 5 to 60 mph."), QStringLiteral("Wind speed outside 8 to 95 km/h."));
    }
    if (t < comfort::kChillLowF || t > comfort::kChillHighF) {
        message(byUnits(QStringLiteral("WARNING: Temperature out of normal range for formula (+40 to -45 F). "
                                       "Results of calculation may be inaccurate."),
                        QStringLiteral("WARNING: Temperature out of normal range for formula (+4 to -43 C). "
                                       "Results may be inaccurate.")));
        notes << byUnits(QStringLiteral("Temperature outside -45 to +40 F."), QStringLiteral("Temperature outside -43 to +4 C."));
    }
    if (!notes.isEmpty())
        note_->setText(notes.join(QLatin1Char(' ')) + QStringLiteral(" The formula is extrapolated: a rough guide only."));
    std::optional<double> chill = comfort::WindChill(t, v);
    showResult("txt_windchill", chill ? Showable(*chill) : std::nullopt);
}

}  // namespace vantrel
