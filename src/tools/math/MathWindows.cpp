#include "tools/math/MathWindows.h"

#include "core/fractions.h"
#include "core/numbers.h"
#include "framework/Form.h"
#include "framework/UpDown.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>

namespace vantrel {

namespace {

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

QString general(double v) { return QString::fromStdString(GeneralText(v)); }
QString general(float v) { return QString::fromStdString(GeneralText(v)); }

// A number read in full as a double (the arrows step the decimal text exactly); 0 otherwise.
double strictDouble(const std::string& text)
{
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return ToNumber(text);
    return v;
}

}  // namespace

// ---- the converter ---------------------------------------------------------------------------

DecFractWindow::DecFractWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Decimal   <------->  Fraction  <------->  Metric"), args)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QLabel* prompt = makeLabel(this, "Label4", QStringLiteral("Key in the known value and press <ENTER> to convert."));
    prompt->setTextFormat(Qt::PlainText);
    QPalette red = prompt->palette();
    red.setColor(QPalette::WindowText, warningColour(palette()));
    prompt->setPalette(red);

    Form form(this);
    form.add({
        {.box = "dec", .label = "Label1", .us = "Decimal", .usDefault = "0", .enter = EnterForm::Calculate},
        {.box = "FRACTION", .label = "Label2", .us = "Fraction", .usDefault = "0", .enter = EnterForm::Calculate},
        {.box = "METRIC", .label = "Label3", .us = "Metric", .usDefault = "0", .enter = EnterForm::Calculate},
    });
    const char* arrows[] = {"UpDown1", "UpDown2", "UpDown3"};
    const char* unitNames[] = {"Label5", "Label6", "Label7"};
    const char* unitTexts[] = {"Inches", "Inches", "Millimeters"};
    UpDown* ups[3];
    for (int i = 0; i < 3; ++i) {
        ups[i] = new UpDown(QString::fromLatin1(arrows[i]), this);
        form.grid()->addWidget(ups[i], i, 2);
        form.grid()->setRowMinimumHeight(i, ups[i]->sizeHint().height());  // both arrows whole
        form.grid()->addWidget(makeLabel(this, unitNames[i], QString::fromLatin1(unitTexts[i])), i, 3);
    }
    finish({prompt, form.grid()}, {});

    onEnter("dec", [this] { decimalEntered(); });
    onEnter("FRACTION", [this] { fractionEntered(); });
    box("FRACTION")->setProperty("vantrelTakesText", true);  // a fraction such as 1-3/8: a batch cell as it stands
    onEnter("METRIC", [this] { metricEntered(); });
    // Steps of 0.1 in, 1/64 in and 1 mm.
    connect(ups[0], &UpDown::upClicked, this, [this] { stepDecimal(0.1); });
    connect(ups[0], &UpDown::downClicked, this, [this] { stepDecimal(-0.1); });
    connect(ups[1], &UpDown::upClicked, this, [this] { stepFraction(0.015625); });
    connect(ups[1], &UpDown::downClicked, this, [this] { stepFraction(-0.015625); });
    connect(ups[2], &UpDown::upClicked, this, [this] { stepMetric(1); });
    connect(ups[2], &UpDown::downClicked, this, [this] { stepMetric(-1); });
}

void DecFractWindow::fromDecimal()
{
    const float x = ToNumber(textOf(box("dec")));
    box("FRACTION")->setText(QString::fromStdString(fractions::FractionText(x)));
}

void DecFractWindow::metricFromDecimal()
{
    const float x = ToNumber(textOf(box("dec")));
    box("METRIC")->setText(general(units::ToSi(units::kLength, static_cast<double>(x))));
}

void DecFractWindow::decimalEntered()
{
    if (ToNumber(textOf(box("dec"))) == 0) {
        box("FRACTION")->setText(QStringLiteral("0"));
        return;
    }
    fromDecimal();
    metricFromDecimal();
}

void DecFractWindow::metricEntered()
{
    const float mm = ToNumber(textOf(box("METRIC")));
    box("dec")->setText(QString::fromStdString(FormatNumber(units::ToUs(units::kLength, mm), "0.000")));
    fromDecimal();
}

void DecFractWindow::fractionEntered()
{
    if (box("FRACTION")->text().isEmpty())
        return;
    box("dec")->setText(general(fractions::ParseFraction(textOf(box("FRACTION")))));
    metricFromDecimal();
}

void DecFractWindow::stepDecimal(double by)
{
    box("dec")->setText(general(strictDouble(textOf(box("dec"))) + by));
    fromDecimal();
    metricFromDecimal();
}

void DecFractWindow::stepFraction(double by)
{
    box("dec")->setText(general(fractions::ParseFraction(textOf(box("FRACTION")))));
    box("dec")->setText(general(strictDouble(textOf(box("dec"))) + by));
    fromDecimal();
    metricFromDecimal();
}

