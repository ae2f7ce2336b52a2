#include "shell/Splash.h"

#include "framework/AppState.h"
#include "framework/Dialogs.h"
#include "framework/Windows.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vantrel {

namespace {
constexpr int kFullSize = 28;  // points: the titles' size when the animation ends

const QString kDisclaimer = QStringLiteral(
    "The information and formulas in this program have been obtained from a wide variety of reputable sources."
    "  While reasonable care has been exercised in the preparation and testing of the program, the author "
    "disclaims any warranty, expressed or implied, as to the accuracy or reliability of the data or "
    "calculations contained therein."
    "  Many of the tables and formulas yield approximate or typical values, which will not be suitable for "
    "every application."
    "  It is the sole responsibility of the user to validate the data and to determine whether the results "
    "of this program are accurate and suitable for any specific purpose."
    "  No guarantee of accuracy or fitness for any purpose is expressed or implied."
    "  The author shall not be held liable for any direct, indirect, consequential or incidental damages "
    "incurred through use of the data or calculations."
    "  In no case shall the author's liability extend beyond the price paid for the software."
    "\n\nYou must accept these terms if you wish to use the software.");

QLabel* titleLabel(QWidget* parent, const char* name, const QString& text, int points)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setStyleHint(QFont::Serif);
    f.setPointSize(points);
    f.setBold(true);
    label->setFont(f);
    // Room for the full size from the start, so the layout does not jump while it grows.
    QFont full = f;
    full.setPointSize(kFullSize);
    label->setMinimumHeight(QFontMetrics(full).height());
    label->setMinimumWidth(QFontMetrics(full).horizontalAdvance(text) + 8);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    return label;
}
}  // namespace

Splash::Splash(bool aboutMode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), about_(aboutMode)
{
    setObjectName(QStringLiteral("Splash"));
    setWindowTitle(QStringLiteral(" Vantrel"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(56, 56));
    icon->setAlignment(Qt::AlignCenter);
    title1_ = titleLabel(this, "lbl_title1", QStringLiteral("Vantrel"), 8);
    title2_ = titleLabel(this, "lbl_title2", QStringLiteral("Engineering Handbook"), 8);
    QFont second = title2_->font();
    second.setBold(false);
    second.setItalic(true);
    title2_->setFont(second);
    title1_->hide();
    title2_->hide();
    // Hidden labels keep their room.
    for (QLabel* l : {title1_, title2_}) {
        QSizePolicy keep = l->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        l->setSizePolicy(keep);
    }

    auto* version = new QLabel(QStringLiteral("Version ") + kAppVersion, this);
    version->setObjectName(QStringLiteral("Label5"));
    version->setAlignment(Qt::AlignCenter);
    QPalette light = version->palette();
    light.setColor(QPalette::WindowText, QColor(0xdf, 0xe9, 0xf6));
    version->setPalette(light);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 16);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addWidget(icon);
    root->addWidget(title1_);
    root->addWidget(title2_);
    root->addWidget(version);

    if (about_) {
        auto* read = new QPushButton(QStringLiteral("Read the Disclaimer"), this);
        read->setObjectName(QStringLiteral("btn_Read_Disclaimer"));
        read->setAutoDefault(false);
        connect(read, &QPushButton::clicked, this, &Splash::readDisclaimer);

        auto* panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("Panel3D4"));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setAutoFillBackground(true);
        panel->setBackgroundRole(QPalette::Window);
        auto* text = new QLabel(QStringLiteral("I have read the disclaimer and I"), panel);
        text->setObjectName(QStringLiteral("Label3"));
        auto* agree = new QPushButton(QStringLiteral("Agree"), panel);
        agree->setObjectName(QStringLiteral("btn_agree"));
        auto* disagree = new QPushButton(QStringLiteral("Disagree"), panel);
        disagree->setObjectName(QStringLiteral("btn_disagree"));
        agree->setAutoDefault(false);
        disagree->setAutoDefault(false);
        connect(agree, &QPushButton::clicked, this, &QDialog::accept);
        connect(disagree, &QPushButton::clicked, this, [] { windows::quitProgram(); });
        auto* panelLayout = new QHBoxLayout(panel);
        panelLayout->addWidget(text, 1);
        panelLayout->addWidget(agree);
        panelLayout->addWidget(disagree);

        root->addSpacing(8);
        root->addWidget(read, 0, Qt::AlignHCenter);
        root->addWidget(panel);
    }

    timer1_ = new QTimer(this);
    timer1_->setInterval(15);  // the fastest steady pace the window system delivers
    connect(timer1_, &QTimer::timeout, this, &Splash::tick);
    timer2_ = new QTimer(this);
    timer2_->setInterval(1000);
    timer2_->setSingleShot(true);
    connect(timer2_, &QTimer::timeout, this, &QDialog::accept);
}

void Splash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x2f, 0x6d, 0xb5));
    g.setColorAt(1, QColor(0x14, 0x2f, 0x57));
    p.fillRect(rect(), g);
    p.setPen(QPen(QColor(0xff, 0xc2, 0x33), 2));
    p.drawLine(QPointF(24, height() - 6.0), QPointF(width() - 24, height() - 6.0));
    p.setPen(QPen(QColor(0x0c, 0x1f, 0x3a), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Splash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    restartAnimation();
}

void Splash::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        restartAnimation();
}

void Splash::restartAnimation()
{
    timer1_->stop();
    if (app().scriptMode) {
        // No animation under a script: the titles stand as they end.
        setTitleSize(title1_, kFullSize);
        setTitleSize(title2_, kFullSize);
        title1_->show();
        title2_->show();
        if (!about_)
            timer2_->start();
        return;
    }
    title1_->hide();
    title2_->hide();
    setTitleSize(title1_, 8);
    setTitleSize(title2_, 8);
    ticks_ = 0;
    timer1_->start();
}

void Splash::setTitleSize(QLabel* label, int points)
{
    QFont f = label->font();
    f.setPointSize(points);
    label->setFont(f);
}

void Splash::tick()
{
    static const int firstSizes[] = {16, 18, 20, 24, 28};               // ticks 5 to 9
    static const int secondSizes[] = {8, 10, 12, 14, 16, 18, 20, 24};   // ticks 13 to 20
    ++ticks_;
    if (ticks_ == 4) {
        title1_->show();
    } else if (ticks_ >= 5 && ticks_ <= 9) {
        setTitleSize(title1_, firstSizes[ticks_ - 5]);
    } else if (ticks_ == 12) {
        title2_->show();
    } else if (ticks_ >= 13 && ticks_ <= 20) {
        setTitleSize(title2_, secondSizes[ticks_ - 13]);
    } else if (ticks_ >= 21) {
        setTitleSize(title2_, kFullSize);
        timer1_->stop();
        if (!about_)
            timer2_->start();
    }
}

void Splash::readDisclaimer() { dialogs::message(this, MsgIcon::Information, kDisclaimer); }

}  // namespace vantrel
