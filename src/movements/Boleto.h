#pragma once

#include "base/Dinheiro.h"

#include <QDate>
#include <QString>
#include <optional>

// Reading a boleto: the digitable line printed on it, or its barcode as a scanner types it.
//
// A bank boleto's barcode has 44 digits: bank (3), currency (1, 9 for the real), the general
// check digit (1, module 11), the due-date factor (4), the amount in cents (10) and 25 digits
// of the bank's own. Its digitable line has 47: three fields that carry the bank, the currency
// and the bank's 25 digits, each closed by a module-10 check digit, then the general check
// digit, then the factor and the amount.
//
// A collection document (utilities, taxes) begins with 8. Its barcode has 44 digits: 8, the
// segment, the value identifier, the general check digit, the amount (11), and the firm's
// own digits. Its line has 48: the barcode in four blocks of 11, each followed by its check
// digit. Identifiers 6 and 7 check in module 10, 8 and 9 in module 11; 6 and 8 say that the
// amount is a real value, 7 and 9 that it is a reference quantity.

// The payment type of a bank boleto, "Boleto".
inline constexpr int CodigoPagamentoBoleto = 5;
inline constexpr int CodigoPagamentoPix = 7;

struct Boleto {
    enum class Tipo { Bancario, Arrecadacao };
    Tipo tipo = Tipo::Bancario;
    // The digitable line's digits (47, or 48 for a collection document), also when a barcode
    // was read: it is what the user types into a bank's app.
    QString linha;
    QString codigoBarras;          // the 44 digits
    std::optional<Dinheiro> valor; // none when the document leaves the amount open
    QDate vencimento;              // null when it has no due date
};

struct LeituraBoleto {
    std::optional<Boleto> boleto;
    QString erro; // why the text is refused, empty when it was read
};

// Reads a pasted or scanned text: its digits, with blanks, dots and dashes between them
// ignored. The due date is the reading of the factor nearest to today, since the factor
// restarted at 1000 on 22/02/2025 (1000 is 03/07/2000 or 22/02/2025).
LeituraBoleto leBoleto(const QString& texto, const QDate& hoje);

// The date of a due-date factor nearest to today; null for 0 (no due date).
QDate vencimentoDoFator(int fator, const QDate& hoje);

// A stored line in the groups a boleto prints it: "99999.99999 99999.999999 99999.999999 9
// 99999999999999", or "99999999999-9" four times; other texts come back as they are.
QString formataLinhaDigitavel(const QString& digitos);
