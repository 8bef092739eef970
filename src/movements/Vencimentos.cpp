#include "movements/Vencimentos.h"

#include "data/Banco.h"
#include "movements/Codigos.h"
#include "movements/Datas.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <limits>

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

Dinheiro quantia(const Consulta& c, int i) {
    switch (c.tipo(i)) {
    case Consulta::Tipo::Nulo:
        return Dinheiro();
    case Consulta::Tipo::Real:
        return Dinheiro::deDouble(c.real(i));
    case Consulta::Tipo::Inteiro:
        return Dinheiro::deDouble(double(c.inteiro(i)));
    default:
        return Dinheiro::deDouble(c.campo(i).toDouble());
    }
}

qint64 inteiroDe(const Consulta& c, int i) {
    return c.tipo(i) == Consulta::Tipo::Inteiro ? c.inteiro(i) : c.campo(i).toInt();
}

// A date stored as "yyyy-MM-dd", alone or with a time after it (what this program writes),
// read straight from its bytes; anything else as the field reads it.
QDate dataDe(const Consulta& c, int i) {
    if (c.tipo(i) == Consulta::Tipo::Texto) {
        const QByteArrayView b = c.bytes(i);
        if (b.size() == 10 || (b.size() > 10 && (b[10] == ' ' || b[10] == 'T')))
            if (const QDate d = dataIso(b); d.isValid()) return d;
    }
    return c.campo(i).toDate();
}

void soma(SomaVencimentos& s, Dinheiro valor) {
    ++s.quantas;
    s.valor += valor;
}

} // namespace

QString instrucaoResumo(const QDate& limite) {
    return QStringLiteral("select tipo_conta, valor, valor_baixado, data_venc from MOVIMENTOS where ") +
           CondicaoEmAberto + QStringLiteral(" and data_venc <= #") +
           Data_SQL(limite.toString(QStringLiteral("dd/MM/yyyy"))) + QLatin1Char('#');
}

ResumoVencimentos resumoVencimentos(Banco& banco, const QDate& hoje, int dias, const Feriados& feriados) {
    ResumoVencimentos r;
    r.dias = dias;
    r.ate = ultimoVencimentoQueConta(hoje, dias, feriados);
    auto c = banco.consulta(instrucaoResumo(hoje.addDays(dias)));
    const int tipo = c.indice(QStringLiteral("tipo_conta")), valor = c.indice(QStringLiteral("valor")),
              baixado = c.indice(QStringLiteral("valor_baixado")), venc = c.indice(QStringLiteral("data_venc"));
    // A file may hold a great many open movements over a few thousand due dates: each date's
    // standing is worked out once, and the fields are read without a QVariant where they are
    // stored as usual.
    QHash<qint64, Prazo> prazos;
    for (; !c.fim(); c.proximo()) {
        const QDate vencimento = dataDe(c, venc);
        const qint64 dia = vencimento.isValid() ? vencimento.toJulianDay() : std::numeric_limits<qint64>::min();
        auto it = prazos.constFind(dia);
        if (it == prazos.cend()) it = prazos.insert(dia, prazoDe(vencimento, hoje, dias, feriados));
        const Prazo p = *it;
        if (p == Prazo::Nenhum) continue;
        // A part already paid is not due any more; a payment above the amount leaves nothing.
        const Dinheiro resta = std::max(Dinheiro(), quantia(c, valor) - quantia(c, baixado));
        const bool pagar = inteiroDe(c, tipo) == TipoConta::Debito;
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
