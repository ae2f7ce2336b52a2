// An up-down control: two small arrow buttons with separate up and down clicks.
#pragma once

#include <QWidget>

class QToolButton;

namespace vantrel {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(const QString& name, QWidget* parent);
    void clickUp();
    void clickDown();

signals:
    void upClicked();
    void downClicked();

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace vantrel
