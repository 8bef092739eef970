#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

// A stored date in its usual form, "yyyy-MM-dd" (what follows the tenth character is ignored);
// an invalid date otherwise.
QDate dataIso(QByteArrayView iso);

// The text of an empty masked date box.
inline const QString DataVazia = QStringLiteral("  /  /    ");

// dd/mm/yyyy -> mm/dd/yyyy for SQL date literals; the separator is the one at position 3.
QString Data_SQL(const QString& texto);
// Checks a typed date (d/m/yy to dd/mm/yyyy, years 1900 to 2090). A valid date is written out
// in place as dd/mm/yyyy: 05/03/24 becomes 05/03/2024, 05/03/51 becomes 05/03/1951, and
// "5 /3 /2024" (one-digit day and month in the masked box) becomes 05/03/2024.
bool Data_Valida(QString& texto);
// Days of a month (1 to 12) in the current year of the clock.
qint16 Dias_do_Mes(int mes);
// Days of a month (1 to 12) of a year (not 0); 0 for any other month.
int diasNoMes(int mes, int ano);

// The date ranges the filter shortcuts put into the boxes.
struct Periodo {
    QString de;
    QString ate;
};
Periodo periodoHoje(const QDate& hoje);
// From the Monday of this week (the next one on a Sunday) to the Monday after it. When that
// Monday falls in another month the range still holds real dates.
Periodo periodoSemana(const QDate& hoje);
Periodo periodoMes(const QDate& hoje);
