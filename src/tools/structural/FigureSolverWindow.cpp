#include "tools/structural/FigureSolverWindow.h"

#include "core/numbers.h"
#include "framework/FigureBox.h"
#include "framework/Form.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vantrel {

FigureSolverWindow::FigureSolverWindow(const QString& name, const QString& caption, const OpenArgs& args)
    : ToolWindow(name, caption, args)
{
}

void FigureSolverWindow::build(const Setup& setup)
{
    QGroupBox* frame = makeOptions(this, {.frame = "Frame1", .caption = setup.frameCaption, .choices = setup.figures},
                                   &options_);
    picture_ = new FigureBox(QString::fromLatin1(setup.pictureName), setup.pictureSize, this);

    auto* grid = new QGridLayout;
    for (int i = 0; i < geometry::kBoxes; ++i) {
        const auto n = static_cast<std::size_t>(i);
        labels_[n] = makeLabel(this, QStringLiteral("L(%1)").arg(i).toLatin1().constData(), QString());
        boxes_[n] = makeInput(QStringLiteral("T(%1)").arg(i));
        labels_[n]->setBuddy(boxes_[n]);
        boxes_[n]->setMinimumWidth(boxes_[n]->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 19);
        labels_[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(labels_[n], i, 0);
        grid->addWidget(boxes_[n], i, 1);
        onEnter(boxes_[n], EnterForm::Calculate, [this, i] { enterPressed(i); });
    }
    grid->setColumnStretch(2, 1);
    // Every box keeps its row, so the window does not change size between figures.
    for (int i = 0; i < geometry::kBoxes; ++i) {
        keepPlaceWhenHidden(labels_[static_cast<std::size_t>(i)]);
        keepPlaceWhenHidden(boxes_[static_cast<std::size_t>(i)]);
    }
    auto* right = new QVBoxLayout;
    right->addLayout(grid);
    if (setup.note) {
        setup.note->setParent(this);
        right->addWidget(setup.note);
    }
    right->addStretch(1);

    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(picture_);
    pictureColumn->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(frame, 0, Qt::AlignTop);
    top->addLayout(pictureColumn);
    top->addLayout(right, 1);

    QPushButton* solveButton = makeButton(QString::fromLatin1(setup.solveButton), QStringLiteral("Solve"));
    QPushButton* clearButton = makeButton(QString::fromLatin1(setup.clearButton), QStringLiteral("Clear"));
    QPushButton* copyButton = makeButton(QString::fromLatin1(setup.copyButton), QString::fromLatin1(setup.copyCaption));
    // Each button as wide as its caption (at least six letters), so that the long "Copy ... to
    // Clipboard" does not widen the other five and the window well beyond its figures and boxes.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    for (QPushButton* b : {solveButton, clearButton, copyButton, makeButton(QStringLiteral("btn_print"), StdButton::Print),
                           makeButton(QString::fromLatin1(setup.helpButton), StdButton::Help),
                           makeButton(QStringLiteral("btn_exit"), StdButton::Exit)}) {
        b->setMinimumWidth(std::max(b->sizeHint().width(), 6 * em));
        buttons->addWidget(b);
    }
    finish({top, buttons}, {});

    connect(solveButton, &QPushButton::clicked, this, [this] { solve(); });
    connect(clearButton, &QPushButton::clicked, this, [this] { clearBoxes(); });
    const char* copyLabel = setup.copyLabel;
    connect(copyButton, &QPushButton::clicked, this, [this, copyLabel] { copyToClipboard(copyLabel); });
    for (std::size_t i = 0; i < options_.size(); ++i)
        connect(options_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                choose(static_cast<int>(i));
        });
    choose(0);
}

void FigureSolverWindow::clearBoxes()
{
    for (QLineEdit* box : boxes_)
        box->clear();
    boxes_[0]->setFocus();
}

void FigureSolverWindow::choose(int index)
{
    chosen_ = index;
    clearBoxes();
    figureChosen(index);
}

void FigureSolverWindow::useBoxes(const std::vector<std::string_view>& labels)
{
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const bool used = i < labels.size();
        labels_[i]->setText(used ? QString::fromUtf8(labels[i].data(), static_cast<qsizetype>(labels[i].size())) : QString());
        labels_[i]->setVisible(used);
        boxes_[i]->setVisible(used);
    }
}

geometry::Boxes FigureSolverWindow::boxValues() const
{
    geometry::Boxes v{};
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        v[i] = readNumber(boxes_[i]);
    return v;
}

std::array<bool, geometry::kBoxes> FigureSolverWindow::boxesFilled() const
{
    std::array<bool, geometry::kBoxes> f{};
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        f[i] = !boxes_[i]->text().trimmed().isEmpty();
    return f;
}

void FigureSolverWindow::showSolved(const geometry::Solved& solved, const geometry::Boxes& before, int count, int areaBox)
{
    if (solved.noSolution && areaBox >= 0) {
        boxes_[static_cast<std::size_t>(areaBox)]->setText(QStringLiteral("No Solution"));
        return;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(count) && i < boxes_.size(); ++i) {
        const double v = solved.values[i];
        if (Showable(v) && v > 0) {
            // A value as it was read keeps its single-precision text; a computed one shows up
            // to 15 significant digits.
            const std::string text = v == before[i] ? GeneralText(static_cast<float>(v)) : GeneralText(v);
            boxes_[i]->setText(QString::fromStdString(text));
        } else if (solved.emptyUnlessShown[i]) {
            boxes_[i]->clear();
        }
    }
}

void FigureSolverWindow::enterPressed(int index)
{
    entry_ = index;
    solve();
    if (index >= geometry::kBoxes - 1)
        return;
    QLineEdit* next = boxes_[static_cast<std::size_t>(index + 1)];
    QLineEdit* target = next->isVisibleTo(this) ? next : boxes_[0];
    target->setFocus();
    target->selectAll();
}

void FigureSolverWindow::copyToClipboard(const char* label)
{
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (labels_[i]->text() == QLatin1String(label)) {
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(boxes_[i]->text());
            return;
        }
    }
}

}  // namespace vantrel
