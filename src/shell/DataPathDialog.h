// "Set Data Path": where the program looks for its data files.
#pragma once

#include <QDialog>

class QLabel;

namespace vantrel {

class DataPathDialog : public QDialog {
    Q_OBJECT
public:
    explicit DataPathDialog(QWidget* parent);

private:
    void reset();
    void browse();
    void accept() override;

    QLabel* folder_ = nullptr;
};

}  // namespace vantrel
