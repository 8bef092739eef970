#include "movements/Datas.h"

#include "platform/Plataforma.h"

#include <QList>

namespace {

QString doisDigitos(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString formataData(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// A part of a typed date: ASCII digits only, blanks around them dropped (the masked box
// leaves a blank where a one-digit day or month was typed). -1 when the part is not that.
int parteDaData(QStringView parte, int minimo, int maximo) {
    parte = parte.trimmed();
    if (parte.size() < minimo || parte.size() > maximo) return -1;
    int n = 0;
    for (const QChar c : parte) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

} // namespace

QString Data_SQL(const QString& texto) {
    return texto.mid(3, 2) + texto.mid(2, 1) + texto.mid(0, 2) + texto.mid(2, 1) + texto.mid(6, 4);
}

int diasNoMes(int mes, int ano) {
    if (mes < 1 || mes > 12) return 0;
    return QDate(ano, mes, 1).daysInMonth();
}

qint16 Dias_do_Mes(int mes) {
    return qint16(diasNoMes(mes, plataforma().hoje().year()));
}

bool Data_Valida(QString& texto) {
    const QString t = texto.trimmed();
    // Day, month and year between separators, whatever blanks the mask left inside them.
    static const QString separadores = QStringLiteral("/-.");
    QList<QStringView> partes;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i <= t.size(); ++i)
        if (i == t.size() || separadores.contains(t[i])) {
            partes << QStringView(t).mid(inicio, i - inicio);
            inicio = i + 1;
        }
    if (partes.size() != 3) return false;
    const int dia = parteDaData(partes[0], 1, 2);
    const int mes = parteDaData(partes[1], 1, 2);
    const bool anoCurto = partes[2].trimmed().size() == 2;
    int ano = parteDaData(partes[2], anoCurto ? 2 : 4, 4);
    if (dia < 0 || mes < 0 || ano < 0) return false;
    // Two-digit years fall in 1951 to 2050, as in the month-and-year mode.
    if (anoCurto) ano += ano > 50 ? 1900 : 2000;
    if (ano < 1900 || ano > 2090 || mes > 12 || dia > 31) return false;
    if (dia == 0 || dia > diasNoMes(mes, ano)) return false;
    // Short years, one-digit days and months and other separators are written out in full.
    texto = doisDigitos(dia) + u'/' + doisDigitos(mes) + u'/' + QString::number(ano);
    return true;
}

Periodo periodoHoje(const QDate& hoje) {
    return {formataData(hoje), formataData(hoje)};
}

Periodo periodoSemana(const QDate& hoje) {
    const int diaDaSemana = hoje.dayOfWeek() % 7 + 1; // Sunday 1 to Saturday 7
    const int d = hoje.day() + 2 - diaDaSemana;
    // d = 0 (a Tuesday the 1st) keeps today; otherwise the Monday is a real date, also when
    // it lies in the previous or the next month.
    const QDate segunda = d == 0 ? hoje : hoje.addDays(d - hoje.day());
    return {formataData(segunda), formataData(segunda.addDays(7))};
}

Periodo periodoMes(const QDate& hoje) {
    const QString mesAno = doisDigitos(hoje.month()) + u'/' + QString::number(hoje.year());
    return {QStringLiteral("01/") + mesAno, doisDigitos(diasNoMes(hoje.month(), hoje.year())) + u'/' + mesAno};
}

QDate dataIso(QByteArrayView iso) {
    const auto digito = [&](int i) { return iso[i] >= '0' && iso[i] <= '9'; };
    if (iso.size() < 10 || iso[4] != '-' || iso[7] != '-' || !digito(0) || !digito(1) || !digito(2) || !digito(3) ||
        !digito(5) || !digito(6) || !digito(8) || !digito(9))
        return {};
    const int ano = (iso[0] - '0') * 1000 + (iso[1] - '0') * 100 + (iso[2] - '0') * 10 + (iso[3] - '0');
    const int mes = (iso[5] - '0') * 10 + (iso[6] - '0');
    const int dia = (iso[8] - '0') * 10 + (iso[9] - '0');
    return QDate::isValid(ano, mes, dia) ? QDate(ano, mes, dia) : QDate();
}
