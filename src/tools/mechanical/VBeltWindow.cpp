#include "tools/mechanical/VBeltWindow.h"

#include "core/numbers.h"
#include "framework/Form.h"
#include "framework/DataFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QFontDatabase>

#include <algorithm>
#include <cmath>
#include <set>

namespace vantrel {

namespace {

const QStringList kSections = {QStringLiteral("A"), QStringLiteral("B")};
const QStringList kDriverShafts = {"1/2", "5/8", "3/4", "7/8", "15/16", "1", "1-1/8", "1-3/16", "1-1/4", "1-3/8",
                                   "1-7/16", "1-1/2"};
const QStringList kFrames = {"48", "56", "143T", "145T", "182T", "184T", "213T", "215T"};

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// A padlock, shut or open, drawn in the window's text colour.
QIcon padlock(bool shut, const QColor& ink)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 3));
    p.setBrush(Qt::NoBrush);
    // The shackle: closed into the body, or swung up and open on the right.
    if (shut)
        p.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
    else
        p.drawArc(QRectF(9, 0, 14, 16), 30 * 16, 150 * 16);
    p.drawLine(QPointF(9, 11), QPointF(9, 15));
    if (shut)
        p.drawLine(QPointF(23, 11), QPointF(23, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(5, 14, 22, 16), 3, 3);
    return QIcon(pm);
}

// Draws each line of the combination list with its speed, driver and driven diameters under
// the heading's words "RPM", "Driver PD" and "Driven PD" (the lines keep their text; only where
// the words are drawn follows the heading).  Lines that are not three words are drawn as they are.
class CombinationColumns : public QStyledItemDelegate {
public:
    CombinationColumns(QLabel* heading, QObject* parent) : QStyledItemDelegate(parent), heading_(heading) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString text = item.text;
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString heading = heading_->text();
        const qsizetype rpm = heading.indexOf(QLatin1String("RPM"));
        const qsizetype driver = heading.indexOf(QLatin1String("Driver"));
        const qsizetype driven = heading.indexOf(QLatin1String("Driven"));
        const QWidget* view = item.widget;
        if (words.size() != 3 || rpm < 0 || driver < 0 || driven < 0 || !view) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        item.text.clear();
        QStyle* style = view->style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
        // The heading's left text edge, in the coordinates of the list's viewport.
        const QFontMetrics metrics(heading_->font());
        const QWidget* top = view->window();
        const int origin = heading_->mapTo(top, heading_->contentsRect().topLeft()).x() + heading_->margin() -
                           view->mapTo(top, QPoint(0, 0)).x();
        const auto at = [&](qsizetype column) { return origin + metrics.horizontalAdvance(heading.left(column)); };
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                : QPalette::Text));
        const QRect r = item.rect;
        const int rpmEnd = at(rpm + 3);
        painter->drawText(QRect(r.left(), r.top(), rpmEnd - r.left(), r.height()), Qt::AlignRight | Qt::AlignVCenter,
                          words[0]);
        painter->drawText(QRect(at(driver), r.top(), r.right() - at(driver), r.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, words[1]);
        painter->drawText(QRect(at(driven), r.top(), r.right() - at(driven), r.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, words[2]);
        painter->restore();
    }

private:
    QLabel* heading_;
};

}  // namespace