void DecFractWindow::stepMetric(double by)
{
    box("METRIC")->setText(general(static_cast<float>(ToNumber(textOf(box("METRIC"))) + by)));
    metricEntered();
}

// ---- orders of magnitude -----------------------------------------------------------------------

OrderOfMagnitudeWindow::OrderOfMagnitudeWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Orders of Magnitude"), args)
{
    struct Prefix {
        const char* exponent;
        const char* prefix;
        const char* symbol;
    };
    static constexpr Prefix kPrefixes[] = {
        {"12", "tera", "T"},  {"9", "giga", "G"},   {"6", "mega", "M"},   {"3", "kilo", "k"},    {"2", "hecto", "h"},
        {"", "deka", "da"},   {"-1", "deci", "d"},  {"-2", "centi", "c"}, {"-3", "milli", "m"},  {"-6", "micro", "u"},
        {"-9", "nano", "n"},  {"-12", "pico", "p"}, {"-15", "femto", "f"}, {"-18", "atto", "a"},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setColumnMinimumWidth(2, 60);
    grid->setColumnMinimumWidth(4, 40);
    const char* heads[] = {"Multiplier", "Prefix", "Symbol"};
    const int headColumns[] = {0, 3, 5};
    for (int c = 0; c < 3; ++c) {
        QLabel* head = makeLabel(this, c == 0 ? "Label1" : c == 1 ? "Label2" : "Label3", QString::fromLatin1(heads[c]));
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        grid->addWidget(head, 0, headColumns[c], 1, c == 0 ? 2 : 1);
    }
    int row = 1;
    for (const Prefix& p : kPrefixes) {
        const QString n = QString::number(row - 1);
        grid->addWidget(makeLabel(this, QStringLiteral("lbl_base(%1)").arg(n).toLatin1().constData(), QStringLiteral("10")),
                        row, 0, Qt::AlignRight | Qt::AlignVCenter);
        QLabel* exponent =
            makeLabel(this, QStringLiteral("lbl_exponent(%1)").arg(n).toLatin1().constData(), QString::fromLatin1(p.exponent));
        QFont small = exponent->font();
        small.setPointSizeF(small.pointSizeF() * 0.75);
        exponent->setFont(small);
        grid->addWidget(exponent, row, 1, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(makeLabel(this, QStringLiteral("lbl_prefix(%1)").arg(n).toLatin1().constData(),
                                  QString::fromLatin1(p.prefix)),
                        row, 3);
        grid->addWidget(makeLabel(this, QStringLiteral("lbl_symbol(%1)").arg(n).toLatin1().constData(),
                                  QString::fromLatin1(p.symbol)),
                        row, 5);
        ++row;
    }
    QPushButton* ok = makeButton(QStringLiteral("Command1"), QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &ToolWindow::exit);
    finish({grid}, {ok});
}

// ---- free fall ---------------------------------------------------------------------------------

FreeFallWindow::FreeFallWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Acceleration by Gravity"), args)
{
    Form form(this);
    form.add({
        {.box = "txt_height", .label = "Label1", .us = "Height (ft)", .si = "Height (m)", .usDefault = "1000",
         .quantity = units::kFeet, .enter = EnterForm::Calculate},
        {.box = "txt_seconds", .label = "Label2", .us = "Time (sec)", .role = Role::Result, .usPattern = "0.###"},
        {.box = "txt_fps", .label = "Label3", .us = "Velocity (ft/sec)", .si = "Velocity (m/sec)", .role = Role::Result,
         .quantity = units::kVelocity, .usPattern = "0.###"},
        {.box = "txt_mph", .label = "Label4", .us = "Velocity (mph)", .si = "Velocity (km/h)", .role = Role::Result,
         .quantity = units::kSpeedMphKmh, .usPattern = "0.###"},
    });
    QPushButton* solveButton = makeButton(QStringLiteral("btn_Solve"), QStringLiteral("Solve"));
    finish({form.grid()}, {solveButton, makeButton(QStringLiteral("Command1"), StdButton::Print),
                           makeButton(QStringLiteral("Command2"), StdButton::Help)});
    connect(solveButton, &QPushButton::clicked, this, &FreeFallWindow::solve);
    onEnter("txt_height", [this] { solve(); });
}

// A height of zero or less (or no number) leaves the results as they were.
void FreeFallWindow::solve()
{
    freefall::Fall fall;
    if (!freefall::Compute(value("txt_height"), &fall))
        return;
    setValue("txt_seconds", fall.seconds);
    setValue("txt_fps", fall.velocity);
    setValue("txt_mph", freefall::FpsToMph(fall.velocity));
}

}  // namespace vantrel
