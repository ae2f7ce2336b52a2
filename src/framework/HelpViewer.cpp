#include "framework/HelpViewer.h"

#include "framework/AppState.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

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
    auto* contents = new QPushButton(tr("Contents"), this);
    auto* back = new QPushButton(tr("Back"), this);
    back->setObjectName(QStringLiteral("btn_back"));
    contents->setObjectName(QStringLiteral("btn_contents"));
    bar->addWidget(contents);
    bar->addWidget(back);
    bar->addStretch();
    layout->addLayout(bar);
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(false);
    layout->addWidget(browser_);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::onLink);
    connect(contents, &QPushButton::clicked, this, [this] { go(kContentsPage); });
    connect(back, &QPushButton::clicked, this, [this] {
        if (history_.size() > 1) {
            history_.pop_back();
            display(history_.back());
        }
    });

    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    resize(46 * em, 36 * fontMetrics().height());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.right() - width() - 2 * em, area.top() + 4 * em);
    }
}

void HelpViewer::load()
{
    QFile file(QDir(app().programPath()).filePath(QStringLiteral("vantrel.hlp")));
    if (!file.open(QIODevice::ReadOnly)) {
        topics_.clear();
        return;
    }
    const QByteArray text = file.readAll();
    topics_ = help::Parse(std::string_view(text.constData(), static_cast<size_t>(text.size())));
}

void HelpViewer::display(int topic)
{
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
}

void HelpViewer::onLink(const QUrl& url)
{
    if (url.scheme() == QLatin1String("topic"))
        go(url.path().toInt());
}

}  // namespace vantrel
