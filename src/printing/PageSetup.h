// Printing a tool window: the capture, the page set-up window with its preview, and the print.
#pragma once

#include "core/page_layout.h"
#include "framework/ToolWindow.h"

#include <QImage>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace vantrel {

class PagePreview;

// Installs the print handler that every Print button calls.
void installPrinting();

class PageSetup : public ToolWindow {
    Q_OBJECT
public:
    explicit PageSetup(QWidget* source);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool capture(QWidget* source);
    void fillPrinters();
    page::Placement layOut(bool forPrint);
    void recompute();
    void print();
    void printerChosen(int index);
    void orientationChosen(bool landscape);
    void printerSetup();
    void headerToggled(bool on);
    void fitToggled(bool on);
    void marginStep(QLineEdit* box, bool up);
    void restoreSize();
    QSizeF pageTwips() const;
    double readInches(const QLineEdit* box) const;

    QImage capture_;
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
};

}  // namespace vantrel
