#pragma once

// Boleto lines built in the tests, their check digits worked out here without the reader's help.

#include <QString>

inline int digitoModulo10(const QString& d) {
    int soma = 0;
    for (qsizetype i = 0; i < d.size(); ++i) {
        const int produto = d[d.size() - 1 - i].digitValue() * (i % 2 == 0 ? 2 : 1);
        soma += produto > 9 ? produto - 9 : produto;
    }
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

inline int resto11(const QString& d) {
    int soma = 0;
    for (qsizetype i = 0; i < d.size(); ++i)
        soma += d[d.size() - 1 - i].digitValue() * int(2 + i % 8);
    return soma % 11;
}

// A bank boleto's barcode: bank 341, the currency, factor, amount and the bank's 25 digits.
inline QString barrasBancarias(const QString& fator, const QString& valor, QChar moeda = u'9') {
    const QString corpo = QStringLiteral("341") + moeda + fator + valor + QStringLiteral("1234567890123456789012345");
    const int dv = 11 - resto11(corpo);
    return corpo.left(4) + QString::number(dv >= 10 ? 1 : dv) + corpo.mid(4);
}

inline QString linhaBancaria(const QString& barras) {
    QString linha;
    for (const QString& campo : {barras.left(4) + barras.mid(19, 5), barras.mid(24, 10), barras.mid(34, 10)})
        linha += campo + QString::number(digitoModulo10(campo));
    return linha + barras[4] + barras.mid(5, 14);
}

// The same text with one digit changed.
inline QString trocaDigito(QString texto, int posicao) {
    texto[posicao] = QChar(u'0' + (texto[posicao].digitValue() + 1) % 10);
    return texto;
}
