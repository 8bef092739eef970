#pragma once

#include "base/Dinheiro.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

class Banco;

// A purchase or debt paid in monthly installments, written as one movement per installment.

inline constexpr int MinimoParcelas = 2;
inline constexpr int MaximoParcelas = 120;

// The installments of one movement: amounts and due dates, first to last. erro holds the reason
// the split is refused (and then the lists are empty).
struct PlanoParcelas {
    QList<Dinheiro> valores;
    QList<QDate> vencimentos;
    QString erro;

    bool valido() const { return erro.isEmpty(); }
    int quantidade() const { return int(valores.size()); }
    Dinheiro total() const;
};

// The amounts: a total split to the cent so that they add up to it exactly, the cents left over
// going to the first installment, as shops do; or, when the amount is each installment's, that
// amount every time. Refused when the count is outside 2 to 120, when an installment would be
// zero, or when the sum would pass the largest amount a movement takes.
PlanoParcelas divideParcelas(Dinheiro valor, int quantas, bool valorTotal);
// The due dates: monthly from the first, each on the first's day or the month's last day when
// the month is shorter, so that a 31st comes back to the 31st after February.
QList<QDate> vencimentosParcelas(const QDate& primeiro, int quantas);
// Both together.
PlanoParcelas planejaParcelas(Dinheiro valor, int quantas, bool valorTotal, const QDate& primeiro);

// The observation of installment k of n: the movement's own followed by " (k/n)", cut so that the
// whole fits in the field's 100 characters, the suffix always kept.
QString observacaoParcela(const QString& observacao, int k, int n);

// Writes one movement per installment in one write transaction, all or none: each takes the next
// number, the common fields (by field name), its observation, amount and due date, the day of the
// first due date as the day it is meant to fall due, and the link to its group (the number of the
// first installment, its own place and the count). Installments are never automatic. Gives the
// numbers, first to last. camposDeCada, when given, holds fields of each installment's own (a
// carnê's boleto line), in the installments' order.
QList<qint64> gravaParcelas(Banco& banco, const QHash<QString, QVariant>& campos, const QString& observacao,
                            const PlanoParcelas& plano, const QList<QHash<QString, QVariant>>& camposDeCada = {});

// Whether the movement of that number is an installment.
bool ehParcela(Banco& banco, qint64 numero);

// The unpaid installments after this movement in its group, in order; empty when the movement is
// not an installment or is the last open one.
QList<qint64> parcelasSeguintesEmAberto(Banco& banco, qint64 numero);
