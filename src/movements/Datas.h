#pragma once

#include <QDate>
#include <QString>

// The text of an empty masked date box.
inline const QString DataVazia = QStringLiteral("  /  /    ");

// dd/mm/yyyy -> mm/dd/yyyy for SQL date literals; the separator is the one at position 3.
QString Data_SQL(const QString& texto);
// Checks a typed date (dd/mm/yy or dd/mm/yyyy, years 1900 to 2090). A valid two-digit year is
// completed in place: 05/03/24 becomes 05/03/1924, 05/03/20 becomes 05/03/2020.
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
