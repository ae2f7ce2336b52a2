#include "printing/PageSetup.h"

#include "core/numbers.h"
#include "core/page_layout.h"
#include "framework/AppState.h"
#include "framework/Form.h"
#include "framework/Printer.h"
#include "framework/UpDown.h"
#include "framework/Windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <vector>
#include <QPointer>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vantrel {

// A window's picture: its client area recorded as drawing commands, so that it can be drawn at
// any scale and resolution, and the caption and icon of its title bar.
struct WindowPicture {
    QPicture client;
    QSize clientSize;
    QString caption;
    QFont font;

    static constexpr int kBorder = 4;
    int titleHeight() const { return QFontMetrics(font).height() + 10; }
    // The whole picture, in the window's pixels: the client area under a title bar, inside a
    // thin frame.
    QSize size() const
    {
        return clientSize.isEmpty() ? QSize()
                                    : QSize(clientSize.width() + 2 * kBorder, clientSize.height() + titleHeight() + kBorder);
    }
};

namespace {
constexpr double kTwipsPerPixel = 15.0;
constexpr double kDefaultMarginInches = 0.5;
constexpr int kClipboardSeconds = 20;

WindowPicture recordWindow(QWidget* source)
{
    WindowPicture w;
    w.clientSize = source->size();
    w.caption = source->windowTitle();
    w.font = source->font();
    // No selection is printed: the boxes' selections are taken off for the picture and put back.
    struct Selection {
        QPointer<QLineEdit> box;
        int start, length;
    };
    std::vector<Selection> selections;
    for (QLineEdit* box : source->findChildren<QLineEdit*>()) {
        if (box->hasSelectedText()) {
            selections.push_back({box, box->selectionStart(), static_cast<int>(box->selectedText().size())});
            box->deselect();
        }
    }
    {
        QPainter p(&w.client);
        source->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    for (const Selection& s : selections)
        if (s.box)
            s.box->setSelection(s.start, s.length);
    return w;
}

// Draws the window's picture into a rectangle of the painter, whatever its scale and the
// device's resolution; images inside the window are kept lossless.
void drawWindow(QPainter& p, const WindowPicture& w, const QRectF& target)
{
    const QSize size = w.size();
    if (size.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::LosslessImageRendering);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(target.topLeft());
    p.scale(target.width() / size.width(), target.height() / size.height());
    const int border = WindowPicture::kBorder;
    const int titleHeight = w.titleHeight();
    p.fillRect(QRect(QPoint(0, 0), size), QColor(0x3b, 0x5f, 0x8f));
    QLinearGradient bar(0, 0, size.width(), 0);
    bar.setColorAt(0, QColor(0x2f, 0x6d, 0xb5));
    bar.setColorAt(1, QColor(0x6a, 0x9c, 0xd6));
    p.fillRect(QRect(0, 0, size.width(), titleHeight), bar);
    const int iconSize = titleHeight - 8;
    p.drawPixmap(QRect(border + 2, 4, iconSize, iconSize), QApplication::windowIcon().pixmap(iconSize * 4, iconSize * 4));
    p.setPen(Qt::white);
    // Text is sized in the window's pixels, whatever the device's resolution.
    QFont bold = w.font;
    bold.setBold(true);
    bold.setPixelSize(QFontInfo(bold).pixelSize());
    p.setFont(bold);
    p.drawText(QRect(border + iconSize + 8, 0, size.width(), titleHeight), Qt::AlignVCenter, w.caption);
    p.translate(border, titleHeight);
    // A picture plays back enlarged by the ratio of the device's resolution to the screen's.
    const QPaintDevice* device = p.device();
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && device->logicalDpiX() > 0)
        p.scale(qRound(screen->logicalDotsPerInchX()) / qreal(device->logicalDpiX()),
                qRound(screen->logicalDotsPerInchY()) / qreal(device->logicalDpiY()));
    p.drawPicture(0, 0, w.client);
    p.restore();
}

// The window's picture as an image of the screen's resolution, for the clipboard.
QImage rasterise(const WindowPicture& w, qreal pixelRatio)
{
    QImage image((QSizeF(w.size()) * pixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter p(&image);
    drawWindow(p, w, QRectF(QPointF(0, 0), w.size()));
    return image;
}

// Puts the picture on the clipboard, waiting while another program holds the clipboard.
bool putOnClipboard(const QImage& image, QWidget* parent)
{
    QElapsedTimer clock;
    clock.start();
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (;;) {
        clipboard->clear();
        clipboard->setImage(image);
        const QMimeData* data = clipboard->mimeData();
        if (data && data->hasImage())
            return true;
        if (clock.elapsed() > kClipboardSeconds * 1000) {
            dialogs::message(parent, MsgIcon::None,
                             QStringLiteral("Form load timed out, waiting for the clipboard.\n(%1 seconds)")
                                 .arg(QString::fromStdString(FormatNumber(clock.elapsed() / 1000.0, "0.00"))),
                             MsgButtons::Ok, QString());
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}
}  // namespace

// The white page with the header text and the picture, scaled to the widget.
class PagePreview : public QWidget {
public:
    explicit PagePreview(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Picture1"));
        setProperty("vantrelKind", QStringLiteral("picture"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void show(const QSizeF& page, const page::Placement& place, const WindowPicture& window, const QString& header)
    {
        page_ = page;
        place_ = place;
        window_ = window;
        header_ = header;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (page_.isEmpty())
            return;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(width() / page_.width(), height() / page_.height());  // page twips from here
        if (!header_.isEmpty()) {
            QFont f = font();
            f.setPointSizeF(f.pointSizeF() * 20.0);  // points to twips
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QRectF(0, 0, page_.width(), page_.height()), Qt::AlignLeft | Qt::AlignTop, header_);
        }
        drawWindow(p, window_, QRectF(place_.x, place_.y, place_.width, place_.height));
        p.resetTransform();
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QSizeF page_;
    page::Placement place_;
    WindowPicture window_;
    QString header_;
};

void installPrinting()
{
    setPrintHandler([](QWidget* source) {
        QCoreApplication::processEvents();
        if (QWidget* open = windows::find(QStringLiteral("Page_Setup"))) {
            open->raise();
            open->activateWindow();
            return;
        }
        auto* setup = new PageSetup(source);
        setup->show();
        setup->raise();
        setup->activateWindow();
    });
}

PageSetup::PageSetup(QWidget* source)
    : ToolWindow(QStringLiteral("Page_Setup"), QStringLiteral(" Page Setup"), {.units = app().units(), .helpTopic = 1000}),
      capture_(std::make_unique<WindowPicture>())
{
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    previewRoom_ = new QWidget(this);
    previewRoom_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    previewRoom_->setMinimumSize(160, 160);
    preview_ = new PagePreview(previewRoom_);
    auto* stored = new QLabel(this);  // the captured image, kept out of sight
    stored->setObjectName(QStringLiteral("Picture2"));
    stored->setProperty("vantrelKind", QStringLiteral("picture"));
    stored->hide();

    printers_ = new QComboBox(this);
    printers_->setObjectName(QStringLiteral("Combo1"));
    printers_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* orientation = new QGroupBox(tr("Orientation"), this);
    portrait_ = new QRadioButton(QStringLiteral("Portrait"), orientation);
    portrait_->setObjectName(QStringLiteral("optOrientation(0)"));
    landscape_ = new QRadioButton(QStringLiteral("Landscape"), orientation);
    landscape_->setObjectName(QStringLiteral("optOrientation(1)"));
    auto* orientationLayout = new QHBoxLayout(orientation);
    orientationLayout->addWidget(portrait_);
    orientationLayout->addWidget(landscape_);

    auto* settings = new QGridLayout;
    settings->setHorizontalSpacing(8);
    percent_ = makeInput(QStringLiteral("txt_percent"));
    percent_->setText(QStringLiteral("100"));
    // The margins start inside what the printer can reach: half an inch, or the printer's
    // own least margin where that is wider.
    topMargin_ = makeInput(QStringLiteral("txt_top_margin"));
    leftMargin_ = makeInput(QStringLiteral("txt_left_margin"));
    {
        QPageLayout layout = printer::current().pageLayout();
        layout.setUnits(QPageLayout::Inch);
        const QMarginsF least = layout.minimumMargins();
        const double top = std::max(kDefaultMarginInches, least.top());
        const double left = std::max(kDefaultMarginInches, least.left());
        writeNumber(topMargin_, top, "0.00");
        writeNumber(leftMargin_, left, "0.00");
    }
    for (QLineEdit* box : {percent_, topMargin_, leftMargin_}) {
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        onEnter(box, EnterForm::Calculate, [this] { recompute(); });
    }
    connect(percent_, &QLineEdit::textEdited, this, [this] { autoScale_ = false; });
    auto* topUpDown = new UpDown(QStringLiteral("UpDown_top_margin"), this);
    auto* leftUpDown = new UpDown(QStringLiteral("UpDown_left_margin"), this);
    auto* apply = makeButton(QStringLiteral("btn_apply"), QStringLiteral("Apply"));
    settings->addWidget(makeLabel(this, "Label1", QStringLiteral("Print Scale")), 0, 0);
    settings->addWidget(percent_, 0, 1);
    settings->addWidget(makeLabel(this, "Label2", QStringLiteral("%")), 0, 2);
    settings->addWidget(apply, 0, 3);
    settings->addWidget(makeLabel(this, "Label3", QStringLiteral("Top Margin")), 1, 0);
    settings->addWidget(topMargin_, 1, 1);
    settings->addWidget(topUpDown, 1, 2);
    settings->addWidget(makeLabel(this, "lbl_top_unit", QStringLiteral("in")), 1, 3);
    settings->addWidget(makeLabel(this, "Label4", QStringLiteral("Left Margin")), 2, 0);
    settings->addWidget(leftMargin_, 2, 1);
    settings->addWidget(leftUpDown, 2, 2);
    settings->addWidget(makeLabel(this, "lbl_left_unit", QStringLiteral("in")), 2, 3);

    fit_ = new QCheckBox(QStringLiteral("Fit to Page"), this);
    fit_->setObjectName(QStringLiteral("chk_full_width"));
    centre_ = new QCheckBox(QStringLiteral("Center on Page"), this);
    centre_->setObjectName(QStringLiteral("chk_center"));
    header_ = new QCheckBox(QStringLiteral("Include Header"), this);
    header_->setObjectName(QStringLiteral("chk_header"));

    auto* column = new QVBoxLayout;
    column->addWidget(printers_);
    column->addWidget(orientation);
    column->addLayout(settings);
    column->addWidget(fit_);
    column->addWidget(centre_);
    column->addWidget(header_);
    column->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(previewRoom_, 1);
    top->addLayout(column);

    headerText_ = new QPlainTextEdit(this);
    headerText_->setObjectName(QStringLiteral("txt_header"));
    headerText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    headerText_->setFixedHeight(headerText_->fontMetrics().height() * 4);
    headerText_->setEnabled(false);
    auto* headerRow = new QHBoxLayout;
    headerRow->addWidget(makeLabel(this, "lbl_header", QStringLiteral("Header:")), 0, Qt::AlignTop);
    headerRow->addWidget(headerText_, 1);

    auto* printerSetup = makeButton(QStringLiteral("btn_set_printer"), QStringLiteral("Printer Setup"));
    auto* printButton = makeButton(QStringLiteral("btn_print"), QStringLiteral("Print"));
    auto* cancel = makeButton(QStringLiteral("Command2"), QStringLiteral("Cancel"));

    auto* root = new QVBoxLayout(this);
    root->addLayout(top, 1);
    root->addLayout(headerRow);
    root->addLayout(buttonRow({printerSetup, printButton, cancel}));

    connect(apply, &QPushButton::clicked, this, &PageSetup::recompute);
    connect(topUpDown, &UpDown::upClicked, this, [this] { marginStep(topMargin_, true); });
    connect(topUpDown, &UpDown::downClicked, this, [this] { marginStep(topMargin_, false); });
    connect(leftUpDown, &UpDown::upClicked, this, [this] { marginStep(leftMargin_, true); });
    connect(leftUpDown, &UpDown::downClicked, this, [this] { marginStep(leftMargin_, false); });
    connect(fit_, &QCheckBox::toggled, this, &PageSetup::fitToggled);
    connect(centre_, &QCheckBox::toggled, this, &PageSetup::recompute);
    connect(header_, &QCheckBox::toggled, this, &PageSetup::headerToggled);
    connect(headerText_, &QPlainTextEdit::textChanged, this, &PageSetup::recompute);
    connect(printers_, &QComboBox::activated, this, &PageSetup::printerChosen);
    connect(portrait_, &QRadioButton::clicked, this, [this] { orientationChosen(false); });
    connect(landscape_, &QRadioButton::clicked, this, [this] { orientationChosen(true); });
    connect(printerSetup, &QPushButton::clicked, this, &PageSetup::printerSetup);
    connect(printButton, &QPushButton::clicked, this, &PageSetup::print);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    styleToolWindow(this);
    headerToggled(false);

    // 6420 x 4980 twips at the least, or what the controls need.
    const QSize least(static_cast<int>(6420 / kTwipsPerPixel), static_cast<int>(4980 / kTwipsPerPixel));
    initialSize_ = least.expandedTo(sizeHint() + QSize(260, 200));
    setMinimumSize(initialSize_);
    resize(initialSize_);

    if (capture(source))
        stored->setPixmap(QPixmap::fromImage(rasterise(*capture_, devicePixelRatioF())));
    fillPrinters();
    ready_ = true;
    recompute();
}

PageSetup::~PageSetup() = default;

bool PageSetup::capture(QWidget* source)
{
    if (!source)
        return false;
    capture_ = std::make_unique<WindowPicture>(recordWindow(source));
    sourceName_ = source->objectName();
    sourceTwips_ = QSizeF(capture_->size()) * kTwipsPerPixel;
    return putOnClipboard(rasterise(*capture_, source->devicePixelRatioF()), this);
}

void PageSetup::fillPrinters()
{
    const QSignalBlocker block(printers_);
    printers_->clear();
    printers_->addItems(printer::names());
    printers_->setCurrentText(printer::currentName());
    const bool landscape = printer::current().pageLayout().orientation() == QPageLayout::Landscape;
    landscape_->setChecked(landscape);
    portrait_->setChecked(!landscape);
}

QSizeF PageSetup::pageTwips() const
{
    const QRectF points = printer::current().pageLayout().fullRect(QPageLayout::Point);
    return points.size() * 20.0;
}

// A margin is never negative, whatever was typed.
double PageSetup::readInches(const QLineEdit* box) const { return std::max(0.0f, readNumber(box)); }

// Lays the picture out on the page from the window's settings, and shows in the boxes what the
// layout changed: a scale that was not positive, the scale of a fitted picture, a top margin
// raised for the header.
page::Placement PageSetup::layOut(bool forPrint)
{
    page::Request r;
    r.sourceWidth = sourceTwips_.width();
    r.sourceHeight = sourceTwips_.height();
    const QSizeF page = pageTwips();
    r.pageWidth = page.width();
    r.pageHeight = page.height();
    r.scalePercent = readNumber(percent_);
    r.topMarginInches = readInches(topMargin_);
    r.leftMarginInches = readInches(leftMargin_);
    r.fitToPage = fit_->isChecked();
    r.centre = centre_->isChecked();
    r.header = header_->isChecked();
    r.forPrint = forPrint;
    // Until the person sets a scale, a window too big for the page is scaled to fit inside the
    // margins rather than cut at the paper's edge.
    if (autoScale_ && !r.fitToPage) {
        r.scalePercent = 100;
        r.scalePercent = page::FitPercent(r);
        percent_->setText(QString::number(static_cast<int>(r.scalePercent)));
    }
    const page::Placement place = page::Layout(r);
    if (r.scalePercent <= 0)
        percent_->setText(QStringLiteral("100"));
    if (place.fittedPercent >= 0)
        percent_->setText(QString::number(place.fittedPercent));
    if (place.topMarginInches != r.topMarginInches)
        writeNumber(topMargin_, place.topMarginInches, "0.00");
    return place;
}

void PageSetup::recompute()
{
    if (!ready_)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const page::Placement place = layOut(false);
    const QSizeF page = pageTwips();

    // The preview: the page scaled into the room left of the controls and above the header.
    const int availableWidth = previewRoom_->width() - 6;
    const int availableHeight = previewRoom_->height() - 6;
    if (page.width() > 0 && page.height() > 0 && availableWidth > 0 && availableHeight > 0) {
        const double factor = std::min(availableWidth / page.width(), availableHeight / page.height());
        preview_->setGeometry(0, 0, std::max(1, static_cast<int>(page.width() * factor)),
                              std::max(1, static_cast<int>(page.height() * factor)));
    }
    preview_->show(page, place, *capture_, header_->isChecked() ? headerText_->toPlainText() : QString());
    QApplication::restoreOverrideCursor();
}

void PageSetup::print()
{
    QPrinter& printer = printer::current();
    printer.setFullPage(true);
    // The PDF is proposed under the printed window's own name, not the last document's.
    const QString proposed = (sourceName_.isEmpty() ? QStringLiteral("vantrel") : sourceName_) + QStringLiteral(".pdf");
    if (printer::print(this, proposed, [this](QPagedPaintDevice& device) { return paintPage(device); })) {
        QCoreApplication::processEvents();
        close();
    }
}

// The page in page twips: the header text at the top left, the window where the layout puts it.
bool PageSetup::paintPage(QPagedPaintDevice& device)
{
    const QSizeF page = pageTwips();
    const page::Placement place = layOut(true);
    QPainter p;
    if (!p.begin(&device))
        return false;
    const QRect pixels = device.pageLayout().fullRectPixels(device.logicalDpiX());
    p.scale(pixels.width() / page.width(), pixels.height() / page.height());
    if (header_->isChecked()) {
        p.save();
        p.resetTransform();
        p.setFont(QFont(font(), &device));
        p.drawText(pixels, Qt::AlignLeft | Qt::AlignTop, headerText_->toPlainText() + QLatin1Char('\n'));
        p.restore();
    }
    drawWindow(p, *capture_,
               QRectF(place.x, place.y, place.width * page::kPrintFactor, place.height * page::kPrintFactor));
    return p.end();
}

void PageSetup::printerChosen(int index)
{
    printer::select(printers_->itemText(index));
    fillPrinters();
    recompute();
}

void PageSetup::orientationChosen(bool landscape)
{
    printer::current().setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    recompute();
}

void PageSetup::printerSetup()
{
    dialogs::pickPrinter(this, QStringLiteral("Printer Setup"));
    fillPrinters();
    recompute();
}

void PageSetup::headerToggled(bool on)
{
    headerText_->setEnabled(on);
    QPalette pal = headerText_->palette();
    pal.setColor(QPalette::Base, palette().color(on ? QPalette::Base : QPalette::Button));
    headerText_->setPalette(pal);
    if (on) {
        headerText_->setFocus();
        if (readInches(topMargin_) < 0.5)
            topMargin_->setText(QStringLiteral("0.50"));
    }
    recompute();
}

void PageSetup::fitToggled(bool on)
{
    autoScale_ = false;
    if (!on)
        percent_->setText(QStringLiteral("100"));
    recompute();
}

void PageSetup::marginStep(QLineEdit* box, bool up)
{
    const double inches = readInches(box);
    if (up)
        writeNumber(box, page::MarginUp(inches), "0.00");
    else if (inches >= 0.1)
        writeNumber(box, page::MarginDown(inches), "0.00");
    else
        box->setText(QStringLiteral("0"));
    recompute();
}

void PageSetup::restoreSize()
{
    resize(initialSize_);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void PageSetup::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    if (!isMinimized())
        recompute();
}

void PageSetup::mouseDoubleClickEvent(QMouseEvent* event)
{
    restoreSize();
    event->accept();
}

}  // namespace vantrel
