#include "framework/HelpViewer.h"

#include "framework/AppState.h"

#include "core/contrast.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace vantrel {

namespace {
QPointer<HelpViewer> g_viewer;
constexpr int kContentsPage = 0;
}  // namespace

HelpViewer* HelpViewer::existing() { return g_viewer.data(); }

void HelpViewer::showTopic(int topic)
{
    if (!g_viewer)
        g_viewer = new HelpViewer;
    g_viewer->load();
    g_viewer->go(topic);
    g_viewer->show();
    g_viewer->raise();
    if (!app().scriptMode)
        g_viewer->activateWindow();
}

HelpViewer::HelpViewer()
{
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" Vantrel Help"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* contents = new QPushButton(tr("&Contents"), this);
    back_ = new QPushButton(tr("&Back"), this);
    auto* close = new QPushButton(tr("Close"), this);
    back_->setObjectName(QStringLiteral("btn_back"));
    contents->setObjectName(QStringLiteral("btn_contents"));
    close->setObjectName(QStringLiteral("btn_close"));
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("txt_search"));
    search_->setPlaceholderText(tr("Search help (Ctrl+F)"));
    search_->setClearButtonEnabled(true);
    bar->addWidget(contents);
    bar->addWidget(back_);
    bar->addWidget(search_, 1);
    bar->addWidget(close);
    layout->addLayout(bar);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("txt_topic"));
    browser_->setOpenLinks(false);
    browser_->setLineWrapMode(QTextEdit::WidgetWidth);
    browser_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(browser_);
    readableLinks();
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::onLink);
    connect(contents, &QPushButton::clicked, this, [this] { go(kContentsPage); });
    connect(back_, &QPushButton::clicked, this, [this] {
        if (showingSearch_ && !history_.empty()) {
            display(history_.back());
        } else if (history_.size() > 1) {
            history_.pop_back();
            display(history_.back());
        }
        updateBack();
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(search_, &QLineEdit::returnPressed, this, &HelpViewer::search);
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(find, &QAction::triggered, this, [this] {
        search_->setFocus(Qt::ShortcutFocusReason);
        search_->selectAll();
    });
    addAction(find);
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    updateBack();

    // About 46 letters wide and 36 lines high, within the screen.
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    QSize size(46 * em, 36 * fontMetrics().height());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        size = size.boundedTo(area.size() - QSize(2 * em, 4 * em));
        resize(size);
        move(std::max(area.left(), area.right() - width() - 2 * em), area.top() + 2 * em);
    } else {
        resize(size);
    }
}

// Links in the palette's link colours, lightened on a dark page or darkened on a light one
// where they would read at less than 4.5:1 (a dark theme that keeps the default dark blue).
void HelpViewer::readableLinks()
{
    const QPalette window = palette();
    QPalette pal = browser_->palette();
    const QColor page = window.color(QPalette::Base);
    const colour::Rgb background{page.red(), page.green(), page.blue()};
    for (QPalette::ColorRole role : {QPalette::Link, QPalette::LinkVisited}) {
        const QColor c = window.color(role);
        const colour::Rgb readable = colour::Readable({c.red(), c.green(), c.blue()}, background);
        pal.setColor(role, QColor(readable.r, readable.g, readable.b));
    }
    browser_->setPalette(pal);
    // Pages take their link colour when they are read: the style sheet gives it to them.
    browser_->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; }").arg(pal.color(QPalette::Link).name()));
}

void HelpViewer::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && browser_) {
        readableLinks();
        // The page is laid out in the colours it had: shown again in the new ones.
        if (showingSearch_)
            search();
        else
            display(topic_);
    }
}

help::Topics readHelpTopics()
{
    QFile file(QDir(app().programPath()).filePath(QStringLiteral("vantrel.hlp")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    return help::Parse(std::string_view(text.constData(), static_cast<size_t>(text.size())));
}

void HelpViewer::load() { topics_ = readHelpTopics(); }

void HelpViewer::display(int topic)
{
    showingSearch_ = false;
    QString html;
    const auto it = topics_.find(topic);
    if (it != topics_.end()) {
        topic_ = topic;
        html = QString::fromStdString(help::TopicHtml(it->second));
        setWindowTitle(QStringLiteral(" Vantrel Help - ") + QString::fromStdString(it->second.title));
    } else {
        topic_ = kContentsPage;
        html = topics_.empty()
                   ? tr("<h2>Contents</h2><p>The help file vantrel.hlp was not found in the "
                        "program folder.</p>")
                   : QString::fromStdString(help::ContentsHtml(topics_));
        setWindowTitle(QStringLiteral(" Vantrel Help - Contents"));
    }
    browser_->setHtml(html);
}

void HelpViewer::go(int topic)
{
    display(topic);
    if (history_.empty() || history_.back() != topic_)
        history_.push_back(topic_);
    updateBack();
}

void HelpViewer::updateBack() { back_->setEnabled(history_.size() > 1 || (showingSearch_ && !history_.empty())); }

// The topics holding every word searched for, as a page of links (not kept for Back).
void HelpViewer::search()
{
    const std::string query = search_->text().toStdString();
    if (search_->text().trimmed().isEmpty())
        return;
    const std::vector<int> found = help::Search(topics_, query);
    browser_->setHtml(QString::fromStdString(help::SearchHtml(topics_, query, found)));
    setWindowTitle(QStringLiteral(" Vantrel Help - Search"));
    showingSearch_ = true;
    updateBack();
}

void HelpViewer::onLink(const QUrl& url)
{
    if (url.scheme() == QLatin1String("topic"))
        go(url.path().toInt());
}

}  // namespace vantrel
