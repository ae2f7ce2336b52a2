#include "tables/ScrewThreadsWindow.h"

#include "framework/AppState.h"
#include "framework/Form.h"
#include "tables/BrowserWindows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {
QString text(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

ScrewThreadsWindow::ScrewThreadsWindow()
    : ToolWindow(QStringLiteral("screws"), QStringLiteral(" Machine Screw Threads"), 1640)
{
    const bool metric = app().isMetric();

    // The size list takes typing too: a size typed in full and confirmed with Enter is chosen.
    sizes_ = new QComboBox(this);
    sizes_->setObjectName(QStringLiteral("Combo1"));
    sizes_->setEditable(true);
    sizes_->setInsertPolicy(QComboBox::NoInsert);
    sizes_->setMaxVisibleItems(20);
    QLabel* sizeLabel = makeLabel(this, "Label1", byUnits(QStringLiteral("Screw Size (in)"), QStringLiteral("Screw Size (mm)")));
    sizeLabel->setBuddy(sizes_);

    auto* type = new QGroupBox(QStringLiteral("Thread Type"), this);
    type->setObjectName(QStringLiteral("Frame1"));
    coarse_ = new QRadioButton(QStringLiteral("Coarse"), type);
    coarse_->setObjectName(QStringLiteral("Coarse"));
    fine_ = new QRadioButton(QStringLiteral("Fine"), type);
    fine_->setObjectName(QStringLiteral("Fine"));
    coarse_->setChecked(true);
    auto* typeLayout = new QHBoxLayout(type);
    typeLayout->addWidget(coarse_);
    typeLayout->addWidget(fine_);
    typeLayout->addStretch(1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(1, 1);
    grid->addWidget(sizeLabel, 0, 0);
    grid->addWidget(sizes_, 0, 1);
    grid->addWidget(type, 1, 0, 1, 2);
    int row = 2;
    const auto result = [&](const char* box, const char* label, const char* us, const char* si) {
        QLineEdit* e = makeResult(QString::fromLatin1(box));
        QLabel* l = makeLabel(this, label, byUnits(QString::fromUtf8(us), QString::fromUtf8(si)));
        l->setBuddy(e);
        grid->addWidget(l, row, 0);
        grid->addWidget(e, row, 1);
        ++row;
        return e;
    };
    tpi_ = result("tpi", "Label2", "Threads / inch", "Pitch (mm)");
    majorDia_ = result("mdia", "Label6", "Major Dia (in)", "Major Dia (mm)");
    drill_ = result("drill", "Label3", "Tap Drill Size (in)", "Tap Drill Size (mm)");
    flats_ = result("flats", "Label4", "Hex Nut Flat-to-Flat (in)", "Hex Nut Flat-to-Flat (mm)");
    points_ = result("points", "Label5", "Hex Nut Point-to-Point (in)", "Hex Nut Point-to-Point (mm)");

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addLayout(grid);
    root->addSpacing(4);
    root->addLayout(buttonRow({makeButton(QStringLiteral("Command3"), StdButton::Help),
                               makeButton(QStringLiteral("Command2"), StdButton::Print),
                               makeButton(QStringLiteral("Command1"), StdButton::Exit)}));

    // The sizes; the list then asks for one.
    const QString file = metric ? QStringLiteral("screwmet.dat") : QStringLiteral("screwthd.dat");
    std::string error;
    browsers::ScrewFile screws = browsers::ParseScrewThreads(browser_data::load(file, error));
    if (error.empty())
        error = screws.error;
    threads_ = std::move(screws.threads);
    for (const browsers::ScrewThread& t : threads_)
        sizes_->addItem(text(t.size));
    sizes_->setCurrentIndex(-1);
    sizes_->setEditText(QStringLiteral("Select Size"));

    connect(sizes_, &QComboBox::activated, this, &ScrewThreadsWindow::showSize);
    for (QRadioButton* r : {coarse_, fine_})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                showSize();
        });
    styleToolWindow(this);
    browser_data::reportFault(this, file, error);
}

void ScrewThreadsWindow::showSize()
{
    const int i = sizes_->currentIndex();
    if (i < 0 || i >= static_cast<int>(threads_.size()))
        return;
    const browsers::ScrewThread& t = threads_[static_cast<std::size_t>(i)];
    const bool coarse = coarse_->isChecked();
    majorDia_->setText(text(t.majorDiameter));
    flats_->setText(text(t.flats));
    points_->setText(text(t.points));
    tpi_->setText(text(coarse ? t.coarse : t.fine));
    drill_->setText(text(coarse ? t.coarseDrill : t.fineDrill));
}

}  // namespace vantrel
