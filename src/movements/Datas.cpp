#include "movements/Datas.h"

#include "platform/Plataforma.h"

#include <QStringList>

namespace {

// The number formed by the leading digits of a text (after leading blanks); 0 when none.
int valorInicial(const QString& texto) {
    int i = 0;
    while (i < texto.size() && texto[i] == u' ')
        ++i;
    int n = 0;
    for (; i < texto.size() && texto[i].isDigit() && n < 100000; ++i)
        n = n * 10 + texto[i].digitValue();
    return n;
}

QString doisDigitos(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString formataData(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// Three groups of digits between separators, as the date parser would take them.
bool pareceData(const QString& texto) {
    static const QString separadores = QStringLiteral("/-.");
    QStringList partes{QString()};
    for (const QChar c : texto) {
        if (separadores.contains(c))
            partes << QString();
        else if (c.isDigit())
            partes.last() += c;
        else
            return false;
    }
    if (partes.size() != 3) return false;
    for (const QString& p : partes)
        if (p.isEmpty()) return false;
    return true;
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
    if (t.size() != 8 && t.size() != 10) return false;
    if (valorInicial(t) == 0) return false;
    if (!pareceData(t)) return false;
    const int dia = valorInicial(t.mid(0, 2));
    const int mes = valorInicial(t.mid(3, 2));
    int ano = valorInicial(t.mid(6, 4));
    if (t.size() == 8) ano += ano > 20 ? 1900 : 2000;
    if (ano < 1900 || ano > 2090 || mes > 12 || dia > 31) return false;
    if (dia == 0 || dia > diasNoMes(mes, ano)) return false;
    if (t.size() == 8)
        texto =
            doisDigitos(dia) + u'/' + doisDigitos(mes) + u'/' + QStringLiteral("%1").arg(ano, 4, 10, QLatin1Char('0'));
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
