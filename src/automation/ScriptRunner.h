// Script mode: runs a plain-text script against the real windows, one command per turn of
// the event loop, so that modal windows keep executing it.
#pragma once

#include "framework/Dialogs.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <deque>

class QAction;
class QWidget;

namespace vantrel {

class ScriptRunner : public QObject, public DialogStandIn {
    Q_OBJECT
public:
    explicit ScriptRunner(QStringList lines, QWidget* mainWindow);
    ~ScriptRunner() override;
    void start();

    MsgAnswer message(MsgIcon icon, const QString& title, const QString& text,
                      MsgButtons buttons) override;
    std::optional<QString> dialog(DialogKind kind, const QString& title, const QString& proposed,
                                  const QString& filter) override;
    void help(int topic) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ScriptError {
        QString what;
    };

    void step();
    void execute(const QString& line);
    void finish(int status);
    void schedule(int ms = 0);

    QWidget* currentWindow();
    void makeCurrent(QWidget* window);
    QObject* control(const QString& name);
    QWidget* widgetControl(const QString& name);
    void focusOn(QWidget* w);
    void activate(QWidget* window);

    void print(const QString& text);

    QStringList lines_;
    int next_ = 0;
    int status_ = 0;
    int commandCount_ = 0;
    int awaiting_ = 0;  // the command whose next line is not yet scheduled
    bool finished_ = false;
    QPointer<QWidget> main_;
    QList<QPointer<QWidget>> stack_;  // open windows, the current one last
    std::deque<MsgAnswer> answers_;
    std::deque<QString> dialogs_;  // a null text is a cancel
};

}  // namespace vantrel
