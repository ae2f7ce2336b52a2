// Choices made where the section window's rules leave room:
//
// * With no area only the Area and Ix lines show values; a path whose segments cross shows no
//   values at all.  A note under the list says why, and names the rows of the crossing segments.
// * Grid lines closer than 2 pixels are not drawn (they would fill the picture).
// * When Section.dat is in neither the data folder nor the program folder the grid starts with
//   every point at the origin and the note says which file was missing.
// * A file that cannot be read, or is no section file, leaves the grid as it was (with a
//   message naming the file); only a file that reads is loaded, after Clear Data, so that Undo
//   Clear brings back the grid from before it.
// * The shape generator refuses dimensions that make no shape (a radius of 0, walls that meet,
//   a count that is no whole number from 3 to 1000 ...) with a message, and writes nothing.
#include "tools/structural/SectionPropertiesWindow.h"

#include "core/numbers.h"
#include "core/tablefile.h"
#include "framework/AppState.h"
#include "framework/FlexGrid.h"
#include "framework/Form.h"
#include "framework/Windows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

constexpr int kStartRows = 101;  // the header row and 100 points
constexpr double kTwipsPerPixel = 15.0;

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// The text of a single-precision value as the grid shows it; never "-0".
QString pointText(double v) { return fromStd(GeneralText(static_cast<float>(v) + 0.0f)); }

// A value with its pattern, or nothing when it cannot be shown; a value that rounds to zero is
// shown without a sign.
QString shown(double v, const char* pattern)
{
    if (!Showable(v))
        return {};
    QString text = fromStd(FormatNumber(v, pattern));
    if (text.startsWith(QLatin1Char('-')) && text.count(QLatin1Char('0')) == text.size() - 2)
        text.remove(0, 1);
    return text;
}

}  // namespace

// The point grid: a printable key types into the current cell (the first key replaces its
// text), Backspace and Delete take a character off the end or the start of what was typed,
// Escape empties the cell, Enter moves on and solves.  A move to another cell ends the typing.
class SectionGrid : public FlexGrid {
public:
    SectionGrid(QWidget* parent, std::function<void()> enter, std::function<void()> clicked)
        : FlexGrid(QStringLiteral("MSFlex1"), parent), enter_(std::move(enter)), clicked_(std::move(clicked))
    {
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { typed_.clear(); });
    }

protected:
    bool event(QEvent* event) override
    {
        // Escape empties the cell being typed in rather than closing the window.
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
            && currentTableRow() >= fixedRows() && currentTableCol() >= fixedCols()) {
            event->accept();
            return true;
        }
        return FlexGrid::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int row = currentTableRow(), col = currentTableCol();
        const bool editable = row >= fixedRows() && col >= fixedCols();
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enter_();
            return;
        }
        if (key == Qt::Key_Clear)
            return;
        if (!editable || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            FlexGrid::keyPressEvent(event);
            return;
        }
        if (key == Qt::Key_Backspace) {
            typed_.chop(1);
        } else if (key == Qt::Key_Delete) {
            typed_.remove(0, 1);
        } else if (key == Qt::Key_Escape) {
            typed_.clear();
        } else if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
            typed_ += event->text();
        } else {
            FlexGrid::keyPressEvent(event);
            return;
        }
        setCellText(row, col, typed_);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        FlexGrid::mousePressEvent(event);
        clicked_();
    }

private:
    std::function<void()> enter_;
    std::function<void()> clicked_;
    QString typed_;
};

