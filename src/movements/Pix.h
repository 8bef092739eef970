#pragma once

#include "base/Dinheiro.h"

#include <QString>
#include <optional>

// The Central Bank's BR Code for PIX (the "copia e cola" text and what its QR code holds): EMV
// fields of a two-digit id, a two-digit length and the value, some of them templates of fields
// of their own, closed by a CRC-16 of the whole text.

struct CodigoPix {
    QString texto;                 // the code as read, without blanks around it
    QString chave;                 // the recipient's key (static code); empty in a dynamic one
    QString url;                   // where a dynamic code's charge is fetched; empty otherwise
    QString descricao;             // free text for the payer, when given
    std::optional<Dinheiro> valor; // none: the payer types the amount
    QString nome;                  // the recipient
    QString cidade;
    QString txid; // the charge's identifier; "***" when there is none
    bool dinamico() const { return !url.isEmpty(); }
};

struct LeituraPix {
    std::optional<CodigoPix> codigo;
    QString erro; // why the text was refused, for the user
};

// CRC-16/CCITT-FALSE (polynomial 0x1021, start 0xFFFF) of the bytes, as the code's last field
// carries it: four upper-case hexadecimal digits.
QString crcPix(const QByteArray& bytes);
// Reads a BR Code. Blanks and line breaks around it are dropped; a wrong CRC, a field that
// runs past the end, a missing mandatory field, a template without the PIX identifier or
// without key and address, or a currency other than the real (986) refuse it, saying which.
LeituraPix lePix(const QString& texto);
// A PIX key as the user typed it, checked: a CPF or CNPJ (dots, dashes and the slash allowed;
// the check digits must agree), an e-mail, a phone as +55, the area code and the number, or a
// random key (a UUID). `chave` holds it as a code carries it (a CPF or CNPJ by its digits, an
// e-mail in lower case); `erro` says what is wrong, for the user.
struct ChavePix {
    QString chave;
    QString erro;
};
ChavePix confereChavePix(const QString& texto);

// The characters of a name or city that a code cannot carry even without accents (a code holds
// printable ASCII only), each once, in order; empty when all can go.
QString caracteresForaDoPix(const QString& texto);

// A static code that charges `valor` (none: the payer types it) to `chave`. Name and city go
// without accents and are cut to 25 and 15 characters; the txid keeps letters and digits only,
// at most 25 ("***" when nothing is left).
QString montaPix(const QString& chave, const QString& nome, const QString& cidade, std::optional<Dinheiro> valor,
                 const QString& txid);
