#include "shell/DataPathDialog.h"

#include "framework/AppState.h"
#include "framework/Dialogs.h"
#include "framework/ToolWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {
QString withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && (path.endsWith(QDir::separator()) || path.endsWith(QLatin1Char('/'))))
        path.chop(1);
    return path;
}
}  // namespace

DataPathDialog::DataPathDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Folder_Browser"));
    setWindowTitle(QStringLiteral(" Set Data Path"));
    setModal(true);

    auto* warning = new QLabel(
        QStringLiteral("WARNING:  This option is intended for system administrators.  Changing the data "
                       "path can interfere with proper operation of the program.  If the program is "
                       "working correctly, changing the data path is not recommended.  Select "
                       "''Cancel'' to keep the existing data path."),
        this);
    warning->setObjectName(QStringLiteral("Label3"));
    warning->setWordWrap(true);
    QPalette red = warning->palette();
    red.setColor(QPalette::WindowText, warningColour(red));
    warning->setPalette(red);

    auto* prompt = new QLabel(QStringLiteral("Specify the location of the Vantrel data files:"), this);
    prompt->setObjectName(QStringLiteral("Label2"));

    folder_ = new QLabel(this);
    folder_->setObjectName(QStringLiteral("Label1"));
    folder_->setFrameShape(QFrame::StyledPanel);
    folder_->setFrameShadow(QFrame::Sunken);
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folder_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 34);
    folder_->setMargin(4);
    folder_->setWordWrap(true);
    if (!app().dataPath().isEmpty())
        folder_->setText(withoutTrailingSeparator(app().dataPath()));

    auto* resetButton = new QPushButton(QStringLiteral("Reset  to  Default  Data  Path"), this);
    resetButton->setObjectName(QStringLiteral("btn_reset"));
    auto* browseButton = new QPushButton(QStringLiteral("Browse"), this);
    browseButton->setObjectName(QStringLiteral("btn_browse"));
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("btn_cancel"));
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("btn_ok"));
    for (QPushButton* b : {resetButton, browseButton, cancelButton, okButton})
        b->setAutoDefault(false);
    okButton->setDefault(true);

    connect(resetButton, &QPushButton::clicked, this, &DataPathDialog::reset);
    connect(browseButton, &QPushButton::clicked, this, &DataPathDialog::browse);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(okButton, &QPushButton::clicked, this, &DataPathDialog::accept);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browseButton);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(resetButton);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addWidget(warning);
    root->addSpacing(6);
    root->addWidget(prompt);
    root->addLayout(folderRow);
    root->addSpacing(6);
    root->addLayout(buttons);
    warning->setFixedWidth(root->sizeHint().width());
    styleToolWindow(this);
}

void DataPathDialog::reset() { folder_->setText(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())); }

void DataPathDialog::browse()
{
    const auto chosen = dialogs::pickFolder(this, QStringLiteral("Select the Vantrel data folder:"), folder_->text());
    if (chosen)
        folder_->setText(QDir::toNativeSeparators(*chosen));
}

void DataPathDialog::accept()
{
    const QString path = folder_->text() + QDir::separator();
    app().setDataPath(path);
    app().saveSetting(QStringLiteral("Data Path"), app().dataPath());
    // A settings store that cannot be written would forget the folder at the next start: said,
    // once per run.
    static bool told = false;
    if (!told && !app().settingsWritable()) {
        told = true;
        dialogs::message(this, MsgIcon::Warning,
                         QStringLiteral("The settings cannot be saved (the settings file is read-only): the data "
                                        "folder \"%1\" holds until the program ends.")
                             .arg(QDir::toNativeSeparators(app().dataPath())));
    }
    QDialog::accept();
}

}  // namespace vantrel