// The drawing of the section: grid lines, axes, the path, the centroid and principal axes,
// scaled so that the origin and every point fit with a margin of one grid step.
class SectionDrawing : public QWidget {
public:
    explicit SectionDrawing(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("pic1"));
        setProperty("vantrelKind", QStringLiteral("picture"));
        setMinimumSize(205, 205);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setAutoFillBackground(true);
        QPalette paper = palette();
        paper.setColor(QPalette::Window, Qt::white);  // a drawing on paper in every colour scheme
        setPalette(paper);
    }

    void show(std::vector<sections::Point> path, double gridScale, bool gridLines, const sections::Properties& p,
              bool centroid)
    {
        path_ = std::move(path);
        gridScale_ = gridScale;
        gridLines_ = gridLines;
        props_ = p;
        centroid_ = centroid;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
        const double wp = width() * kTwipsPerPixel, hp = height() * kTwipsPerPixel;
        const double gs = gridScale_;
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (const auto& q : path_) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        const double offX = minX < 0 ? gs - minX : gs, offY = minY < 0 ? gs - minY : gs;
        const double s = std::min(wp / (offX + maxX + gs), hp / (offY + maxY + gs));
        if (!(s > 0) || !std::isfinite(s))
            return;
        const auto at = [&](double x, double y) { return QPointF(s * (offX + x), hp - s * (offY + y)); };
        const auto pen = [&](QColor c) { painter.setPen(QPen(c, kTwipsPerPixel)); };
        if (gridLines_) {
            const double g = std::round(gs * s);
            if (g >= 2 * kTwipsPerPixel) {
                pen(QColor(0, 192, 0));
                for (double x = 0; x <= wp; x += g)
                    painter.drawLine(QPointF(x, 0), QPointF(x, hp));
                for (double y = hp; y >= 0; y -= g)
                    painter.drawLine(QPointF(0, y), QPointF(wp, y));
            }
        }
        pen(QColor(0, 0, 192));
        painter.drawLine(QPointF(s * offX, 0), QPointF(s * offX, hp));
        painter.drawLine(QPointF(0, hp - s * offY), QPointF(wp, hp - s * offY));
        pen(Qt::black);
        for (std::size_t i = 0; i + 1 < path_.size(); ++i)
            painter.drawLine(at(path_[i].x, path_[i].y), at(path_[i + 1].x, path_[i + 1].y));
        if (!path_.empty())
            painter.drawLine(at(path_.back().x, path_.back().y), at(path_.front().x, path_.front().y));
        if (!centroid_)
            return;
        const QPointF c = at(props_.xcg, props_.ycg);
        if (std::abs(props_.theta) > 0.01) {
            pen(QColor(255, 96, 255));
            const double half = 10 * s;
            for (const double angle : {props_.theta, props_.theta + 90}) {
                const double r = angle * sections::kPi / 180;
                const QPointF d(half * std::cos(r), -half * std::sin(r));
                painter.drawLine(c - d, c + d);
            }
        }
        pen(QColor(255, 0, 0));
        painter.drawLine(QPointF(c.x(), 0), QPointF(c.x(), hp));
        painter.drawLine(QPointF(0, c.y()), QPointF(wp, c.y()));
    }

private:
    std::vector<sections::Point> path_;
    double gridScale_ = 1;
    bool gridLines_ = true;
    sections::Properties props_;
    bool centroid_ = false;
};

