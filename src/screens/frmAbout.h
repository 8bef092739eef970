#pragma once

#include <QDialog>

// The about screen: the product's name and version, the product page and the version check.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* pai = nullptr);
    void cmdVerificVersao_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QObject* m_pressionado = nullptr; // the label under a left press not yet released
};
