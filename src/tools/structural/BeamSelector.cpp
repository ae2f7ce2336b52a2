#include "tools/structural/BeamSelector.h"

#include "core/beamcases.h"
#include "core/figurefile.h"
#include "framework/FigureBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel {

namespace {
constexpr QSize kPicture{133, 45};  // 1995 x 675 twips: the figure inside its button
}  // namespace

BeamSelector::BeamSelector(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Beam_Selector"));
    setWindowTitle(tr("Select Beam Type and Loading Geometry"));
    setWindowModality(Qt::ApplicationModal);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(4);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    bool figures = true;  // a missing figure file is told once, not 32 times
    for (int n = 1; n <= beamcases::kCaseCount; ++n) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Command1(%1)").arg(n));
        b->setAutoDefault(false);
        const QString description = QString::fromLatin1(beamcases::Case(n)->description);
        b->setToolTip(description);
        b->setAccessibleName(QStringLiteral("Case %1").arg(n));
        b->setAccessibleDescription(description);
        // The case's figure with its number under it, laid out inside the button, so the button
        // grows with the font; clicks go to the button.
        auto* inside = new QVBoxLayout(b);
        inside->setContentsMargins(4, 4, 4, 2);
        inside->setSpacing(0);
        auto* figure = new FigureBox(QString(), kPicture, b);
        figure->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* number = new QLabel(QStringLiteral("Case %1").arg(n), b);
        number->setForegroundRole(QPalette::ButtonText);
        number->setAlignment(Qt::AlignCenter);
        number->setAttribute(Qt::WA_TransparentForMouseEvents);
        inside->addWidget(figure, 0, Qt::AlignHCenter);
        inside->addWidget(number);
        b->setMinimumSize(inside->sizeHint());
        figures = figures && figure->drawPenFigure(QStringLiteral("beams.dat"), QString::fromStdString(beamcases::CaseName(n)), 45, true,
                              figure::kBeamCasePens,
                              tr("Figure data [%1] not found in file ----->  beams.dat")
                                  .arg(QString::fromStdString(beamcases::CaseName(n))));
        grid->addWidget(b, (n - 1) / kColumns, (n - 1) % kColumns);
        b->installEventFilter(this);
        buttons_.push_back(b);
        connect(b, &QPushButton::clicked, this, [this, n] {
            hide();
            emit chosen(n);
        });
    }
}

bool BeamSelector::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto it = std::find(buttons_.begin(), buttons_.end(), watched);
    if (it == buttons_.end())
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QDialog::eventFilter(watched, event);
    const int count = static_cast<int>(buttons_.size());
    const int at = static_cast<int>(it - buttons_.begin());
    const int row = at / kColumns, column = at % kColumns;
    int to = at;
    switch (key->key()) {
        case Qt::Key_Left:
            to = column > 0 ? at - 1 : at;
            break;
        case Qt::Key_Right:
            to = column < kColumns - 1 && at + 1 < count ? at + 1 : at;
            break;
        case Qt::Key_Up:
            to = row > 0 ? at - kColumns : at;
            break;
        case Qt::Key_Down:
            to = at + kColumns < count ? at + kColumns : at;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            buttons_[static_cast<std::size_t>(at)]->click();
            return true;
        default:
            return QDialog::eventFilter(watched, event);
    }
    // The edge of the grid holds the focus where it is.
    buttons_[static_cast<std::size_t>(to)]->setFocus(Qt::TabFocusReason);
    return true;
}

}  // namespace vantrel