SectionPropertiesWindow::SectionPropertiesWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Section Properties Calculator"), args)
{
    auto* instructions = new QPlainTextEdit(this);
    instructions->setObjectName(QStringLiteral("txt_instructions"));
    instructions->setReadOnly(true);
    instructions->setPlainText(QStringLiteral("Define closed sections using X,Y \ncoordinates. Define solid sections by \n"
                                              "specifying coordinates in a \nclockwise direction. Define voids by \n"
                                              "specifying coordinates in a \ncounter-clockwise direction.\n"));
    instructions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    instructions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    instructions->setFocusPolicy(Qt::NoFocus);
    {
        QPalette red = instructions->palette();
        red.setColor(QPalette::Text, QColor(192, 0, 0));
        red.setColor(QPalette::Base, Qt::white);
        instructions->setPalette(red);
        const QFontMetrics fm(instructions->font());
        instructions->setFixedHeight(fm.lineSpacing() * 6 + 12);
        instructions->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("specifying coordinates in a clockwise ")) + 16);
    }

    grid_ = new SectionGrid(this, [this] { enterInGrid(); }, [this] { solve(); });
    // Copy Results and the report give the outline's points (to the last one off the origin) and
    // the list of properties, with their units.
    addShownValues([this] {
        std::vector<ShownValue> shown;
        const QString length = byUnits(QStringLiteral("in"), QStringLiteral("mm"));
        int last = 0;
        for (int r = 1; r < grid_->tableRows(); ++r)
            if (r <= static_cast<int>(points_.size()) && (points_[r - 1].x != 0 || points_[r - 1].y != 0))
                last = r;
        for (int r = 1; r <= last; ++r)
            shown.push_back({QStringLiteral("Point %1").arg(r),
                             grid_->cellText(r, 1).trimmed() + QStringLiteral(", ") + grid_->cellText(r, 2).trimmed(),
                             length, ShownValue::Kind::Input});
        for (int i = 0; i < list_->count(); ++i) {
            const QString line = list_->item(i)->text();
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            const QString name = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
            if (eq < 0 || value.isEmpty())
                continue;
            const QString unit = name == QLatin1String("Area")                                  ? length + QLatin1Char('2')
                                 : name == QLatin1String("Xcg") || name == QLatin1String("Ycg") ? length
                                 : name == QLatin1String("Theta")                               ? QStringLiteral("deg")
                                                                                                : length + QLatin1Char('4');
            shown.push_back({name, value, unit, ShownValue::Kind::Result});
        }
        return shown;
    });
    {
        // The points follow the grid: a changed cell re-reads its row, added rows are read,
        // removed rows dropped (rows of the model are grid rows below the header row).
        QAbstractItemModel* model = grid_->model();
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex& b) {
            readRows(a.row() + grid_->fixedRows(), b.row() + grid_->fixedRows());
        });
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
            readRows(first + grid_->fixedRows(), last + grid_->fixedRows());
        });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { readRows(1, 0); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { readRows(1, grid_->tableRows()); });
    }
    grid_->setMinimumHeight(150);

    Form settings(this);
    settings.add({.box = "txt_grid_scale", .label = "Label8", .us = "Grid Scale", .usDefault = "1",
                  .enter = EnterForm::Calculate});
    auto* gridLines = new QCheckBox(QStringLiteral("Display Grid Lines"), this);
    gridLines->setObjectName(QStringLiteral("chk_display_grid"));
    gridLines->setChecked(true);
    settings.addWide(gridLines);

    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("Frame1"));
    auto* buttons = new QGridLayout(panel);
    const auto button = [this](const char* name, const char* caption) {
        return makeButton(QString::fromLatin1(name), QString::fromLatin1(caption));
    };
    QPushButton* generator = button("btn_shape_generator", "Shape Generator");
    QPushButton* mirrorY = button("btn_mirror_Y", "Mirror ( Y-axis )");
    QPushButton* mirrorX = button("btn_mirror_X", "Mirror ( X-axis )");
    QPushButton* clear = button("btn_clear", "Clear Data");
    QPushButton* undo = button("btn_undo", "Undo Clear");
    QPushButton* load = button("btn_load", "Load");
    QPushButton* save = button("btn_save", "Save");
    QPushButton* solveButton = button("btn_solve", "Solve");
    const QList<QPushButton*> order = {generator, solveButton, mirrorY, mirrorX, clear, undo, load, save,
                                       makeButton(QStringLiteral("btn_print"), StdButton::Print),
                                       makeButton(QStringLiteral("btn_help"), StdButton::Help)};
    for (int i = 0; i < order.size(); ++i)
        buttons->addWidget(order[i], i / 2, i % 2);
    buttons->addWidget(makeButton(QStringLiteral("btn_exit"), StdButton::Exit), static_cast<int>(order.size() / 2), 0, 1, 2);

    auto* left = new QVBoxLayout;
    left->addWidget(instructions);
    left->addWidget(grid_, 1);
    left->addLayout(settings.grid());
    left->addWidget(panel);

    drawing_ = new SectionDrawing(this);
    Form angle(this);
    angle.add({.box = "txt_delta_angle", .label = "Label9", .us = "Delta Angle from Principal Axis",
               .usDefault = "0", .enter = EnterForm::Calculate});
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    {
        QPalette grey = list_->palette();
        grey.setColor(QPalette::Base, grey.color(QPalette::Button));
        list_->setPalette(grey);
        const QFontMetrics fm(list_->font());
        list_->setFixedHeight(fm.lineSpacing() * 14 + 2 * list_->frameWidth() + 14);
        list_->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("       Ix'y' = -0000000.000000")) + 24);
    }
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("lbl_note"));
    note_->setWordWrap(true);
    {
        QPalette red = note_->palette();
        red.setColor(QPalette::WindowText, warningColour(red));
        note_->setPalette(red);
    }
    auto* right = new QVBoxLayout;
    right->addWidget(drawing_, 1);
    right->addLayout(angle.grid());
    right->addWidget(list_);
    right->addWidget(note_);

    auto* panels = new QHBoxLayout;
    panels->addLayout(left);
    panels->addLayout(right, 1);
    finish({panels}, {});
    // The window can be resized: the drawing and the grid take up what is gained.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(layout()->minimumSize().expandedTo(QSize(416, 480)));
    resize(minimumSize().expandedTo(QSize(560, 640)));
    {
        QPalette red = note_->palette();
        red.setColor(QPalette::WindowText, warningColour(red));
        note_->setPalette(red);
    }

    connect(solveButton, &QPushButton::clicked, this, &SectionPropertiesWindow::solve);
    connect(gridLines, &QCheckBox::clicked, this, &SectionPropertiesWindow::solve);
    for (const char* name : {"txt_grid_scale", "txt_delta_angle"}) {
        onEnter(name, [this] { solve(); });
        connect(box(name), &QLineEdit::editingFinished, this, &SectionPropertiesWindow::solve);
    }
    connect(mirrorX, &QPushButton::clicked, this, [this] { mirror(true); });
    connect(mirrorY, &QPushButton::clicked, this, [this] { mirror(false); });
    connect(clear, &QPushButton::clicked, this, &SectionPropertiesWindow::clearData);
    connect(undo, &QPushButton::clicked, this, &SectionPropertiesWindow::undoClear);
    connect(save, &QPushButton::clicked, this, &SectionPropertiesWindow::saveSection);
    connect(load, &QPushButton::clicked, this, &SectionPropertiesWindow::loadSection);
    connect(generator, &QPushButton::clicked, this, [] { windows::open(QStringLiteral("shape_generator")); });

    readStartSection();
    grid_->setCurrentTableCell(1, 1);
    solve();
}

