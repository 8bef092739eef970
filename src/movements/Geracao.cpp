#include "movements/Geracao.h"

#include "movements/Datas.h"

#include <algorithm>

namespace {

QString data(int dia, MesAno alvo) {
    return QDate(alvo.ano, alvo.mes, dia).toString(QStringLiteral("dd/MM/yyyy"));
}

bool ehInteiro(const QString& texto) {
    bool ok = false;
    texto.trimmed().toInt(&ok);
    return ok;
}

} // namespace

QString mesProposto(const QDate& hoje) {
    const QDate seguinte = hoje.addMonths(1);
    return QStringLiteral("%1/%2")
        .arg(seguinte.month(), 2, 10, QLatin1Char('0'))
        .arg(seguinte.year(), 4, 10, QLatin1Char('0'));
}

std::optional<MesAno> leMesAno(const QString& resposta) {
    if (resposta.size() != 7) return std::nullopt;
    const QString mes = resposta.mid(0, 2);
    const QString ano = resposta.mid(3, 4);
    if (!ehInteiro(mes) || !ehInteiro(ano)) return std::nullopt;
    const MesAno m{mes.trimmed().toInt(), ano.trimmed().toInt()};
    // Any whole year is a year: one before today's (0000, -202) is refused as a past month.
    if (m.mes < 1 || m.mes > 12) return std::nullopt;
    return m;
}

QString vencimentoGerado(const QDate& vencimentoOrigem, MesAno alvo) {
    return vencimentoGerado(vencimentoOrigem.day(), alvo);
}

QString vencimentoGerado(int diaPretendido, MesAno alvo) {
    return data(std::clamp(diaPretendido, 1, diasNoMes(alvo.mes, alvo.ano)), alvo);
}

int diaPretendido(const QVariant& diaVenc, const QDate& vencimento) {
    bool ok = false;
    const int dia = diaVenc.isNull() ? 0 : diaVenc.toInt(&ok);
    return ok && dia >= 1 && dia <= 31 ? dia : vencimento.day();
}

QString primeiroDia(MesAno alvo) {
    return data(1, alvo);
}

QString ultimoDia(MesAno alvo) {
    return data(diasNoMes(alvo.mes, alvo.ano), alvo);
}
