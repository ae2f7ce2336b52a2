#include "tools/fluids/BlowerWindow.h"

#include "core/numbers.h"
#include "framework/AppState.h"
#include "framework/DataFiles.h"
#include "framework/Form.h"
#include "tools/charts/ChartKit.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vantrel {

namespace {

constexpr int kScrollMax = 32766;

// A tick interval of 1, 2 or 5 times a power of ten that divides 0 .. max into at most eight steps.
double NiceInterval(double max)
{
    if (!(max > 0) || !std::isfinite(max))
        return 1;
    const double raw = max / 8;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * decade >= raw)
            return m * decade;
    return 10 * decade;
}

QString fixed(double v, const char* pattern, int width)
{
    return QString::fromStdString(FormatNumber(v, pattern)).rightJustified(width);
}

}  // namespace

BlowerWindow::BlowerWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Blower Wheel Selection"), args)
{
    fileName_ = byUnits(QStringLiteral("BLOWERS.dat"), QStringLiteral("BLOWERS2.dat"));
    std::string error;
    catalogue_ = datafiles::parsed<blowers::Catalogue>(
        fileName_, [](const std::string& text) { return blowers::ParseCatalogue(text); }, &error);
    if (!catalogue_)
        catalogue_ = std::make_shared<const blowers::Catalogue>();
    const QString problem = error.empty() ? QString() : datafiles::faultText(fileName_, error);

    auto* inputs = new QGroupBox(tr("Required Point"), this);
    Form in(this);
    in.add({
        {.box = "txt_cfm", .label = "LBL_CFM", .us = "Flow  Rate (CFM)", .si = "Flow  Rate (m3/s)", .usDefault = "1000",
         .siDefault = "0.5", .quantity = units::kAirFlowBlowerM3s, .save = "CFM"},
        {.box = "TXT_STATIC", .label = "LBL_STATIC", .us = "Static  Pressure (in H2O)", .si = "Static  Pressure (Pa)",
         .usDefault = "1", .siDefault = "500", .quantity = units::kPressureInH2o, .save = "Static"},
    });
    QStringList names;
    for (const blowers::Wheel& w : catalogue_->wheels)
        names << QString::fromStdString(w.name);
    wheel_ = in.addList("CMB_WHEEL", "LBL_Wheel", tr("Wheel"), names);
    wheel_->setEditable(true);
    wheel_->setInsertPolicy(QComboBox::NoInsert);
    in.add({
        {.box = "TXT_RPM", .label = "LBL_RPM", .us = "System  RPM", .role = Role::Result},
        {.box = "TXT_HP", .label = "LBL_HP", .us = "System Power (hp)", .si = "System Power (W)", .role = Role::Result},
    });
    catalogueNote_ = in.addNote("lbl_catalogue", QString());
    catalogueNote_->setWordWrap(true);
    if (!problem.isEmpty())
        catalogueNote_->setText(problem);
    else if (catalogue_->wheels.empty())
        catalogueNote_->setText(tr("The catalogue \"%1\" lists no wheels.").arg(fileName_));
    catalogueNote_->setVisible(!catalogueNote_->text().isEmpty());
    auto* inputsLayout = new QVBoxLayout(inputs);
    inputsLayout->addLayout(in.grid());
    rangeNote_ = makeWarningNote(QStringLiteral("lbl_range"));
    inputsLayout->addWidget(rangeNote_);

    auto* reading = new QGroupBox(tr("Point on the Curves"), this);
    auto* readingLayout = new QVBoxLayout(reading);
    scroll_ = new QScrollBar(Qt::Horizontal, reading);
    scroll_->setObjectName(QStringLiteral("HScroll1"));
    scroll_->setFocusPolicy(Qt::StrongFocus);
    scroll_->setRange(0, 0);
    readingLayout->addWidget(scroll_);
    Form read(this);
    read.addAt({.box = "TXT_NEW_CFM", .label = "Label4", .us = "Flow", .role = Role::Result}, 0, 0);
    read.addAt({.box = "TXT_NEW_STATIC", .label = "Label2", .us = "S.P.", .role = Role::Result}, 0, 2);
    read.addAt({.box = "TXT_NEW_HP", .label = "Label3", .us = "Pwr.", .role = Role::Result}, 0, 4);
    readingLayout->addLayout(read.grid());

    auto* table = new QGroupBox(tr("Curves at System RPM"), this);
    auto* tableLayout = new QVBoxLayout(table);
    QFont fixedFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixedFont.setPointSizeF(font().pointSizeF());
    // The heading in the window's own font above the fixed-pitch columns, as the columns are headed.
    auto* heading = makeLabel(table, "Label5",
                              byUnits(QStringLiteral("CFM              SP               HP"),
                                      QStringLiteral("m3/s             Pa               kW")));
    heading->setIndent(QFontMetrics(fixedFont).horizontalAdvance(QStringLiteral("    ")));
    list_ = new QListWidget(table);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setFont(fixedFont);
    list_->setMinimumHeight(10 * QFontMetrics(fixedFont).height());
    list_->setMinimumWidth(QFontMetrics(fixedFont).horizontalAdvance(QString(30, QLatin1Char('0'))));
    list_->setToolTip(tr("Double-click to copy the table"));
    tableLayout->addWidget(heading);
    tableLayout->addWidget(list_, 1);

    chart_ = charts::makeChartView(this, QStringLiteral("GraphLite1"), QString());
    chart_->chart()->legend()->show();
    chart_->chart()->legend()->setAlignment(Qt::AlignBottom);
    chart_->chart()->setMargins(QMargins(8, 8, 8, 8));
    styleChart();
    // Room for the longer title and the legend in the window's font.
    const QFontMetrics titleMetrics(chart_->chart()->titleFont());
    const QString longTitle = tr("Static Pressure (in. H20) vs Flow (cfm) @ System RPM");
    chart_->setMinimumSize(std::max(460, titleMetrics.horizontalAdvance(longTitle) + 80),
                           std::max(360, 22 * fontMetrics().height()));

    auto* left = new QVBoxLayout;
    left->addWidget(inputs);
    left->addWidget(reading);
    left->addWidget(table, 1);
    auto* panels = new QHBoxLayout;
    panels->addLayout(left);
    panels->addWidget(chart_, 1);

    saveValue("Wheel", [this] { return QString::number(std::max(0, wheel_->currentIndex())); },
              [this](const QString& text) {
                  const int index = static_cast<int>(ToNumber(text.toStdString()));
                  if (index >= 0 && index < wheel_->count())
                      wheel_->setCurrentIndex(index);
              });
    enableSaveLoad(QStringLiteral("BLOWERS"), QStringLiteral("blowers.dta"), {"CFM", "Static", "Wheel"},
                   [this] { calculate(); });
    QPushButton* calc = makeButton(QStringLiteral("BTN_CALCULATE"), StdButton::Calculate);
    finish({panels}, {calc, makeButton(QStringLiteral("Command3"), StdButton::Load),
                      makeButton(QStringLiteral("Command2"), StdButton::Save),
                      makeButton(QStringLiteral("Command1"), StdButton::Help),
                      makeButton(QStringLiteral("BTN_PRINT_FORM"), StdButton::Print),
                      makeButton(QStringLiteral("BTN_QUIT"), StdButton::Exit)});

    onEnter("txt_cfm", [this] { calculate(); });
    onEnter("TXT_STATIC", [this] { calculate(); });
    connect(calc, &QPushButton::clicked, this, [this] {
        if (catalogue_->wheels.empty() && catalogueNote_->isVisible())
            message(catalogueNote_->text(), MsgIcon::Information);
        calculate();
    });
    connect(wheel_, &QComboBox::activated, this, [this] { calculate(); });
    wheel_->installEventFilter(this);
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    scroll_->installEventFilter(this);
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { showReading(); });
    calculate();
}