void SectionPropertiesWindow::fillGrid(const std::vector<sections::Point>& points)
{
    TableData t;
    t.rows = std::max(kStartRows, static_cast<int>(points.size()) + 1);
    t.cols = 3;
    t.fixedRows = 1;
    t.fixedCols = 1;
    t.widths = {500, 1000, 1000};
    t.alignments = {4, 4, 4};
    t.cells = {"", "X", "Y"};
    for (int r = 1; r < t.rows; ++r) {
        t.cells.push_back(std::to_string(r));
        const bool point = r <= static_cast<int>(points.size());
        t.cells.push_back(point ? pointText(points[r - 1].x).toStdString() : "0");
        t.cells.push_back(point ? pointText(points[r - 1].y).toStdString() : "0");
    }
    grid_->setTable(t, true);
}

void SectionPropertiesWindow::readStartSection()
{
    const QString path = app().findDataFile(QStringLiteral("Section.dat"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        fillGrid({});
        startNote_ = QStringLiteral("Section.dat %1").arg(fromStd(app().notFoundText()));
        return;
    }
    const QByteArray text = file.readAll();
    // The start-up section skips its first two lines whatever they hold.
    const QByteArray body = "SECTION PROPERTIES\n" + text.mid(text.indexOf('\n') + 1);
    const sections::ReadSection read = sections::ReadSectionFile(std::string_view(body.constData(), body.size()));
    fillGrid(read.points);
}

void SectionPropertiesWindow::readRows(int firstRow, int lastRow)
{
    points_.resize(static_cast<std::size_t>(std::max(0, grid_->tableRows() - 1)));
    for (int r = std::max(1, firstRow); r <= lastRow && r < grid_->tableRows(); ++r)
        points_[static_cast<std::size_t>(r - 1)] = {ToNumber(grid_->cellText(r, 1).toStdString()),
                                                    ToNumber(grid_->cellText(r, 2).toStdString())};
}

void SectionPropertiesWindow::solve()
{
    double gs = value("txt_grid_scale");
    if (gs < 0.01) {
        box("txt_grid_scale")->setText(QStringLiteral("0.01"));
        gs = 0.01;
    }
    const auto path = sections::ClosedPath(rows());
    const sections::PathCheck check = sections::CheckPath(path);
    const sections::Properties p = sections::Analyse(path, value("txt_delta_angle"));
    const bool centroid = check.fault == sections::PathFault::None && p.hasArea && Showable(p.xcg) && Showable(p.ycg);
    drawing_->show(path, gs, findChild<QCheckBox*>(QStringLiteral("chk_display_grid"))->isChecked(), p, centroid);
    showResults(p, check);
}

void SectionPropertiesWindow::showResults(const sections::Properties& p, sections::PathCheck check)
{
    const bool crossing = check.fault == sections::PathFault::Crossing;
    const bool all = check.fault == sections::PathFault::None && p.hasArea;
    struct Line {
        const char* label;
        double value;
        const char* pattern;
        bool always;  // shown with no area too
    };
    const Line lines[] = {
        {"        Area = ", p.area, "0.000", true},   {"         Xcg = ", p.xcg, "0.000", false},
        {"         Ycg = ", p.ycg, "0.000", false},   {"          Ix = ", p.ix, "0.000000", true},
        {"          Iy = ", p.iy, "0.000000", false}, {"         Ixy = ", p.ixy, "0.000000", false},
        {"         Ixo = ", p.ixo, "0.000000", false}, {"         Iyo = ", p.iyo, "0.000000", false},
        {"        Ixyo = ", p.ixyo, "0.000000", false}, {"       Theta = ", p.theta, "0.000", false},
        {"         Ix' = ", p.ixp, "0.000000", false}, {"         Iy' = ", p.iyp, "0.000000", false},
        {"       Ix'y' = ", p.ixyp, "0.000000", false}, {"           J = ", p.j, "0.000000", false},
    };
    list_->clear();
    bool beyond = false;
    for (const Line& l : lines) {
        const bool show = all || (l.always && !crossing);
        list_->addItem(QString::fromLatin1(l.label) + (show ? shown(l.value, l.pattern) : QString()));
        beyond = beyond || (show && !Showable(l.value));
    }
    QString note;
    if (beyond)
        note = QStringLiteral("Values beyond the range of single-precision numbers (3.4E+38) are left empty.");
    if (crossing)
        note = QStringLiteral("The path crosses itself (the segments from rows %1 and %2): no properties.")
                   .arg(check.first)
                   .arg(check.second);
    else if (check.fault == sections::PathFault::NoArea)
        note = QStringLiteral("The path encloses no area.");
    if (!startNote_.isEmpty())
        note = note.isEmpty() ? startNote_ : startNote_ + QLatin1Char('\n') + note;
    note_->setText(note);
}

void SectionPropertiesWindow::enterInGrid()
{
    const int row = grid_->currentTableRow(), col = grid_->currentTableCol();
    if (col <= 1) {
        grid_->setCurrentTableCell(std::max(row, 1), 2);
    } else {
        if (row + 1 >= grid_->tableRows()) {
            const int added = grid_->tableRows();
            grid_->setRowCount(added + 1);
            grid_->setCellText(added, 0, QString::number(added));
            grid_->setCellText(added, 1, QStringLiteral("0"));
            grid_->setCellText(added, 2, QStringLiteral("0"));
        }
        grid_->setCurrentTableCell(row + 1, 1);
    }
    solve();
}

void SectionPropertiesWindow::mirror(bool aboutX)
{
    const int r = grid_->currentTableRow();
    if (r < 1)
        return;
    if (grid_->tableRows() < 2 * r) {
        const int old = grid_->tableRows();
        grid_->setRowCount(2 * r);
        for (int i = old; i < 2 * r; ++i)
            grid_->setCellText(i, 0, QString::number(i));
    }
    const auto points = rows();
    for (int i = 1; i <= r; ++i) {
        const int from = r - i;  // row 0, the header, counts as the origin
        const sections::Point p = from == 0 ? sections::Point{} : points[static_cast<std::size_t>(from - 1)];
        const int to = r + i - 1;
        grid_->setCellText(to, 0, QString::number(to));
        grid_->setCellText(to, 1, pointText(aboutX ? p.x : -p.x));
        grid_->setCellText(to, 2, pointText(aboutX ? -p.y : p.y));
    }
    solve();
}

void SectionPropertiesWindow::clearData()
{
    undo_.clear();
    for (const auto& p : rows())
        undo_.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    for (int r = 1; r < grid_->tableRows(); ++r) {
        grid_->setCellText(r, 1, QStringLiteral("0"));
        grid_->setCellText(r, 2, QStringLiteral("0"));
    }
    grid_->setCurrentTableCell(1, 1);
    box("txt_delta_angle")->setText(QStringLiteral("0"));
    solve();
}

void SectionPropertiesWindow::undoClear()
{
    if (undo_.empty())
        return;
    const int old = grid_->tableRows();
    if (static_cast<int>(undo_.size()) + 1 > old) {
        grid_->setRowCount(static_cast<int>(undo_.size()) + 1);
        for (int r = old; r < grid_->tableRows(); ++r)
            grid_->setCellText(r, 0, QString::number(r));
    }
    for (int r = 1; r < grid_->tableRows(); ++r) {
        const bool kept = r <= static_cast<int>(undo_.size());
        grid_->setCellText(r, 1, kept ? pointText(undo_[r - 1].x) : QStringLiteral("0"));
        grid_->setCellText(r, 2, kept ? pointText(undo_[r - 1].y) : QStringLiteral("0"));
    }
    solve();
}

void SectionPropertiesWindow::saveSection()
{
    const auto path = dialogs::saveFile(this, {QStringLiteral("Save as..."), QStringLiteral("section.dta"), kDataFilter, {}});
    if (!path)
        return;
    std::vector<std::pair<std::string, std::string>> cells;
    for (int r = 1; r < grid_->tableRows(); ++r)
        cells.emplace_back(grid_->cellText(r, 1).toStdString(), grid_->cellText(r, 2).toStdString());
    const std::vector<std::string> lines = sections::SavedRows(cells);
    const std::string text = sections::SectionFileText(lines);
    dialogs::writeFile(this, *path, [&](QIODevice& out) {
        return out.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    });
}

void SectionPropertiesWindow::loadSection()
{
    const auto path = dialogs::openFile(this, {QStringLiteral("Load data..."), QStringLiteral("section.dta"), kDataFilter, {}});
    if (!path)
        return;
    const QString named = QDir::toNativeSeparators(*path);
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        message(QStringLiteral("Error reading data file.\n\"%1\" could not be opened; the grid is as it was.").arg(named),
                MsgIcon::Warning);
        return;
    }
    const QByteArray text = file.readAll();
    const sections::ReadSection read = sections::ReadSectionFile(std::string_view(text.constData(), text.size()));
    if (!read.headerOk) {
        message(QStringLiteral("Invalid data file.\n\"%1\" is not a section file; the grid is as it was.").arg(named),
                MsgIcon::None);
        return;
    }
    clearData();
    fillGrid(read.points);
    grid_->setCurrentTableCell(1, 1);
    startNote_.clear();
    solve();
    if (read.cut)
        message(QStringLiteral("\"%1\" holds more than %2 points: only the first %2 were read.")
                    .arg(named)
                    .arg(sections::kMaxPoints),
                MsgIcon::Warning);
}

