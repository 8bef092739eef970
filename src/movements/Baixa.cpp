/*
 * Reads stored movements by number through movimento() and rewrites them with edita, define and
 * atualiza on the record it returns. The read-only queries sort each record into missing, not open
 * or open, from its stored situacao. baixaMovimentos and estornaMovimentos sort the records the
 * same way inside a GuardaTransacao and reach confirma only after every record is written, so an
 * Erro thrown partway skips it.
 */
#include "movements/Baixa.h"

#include "base/Erro.h"
#include "data/Banco.h"
#include "data/ConjuntoAtualizavel.h"
#include "movements/Formatos.h"
#include "movements/Movimentos.h"

#include <algorithm>

namespace {

std::optional<qint64> codigo(const QVariant& situacao) {
    // An invalid or Null situacao becomes nullopt, not code 0, when the situacao rules receive it.
    if (!situacao.isValid() || situacao.isNull()) return std::nullopt;
    return situacao.toLongLong();
}

Dinheiro dinheiro(const QVariant& campo) {
    // Missing or Null amounts count as zero, so restante of a movement never paid is its whole
    // valor.
    return campo.isValid() && !campo.isNull() ? Dinheiro::deDouble(campo.toDouble()) : Dinheiro();
}

const QString CampoSituacao = QStringLiteral("situacao");
const QString CampoValor = QStringLiteral("valor");
const QString CampoBaixado = QStringLiteral("valor_baixado");
const QString CampoPagamento = QStringLiteral("data_pagto");
const QString CampoBaixa = QStringLiteral("baixa");

} // namespace

bool emAberto(const QVariant& situacao) {
    return situacaoEmAberto(codigo(situacao));
}

bool comPagamento(const QVariant& situacao) {
    return situacaoComPagamento(codigo(situacao));
}

Dinheiro restante(const QVariant& valor, const QVariant& valorBaixado) {
    return dinheiro(valor) - dinheiro(valorBaixado);
}

std::optional<Dinheiro> aReceber(const QVariant& tipoConta, const QVariant& situacao, const QVariant& valor,
                                 const QVariant& valorBaixado) {
    // Only open credit movements are receivable; any other gives nullopt before an amount is read.
    if (tipoConta.toInt() != TipoConta::Credito || !emAberto(situacao)) return std::nullopt;
    const Dinheiro falta = restante(valor, valorBaixado);
    // A zero or negative remainder (paid in full, or more than valor) also gives nullopt, so a
    // present result is always positive.
    if (falta <= Dinheiro()) return std::nullopt;
    return falta;
}

int situacaoAposPagamento(Dinheiro restanteAntes, Dinheiro pago, bool quitar, const QDate& pagamento,
                          const QDate& vencimento, const Feriados& feriados) {
    // With restanteAntes 100 and pago 60 the result is ParcialPago unless quitar; paying 100 or
    // more, or quitar, goes on to the settled cases.
    if (pago < restanteAntes && !quitar) return Situacao::ParcialPago;
    // Lateness is measured against vencimentoEfetivo, not against the stored due date itself.
    const bool atrasado = vencimento.isValid() && pagamento > vencimentoEfetivo(vencimento, feriados);
    return atrasado ? Situacao::PagoEmAtraso : Situacao::Pago;
}

Dinheiro SelecaoParaBaixa::totalRestante() const {
    Dinheiro total;
    for (const MovimentoEmAberto& m : abertos)
        total += m.restante;
    return total;
}

SelecaoParaBaixa selecaoParaBaixa(Banco& banco, const QList<qint64>& numeros) {
    SelecaoParaBaixa selecao;
    for (const qint64 numero : numeros) {
        // Each number is read from the file again; a record that is gone counts as sumido, and one
        // no longer open counts as deixado.
        const ConjuntoAtualizavel r = movimento(banco, numero);
        if (r.fim())
            ++selecao.sumidos;
        else if (!emAberto(r.campo(CampoSituacao)))
            ++selecao.deixados;
        else
            selecao.abertos << MovimentoEmAberto{numero, restante(r.campo(CampoValor), r.campo(CampoBaixado))};
    }
    return selecao;
}