VBeltWindow::VBeltWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" V-Belt Drive Calculations"), args)
{
    // The sheave catalogue; without it no sheave can be chosen, and the window says why.
    std::string fault;
    if (const auto sheaves = datafiles::parsed<std::vector<vbelt::Sheave>>(QStringLiteral("SHEAVES.dat"),
                                                                           vbelt::ParseCatalogue, &fault))
        catalogue_ = *sheaves;
    if (fault.empty() && catalogue_.empty())
        fault = "holds no sheave";
    datafiles::report(this, QStringLiteral("SHEAVES.dat"), fault);

    // Driver and driven shafts.
    struct ShaftFrame {
        const char *title, *rpm, *rpmLabel, *types, *fixed, *variable, *shaft, *shaftLabel;
        const char *rpmKey, *typeKey;  // their keys in the calculation file
    };
    const auto shaftFrame = [this](const ShaftFrame& f, const QStringList& shafts, QRadioButton*& fixed,
                                   QRadioButton*& variable, QComboBox*& shaft) {
        auto* frame = new QGroupBox(QLatin1String(f.title), this);
        Form form(this);
        form.add({.box = f.rpm, .label = f.rpmLabel, .us = "RPM", .usDefault = "1725", .save = f.rpmKey});
        std::vector<QRadioButton*> types;
        const OptionsRow typeRow{.frame = f.types,
                                 .caption = "",
                                 .choices = {{f.fixed, "FIXED", "Fixed"}, {f.variable, "VARIABLE", "Variable"}},
                                 .save = f.typeKey,
                                 .columns = 2};
        form.addWide(makeOptions(this, typeRow, &types));
        fixed = types[0];
        variable = types[1];
        addOptions(typeRow, {fixed, variable});
        shaft = form.addList(f.shaft, f.shaftLabel, QStringLiteral("SHAFT"), shafts);
        (new QVBoxLayout(frame))->addLayout(form.grid());
        return frame;
    };
    QGroupBox* driverBox = shaftFrame({"DRIVER", "TXT_DRIVER_RPM", "lbl_driver_rpm", "frm_driver_type", "OPT_DRIVER_FIXED",
                                       "OPT_DRIVER_VARIABLE", "CMB_DRIVER_SHAFT", "lbl_driver_shaft", "Driver rpm", "Driver type"},
                                      kDriverShafts, driverFixed_, driverVariable_, driverShaft_);
    QGroupBox* drivenBox = shaftFrame({"DRIVEN", "TXT_DRIVEN_RPM", "lbl_driven_rpm", "frm_driven_type", "OPT_DRIVEN_FIXED",
                                       "OPT_DRIVEN_VARIABLE", "CMB_DRIVEN_SHAFT", "lbl_driven_shaft", "Driven rpm", "Driven type"},
                                      kDriverShafts + QStringList{"1-3/4", "2", "2-1/4"}, drivenFixed_, drivenVariable_,
                                      drivenShaft_);
    drivenVariable_->hide();

    // The drive.
    auto* driveBox = new QGroupBox(QStringLiteral("DRIVE"), this);
    Form driveForm(this);
    section_ = driveForm.addList("CMB_SECTION", "lbl_section", QStringLiteral("V-BELT SECTION"), kSections);
    frame_ = driveForm.addList("CMB_MOTOR_FRAME_SIZE", "lbl_frame", QStringLiteral("MOTOR FRAME SIZE"), kFrames);
    driveForm.add({.box = "TXT_CENTER_DIST", .label = "lbl_center", .us = "CENTER DISTANCE", .usDefault = "8.84",
                   .enter = EnterForm::CalculateThenTab, .save = "Center distance"});
    (new QVBoxLayout(driveBox))->addLayout(driveForm.grid());

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(driverBox);
    inputs->addWidget(drivenBox);
    inputs->addWidget(driveBox);

    // The chosen sheaves.
    auto* selections = new QHBoxLayout;
    selections->addWidget(makeSelection("frm_driver_selection", "DRIVER", driver_));
    selections->addWidget(makeSelection("frm_driven_selection", "DRIVEN", driven_));

    // Results.
    auto* results = new QGroupBox(QStringLiteral("RESULTS"), this);
    Form left(this), right(this);
    left.add({
        {.box = "TXT_BEST_MATCH_RPM", .label = "lbl_best", .us = "CLOSEST MATCH RPM", .role = Role::Result},
        {.box = "TXT_MIN_RPM", .label = "lbl_min_rpm", .us = "MIN RPM", .role = Role::Result},
        {.box = "TXT_MAX_RPM", .label = "lbl_max_rpm", .us = "MAX RPM", .role = Role::Result},
        {.box = "TXT_SPEED_RATIO", .label = "lbl_ratio", .us = "SPEED RATIO", .role = Role::Result},
    });
    right.add({
        {.box = "TXT_BELT_LENGTH", .label = "lbl_length", .us = "BELT LENGTH", .role = Role::Result},
        {.box = "TXT_CLEARANCE", .label = "lbl_clearance", .us = "SHEAVE CLEARANCE", .role = Role::Result},
        {.box = "TXT_BELT_NUMBER", .label = "lbl_belt_number", .us = "BELT #", .role = Role::Result,
         .usDefault = " A 30"},
        {.box = "TXT_BELT_PART_NUMBER", .label = "lbl_belt_part", .us = "BELT PART #", .role = Role::Result},
        {.box = "TXT_HP_CORR", .label = "lbl_hp", .us = "MAX HP / BELT", .role = Role::Result},
    });
    for (const char* name : {"TXT_MIN_RPM", "TXT_MAX_RPM"}) {
        variableOnly_.push_back(box(name));
        variableOnly_.push_back(caption(name));
    }
    resultPalette_ = box("TXT_CLEARANCE")->palette();
    auto* resultsLayout = new QHBoxLayout(results);
    resultsLayout->addLayout(left.grid());
    resultsLayout->addLayout(right.grid());
    for (QWidget* w : variableOnly_) {
        keepPlaceWhenHidden(w);
        w->hide();
    }

    // The combination list.
    auto* header = makeLabel(this, "Text1", QStringLiteral(" RPM    Driver PD    Driven PD"));
    listHeader_ = header;
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List1"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    list_->setFont(fixed);
    header->setFont(fixed);
    list_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QStringLiteral("M")) * 34);
    list_->setItemDelegate(new CombinationColumns(header, list_));
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(header);
    listColumn->addWidget(list_, 1);

    auto* busy = new QLabel(this);
    busy->setObjectName(QStringLiteral("txt_loading"));
    busy->hide();

    auto* leftColumn = new QVBoxLayout;
    leftColumn->addLayout(inputs);
    leftColumn->addLayout(selections);
    leftColumn->addWidget(results);
    leftColumn->addWidget(busy);
    auto* body = new QHBoxLayout;
    body->addLayout(leftColumn, 1);
    body->addLayout(listColumn);

    // Hidden buttons: the window's internal operations.
    auto* hidden = new QWidget(this);
    auto* hiddenLayout = new QHBoxLayout(hidden);
    QPushButton* force = makeButton(QStringLiteral("BTN_SELECT_SHEAVES"), QStringLiteral("Force  Recalculation"));
    QPushButton* hp = makeButton(QStringLiteral("BTN_CALCULATE"), QStringLiteral("HP_CALCULATE"));
    showButton_ = makeButton(QStringLiteral("BTN_SHOW"), QStringLiteral("Hide Combinations"));
    QPushButton* refill = makeButton(QStringLiteral("Command3"), QStringLiteral("Command3"));
    for (QPushButton* b : {force, hp, showButton_, refill})
        hiddenLayout->addWidget(b);
    hidden->hide();

    QPushButton* autoButton = makeButton(QStringLiteral("Command1"), QStringLiteral("Auto Select"));
    QPushButton* nema = makeButton(QStringLiteral("Command4"), QStringLiteral("NEMA Standard Frames"));
    QPushButton* saveButton = makeButton(QStringLiteral("Command6"), StdButton::Save);
    QPushButton* loadButton = makeButton(QStringLiteral("Command5"), QStringLiteral("Load"));
    finish({body, hidden}, {autoButton, nema, saveButton, loadButton, makeButton(QStringLiteral("BTN_PRINT_FORM"), StdButton::Print),
                            makeButton(QStringLiteral("Command2"), StdButton::Help),
                            makeButton(QStringLiteral("BTN_QUIT"), StdButton::Exit)});
    qobject_cast<QPushButton*>(findChild<QPushButton*>(QStringLiteral("BTN_PRINT_FORM")))->setText(QStringLiteral("Print Form"));

    // Save and Load: the rows, and the lists by their place or their text.
    const auto index = [](QComboBox* list, int none) {
        return [list, none] { return QString::number(list->currentIndex() < 0 ? none : list->currentIndex()); };
    };
    const auto restoreIndex = [](QComboBox* list) {
        return [list](const QString& v) {
            const int i = static_cast<int>(ToNumber(v.toStdString()));
            if (i >= 0 && i < list->count())
                list->setCurrentIndex(i);
        };
    };
    const auto text = [](QComboBox* list) { return [list] { return list->currentText(); }; };
    const auto restoreText = [](QComboBox* list) {
        return [list](const QString& v) {
            const int i = list->findText(v);
            if (i >= 0)
                list->setCurrentIndex(i);
            else if (list->isEditable())
                list->setEditText(v);
        };
    };
    // The pitch diameters are restored after the lists are refilled for the loaded drive.
    auto loadedDriverPd = std::make_shared<QString>(), loadedDrivenPd = std::make_shared<QString>();
    saveValue("Driver shaft dia", index(driverShaft_, 1), restoreIndex(driverShaft_));
    saveValue("Driven shaft dia", index(drivenShaft_, 5), restoreIndex(drivenShaft_));
    saveValue("Belt section", index(section_, 0), restoreIndex(section_));
    saveValue("Driver PD", text(driver_.pd), [loadedDriverPd](const QString& v) { *loadedDriverPd = v; });
    saveValue("Driven PD", text(driven_.pd), [loadedDrivenPd](const QString& v) { *loadedDrivenPd = v; });
    saveValue("Motor frame size", text(frame_), restoreText(frame_));
    enableSaveLoad(QStringLiteral("V-BELT DRIVES"), QStringLiteral("v_belt.dta"),
                   {"Driver type", "Driven type", "Driver rpm", "Driver shaft dia", "Driven rpm", "Driven shaft dia",
                    "Belt section", "Driver PD", "Driven PD", "Motor frame size", "Center distance"},
                   [this, loadedDriverPd, loadedDrivenPd] {
            loading_ = false;
            const bool variable = driverVariable_->isChecked();
            for (QWidget* w : variableOnly_)
                w->setVisible(variable);
            refillLists();
            lockSide(driver_, true, ToNumber(loadedDriverPd->toStdString()));
            lockSide(driven_, false, ToNumber(loadedDrivenPd->toStdString()));
            search();
        });
    connect(loadButton, &QPushButton::clicked, this, [this] {
        loading_ = true;
        load();
        loading_ = false;
    });

    // Events.
    onEnter("TXT_DRIVER_RPM", [this] { search(); });
    onEnter("TXT_DRIVEN_RPM", [this] { search(); });
    onEnter("TXT_CENTER_DIST", [this] { centerDistanceEntered(); });
    connect(driverShaft_, &QComboBox::activated, this, [this] { autoSelect(); });
    connect(drivenShaft_, &QComboBox::activated, this, [this] { autoSelect(); });
    connect(section_, &QComboBox::activated, this, [this] { sectionChosen(); });
    connect(frame_, &QComboBox::activated, this, [this] { frameChosen(); });
    connect(driverFixed_, &QRadioButton::clicked, this, [this] { driverTypeChosen(); });
    connect(driverVariable_, &QRadioButton::clicked, this, [this] { driverTypeChosen(); });
    connect(drivenFixed_, &QRadioButton::clicked, this, [this] { autoSelect(); });
    connect(drivenVariable_, &QRadioButton::clicked, this, [this] {
        drivenFixed_->setChecked(true);
        autoSelect();
    });
    // A pick in a pitch list, or a click on an open padlock, locks the side at the shown value.
    const auto lockAtShown = [this](Side& side, bool driver) {
        return [this, &side, driver] {
            lockSide(side, driver, ToNumber(side.pd->currentText().toStdString()));
            search();
        };
    };
    connect(driver_.pd, &QComboBox::activated, this, lockAtShown(driver_, true));
    connect(driven_.pd, &QComboBox::activated, this, lockAtShown(driven_, false));
    connect(driver_.unlocked, &QPushButton::clicked, this, lockAtShown(driver_, true));
    connect(driven_.unlocked, &QPushButton::clicked, this, lockAtShown(driven_, false));
    connect(driver_.locked, &QPushButton::clicked, this, [this] {
        driver_.lock = 0;
        search();
    });
    connect(driven_.locked, &QPushButton::clicked, this, [this] {
        driven_.lock = 0;
        if (driver_.locked->isVisible())
            lockSide(driver_, true, ToNumber(driver_.pd->currentText().toStdString()));
        search();
    });
    // Only the person's own click on a line locks the sides; the line the search selects does not.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { listClicked(list_->row(item)); });
    connect(autoButton, &QPushButton::clicked, this, [this] { autoSelect(); });
    connect(force, &QPushButton::clicked, this, [this] { search(); });
    connect(hp, &QPushButton::clicked, this, [this] { horsepower(); });
    connect(refill, &QPushButton::clicked, this, [this] { refillLists(); });
    connect(showButton_, &QPushButton::clicked, this, [this] {
        const bool show = !list_->isVisible();
        list_->setVisible(show);
        listHeader_->setVisible(show);
        showButton_->setText(show ? QStringLiteral("Hide Combinations") : QStringLiteral("Show Combinations"));
    });
    connect(nema, &QPushButton::clicked, this, [] {
        windows::open(QStringLiteral("DISPLAY"), {.file = QStringLiteral("NEMAFRAM.DAT"), .helpTopic = 1750});
    });

    // Load sequence.
    section_->setCurrentIndex(0);
    driverShaft_->setCurrentIndex(1);
    drivenShaft_->setCurrentIndex(5);
    frame_->setCurrentIndex(1);
    refillLists();
    autoSelect();
}

