#pragma once

#include "movements/Leitura.h"
#include "movements/Parcelas.h"

#include <QDate>
#include <QString>

// What the user hands the reading screen, turned into what the panel takes.

// A text typed or pasted for one bill: a digitable line, a barcode number or a PIX code, or a
// longer text (a chat message, a page copied from a PDF) holding some. erro says why nothing
// could be taken: for a text that looks like one code, the code's own refusal (which field, which
// check digit), so that the user can fix it.
struct TextoLido {
    DocumentoLido documento;
    QString erro;
};
TextoLido leTextoDigitado(const QString& texto, const QDate& hoje);

// The movements of a carnê, one per boleto in the order printed: their amounts and due dates.
// Refused (erro) when a boleto leaves its amount or its due date open, or when an amount is
// larger than a movement takes.
PlanoParcelas planoDoCarne(const QList<Boleto>& boletos);
