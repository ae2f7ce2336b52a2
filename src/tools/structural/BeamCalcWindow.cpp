#include "tools/structural/BeamCalcWindow.h"

#include "core/beamcases.h"
#include "core/figurefile.h"
#include "framework/FigureBox.h"
#include "framework/Form.h"
#include "tools/structural/BeamDiagramsWindow.h"
#include "tools/structural/BeamSelector.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <vector>

namespace vantrel {

namespace {

using beamcases::kSlotCount;

constexpr std::array<const char*, kSlotCount> kText = {"Text(0)",  "Text(1)",  "Text(2)",  "Text(3)",  "Text(4)",
                                                       "Text(5)",  "Text(6)",  "Text(7)",  "Text(8)",  "Text(9)",
                                                       "Text(10)", "Text(11)", "Text(12)", "Text(13)", "Text(14)",
                                                       "Text(15)", "Text(16)", "Text(17)"};
constexpr std::array<const char*, kSlotCount> kLabel = {
    "Label(0)",  "Label(1)",  "Label(2)",  "Label(3)",  "Label(4)",  "Label(5)",  "Label(6)",  "Label(7)",  "Label(8)",
    "Label(9)", "Label(10)", "Label(11)", "Label(12)", "Label(13)", "Label(14)", "Label(15)", "Label(16)", "Label(17)"};

constexpr const char* kLength = "Beam Length L (in)";
constexpr QSize kPicture{660, 250};  // 9900 x 3750 twips

}  // namespace

BeamCalcWindow::BeamCalcWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral("Stress and Deflection of Beams"), args)
{
    picture_ = new FigureBox(QStringLiteral("Picture1"), kPicture, this);
    description_ = new QLabel(tr("Description"), this);
    description_->setObjectName(QStringLiteral("lbl_description"));
    description_->setAlignment(Qt::AlignCenter);
    description_->setFrameShape(QFrame::Box);
    description_->setMinimumHeight(description_->sizeHint().height() + 6);
    description_->setAutoFillBackground(true);

    // Inputs: E, I, Z and the case slots 0 to 8 (7 and 8 no case uses).  Enter moves on.
    constexpr EnterForm tab = EnterForm::TabOnly;
    Form inputs(this);
    inputs.add({
        {.box = "txt_E", .label = "Label1", .us = "Modulus of Elasticity (psi)", .si = "Modulus of Elasticity (MPa)",
         .enter = tab},
        {.box = "txt_I", .label = "Label2", .us = "Moment of Inertia (in4)", .si = "Moment of Inertia (mm4)",
         .enter = tab},
        {.box = "txt_Z", .label = "Label3", .us = "Section Modulus (in3)", .si = "Section Modulus (mm3)", .enter = tab},
    });
    for (int i = 0; i < beamcases::kInputSlots; ++i)
        inputs.add({.box = kText[i], .label = kLabel[i], .us = i == beamcases::kLengthSlot ? kLength : "",
                    .si = i == beamcases::kLengthSlot ? "Beam Length L (mm)" : nullptr, .enter = tab});
    for (const char* name : {"txt_E", "txt_I", "txt_Z"})
        onEnter(name, [] {});
    for (int i = 0; i < beamcases::kInputSlots; ++i)
        onEnter(kText[i], [] {});
    Form results(this);
    for (int i = beamcases::kInputSlots; i < kSlotCount; ++i)
        results.add({.box = kText[i], .label = kLabel[i], .us = "", .role = Role::Result});
    results.add({.box = "txt_stress", .label = "Label4", .us = "Maximum Flexural Stress (psi)",
                 .si = "Maximum Flexural Stress (MPa)", .role = Role::Result});

    // Every case's captions fit the caption column, so the window keeps its size (the longest
    // few by characters are measured).
    std::vector<QString> captions;
    for (int n = 1; n <= beamcases::kCaseCount; ++n) {
        const beamcases::CaseInfo* c = beamcases::Case(n);
        for (const auto& r : c->results) {
            captions.push_back(QString::fromLatin1(r.caption));
            captions.push_back(QString::fromStdString(beamcases::SiCaption(r.caption)));
        }
        for (const auto& in : c->inputs)
            captions.push_back(QString::fromLatin1(in.caption));
    }
    const auto longest = captions.begin() + std::min<std::ptrdiff_t>(12, std::ssize(captions));
    std::partial_sort(captions.begin(), longest, captions.end(),
                      [](const QString& a, const QString& b) { return a.size() > b.size(); });
    int widest = 0;
    const QFontMetrics fm = caption("txt_E")->fontMetrics();
    for (auto it = captions.begin(); it != longest; ++it)
        widest = std::max(widest, fm.horizontalAdvance(*it));
    for (int i = 0; i < kSlotCount; ++i) {
        caption(kText[i])->setMinimumWidth(widest + 4);
        keepPlaceWhenHidden(caption(kText[i]));
        keepPlaceWhenHidden(box(kText[i]));
    }

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(frame1);
    f1->addLayout(inputs.grid());
    f1->addStretch(1);
    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(frame2);
    f2->addLayout(results.grid());
    f2->addStretch(1);
    auto* frames = new QHBoxLayout;
    frames->addWidget(frame1);
    frames->addWidget(frame2);

    QPushButton* select = makeButton(QStringLiteral("btn_select"), tr("Select Beam Type and Loading Geometry"));
    calculate_ = makeButton(QStringLiteral("btn_calculate"), StdButton::Calculate);
    QPushButton* diagrams = makeButton(QStringLiteral("btn_diagrams"), tr("Diagrams"));
    diagrams->setText(tr("&Diagrams"));  // Alt+D
    diagrams->setToolTip(tr("Shear, bending moment and deflection along the beam (Alt+D)"));
    auto* top = new QVBoxLayout;
    top->addWidget(picture_, 0, Qt::AlignHCenter);
    top->addWidget(description_);
    top->addWidget(select);
    finish({top, frames}, {calculate_, diagrams, makeButton(QStringLiteral("Command2"), StdButton::Help),
                           makeButton(QStringLiteral("Command1"), StdButton::Print),
                           makeButton(QStringLiteral("Command3"), StdButton::Exit)});
    setTabOrder(box(kText[beamcases::kInputSlots - 1]), calculate_);

    connect(this, &ToolWindow::calculateRequested, this, &BeamCalcWindow::calculate);
    connect(select, &QPushButton::clicked, this, &BeamCalcWindow::selectCase);
    connect(diagrams, &QPushButton::clicked, this, &BeamCalcWindow::showDiagrams);
    // The case, chosen in the selector by a person, is a column of its own in a batch run: a
    // new case starts with its boxes empty, as from the selector.
    addCaseSetting({.name = QStringLiteral("case"),
                    .caption = QStringLiteral("Beam Case"),
                    .takes = QStringLiteral("a case number, 1 to %1").arg(beamcases::kCaseCount),
                    .value = [this] { return QString::number(caseNumber_); },
                    .apply = [this](const QString& text) {
                        bool ok = false;
                        const int n = text.trimmed().toInt(&ok);
                        if (!ok || !beamcases::Case(n))
                            return false;
                        if (n != caseNumber_) {
                            for (int i = 1; i < kSlotCount; ++i)
                                box(kText[i])->clear();
                            box("txt_stress")->clear();
                            caseNumber_ = n;
                            caseChosen();
                        }
                        return true;
                    },
                    .shown = [this] { return QStringLiteral("%1, %2").arg(caseNumber_).arg(description_->text()); }});

    drawFigure();
    setUpCase();
}

