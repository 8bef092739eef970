#include "Calendario.h"

#include <QRegularExpression>

namespace {

bool diaDoAnoValido(int dia, int mes) {
    // 29/02 is a valid yearly holiday: it only falls in leap years.
    return mes >= 1 && mes <= 12 && dia >= 1 && dia <= QDate(2000, mes, 1).daysInMonth();
}

} // namespace

LeituraFeriados leFeriados(const QString& texto) {
    static const QRegularExpression forma(QStringLiteral(R"(^(\d{1,2})/(\d{1,2})(?:/(\d{4}))?$)"));
    LeituraFeriados lido;
    for (const QString& pedaco : texto.split(u';')) {
        const QString limpo = pedaco.trimmed();
        if (limpo.isEmpty()) continue;
        const QRegularExpressionMatch m = forma.match(limpo);
        if (!m.hasMatch()) {
            lido.ruins << limpo;
            continue;
        }
        const int dia = m.captured(1).toInt();
        const int mes = m.captured(2).toInt();
        if (m.captured(3).isEmpty()) {
            if (diaDoAnoValido(dia, mes))
                lido.feriados.todoAno.append({dia, mes});
            else
                lido.ruins << limpo;
            continue;
        }
        const QDate data(m.captured(3).toInt(), mes, dia);
        if (data.isValid())
            lido.feriados.datas.append(data);
        else
            lido.ruins << limpo;
    }
    return lido;
}

QDate domingoDePascoa(int ano) {
    // The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    const int a = ano % 19;
    const int b = ano / 100;
    const int c = ano % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int mes = (h + l - 7 * m + 114) / 31;
    const int dia = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(ano, mes, dia);
}

bool feriadoNacional(const QDate& dia) {
    static constexpr int Fixos[][2] = {{1, 1},   {21, 4},  {1, 5},   {7, 9},  {12, 10},
                                       {2, 11},  {15, 11}, {20, 11}, {25, 12}};
    for (const auto& f : Fixos)
        if (dia.day() == f[0] && dia.month() == f[1]) return true;
    const qint64 deslocamento = domingoDePascoa(dia.year()).daysTo(dia);
    return deslocamento == -48 || deslocamento == -47 || deslocamento == -2 || deslocamento == 60;
}

bool diaUtil(const QDate& dia, const Feriados& locais) {
    if (dia.dayOfWeek() >= 6 || feriadoNacional(dia)) return false;
    for (const auto& f : locais.todoAno)
        if (dia.day() == f.dia && dia.month() == f.mes) return false;
    return !locais.datas.contains(dia);
}

QDate vencimentoEfetivo(const QDate& vencimento, const Feriados& locais) {
    if (!vencimento.isValid()) return vencimento;
    QDate dia = vencimento;
    // Weekends and holidays never chain for long; the bound only guards a holiday list that
    // names every day of the year.
    for (int i = 0; i < 400 && !diaUtil(dia, locais); ++i) dia = dia.addDays(1);
    return dia;
}
