#pragma once

#include "base/Dinheiro.h"
#include "movements/Parcelas.h"

#include <QDate>
#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

// Splits the movement being typed into monthly installments: how many, and whether the amount
// typed is the total or each installment's. The list shows every installment, its due date and
// amount, before anything is written; OK takes them only when the split is possible, Cancel and
// Esc leave with nothing.
class frmParcelas : public QDialog {
    Q_OBJECT
public:
    frmParcelas(Dinheiro valor, const QDate& primeiroVencimento, QWidget* pai = nullptr);

    // The installments shown, as OK took them.
    const PlanoParcelas& plano() const { return m_plano; }

    void cmdOK_Click();

private:
    void atualizaPrevia();

    Dinheiro m_valor;
    QDate m_primeiro;
    PlanoParcelas m_plano;
    QSpinBox* txtParcelas = nullptr;
    QRadioButton* optTotal = nullptr;
    QRadioButton* optCadaParcela = nullptr;
    QTableWidget* flxParcelas = nullptr;
    QLabel* lblTotalParcelas = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancelar = nullptr;
};