QList<qint64> movimentosComPagamento(Banco& banco, const QList<qint64>& numeros) {
    QList<qint64> pagos;
    for (const qint64 numero : numeros) {
        const ConjuntoAtualizavel r = movimento(banco, numero);
        if (!r.fim() && comPagamento(r.campo(CampoSituacao))) pagos << numero;
    }
    return pagos;
}

ResultadoBaixa baixaMovimentos(Banco& banco, const PedidoBaixa& pedido, const Feriados& feriados) {
    ResultadoBaixa resultado;
    GuardaTransacao transacao(banco);
    for (const qint64 numero : pedido.numeros) {
        ConjuntoAtualizavel r = movimento(banco, numero);
        if (r.fim()) {
            ++resultado.sumidos;
            continue;
        }
        if (!emAberto(r.campo(CampoSituacao))) {
            ++resultado.deixados;
            continue;
        }
        const Dinheiro baixado = dinheiro(r.campo(CampoBaixado));
        const Dinheiro falta = dinheiro(r.campo(CampoValor)) - baixado;
        // Several at once: each pays what remains of it (nothing when nothing remains).
        const Dinheiro pago = pedido.valor ? *pedido.valor : std::max(falta, Dinheiro());
        // For example, valor 100 and valor_baixado 30 with no pedido.valor give falta 70, pago 70
        // and total 100. A given pedido.valor applies unchanged to every movement.
        const Dinheiro total = baixado + pago;
        // This check comes before edita, so the record is untouched when the Erro is thrown, and
        // confirma is never reached for the ones already written.
        if (total > ValorMaximo || total < -ValorMaximo)
            throw Erro(
                QStringLiteral("o valor pago do movimento %1 passaria de %2.").arg(numero).arg(ValorMaximo.formata()));
        const int situacao = situacaoAposPagamento(falta, pago, pedido.quitar, pedido.pagamento,
                                                   r.campo(QStringLiteral("data_venc")).toDate(), feriados);
        r.edita();
        r.define(CampoBaixado, total.paraDouble());
        r.define(CampoPagamento, pedido.pagamento);
        r.define(CampoBaixa, situacao == Situacao::ParcialPago ? 0 : 1);
        r.define(CampoSituacao, situacao);
        r.atualiza();
        resultado.alterados << numero;
    }
    transacao.confirma();
    return resultado;
}

QList<qint64> estornaMovimentos(Banco& banco, const QList<qint64>& numeros) {
    QList<qint64> alterados;
    GuardaTransacao transacao(banco);
    for (const qint64 numero : numeros) {
        ConjuntoAtualizavel r = movimento(banco, numero);
        // Missing movements and those without a payment are skipped with no count, unlike
        // baixaMovimentos.
        if (r.fim() || !comPagamento(r.campo(CampoSituacao))) continue;
        r.edita();
        r.define(CampoSituacao, Situacao::EmAberto);
        // Payment date, amount paid and mark become Null, which dinheiro() and codigo() read as
        // absent.
        r.define(CampoPagamento, QVariant());
        r.define(CampoBaixado, QVariant());
        r.define(CampoBaixa, QVariant());
        r.atualiza();
        alterados << numero;
    }
    transacao.confirma();
    return alterados;
}

QString textoDeixados(int quantos) {
    // A count of zero or less gives an empty string, so a caller can show the result without
    // testing it first.
    if (quantos <= 0) return {};
    if (quantos == 1) return QStringLiteral("1 movimento já pago ou cancelado não foi alterado.");
    return QStringLiteral("%1 movimentos já pagos ou cancelados não foram alterados.").arg(quantos);
}

QString textoSumidos(int quantos) {
    if (quantos <= 0) return {};
    if (quantos == 1) return QStringLiteral("1 movimento não está mais no arquivo e não foi alterado.");
    return QStringLiteral("%1 movimentos não estão mais no arquivo e não foram alterados.").arg(quantos);
}
