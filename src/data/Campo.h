#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The engine's field types: Integer (16-bit), Long (32-bit), Single, Date and Text(n).
enum class TipoCampo { Integer, Long, Single, Date, Text };

struct DefCampo {
    QString nome;
    TipoCampo tipo = TipoCampo::Text;
    int tamanho = 0; // characters, Text only; 0 means no limit

    bool operator==(const DefCampo&) const = default;
};

// The declared column type a field is created with, and the field type read back from one.
QString tipoDeclarado(const DefCampo& campo);
DefCampo campoDeclarado(const QString& nome, const QString& tipoDeclarado);

// Turns a value assigned to a field into what the file stores, under the field's type:
// Date fields take a QDate or a day-first text and store ISO yyyy-MM-dd; Single fields take
// a number or a Brazilian text ("1.234,56") and store it rounded to two decimals; Integer
// and Long are range-checked; Text is refused past its size. A null value stays Null.
// Raises ErroBanco with a clear description when the value does not fit.
QVariant valorParaCampo(const DefCampo& campo, const QVariant& valor);