// ---- Shape File Generator -----------------------------------------------------------------

namespace {

struct ShapeBox {
    const char* caption;
    const char* text;
};
const std::vector<ShapeBox> kShapeBoxes[] = {
    {{"Center X", "0"}, {"Center Y", "0"}, {"Radius", "4"}, {"Number of Points", "36"}},
    {{"Center X", "0"}, {"Center Y", "0"}, {"Outside Radius", "4"}, {"Inside Radius", "3.5"}, {"Number of Points", "36"}},
    {{"X origin", "0"}, {"Y origin", "0"}, {"Height", "8"}, {"Width", "6"}, {"Wall Thickness", "0.5"},
     {"Outside Radius/t", "1.5"}, {"Points/Radius", "18"}},
};
constexpr const char* kShapeOptions[] = {"opt_circle", "opt_hollow_circle", "opt_rectangular_tubing"};
constexpr const char* kTextBoxes[] = {"text(0)", "text(1)", "text(2)", "text(3)", "text(4)", "text(5)", "text(6)"};
constexpr const char* kTextLabels[] = {"label(0)", "label(1)", "label(2)", "label(3)", "label(4)", "label(5)", "label(6)"};

}  // namespace

ShapeGeneratorWindow::ShapeGeneratorWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Shape File Generator"), args)
{
    Form options(this);
    options.addOptions({.frame = "Frame1",
                        .caption = "Select Shape",
                        .choices = {{"opt_circle", "Circle"},
                                    {"opt_hollow_circle", "Hollow Circle"},
                                    {"opt_rectangular_tubing", "Rectangular Tubing"}}});
    options.grid()->setRowStretch(options.grid()->rowCount(), 1);
    Form boxes(this);
    for (int i = 0; i < 7; ++i) {
        boxes.add({.box = kTextBoxes[i], .label = kTextLabels[i], .us = kShapeBoxes[2][i].caption,
                   .enter = EnterForm::TabOnly});
        keepPlaceWhenHidden(box(kTextBoxes[i]));
        keepPlaceWhenHidden(caption(kTextBoxes[i]));
    }
    auto* panels = new QHBoxLayout;
    panels->addLayout(options.grid());
    panels->addLayout(boxes.grid());
    QPushButton* generateButton = makeButton(QStringLiteral("btn_generate_shape"), QStringLiteral("Generate Shape File"));
    finish({panels}, {generateButton});
    connect(generateButton, &QPushButton::clicked, this, &ShapeGeneratorWindow::generate);
    for (const char* name : kShapeOptions)
        connect(button(name), &QAbstractButton::clicked, this, &ShapeGeneratorWindow::chooseShape);
    chooseShape();
}