VBeltWindow::~VBeltWindow() = default;

QWidget* VBeltWindow::makeSelection(const char* frame, const char* prefix, Side& side)
{
    auto* group = new QGroupBox(QStringLiteral("%1  SELECTION").arg(QLatin1String(prefix)), this);
    group->setObjectName(QLatin1String(frame));
    const QString p = QLatin1String(prefix);
    const QString lower = p.toLower();
    Form form(this);
    side.pd = new QComboBox(this);
    side.pd->setObjectName(QStringLiteral("CMB_%1_PD").arg(p));
    // The list with its caption and padlocks on one row.
    auto* row = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* pdCaption = makeLabel(this, qPrintable(QStringLiteral("lbl_%1_pd").arg(lower)), QStringLiteral("PITCH DIA"));
    pdCaption->setBuddy(side.pd);
    rowLayout->addWidget(pdCaption);
    rowLayout->addWidget(side.pd, 1);
    const QColor ink = palette().color(QPalette::WindowText);
    side.locked = new QPushButton(padlock(true, ink), QString(), this);
    side.locked->setObjectName(QStringLiteral("pic_%1_locked").arg(lower));
    side.locked->setToolTip(QStringLiteral("Locked at this pitch diameter: click to unlock"));
    side.unlocked = new QPushButton(padlock(false, ink), QString(), this);
    side.unlocked->setObjectName(QStringLiteral("pic_%1_unlocked").arg(lower));
    side.unlocked->setToolTip(QStringLiteral("Free: click to lock at this pitch diameter"));
    for (QPushButton* b : {side.locked, side.unlocked}) {
        b->setFlat(true);
        b->setIconSize(QSize(20, 20));
        rowLayout->addWidget(b);
    }
    side.locked->hide();
    form.addWide(row);
    const std::string n = p.toStdString();
    // The rows keep pointers to their names: one stable copy of each name, for every window.
    static std::set<std::string> names;
    const auto keep = [](std::string s) { return names.insert(std::move(s)).first->c_str(); };
    const std::pair<const char*, const char*> outputs[] = {
        {"PART_NUMBER", "SHEAVE P/N"}, {"OD", "OUTSIDE DIA"},  {"BUSHING", "BUSHING"},
        {"BUSHING_PN", "BUSHING P/N"}, {"KEYWAY", "KEYWAY"},
    };
    for (const auto& [suffix, text] : outputs) {
        const char* boxName = keep("TXT_" + n + "_" + suffix);
        const char* labelName = keep("lbl_" + lower.toStdString() + "_" + QString::fromLatin1(suffix).toLower().toStdString());
        form.add(Field{.box = boxName, .label = labelName, .us = text, .role = Role::Result});
    }
    // The part number box fits the catalogue's longest part number.
    int longest = 0;
    for (const vbelt::Sheave& s : catalogue_)
        longest = std::max(longest, box(qPrintable(QStringLiteral("TXT_%1_PART_NUMBER").arg(p)))
                                        ->fontMetrics().horizontalAdvance(fromStd(s.part)));
    box(qPrintable(QStringLiteral("TXT_%1_PART_NUMBER").arg(p)))->setMinimumWidth(longest + 16);
    (new QVBoxLayout(group))->addLayout(form.grid());
    return group;
}

