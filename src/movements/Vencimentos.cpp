#include "movements/Vencimentos.h"

#include "data/Banco.h"
#include "movements/Codigos.h"
#include "movements/Datas.h"

#include <QStringList>
#include <algorithm>


Prazo prazoDe(const QDate& vencimento, const QDate& hoje, int dias, const Feriados& feriados) {
    if (!vencimento.isValid() || !hoje.isValid()) return Prazo::Nenhum;
    // The effective date is never before the due date: most rows stop here.
    if (vencimento > hoje.addDays(dias)) return Prazo::Nenhum;
    const QDate efetivo = vencimentoEfetivo(vencimento, feriados);
    if (efetivo < hoje) return Prazo::Vencida;
    if (efetivo == hoje) return Prazo::Hoje;
    if (efetivo <= hoje.addDays(dias)) return Prazo::EmBreve;
    return Prazo::Nenhum;
}

QDate ultimoVencimentoQueConta(const QDate& hoje, int dias, const Feriados& feriados) {
    QDate d = hoje.addDays(dias);
    // Holidays and weekends never run for long: this stops within a few days.
    while (!diaUtil(d, feriados))
        d = d.addDays(-1);
    return d;
}

namespace {

Dinheiro quantia(const QVariant& v) {
    return v.isNull() ? Dinheiro() : Dinheiro::deDouble(v.toDouble());
}

void soma(SomaVencimentos& s, Dinheiro valor) {
    ++s.quantas;
    s.valor += valor;
}

} // namespace

QString instrucaoResumo(const QDate& limite) {
    return QStringLiteral("select tipo_conta, valor, valor_baixado, data_venc from MOVIMENTOS where ") + CondicaoEmAberto +
           QStringLiteral(" and data_venc <= #") + Data_SQL(limite.toString(QStringLiteral("dd/MM/yyyy"))) +
           QLatin1Char('#');
}

ResumoVencimentos resumoVencimentos(Banco& banco, const QDate& hoje, int dias, const Feriados& feriados) {
    ResumoVencimentos r;
    r.dias = dias;
    r.ate = ultimoVencimentoQueConta(hoje, dias, feriados);
    auto c = banco.consulta(instrucaoResumo(hoje.addDays(dias)));
    const int tipo = c.indice(QStringLiteral("tipo_conta")), valor = c.indice(QStringLiteral("valor")),
              baixado = c.indice(QStringLiteral("valor_baixado")), venc = c.indice(QStringLiteral("data_venc"));
    for (; !c.fim(); c.proximo()) {
        const Prazo p = prazoDe(c.campo(venc).toDate(), hoje, dias, feriados);
        if (p == Prazo::Nenhum) continue;
        // A part already paid is not due any more; a payment above the amount leaves nothing.
        const Dinheiro resta = std::max(Dinheiro(), quantia(c.campo(valor)) - quantia(c.campo(baixado)));
        const bool pagar = c.campo(tipo).toInt() == TipoConta::Debito;
        if (p == Prazo::Vencida)
            soma(pagar ? r.pagarVencidas : r.receberVencidas, resta);
        else
            soma(pagar ? r.pagarEmBreve : r.receberEmBreve, resta);
        if (p == Prazo::Hoje) ++r.vencemHoje;
    }
    return r;
}

namespace {

QString emDias(int dias) {
    if (dias == 0) return QStringLiteral("para hoje");
    return dias == 1 ? QStringLiteral("em 1 dia") : QStringLiteral("em %1 dias").arg(dias);
}

QString lado(const QString& titulo, const SomaVencimentos& vencidas, const SomaVencimentos& emBreve, int dias) {
    QStringList partes;
    if (vencidas.quantas > 0)
        partes << QStringLiteral("%1 %2 (%3)")
                      .arg(vencidas.quantas)
                      .arg(vencidas.quantas == 1 ? QStringLiteral("vencida") : QStringLiteral("vencidas"),
                           vencidas.valor.formata());
    if (emBreve.quantas > 0)
        partes << QStringLiteral("%1 %2 (%3)").arg(emBreve.quantas).arg(emDias(dias), emBreve.valor.formata());
    if (partes.isEmpty()) return QString();
    return titulo + partes.join(QStringLiteral(" · "));
}

} // namespace

QString textoVencimentos(const ResumoVencimentos& r) {
    QStringList lados;
    for (const QString& l : {lado(QStringLiteral("A pagar: "), r.pagarVencidas, r.pagarEmBreve, r.dias),
                             lado(QStringLiteral("A receber: "), r.receberVencidas, r.receberEmBreve, r.dias)})
        if (!l.isEmpty()) lados << l;
    if (lados.isEmpty())
        return r.dias == 0 ? QStringLiteral("Nada vencido nem a vencer hoje.")
                           : QStringLiteral("Nada vencido nem a vencer %1.").arg(emDias(r.dias));
    return lados.join(QStringLiteral("   "));
}

QString textoAvisoVencimentos(int vencidas, int vencemHoje) {
    QStringList partes;
    if (vencidas > 0)
        partes << (vencidas == 1 ? QStringLiteral("1 conta vencida")
                                 : QStringLiteral("%1 contas vencidas").arg(vencidas));
    if (vencemHoje > 0) {
        const QString verbo = vencemHoje == 1 ? QStringLiteral("vence hoje") : QStringLiteral("vencem hoje");
        const QString quem = vencidas > 0      ? QString::number(vencemHoje)
                             : vencemHoje == 1 ? QStringLiteral("1 conta")
                                               : QStringLiteral("%1 contas").arg(vencemHoje);
        partes << quem + QLatin1Char(' ') + verbo;
    }
    return partes.join(QStringLiteral(", "));
}

QString dicaPrazo(const QDate& vencimento, const QDate& hoje, int dias, const Feriados& feriados) {
    switch (prazoDe(vencimento, hoje, dias, feriados)) {
    case Prazo::Vencida: {
        const qint64 n = vencimento.daysTo(hoje);
        return n == 1 ? QStringLiteral("Vencida há 1 dia") : QStringLiteral("Vencida há %1 dias").arg(n);
    }
    case Prazo::Hoje:
        return QStringLiteral("Vence hoje");
    case Prazo::EmBreve: {
        const qint64 n = hoje.daysTo(vencimentoEfetivo(vencimento, feriados));
        return n == 1 ? QStringLiteral("Vence em 1 dia") : QStringLiteral("Vence em %1 dias").arg(n);
    }
    default:
        return QString();
    }
}

QString dicaPagamento(const QDate& pagamento, const std::optional<Dinheiro>& valorPago) {
    QString t = QStringLiteral("Pago");
    if (pagamento.isValid()) t += QStringLiteral(" em ") + pagamento.toString(QStringLiteral("dd/MM/yyyy"));
    if (valorPago) t += QStringLiteral(": ") + valorPago->formata();
    return t;
}
