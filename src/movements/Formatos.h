#pragma once

#include "base/Dinheiro.h"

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

// The largest amount a movement takes: the stored field is a double, which brings up to 14
// digits back to the cent exactly.
inline constexpr Dinheiro ValorMaximo = Dinheiro::deCentavos(99'999'999'999'999);

// The amount box's text as the save takes it. Pasting gets past the typing rule, so the save
// applies it again: ASCII digits and one comma, no sign (the account gives it), dots only
// between groups of thousands (as a loaded amount is shown), at most two decimals, and no
// more than ValorMaximo. erro holds the message that refuses the text, empty when it is an
// amount.
struct ValorDigitado {
    Dinheiro valor;
    QString erro;
};
ValorDigitado confereValorDigitado(const QString& texto);
