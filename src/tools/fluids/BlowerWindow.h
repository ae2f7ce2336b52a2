// Blower wheel selection: the speed at which a catalogue wheel delivers a required flow against
// a required static pressure, its power there, and its pressure and power curves at that speed
// as a table, a chart with the system curve and a scroll bar that reads any point.
#pragma once

#include "core/blowers.h"
#include "framework/ToolWindow.h"

#include <QPointer>
#include <memory>
#include <optional>

class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QListWidget;
class QScatterSeries;
class QScrollBar;

namespace vantrel {

class BlowerWindow : public ToolWindow {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "BLOWERS";
    static constexpr int kHelpTopic = 1350;
    explicit BlowerWindow(const OpenArgs& args);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void calculate();
    void clearResults();
    void showTable(const blowers::Wheel& wheel, const blowers::Selection& s);
    void drawChart(const blowers::Wheel& wheel, const blowers::Selection& s, double q, double sp);
    void styleChart();
    void showReading();
    void copyTable();

    QString fileName_;
    std::shared_ptr<const blowers::Catalogue> catalogue_;
    QComboBox* wheel_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QListWidget* list_ = nullptr;
    QChartView* chart_ = nullptr;
    QLabel* catalogueNote_ = nullptr;
    QLabel* rangeNote_ = nullptr;   // the operating point left of the published curve
    // The scroll bar's reading on the chart (made again with the chart's curves).
    QPointer<QLineSeries> readingLine_;
    QPointer<QScatterSeries> readingPressure_;
    QPointer<QScatterSeries> readingPower_;
    // The last selection, read by the scroll bar.
    std::optional<blowers::Wheel> shownWheel_;
    std::optional<blowers::Selection> selection_;
    double scale_ = 1;
};

}  // namespace vantrel