QString VBeltWindow::driverType() const
{
    return driverVariable_->isChecked() ? QStringLiteral("VARIABLE") : QStringLiteral("FIXED");
}

// Fills both pitch-diameter lists with the candidates of the drive as it stands and shows the
// last entry of each; the sides are not locked by it.
void VBeltWindow::refillLists()
{
    if (loading_)
        return;
    const std::string type = driverType().toStdString(), section = section_->currentText().toStdString();
    const std::string driverShaft = driverShaft_->currentText().toStdString();
    const std::string drivenShaft = drivenShaft_->currentText().toStdString();
    auto* busy = findChild<QLabel*>(QStringLiteral("txt_loading"));
    busy->setText(QStringLiteral("LOADING DATA"));
    const QSignalBlocker q1(driver_.pd), q2(driven_.pd);
    driver_.pd->clear();
    driven_.pd->clear();
    for (const vbelt::Sheave& s : catalogue_) {
        if (vbelt::IsCandidate(s, type, section, driverShaft))
            driver_.pd->addItem(fromStd(GeneralText(s.pdm)));
        if (vbelt::IsCandidate(s, "FIXED", section, drivenShaft))
            driven_.pd->addItem(fromStd(GeneralText(s.pdm)));
    }
    driver_.pd->setCurrentIndex(driver_.pd->count() - 1);
    driven_.pd->setCurrentIndex(driven_.pd->count() - 1);
    busy->hide();
}

