#pragma once

#include "movements/Boleto.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTableWidget;

// The boletos of a carnê, one line each (its place, due date and amount): the panel is filled
// from the chosen one, or one movement is made of each. Cancel and Esc leave with nothing.
class frmCarne : public QDialog {
    Q_OBJECT
public:
    // podeCriar: whether one movement per boleto can be made now; otherwise motivo says why, on
    // the screen, and only filling is offered.
    frmCarne(const QList<Boleto>& boletos, bool podeCriar, const QString& motivo, QWidget* pai = nullptr);

    enum class Escolha { Nenhuma, Preencher, Criar };
    Escolha escolha() const { return m_escolha; }
    // The boleto to fill the panel from (Preencher).
    int escolhido() const { return m_escolhido; }

    void cmdPreencher_Click();
    void cmdCriar_Click();

private:
    Escolha m_escolha = Escolha::Nenhuma;
    int m_escolhido = -1;
    QTableWidget* flxCarne = nullptr;
    QLabel* lblCarne = nullptr;
    QPushButton* cmdPreencher = nullptr;
    QPushButton* cmdCriar = nullptr;
    QPushButton* cmdCancelar = nullptr;
};
