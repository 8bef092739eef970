#pragma once

#include <QDialog>

// The parameters screen, shown modally over the main screen.
class frmParametros : public QDialog {
    Q_OBJECT
public:
    explicit frmParametros(QWidget* pai = nullptr);
};