void VBeltWindow::autoSelect()
{
    driver_.lock = 0;
    driven_.lock = 0;
    search();
}

void VBeltWindow::driverTypeChosen()
{
    driver_.lock = 0;
    const bool variable = driverVariable_->isChecked();
    for (QWidget* w : variableOnly_)
        w->setVisible(variable);
    refillLists();
    autoSelect();
}

void VBeltWindow::sectionChosen()
{
    refillLists();
    autoSelect();
    section_->setFocus();
}

void VBeltWindow::lockSide(Side& side, bool driver, float v)
{
    const std::string type = driver ? driverType().toStdString() : std::string("FIXED");
    const std::string shaft = (driver ? driverShaft_ : drivenShaft_)->currentText().toStdString();
    const int lock = vbelt::LockAt(catalogue_, v, type, section_->currentText().toStdString(), shaft);
    if (lock > 0)
        side.lock = lock;
    showPadlocks();
}

void VBeltWindow::showPadlocks()
{
    for (Side* s : {&driver_, &driven_}) {
        s->locked->setVisible(s->lock != 0);
        s->unlocked->setVisible(s->lock == 0);
    }
}

void VBeltWindow::search(bool fromList)
{
    if (loading_)
        return;
    showPadlocks();
    if (!fromList)
        list_->clear();
    auto* busy = findChild<QLabel*>(QStringLiteral("txt_loading"));
    busy->setText(QStringLiteral("CHECKING COMBINATIONS"));

    vbelt::SearchInput in;
    in.catalogue = &catalogue_;
    in.driverType = driverType().toStdString();
    in.section = section_->currentText().toStdString();
    in.driverShaft = driverShaft_->currentText().toStdString();
    in.drivenShaft = drivenShaft_->currentText().toStdString();
    in.driverRpm = readNumber(box("TXT_DRIVER_RPM"));
    in.wantedRpm = readNumber(box("TXT_DRIVEN_RPM"));
    // A speed that is not a positive finite number finds nothing.
    const bool speedsOk = std::isfinite(in.driverRpm) && in.driverRpm > 0 && std::isfinite(in.wantedRpm) &&
                          in.wantedRpm > 0;
    if (!speedsOk)
        in.driverRpm = 0;
    in.driverLock = driver_.lock;
    in.drivenLock = driven_.lock;
    in.fromList = fromList;
    const vbelt::SearchResult r = speedsOk ? vbelt::Search(in) : vbelt::SearchResult{};
    chosen_ = r;
    for (const std::string& line : r.lines)
        list_->addItem(fromStd(line));
    if (r.unlisted > 0)
        list_->addItem(tr("(%1 more pairs within %2 rpm not listed)").arg(r.unlisted).arg(vbelt::kListWindow));

    // The chosen pair's line, brought into view and selected (not a lock).
    if (!r.bothLocked && r.found()) {
        const QString line = fromStd(vbelt::ListLine(r.rpm, catalogue_[r.driver - 1].pdm, catalogue_[r.driven - 1].pdm));
        const QSignalBlocker quiet(list_);
        list_->clearSelection();
        for (int i = 0; i < list_->count(); ++i)
            if (list_->item(i)->text() == line) {
                list_->scrollToItem(list_->item(std::min(i + 14, list_->count() - 1)));
                list_->setCurrentRow(i);
                break;
            }
    }

    const bool found = speedsOk && r.found();
    if (found) {
        const vbelt::Sheave& a = catalogue_[r.driver - 1];
        const vbelt::Sheave& b = catalogue_[r.driven - 1];
        writeNumber(box("TXT_BEST_MATCH_RPM"), r.rpm, "0");
        const double ratio = a.pdm / b.pdm;
        writeNumber(box("TXT_SPEED_RATIO"), ratio < 1 ? 1 / ratio : ratio, "0.000");
        writeNumber(box("TXT_MAX_RPM"), a.pd2 * in.driverRpm / b.pd1, "0");
        writeNumber(box("TXT_MIN_RPM"), a.pd1 * in.driverRpm / b.pd1, "0");
        const QSignalBlocker q1(driver_.pd), q2(driven_.pd);
        driver_.pd->setCurrentIndex(driver_.pd->findText(fromStd(GeneralText(a.pdm))));
        driven_.pd->setCurrentIndex(driven_.pd->findText(fromStd(GeneralText(b.pdm))));
    } else {
        for (const char* name : {"TXT_BEST_MATCH_RPM", "TXT_SPEED_RATIO", "TXT_MAX_RPM", "TXT_MIN_RPM"})
            box(name)->clear();
    }
    showSheave("DRIVER", found ? r.driver : 0, driverShaft_->currentText());
    showSheave("DRIVEN", found ? r.driven : 0, drivenShaft_->currentText());
    showBeltAndPower(found ? r : vbelt::SearchResult{});
    busy->hide();
}

