#pragma once

#include "base/Calendario.h"
#include "base/Dinheiro.h"
#include "movements/Codigos.h"

#include <QDate>
#include <QString>
#include <optional>

class Banco;

// What is due. A movement is open while its situation is blank (Null or 0), "Em Aberto" (1) or
// "Parcial pago" (5). An open one is overdue when its effective due date (moved to the next
// business day) is before today, and due soon from today to today + the warning days.


enum class Prazo { Nenhum, Vencida, Hoje, EmBreve };
// Where an open movement's due date stands (Nenhum: later, or no date).
Prazo prazoDe(const QDate& vencimento, const QDate& hoje, int dias, const Feriados& feriados);

// The last due date that is overdue or due soon: the last business day up to today + dias. A
// bill due on a Saturday at the end of the window moves to the Monday after it, so it is
// neither counted nor listed until then; every due date up to this one is.
QDate ultimoVencimentoQueConta(const QDate& hoje, int dias, const Feriados& feriados);

struct SomaVencimentos {
    int quantas = 0;
    Dinheiro valor; // what remains to pay: valor - valor_baixado
};
struct ResumoVencimentos {
    SomaVencimentos pagarVencidas, pagarEmBreve, receberVencidas, receberEmBreve;
    int vencemHoje = 0; // of the due-soon ones, payables and receivables
    int dias = 0;
    QDate ate; // ultimoVencimentoQueConta
};

// Reads the open movements due up to the end of the window from the file and sums them, payables
// (tipo_conta -1, shown negative in the grid) and receivables apart.
ResumoVencimentos resumoVencimentos(Banco& banco, const QDate& hoje, int dias, const Feriados& feriados);
// The statement that reads the open movements due up to `limite`.
QString instrucaoResumo(const QDate& limite);

// "A pagar: 3 vencidas (1.234,56) · 2 em 7 dias (300,00)   A receber: 1 vencida (500,00)", or
// "Nada vencido nem a vencer em 7 dias.".
QString textoVencimentos(const ResumoVencimentos& resumo);
// The start-up reminder: "3 contas vencidas, 1 vence hoje"; empty when nothing is overdue or due
// today.
QString textoAvisoVencimentos(int vencidas, int vencemHoje);

// The tool tip of an open movement's due date: "Vencida há 3 dias" (counted from the due date),
// "Vence hoje", "Vence em 2 dias" (to the effective date); empty when it is not due yet.
QString dicaPrazo(const QDate& vencimento, const QDate& hoje, int dias, const Feriados& feriados);
// The tool tip of a paid movement: "Pago em 05/03/2026: 123,45".
QString dicaPagamento(const QDate& pagamento, const std::optional<Dinheiro>& valorPago);