void ShapeGeneratorWindow::chooseShape()
{
    int shape = 0;
    for (int i = 0; i < 3; ++i)
        if (isChecked(kShapeOptions[i]))
            shape = i;
    for (int i = 0; i < 7; ++i) {
        const bool used = i < static_cast<int>(kShapeBoxes[shape].size());
        box(kTextBoxes[i])->setVisible(used);
        caption(kTextBoxes[i])->setVisible(used);
        if (used) {
            caption(kTextBoxes[i])->setText(QString::fromLatin1(kShapeBoxes[shape][i].caption));
            box(kTextBoxes[i])->setText(QString::fromLatin1(kShapeBoxes[shape][i].text));
        }
    }
}

void ShapeGeneratorWindow::generate()
{
    double v[7];
    for (int i = 0; i < 7; ++i)
        v[i] = value(kTextBoxes[i]);
    std::string why;
    std::optional<std::vector<sections::Point>> points;
    if (isChecked("opt_hollow_circle"))
        points = sections::HollowCircle(v[0], v[1], v[2], v[3], v[4], &why);
    else if (isChecked("opt_rectangular_tubing"))
        points = sections::RectangularTubing(v[2], v[3], v[4], v[5], v[6], &why);
    else
        points = sections::Circle(v[0], v[1], v[2], v[3], &why);
    if (!points) {
        message(fromStd(why), MsgIcon::Warning);
        return;
    }
    const auto path =
        dialogs::saveFile(this, {QStringLiteral("Save as..."), QStringLiteral("section.dta"), kDataFilter, {}});
    if (!path) {
        close();
        return;
    }
    std::vector<std::string> lines;
    for (const auto& p : *points)
        lines.push_back(sections::GeneratedLine(p));
    const std::string text = sections::SectionFileText(lines);
    dialogs::writeFile(this, *path, [&](QIODevice& out) {
        return out.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    });
}

}  // namespace vantrel