void VBeltWindow::showSheave(const char* prefix, int record, const QString& shaft)
{
    const QString p = QLatin1String(prefix);
    const auto set = [&](const char* suffix, const QString& text) {
        box(qPrintable(QStringLiteral("TXT_%1_%2").arg(p, QLatin1String(suffix))))->setText(text);
    };
    if (record <= 0) {
        for (const char* suffix : {"PART_NUMBER", "OD", "BUSHING", "BUSHING_PN", "KEYWAY"})
            set(suffix, QString());
        return;
    }
    const vbelt::Sheave& s = catalogue_[record - 1];
    const bool bushed = s.bore == "H";
    set("PART_NUMBER", fromStd(s.part));
    set("OD", fromStd(GeneralText(s.od)));
    set("BUSHING", bushed ? QStringLiteral("H ") + shaft : QString());
    set("BUSHING_PN", bushed ? fromStd(vbelt::BushingFor(catalogue_, shaft.toStdString())) : QString());
    set("KEYWAY", fromStd(s.keyway));
}

void VBeltWindow::colourClearance(double clearance, double red, double yellow)
{
    QLineEdit* c = box("TXT_CLEARANCE");
    QPalette pal = resultPalette_;
    QColor background = pal.color(QPalette::Base);
    QColor ink = pal.color(QPalette::Text);
    if (clearance <= red) {
        background = QColor(0xff, 0x40, 0x40);
        ink = Qt::black;
        QApplication::beep();
    } else if (clearance < yellow) {
        background = QColor(0xff, 0xff, 0x60);
        ink = Qt::black;
        QApplication::beep();
    }
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Text, ink);
    c->setPalette(pal);
}