bool BlowerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!list_ || !scroll_ || !wheel_)   // still being built
        return ToolWindow::eventFilter(watched, event);
    if (watched == wheel_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            calculate();
            sendTab();
            return true;
        }
    }
    if (watched == wheel_ && event->type() == QEvent::FocusIn && wheel_->lineEdit())
        QTimer::singleShot(0, wheel_->lineEdit(), &QLineEdit::selectAll);
    if ((watched == list_ || watched == list_->viewport()) && event->type() == QEvent::MouseButtonDblClick) {
        copyTable();
        return true;
    }
    if (watched == scroll_ && event->type() == QEvent::FocusIn) {
        const int position = scroll_->value();
        calculate();
        scroll_->setValue(position);
        showReading();
    }
    return ToolWindow::eventFilter(watched, event);
}

void BlowerWindow::clearResults()
{
    for (const char* name : {"TXT_RPM", "TXT_HP", "TXT_NEW_CFM", "TXT_NEW_STATIC", "TXT_NEW_HP"})
        box(name)->clear();
    rangeNote_->clear();
    list_->clear();
    chart_->chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart_->chart()->axes()) {
        chart_->chart()->removeAxis(axis);
        delete axis;
    }
    chart_->chart()->setTitle(QString());
    charts::setSummary(chart_, QString());
    selection_.reset();
    shownWheel_.reset();
    const QSignalBlocker quiet(scroll_);
    scroll_->setRange(0, 0);
}

