// Printing a tool window: the capture, the page set-up window with its preview, and the print.
#pragma once

#include "core/page_layout.h"
#include "framework/ToolWindow.h"

#include <memory>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPagedPaintDevice;
class QPlainTextEdit;
class QRadioButton;

namespace vantrel {

class PagePreview;
struct WindowPicture;

// Installs the print handler that every Print button calls.
void installPrinting();

class PageSetup : public ToolWindow {
    Q_OBJECT
public:
    explicit PageSetup(QWidget* source);
    ~PageSetup() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool capture(QWidget* source);
    void fillPrinters();
    page::Placement layOut(bool forPrint);
    void recompute();
    void print();
    bool paintPage(QPagedPaintDevice& device);
    void printerChosen(int index);
    void orientationChosen(bool landscape);
    void printerSetup();
    void headerToggled(bool on);
    void fitToggled(bool on);
    void marginStep(QLineEdit* box, bool up);
    void restoreSize();
    QSizeF pageTwips() const;
    double readInches(const QLineEdit* box) const;

    std::unique_ptr<WindowPicture> capture_;

    QString sourceName_;  // the printed window's object name, for the PDF it proposes  // the window when Print was pressed
    QSizeF sourceTwips_;
    QWidget* previewRoom_ = nullptr;
    PagePreview* preview_ = nullptr;
    QComboBox* printers_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QLineEdit* percent_ = nullptr;
    QLineEdit* topMargin_ = nullptr;
    QLineEdit* leftMargin_ = nullptr;
    QCheckBox* fit_ = nullptr;
    QCheckBox* centre_ = nullptr;
    QCheckBox* header_ = nullptr;
    QPlainTextEdit* headerText_ = nullptr;
    QSize initialSize_;
    bool ready_ = false;
    bool autoScale_ = true;  // the scale follows the page until the person sets one
};

}  // namespace vantrel
