// The help viewer: one window that shows the topics of the program's help file.
#pragma once

#include "core/helpfile.h"

#include <QWidget>
#include <vector>

class QLineEdit;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace vantrel {

// The topics of the program's help file (vantrel.hlp in the program folder), read anew; none
// when the file cannot be read.  The viewer and the calculation reports read it here.
help::Topics readHelpTopics();

// A window that shares its help topic with other windows names in this property (a QStringList)
// the headings of the topic's sections that describe the others; its calculation report leaves
// them out of the method.
inline constexpr const char* kHelpSectionsOfOthers = "vantrelHelpSectionsOfOthers";

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // Opens (or brings up) the viewer at a topic; an unknown topic shows the contents page.
    static void showTopic(int topic);
    static HelpViewer* existing();
    int currentTopic() const { return topic_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    HelpViewer();
    void readableLinks();
    void load();
    void display(int topic);
    void go(int topic);  // display and remember for Back
    void onLink(const QUrl& url);
    void search();
    void updateBack();

    QTextBrowser* browser_ = nullptr;
    QLineEdit* search_ = nullptr;
    QPushButton* back_ = nullptr;
    help::Topics topics_;
    int topic_ = 0;
    std::vector<int> history_;
    bool showingSearch_ = false;  // Back returns to the topic shown before the search
};

}  // namespace vantrel
