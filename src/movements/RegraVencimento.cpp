#include "movements/RegraVencimento.h"

#include <algorithm>

namespace {

constexpr int BaseDiaUtil = 100;

QDate proximoUtilNoMes(QDate dia, const Feriados& locais) {
    const int mes = dia.month();
    for (QDate d = dia; d.month() == mes; d = d.addDays(1))
        if (diaUtil(d, locais)) return d;
    return {};
}

QDate anteriorUtilNoMes(QDate dia, const Feriados& locais) {
    const int mes = dia.month();
    for (QDate d = dia; d.month() == mes; d = d.addDays(-1))
        if (diaUtil(d, locais)) return d;
    return {};
}

} // namespace

QVariant codigoRegra(RegraVencimento regra) {
    switch (regra.tipo) {
    case TipoRegraVenc::MesmoDia:
        return {};
    case TipoRegraVenc::UltimoDia:
        return 1;
    case TipoRegraVenc::UltimoDiaUtil:
        return 2;
    case TipoRegraVenc::MesmoDiaOuSeguinte:
        return 3;
    case TipoRegraVenc::MesmoDiaOuAnterior:
        return 4;
    case TipoRegraVenc::DiaUtil:
        return BaseDiaUtil + std::clamp(regra.n, 1, MaiorDiaUtil);
    }
    return {};
}

RegraVencimento regraDoCodigo(const QVariant& codigo) {
    if (codigo.isNull()) return {};
    bool ok = false;
    const int c = codigo.toInt(&ok);
    if (!ok) return {};
    switch (c) {
    case 1:
        return {TipoRegraVenc::UltimoDia};
    case 2:
        return {TipoRegraVenc::UltimoDiaUtil};
    case 3:
        return {TipoRegraVenc::MesmoDiaOuSeguinte};
    case 4:
        return {TipoRegraVenc::MesmoDiaOuAnterior};
    default:
        if (c > BaseDiaUtil && c <= BaseDiaUtil + MaiorDiaUtil) return {TipoRegraVenc::DiaUtil, c - BaseDiaUtil};
        return {};
    }
}

QStringList textosRegras() {
    QStringList textos{QStringLiteral("mesmo dia"), QStringLiteral("último dia do mês"),
                       QStringLiteral("último dia útil do mês")};
    for (int n = 1; n <= MaiorDiaUtil; ++n)
        textos << QStringLiteral("%1º dia útil do mês").arg(n);
    textos << QStringLiteral("mesmo dia, ou o dia útil seguinte")
           << QStringLiteral("mesmo dia, ou o dia útil anterior");
    return textos;
}

RegraVencimento regraDaPosicao(int posicao) {
    if (posicao == 1) return {TipoRegraVenc::UltimoDia};
    if (posicao == 2) return {TipoRegraVenc::UltimoDiaUtil};
    if (posicao >= 3 && posicao < 3 + MaiorDiaUtil) return {TipoRegraVenc::DiaUtil, posicao - 2};
    if (posicao == 3 + MaiorDiaUtil) return {TipoRegraVenc::MesmoDiaOuSeguinte};
    if (posicao == 4 + MaiorDiaUtil) return {TipoRegraVenc::MesmoDiaOuAnterior};
    return {};
}

int posicaoDaRegra(RegraVencimento regra) {
    switch (regra.tipo) {
    case TipoRegraVenc::MesmoDia:
        return 0;
    case TipoRegraVenc::UltimoDia:
        return 1;
    case TipoRegraVenc::UltimoDiaUtil:
        return 2;
    case TipoRegraVenc::DiaUtil:
        return 2 + std::clamp(regra.n, 1, MaiorDiaUtil);
    case TipoRegraVenc::MesmoDiaOuSeguinte:
        return 3 + MaiorDiaUtil;
    case TipoRegraVenc::MesmoDiaOuAnterior:
        return 4 + MaiorDiaUtil;
    }
    return 0;
}

QDate vencimentoPelaRegra(RegraVencimento regra, int diaPretendido, MesAno alvo, const Feriados& locais) {
    const QDate primeiro(alvo.ano, alvo.mes, 1);
    const QDate mesmoDia =
        primeiro.isValid() ? QDate(alvo.ano, alvo.mes, std::clamp(diaPretendido, 1, primeiro.daysInMonth())) : QDate();
    if (!primeiro.isValid()) return mesmoDia;
    const QDate ultimo(alvo.ano, alvo.mes, primeiro.daysInMonth());
    // Every month has business days, so the searches below always find one; a month with none
    // (holidays typed for each of its days) keeps the same day.
    QDate achado;
    switch (regra.tipo) {
    case TipoRegraVenc::MesmoDia:
        return mesmoDia;
    case TipoRegraVenc::UltimoDia:
        return ultimo;
    case TipoRegraVenc::UltimoDiaUtil:
        achado = anteriorUtilNoMes(ultimo, locais);
        break;
    case TipoRegraVenc::DiaUtil: {
        const int n = std::clamp(regra.n, 1, MaiorDiaUtil);
        int contados = 0;
        for (QDate d = primeiro; d.month() == alvo.mes; d = d.addDays(1)) {
            if (!diaUtil(d, locais)) continue;
            achado = d;
            if (++contados == n) break;
        }
        break;
    }
    case TipoRegraVenc::MesmoDiaOuSeguinte:
        achado = proximoUtilNoMes(mesmoDia, locais);
        if (!achado.isValid()) achado = anteriorUtilNoMes(mesmoDia, locais);
        break;
    case TipoRegraVenc::MesmoDiaOuAnterior:
        achado = anteriorUtilNoMes(mesmoDia, locais);
        if (!achado.isValid()) achado = proximoUtilNoMes(mesmoDia, locais);
        break;
    }
    return achado.isValid() ? achado : mesmoDia;
}
