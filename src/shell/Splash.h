// The splash: the product's title at start-up, and the About box with the disclaimer.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;
class QWidget;

namespace vantrel {

class Splash : public QDialog {
    Q_OBJECT
public:
    // At start-up the splash closes itself a second after its title has appeared; in the about
    // mode it waits for Agree or Disagree.
    Splash(bool aboutMode, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void restartAnimation();
    void tick();
    void setTitleSize(QLabel* label, int points);
    void readDisclaimer();

    bool about_;
    QLabel* title1_ = nullptr;
    QLabel* title2_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    int ticks_ = 0;
};

}  // namespace vantrel
