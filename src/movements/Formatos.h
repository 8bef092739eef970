#pragma once

#include <QString>
#include <QVariant>

// The text of a database field under a format pattern:
//   "dd/mm/yyyy"  a date, or "  /  /    " for Null;
//   a pattern with a "0" ("0", "0.00", "###,##0.00") a number under the Brazilian rules
//                 (decimal comma, dots between thousands where the pattern has ","); Null
//                 formats as 0;
//   ""            the value as text, "" for Null.
QString Formata_Campo(const QVariant& campo, const QString& padrao);

// Typing rule of the amount box: digits, backspace and one comma pass; the code of any other
// character becomes 0 (discarded).
void Filtra_Tecla(const QString& texto, int& KeyAscii);
// An amount text with a decimal point for SQL: dots dropped, commas become points.
QString Valor_SQL(const QString& texto);
