#include "tools/structural/BeamSelector.h"

#include "core/beamcases.h"
#include "core/figurefile.h"
#include "framework/FigureBox.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {
constexpr QSize kButton{141, 53};  // 2115 x 795 twips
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
        b->setFixedSize(kButton);
        b->setAutoDefault(false);
        b->setToolTip(QString::fromLatin1(beamcases::Case(n)->description));
        b->setAccessibleName(QStringLiteral("Case %1").arg(n));
        // The case's figure drawn inside the button; clicks go to the button.
        auto* figure = new FigureBox(QString(), kButton - QSize(8, 8), b);
        figure->setAttribute(Qt::WA_TransparentForMouseEvents);
        figure->move(4, 4);
        figures = figures && figure->drawPenFigure(QStringLiteral("beams.dat"), QString::fromStdString(beamcases::CaseName(n)), 45, true,
                              figure::kBeamCasePens,
                              tr("Figure data [%1] not found in file ----->  beams.dat")
                                  .arg(QString::fromStdString(beamcases::CaseName(n))));
        grid->addWidget(b, (n - 1) / 4, (n - 1) % 4);
        connect(b, &QPushButton::clicked, this, [this, n] {
            hide();
            emit chosen(n);
        });
    }
}

}  // namespace vantrel