BeamCalcWindow::~BeamCalcWindow()
{
    delete selector_;
    if (diagrams_)
        diagrams_->close();
}

void BeamCalcWindow::drawFigure()
{
    const QString name = QString::fromStdString(beamcases::CaseName(caseNumber_));
    picture_->drawPenFigure(QStringLiteral("beams.dat"), name, 400, true, figure::kBeamCasePens,
                            tr("Figure data [%1] not found in file ----->  beams.dat").arg(name));
}

// Shows the slots of the current case with their captions; every other slot hidden and empty.
void BeamCalcWindow::setUpCase()
{
    for (int i = 1; i < kSlotCount; ++i) {
        caption(kText[i])->hide();
        box(kText[i])->clear();
        box(kText[i])->hide();
    }
    const beamcases::CaseInfo* c = beamcases::Case(caseNumber_);
    if (!c)
        return;
    description_->setText(QString::fromLatin1(c->description));
    const auto captionOf = [this](const char* us, const char* si) {
        return byUnits(QString::fromLatin1(us), QString::fromStdString(si ? std::string(si) : beamcases::SiCaption(us)));
    };
    for (const auto& in : c->inputs) {
        caption(kText[in.slot])->setText(captionOf(in.caption, nullptr));
        caption(kText[in.slot])->show();
        box(kText[in.slot])->show();
    }
    for (const auto& r : c->results) {
        caption(kText[r.slot])->setText(captionOf(r.caption, r.siCaption));
        caption(kText[r.slot])->show();
        box(kText[r.slot])->show();
    }
}

void BeamCalcWindow::selectCase()
{
    for (int i = 1; i < kSlotCount; ++i) {
        caption(kText[i])->hide();
        box(kText[i])->clear();
        box(kText[i])->hide();
    }
    box("txt_stress")->clear();
    picture_->clearFigure();
    description_->setText(QStringLiteral("I N I T I A L I Z I N G      B E A M      S E L E C T O R"));
    descriptionPalette_ = description_->palette();
    QPalette busy = descriptionPalette_;
    busy.setColor(QPalette::Window, QColor(255, 255, 0));
    busy.setColor(QPalette::WindowText, Qt::black);
    description_->setPalette(busy);
    description_->repaint();
    if (!selector_) {
        selector_ = new BeamSelector(nullptr);  // a window of its own, not part of this one
        connect(selector_, &BeamSelector::chosen, this, [this](int n) {
            caseNumber_ = n;
            caseChosen();
        });
        // The close box unloads the selector; the case stays as it was.
        connect(selector_, &QDialog::rejected, this, [this] {
            if (selector_)
                selector_->deleteLater();
            caseChosen();
        });
    }
    selector_->adjustSize();
    if (const QScreen* screen = QApplication::primaryScreen())
        selector_->move(screen->availableGeometry().center() - selector_->rect().center());
    selector_->show();
    selector_->raise();
    selector_->activateWindow();
}