void BlowerWindow::calculate()
{
    const double q = value("txt_cfm");
    const double sp = value("TXT_STATIC");
    const QString name = wheel_->currentText();
    const auto wheel = std::find_if(catalogue_->wheels.begin(), catalogue_->wheels.end(),
                                    [&](const blowers::Wheel& w) { return QString::fromStdString(w.name) == name; });
    if (wheel == catalogue_->wheels.end())
        return;
    if (!(q > 0)) {
        refuse("txt_cfm", tr("The flow rate must be a number greater than zero."));
        return;
    }
    if (sp < 0) {
        refuse("TXT_STATIC", tr("The static pressure cannot be negative."));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<blowers::Selection> s = blowers::Select(*wheel, q, sp);
    if (!s || !Showable(s->rpm) || !Showable(s->power) || !Showable(s->maxFlow)) {
        QApplication::restoreOverrideCursor();
        clearResults();
        message(tr("The curve of wheel %1 does not meet the system curve through the required point between %2 at 1725 rpm.")
                    .arg(name, byUnits(QStringLiteral("1 and 24000 cfm"), QStringLiteral("0.0005 and 11.3 m3/s"))),
                MsgIcon::Information);
        return;
    }
    selection_ = s;
    shownWheel_ = *wheel;
    setValue("TXT_RPM", s->rpm, "0");
    if (s->beforeFirstFlow)
        rangeNote_->setText(tr("The operating point lies left of the wheel's published curve, which begins at %1 at this "
                               "speed: the speed and power are read from its fitted curve beyond its source.")
                                .arg(byUnits(QStringLiteral("%1 cfm"), QStringLiteral("%1 m3/s"))
                                         .arg(QString::fromStdString(FormatNumber(
                                             toShown(units::kAirFlowBlowerM3s, blowers::FirstFlowAtSpeed(*wheel, s->rpm)),
                                             vantrel::byUnits(units(), "0", "0.000"))))));
    else
        rangeNote_->clear();
    setValue("TXT_HP", toShown(units::kPowerW, s->power), vantrel::byUnits(units(), "0.00", "0"));
    showTable(*wheel, *s);
    drawChart(*wheel, *s, q, sp);
    {
        const QSignalBlocker quiet(scroll_);
        scale_ = s->maxFlow > kScrollMax ? s->maxFlow / kScrollMax : 1;
        // The scroll bar reads the curves where they hold: from the first published point.
        const int top = static_cast<int>(std::clamp<long long>(SafeRound(s->maxFlow / scale_), 0, kScrollMax));
        const double first = std::ceil(blowers::FirstFlowAtSpeed(*wheel, s->rpm) / scale_);
        scroll_->setRange(static_cast<int>(std::clamp<double>(first, 0, top)), top);
        scroll_->setPageStep(std::max(1, scroll_->maximum() / 20));
        scroll_->setValue(static_cast<int>(std::clamp<long long>(SafeRound(q / scale_), 0, scroll_->maximum())));
    }
    showReading();
    QApplication::restoreOverrideCursor();
}

void BlowerWindow::showTable(const blowers::Wheel& wheel, const blowers::Selection& s)
{
    list_->clear();
    for (const blowers::Row& r : blowers::CurveTable(wheel, s, units()))
        list_->addItem(fixed(toShown(units::kAirFlowBlowerM3s, r.flow), vantrel::byUnits(units(), "0", "#.00"), 8)
                       + fixed(toShown(units::kPressureInH2o, r.pressure), vantrel::byUnits(units(), "0.00", "0"), 8)
                       + fixed(toShown(units::kPowerKw, r.power), vantrel::byUnits(units(), "0.00", "0.000"), 9));
}

void BlowerWindow::drawChart(const blowers::Wheel& wheel, const blowers::Selection& s, double q, double sp)
{
    const auto flowUnit = [this](double cfm) { return toShown(units::kAirFlowBlowerM3s, cfm); };
    const auto pressureUnit = [this](double inH2o) { return toShown(units::kPressureInH2o, inH2o); };
    // hp or kW, as the table's rows show power.
    const auto powerUnit = [this](double hp) { return toShown(units::kPowerKw, hp); };
    QChart* chart = chart_->chart();
    chart->removeAllSeries();
    chart->setTitle(byUnits(tr("Static Pressure (in. H20) vs Flow (cfm) @ System RPM"),
                            tr("Static Pressure (Pa) vs Flow (m3/s) @ System RPM")));
    const charts::Axes axes = charts::setAxes(chart, byUnits(tr("Flow (cfm)"), tr("Flow (m3/s)")),
                                              byUnits(tr("Static Pressure (in H2O)"), tr("Static Pressure (Pa)")));
    QValueAxis* right = charts::addRightAxis(chart, byUnits(tr("Power (hp)"), tr("Power (kW)")));
    const charts::Axes powerAxes{axes.x, right};

    std::vector<QPointF> pressure, power, system;
    double maxPower = 0, maxPressure = 0;
    for (const blowers::Row& r : blowers::CurveTable(wheel, s, units())) {
        pressure.emplace_back(flowUnit(r.flow), pressureUnit(r.pressure));
        power.emplace_back(flowUnit(r.flow), powerUnit(r.power));
        maxPower = std::max(maxPower, powerUnit(r.power));
        maxPressure = std::max(maxPressure, pressureUnit(r.pressure));
    }
    const double top = 1.1 * maxPressure;
    for (int i = 0; i <= 40; ++i) {
        const double f = s.maxFlow * i / 40;
        const double p = pressureUnit(sp * (f / q) * (f / q));
        if (p > blowers::AxisMaximum(top))
            break;
        system.emplace_back(flowUnit(f), p);
    }
    const QColor pressureColour = charts::curveColour(0), powerColour = charts::curveColour(1);
    charts::addCurve(chart, pressure, pressureColour, byUnits(tr("S.P."), tr("Pascal")), axes);
    charts::addCurve(chart, power, powerColour, byUnits(tr("HP"), tr("kW")), powerAxes);
    QLineSeries* systemCurve = charts::addCurve(chart, system, palette().color(QPalette::Mid), tr("System"), axes);
    // Dashed in the text colour of the chart's own background, half strength: it reads on a light
    // and on a dark page alike without competing with the wheel's curves.
    QColor systemColour = palette().color(QPalette::Text);
    systemColour.setAlpha(150);
    systemCurve->setPen(QPen(systemColour, 1.5, Qt::DashLine));
    charts::markPoint(chart, QPointF(flowUnit(q), pressureUnit(sp)), tr("Operating point"),
                      palette().color(QPalette::Text), axes);
    // The point the scroll bar reads: a vertical line at its flow, and a mark on each curve.
    const QColor readingColour = palette().color(QPalette::Highlight);
    readingLine_ = charts::addCurve(chart, {}, readingColour, tr("Scroll bar"), axes);
    readingLine_->setPen(QPen(readingColour, 1.5));
    readingPressure_ = new QScatterSeries;
    readingPower_ = new QScatterSeries;
    for (const auto& [series, on, colour] : {std::tuple{readingPressure_.data(), axes, pressureColour},
                                             std::tuple{readingPower_.data(), powerAxes, powerColour}}) {
        series->setMarkerSize(9);
        series->setColor(colour);
        series->setBorderColor(readingColour);
        chart->addSeries(series);
        series->attachAxis(on.x);
        series->attachAxis(on.y);
        for (QLegendMarker* marker : chart->legend()->markers(series))
            marker->setVisible(false);
    }

    const auto range = [](QValueAxis* a, double max) {
        a->setRange(0, max > 0 && std::isfinite(max) ? max : 1);
        a->setTickType(QValueAxis::TicksDynamic);
        a->setTickAnchor(0);
        a->setTickInterval(NiceInterval(a->max()));
        a->setLabelFormat(QStringLiteral("%.4g"));
    };
    range(axes.x, flowUnit(s.maxFlow));
    range(axes.y, blowers::AxisMaximum(top));
    range(right, blowers::AxisMaximum(1.1 * maxPower));
    right->setGridLineVisible(false);
    styleChart();
    charts::setSummary(chart_, QStringLiteral("%1 rpm, free delivery %2")
                                   .arg(QString::fromStdString(FormatNumber(s.rpm, "0")),
                                        QString::fromStdString(FormatNumber(flowUnit(s.maxFlow), "0.###"))));
}

void BlowerWindow::styleChart()
{
    QChart* chart = chart_->chart();
    charts::followPalette(chart_);
    chart->legend()->setLabelColor(palette().color(QPalette::Text));
    QFont title = font();
    title.setBold(true);
    chart->setTitleFont(title);
    chart->legend()->setFont(font());
    // Each y axis's title in the colour of its curve.
    const auto axes = chart->axes(Qt::Vertical);
    for (QAbstractAxis* axis : axes)
        axis->setTitleBrush(axis->alignment() == Qt::AlignRight ? charts::curveColour(1) : charts::curveColour(0));
}

void BlowerWindow::changeEvent(QEvent* event)
{
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && chart_) {
        if (selection_ && shownWheel_)
            calculate();
        else
            styleChart();
    }
}

