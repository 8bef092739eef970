#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstring>

// Text without accents: "São José" gives "Sao Jose" (the letters' case kept).
inline QString tiraAcentos(const QString& texto) {
    const QString decomposto = texto.normalized(QString::NormalizationForm_D);
    QString sem;
    sem.reserve(decomposto.size());
    for (const QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing) sem += c;
    return sem;
}

// Appends bytes at the end of saida. QByteArray::append goes through its general insertion,
// which costs many times the copy for the few bytes a report's cell adds at a time.
inline void acrescentaBytes(QByteArray& saida, QByteArrayView bytes) {
    const qsizetype antes = saida.size();
    saida.resize(antes + bytes.size());
    if (!bytes.isEmpty()) std::memcpy(saida.data() + antes, bytes.data(), size_t(bytes.size()));
}