std::optional<double> VBeltWindow::pitchLength(double c) const
{
    if (!chosen_.found())
        return std::nullopt;
    return vbelt::BeltLength(c, catalogue_[chosen_.driver - 1].pdm, catalogue_[chosen_.driven - 1].pdm);
}

double VBeltWindow::clearance(double c) const
{
    return vbelt::Clearance(c, catalogue_[chosen_.driver - 1].od, catalogue_[chosen_.driven - 1].od);
}

// The belt number and its part number for the belt length shown (none: kNoBelt).
void VBeltWindow::showBeltNumber()
{
    const std::string section = section_->currentText().toStdString();
    const QString length = box("TXT_BELT_LENGTH")->text();
    const int k = length.isEmpty() ? vbelt::kNoBelt : vbelt::BeltNumber(section, readNumber(box("TXT_BELT_LENGTH")));
    box("TXT_BELT_NUMBER")->setText(fromStd(vbelt::BeltNumberText(section, k)));
    box("TXT_BELT_PART_NUMBER")->setText(QString::number(107000 + k));
}

void VBeltWindow::showBeltAndPower(const vbelt::SearchResult& r)
{
    for (const char* name : {"TXT_CENTER_DIST", "TXT_BELT_LENGTH", "TXT_CLEARANCE"})
        box(name)->clear();
    colourClearance(1, 0, 0);
    if (const auto frame = vbelt::MotorFrame(frame_->currentText().toStdString()))
        if (const auto c = vbelt::CenterDistance(frame->frameClass, drivenShaft_->currentText().toStdString()))
            box("TXT_CENTER_DIST")->setText(fromStd(GeneralText(static_cast<float>(*c))));
    const double c = readNumber(box("TXT_CENTER_DIST"));
    if (c > 0 && r.found()) {
        if (const auto length = pitchLength(c)) {
            writeNumber(box("TXT_BELT_LENGTH"), *length, "0.000");
            writeNumber(box("TXT_CLEARANCE"), clearance(c), "0.000");
            colourClearance(readNumber(box("TXT_CLEARANCE")), 0.5, 1.0);
        }
    }
    if (r.found()) {
        showBeltNumber();
        horsepower();
    } else {
        box("TXT_BELT_NUMBER")->clear();
        box("TXT_BELT_PART_NUMBER")->clear();
        box("TXT_HP_CORR")->clear();
    }
}

