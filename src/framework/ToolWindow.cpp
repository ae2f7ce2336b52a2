#include "framework/ToolWindow.h"

#include "core/numbers.h"
#include "framework/AppState.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace vantrel {

namespace {
PrintHandler& printHandler()
{
    static PrintHandler handler;
    return handler;
}

const char* kResultBox = "vantrelResult";
}  // namespace

void styleToolWindow(QWidget* window)
{
    window->setBackgroundRole(QPalette::Window);
    window->setAutoFillBackground(true);
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QCheckBox*>(w)
            || qobject_cast<QRadioButton*>(w))
            w->setBackgroundRole(QPalette::Window);
    }
}

QString byUnits(const QString& us, const QString& si) { return app().isMetric() ? si : us; }

float readNumber(const QLineEdit* box)
{
    return ToNumber(box->text().toStdString());
}

void writeNumber(QLineEdit* box, double value, std::string_view pattern)
{
    box->setText(QString::fromStdString(FormatNumber(value, pattern)));
}

void writeGeneral(QLineEdit* box, float value)
{
    box->setText(QString::fromStdString(GeneralText(value)));
}

double readUS(const QLineEdit* box, double toUS)
{
    const double value = readNumber(box);
    return app().isMetric() ? value * toUS : value;
}

void writeUS(QLineEdit* box, double usValue, double toUS, std::string_view pattern)
{
    writeNumber(box, app().isMetric() ? usValue / toUS : usValue, pattern);
}

void setPrintHandler(PrintHandler handler) { printHandler() = std::move(handler); }
bool printAvailable() { return static_cast<bool>(printHandler()); }
void printToolWindow(QWidget* window)
{
    if (printHandler())
        printHandler()(window);
}

ToolWindow::ToolWindow(const QString& name, const QString& caption, int helpTopic, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      helpTopic_(helpTopic)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    styleToolWindow(this);
}

QLineEdit* ToolWindow::makeInput(const QString& name)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->installEventFilter(this);
    const int em = box->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    box->setMinimumWidth(12 * em);
    return box;
}

QLineEdit* ToolWindow::makeResult(const QString& name)
{
    QLineEdit* box = makeInput(name);
    box->setReadOnly(true);
    box->setProperty(kResultBox, true);
    QPalette pal = box->palette();
    const QColor base = pal.color(QPalette::Base);
    const QColor tint = pal.color(QPalette::Highlight);
    const auto mix = [](int a, int b) { return (a * 85 + b * 15) / 100; };
    pal.setColor(QPalette::Base,
                 QColor(mix(base.red(), tint.red()), mix(base.green(), tint.green()),
                        mix(base.blue(), tint.blue())));
    box->setPalette(pal);
    return box;
}

void ToolWindow::onEnter(QLineEdit* box, EnterForm form, std::function<void()> step)
{
    enterSteps_[box] = EnterStep{form, std::move(step)};
    connect(box, &QObject::destroyed, this, [this, box] { enterSteps_.erase(box); });
}

QPushButton* ToolWindow::makeButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QPushButton* ToolWindow::makeButton(const QString& name, StdButton kind)
{
    switch (kind) {
    case StdButton::Help: {
        QPushButton* b = makeButton(name, tr("Help"));
        connect(b, &QPushButton::clicked, this, &ToolWindow::requestHelp);
        return b;
    }
    case StdButton::Print: {
        QPushButton* b = makeButton(name, tr("Print"));
        b->setEnabled(printAvailable());
        connect(b, &QPushButton::clicked, this, [this] { printToolWindow(this); });
        return b;
    }
    case StdButton::Exit: {
        QPushButton* b = makeButton(name, tr("Exit"));
        connect(b, &QPushButton::clicked, this, &QWidget::close);
        return b;
    }
    case StdButton::Calculate: {
        QPushButton* b = makeButton(name, tr("Calculate"));
        connect(b, &QPushButton::clicked, this, &ToolWindow::calculateRequested);
        return b;
    }
    case StdButton::Clear: {
        QPushButton* b = makeButton(name, tr("Clear"));
        connect(b, &QPushButton::clicked, this, &ToolWindow::clearRequested);
        return b;
    }
    }
    return makeButton(name, QString());
}

QBoxLayout* ToolWindow::buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    int width = 0;
    for (QPushButton* b : buttons)
        width = std::max(width, b->sizeHint().width());
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    for (QPushButton* b : buttons) {
        b->setMinimumWidth(std::max(width, 6 * em));
        row->addWidget(b);
    }
    return row;
}

void ToolWindow::requestHelp() { dialogs::showHelp(helpTopic_); }

MsgAnswer ToolWindow::message(const QString& text, MsgIcon icon, MsgButtons buttons,
                              const QString& title)
{
    return dialogs::message(this, icon, text, buttons, title);
}

void ToolWindow::sendTab() { focusNextChild(); }

bool ToolWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        if (box->property(kResultBox).toBool()) {
            // Pass the focus on at once, as the Tab key would; a window whose every focusable
            // control is a result box stops after one round.
            static int depth = 0;
            if (depth < 64) {
                ++depth;
                focusNextChild();
                --depth;
            }
        } else {
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, box, [box] {
                if (box->hasFocus())
                    box->setSelection(0, std::min<int>(65000, static_cast<int>(box->text().size())));
            });
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const auto it = enterSteps_.find(box);
            if (it != enterSteps_.end()) {
                const EnterForm form = it->second.form;
                const auto step = it->second.step;  // a copy: the step may change the boxes
                if (form == EnterForm::TabThenCalculate || form == EnterForm::TabOnly)
                    sendTab();
                if (form != EnterForm::TabOnly && step)
                    step();
                if (form == EnterForm::CalculateThenTab)
                    sendTab();
            }
            return true;  // Enter never reaches the box
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ToolWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        requestHelp();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
}

}  // namespace vantrel
