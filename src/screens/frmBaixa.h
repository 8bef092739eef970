#pragma once

#include "base/Dinheiro.h"

#include <QDate>
#include <QDialog>
#include <optional>

class CaixaData;
class CaixaValor;
class QCheckBox;
class QLabel;
class QPushButton;

// The payment of the selected open movements: its date, and for a single movement the amount
// paid (more than what remains for fees, less for a partial payment or, with "quitar", a
// discount). For several movements each pays what remains, whose sum is shown and cannot be
// edited. OK accepts only a valid date and amount; Cancel and Esc leave without a payment.
class frmBaixa : public QDialog {
    Q_OBJECT
public:
    // quantos: how many open movements will be settled; restante: what remains of them together.
    frmBaixa(int quantos, Dinheiro restante, const QDate& hoje, QWidget* pai = nullptr);

    QDate dataPagamento() const { return m_data; }
    // The amount typed, for a single movement; none for several.
    std::optional<Dinheiro> valorPago() const;
    bool quitar() const;

    void cmdOK_Click();

private:
    void atualizaQuitar();

    int m_quantos;
    Dinheiro m_restante;
    QDate m_data;
    Dinheiro m_valor;
    CaixaData* txtDataPagto = nullptr;
    CaixaValor* txtValorPago = nullptr;
    QCheckBox* chkQuitar = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancelar = nullptr;
};