void VBeltWindow::horsepower()
{
    if (loading_)
        return;
    const double a = ToNumber(driver_.pd->currentText().toStdString());
    const double b = ToNumber(driven_.pd->currentText().toStdString());
    const double n = std::max({static_cast<double>(readNumber(box("TXT_DRIVER_RPM"))),
                               static_cast<double>(readNumber(box("TXT_DRIVEN_RPM"))),
                               static_cast<double>(readNumber(box("TXT_MAX_RPM")))});
    // The belt ratings, parsed once; without the file no rating is shown.
    const auto ratings = datafiles::parsed<std::vector<vbelt::Rating>>(QStringLiteral("BELTDATA.DAT"), vbelt::ParseRatings);
    const auto rating =
        ratings ? vbelt::RatingFor(*ratings, section_->currentText().toStdString()) : std::nullopt;
    // Without a rating of the section the box says so, rather than staying blank for no reason.
    box("TXT_HP_CORR")->setPlaceholderText(rating ? QString() : tr("no rating data"));
    box("TXT_HP_CORR")->setToolTip(rating ? QString()
                                          : tr("BELTDATA.DAT holds no rating for this belt section"));
    if (!rating)
        return;
    const auto h = vbelt::HorsepowerPerBelt(*rating, std::min(a, b), std::max(a, b), n,
                                            readNumber(box("TXT_CENTER_DIST")));
    if (!h)
        return;
    QLineEdit* out = box("TXT_HP_CORR");
    writeNumber(out, *h, "0.00");
    QPalette pal = resultPalette_;
    if (*h > 0) {
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, Qt::black);
    } else {
        pal.setColor(QPalette::Base, QColor(0xff, 0x40, 0x40));
        pal.setColor(QPalette::Text, Qt::black);
        QApplication::beep();
    }
    out->setPalette(pal);
}

void VBeltWindow::frameChosen()
{
    for (const char* name : {"TXT_CENTER_DIST", "TXT_BELT_LENGTH", "TXT_CLEARANCE"})
        box(name)->clear();
    auto frame = vbelt::MotorFrame(frame_->currentText().toStdString());
    if (frame) {
        // The program's selection of the shaft runs the shaft pick: a search.
        driverShaft_->setCurrentIndex(driverShaft_->findText(QLatin1String(frame->shaft)));
        autoSelect();
    } else {
        frame_->setCurrentIndex(frame_->findText(QStringLiteral("56")));
        frame = vbelt::MotorFrame("56");
    }
    const auto c = vbelt::CenterDistance(frame->frameClass, drivenShaft_->currentText().toStdString());
    box("TXT_CENTER_DIST")->setText(c ? fromStd(GeneralText(static_cast<float>(*c))) : QString());
    if (c && *c > 0)
        if (const auto length = pitchLength(*c)) {
            writeNumber(box("TXT_BELT_LENGTH"), *length, "0.000");
            const float rims = static_cast<float>(clearance(*c));
            writeGeneral(box("TXT_CLEARANCE"), rims);
            colourClearance(rims, 0, 0);
            showBeltNumber();
            horsepower();
        }
}

// A typed centre distance: the pitch length and rim clearance of the chosen pair at it, then the
// belt number and the horsepower per belt that follow from them.
void VBeltWindow::centerDistanceEntered()
{
    const double c = readNumber(box("TXT_CENTER_DIST"));
    if (!(c > 0) || !std::isfinite(c) || !chosen_.found())
        return;
    if (const auto length = pitchLength(c)) {
        writeGeneral(box("TXT_BELT_LENGTH"), static_cast<float>(*length));
        const float rims = static_cast<float>(clearance(c));
        writeGeneral(box("TXT_CLEARANCE"), rims);
        colourClearance(rims, 0, 0);
        showBeltNumber();
        horsepower();
    } else {
        // Too short for the sheaves: no belt.
        box("TXT_BELT_LENGTH")->clear();
        box("TXT_CLEARANCE")->clear();
        showBeltNumber();
        box("TXT_HP_CORR")->clear();
    }
}

void VBeltWindow::listClicked(int row)
{
    if (row < 0 || row >= list_->count())
        return;
    const vbelt::LinePds pds = vbelt::ReadListLine(list_->item(row)->text().toStdString());
    if (!(pds.driver > 0) || !(pds.driven > 0))
        return;
    lockSide(driver_, true, pds.driver);
    lockSide(driven_, false, pds.driven);
    if (driver_.lock == 0 || driven_.lock == 0)
        return;
    search(true);
}

}  // namespace vantrel
