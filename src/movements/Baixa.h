#pragma once

#include "base/Calendario.h"
#include "base/Dinheiro.h"
#include "movements/Codigos.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class Banco;

// Settling movements (recording that a bill was paid or a receivable received, in full or in
// part) and undoing it. A movement's valor never changes: what was paid accumulates in
// valor_baixado, which may exceed valor (interest, fines), and data_pagto holds the last payment.

// A stored situacao (Null, blank) as the rules of movements/Codigos.h take it.
bool emAberto(const QVariant& situacao);
bool comPagamento(const QVariant& situacao);
// What is still due: valor - valor_baixado, Null counting as 0.
Dinheiro restante(const QVariant& valor, const QVariant& valorBaixado);
// What a stored movement still has to receive: a credit that is open with something left; none
// for a payable, a settled or cancelled movement, or one received in full.
std::optional<Dinheiro> aReceber(const QVariant& tipoConta, const QVariant& situacao, const QVariant& valor,
                                 const QVariant& valorBaixado);

// The situation after a payment of pago against what remained: "Parcial pago" when less was
// paid and the rest is not waived (quitar); otherwise settled, "Pago em atraso" when paid after
// the due date moved to the next business day, else "Pago". A movement without a due date is
// never late.
int situacaoAposPagamento(Dinheiro restanteAntes, Dinheiro pago, bool quitar, const QDate& pagamento,
                          const QDate& vencimento, const Feriados& feriados);

// The selected movements as the file holds them: the open ones with what remains of each, and
// how many were left out (paid, cancelled, "Outra") or are no longer in the file.
struct MovimentoEmAberto {
    qint64 numero = 0;
    Dinheiro restante;
};
struct SelecaoParaBaixa {
    QList<MovimentoEmAberto> abertos;
    int deixados = 0;
    int sumidos = 0;
    Dinheiro totalRestante() const;
};
SelecaoParaBaixa selecaoParaBaixa(Banco& banco, const QList<qint64>& numeros);
// The movements among these that have a payment to undo.
QList<qint64> movimentosComPagamento(Banco& banco, const QList<qint64>& numeros);

struct PedidoBaixa {
    QList<qint64> numeros;
    QDate pagamento;
    // The amount paid, for a single movement; without it each pays what remains.
    std::optional<Dinheiro> valor;
    bool quitar = false;
};
struct ResultadoBaixa {
    QList<qint64> alterados;
    int deixados = 0; // not open when the write began
    int sumidos = 0;  // no longer in the file
};
// Settles the movements in one write transaction; the state of each is read again inside it, so
// a movement another program paid meanwhile is left out. On any failure nothing stays written
// and the error is raised.
ResultadoBaixa baixaMovimentos(Banco& banco, const PedidoBaixa& pedido, const Feriados& feriados);
// Undoes the payments of the movements that have one, in one write transaction: "Em Aberto",
// with no payment date, amount paid or settled mark. Gives the numbers changed.
QList<qint64> estornaMovimentos(Banco& banco, const QList<qint64>& numeros);

// "1 movimento já pago ou cancelado não foi alterado." / "N movimentos já pagos ou cancelados
// não foram alterados."; empty for 0.
QString textoDeixados(int quantos);
// The same for movements deleted meanwhile.
QString textoSumidos(int quantos);