void BlowerWindow::showReading()
{
    if (!selection_ || !shownWheel_)
        return;
    const double q = scroll_->value() * scale_;
    const double whole = std::floor(q);
    const double p = blowers::PressureAtSpeed(*shownWheel_, selection_->rpm, whole);
    const double w = blowers::PowerAtSpeed(*shownWheel_, selection_->rpm, whole);
    setValue("TXT_NEW_CFM", toShown(units::kAirFlowM3sReading, q), vantrel::byUnits(units(), "0", "0.00"));
    setValue("TXT_NEW_STATIC", toShown(units::kPressureInH2o, p), vantrel::byUnits(units(), "0.00", "0"));
    setValue("TXT_NEW_HP", toShown(units::kPowerKw, w), vantrel::byUnits(units(), "0.00", "0.000"));
    if (readingLine_ && readingPressure_ && readingPower_) {
        const double x = toShown(units::kAirFlowBlowerM3s, q);
        double top = toShown(units::kPressureInH2o, p);
        for (QAbstractAxis* axis : chart_->chart()->axes(Qt::Vertical))
            if (axis->alignment() == Qt::AlignLeft)
                top = static_cast<QValueAxis*>(axis)->max();
        readingLine_->replace(QList<QPointF>{QPointF(x, 0), QPointF(x, top)});
        readingPressure_->replace(QList<QPointF>{QPointF(x, toShown(units::kPressureInH2o, p))});
        readingPower_->replace(QList<QPointF>{QPointF(x, toShown(units::kPowerKw, w))});
    }
}

void BlowerWindow::copyTable()
{
    QString text = byUnits(QStringLiteral("    CFM       SP      HP"), QStringLiteral("    m3/s      Pa      kW"));
    text += QStringLiteral("\r\n   ------   -----   -----\r\n");
    for (int i = 0; i < list_->count(); ++i)
        text += list_->item(i)->text() + QStringLiteral("\r\n");
    QApplication::clipboard()->setText(text);
    message(tr("Data copied to clipboard."), MsgIcon::Information);
}

}  // namespace vantrel