void BeamCalcWindow::caseChosen()
{
    description_->setPalette(descriptionPalette_);
    description_->clear();
    drawFigure();
    setUpCase();
    refreshDiagrams();
}

// The case's input slots in the formulas' units: a moment typed in N-m is used in N-mm.
beamcases::Inputs BeamCalcWindow::readInputs() const
{
    beamcases::Inputs in{};
    if (const beamcases::CaseInfo* c = beamcases::Case(caseNumber_))
        for (const auto& slot : c->inputs) {
            double& v = in[static_cast<std::size_t>(slot.slot)];
            v = readNumber(box(kText[slot.slot]));
            if (slot.quantity == beamcases::Quantity::Moment)
                v = toFormula(units::kMomentNmm, v);
        }
    return in;
}

void BeamCalcWindow::calculate()
{
    const beamcases::CaseInfo* c = beamcases::Case(caseNumber_);
    if (!c)
        return;
    constexpr beamcases::SlotDefault overhang = beamcases::kOverhangDefault;
    if (caseNumber_ == overhang.caseNumber && box(kText[overhang.slot])->text().trimmed().isEmpty())
        box(kText[overhang.slot])->setText(box(kText[overhang.from])->text());
    const beamcases::Inputs in = readInputs();
    if (!(in[beamcases::kLengthSlot] > 0)) {
        QLineEdit* length = box(kText[beamcases::kLengthSlot]);
        length->setFocus();
        length->setText(QStringLiteral("0"));
        length->setSelection(0, 10);
        return;
    }
    const double e = readNumber(box("txt_E")), i = readNumber(box("txt_I"));
    const beamcases::Outcome out = beamcases::Calculate(caseNumber_, in, e, i);
    if (out.status == beamcases::Outcome::Status::Stopped)
        return;
    if (out.status == beamcases::Outcome::Status::Refused) {
        message(QString::fromStdString(out.message), MsgIcon::None);
        if (out.clearSlots.empty()) {
            for (const auto& r : c->results)
                box(kText[r.slot])->clear();
            box("txt_stress")->clear();
        }
        for (int slot : out.clearSlots)
            box(kText[slot])->clear();
        QLineEdit* bad = box(kText[out.focusSlot]);
        bad->clear();
        bad->setFocus();
        return;
    }
    const double k = toShown(units::kMomentNmm, 1.0);  // moments shown in N-m in SI
    for (const auto& r : c->results) {
        const auto& v = out.results[static_cast<std::size_t>(r.slot)];
        if (v)
            writeNumber(box(kText[r.slot]), r.quantity == beamcases::Quantity::Moment ? k * *v : *v, "0.000000");
        else
            box(kText[r.slot])->clear();
    }
    const double z = readNumber(box("txt_Z"));
    if (z != 0) {
        const auto stress = out.governingMoment ? beamcases::Stress(*out.governingMoment, z) : std::nullopt;
        if (stress)
            writeNumber(box("txt_stress"), *stress, "0.000000");
        else
            box("txt_stress")->clear();
    }
    refreshDiagrams();
}

void BeamCalcWindow::showDiagrams()
{
    if (!diagrams_) {
        OpenArgs args{.units = units(), .helpTopic = helpTopic()};
        diagrams_ = new BeamDiagramsWindow(args);
    }
    diagrams_->show();
    diagrams_->raise();
    diagrams_->activateWindow();
    refreshDiagrams();
}

void BeamCalcWindow::refreshDiagrams()
{
    if (!diagrams_)
        return;
    beamcases::Inputs in = readInputs();
    constexpr beamcases::SlotDefault overhang = beamcases::kOverhangDefault;
    if (caseNumber_ == overhang.caseNumber && box(kText[overhang.slot])->text().trimmed().isEmpty())
        in[overhang.slot] = in[overhang.from];
    diagrams_->showCase(caseNumber_,
                        in, static_cast<double>(readNumber(box("txt_E"))) * readNumber(box("txt_I")));
}

void BeamCalcWindow::receiveSection(const SectionProperties& sent)
{
    const SectionProperties section = sent.in(units());
    writeGeneral(box("txt_I"), section.momentOfInertia);
    writeGeneral(box("txt_Z"), section.sectionModulus);
    writeGeneral(box("txt_E"), section.elasticModulus);
    calculate_->setFocus();
    calculate();
}

}  // namespace vantrel
