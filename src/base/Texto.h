#pragma once

#include <QString>

// Text without accents: "São José" gives "Sao Jose" (the letters' case kept).
inline QString tiraAcentos(const QString& texto) {
    const QString decomposto = texto.normalized(QString::NormalizationForm_D);
    QString sem;
    sem.reserve(decomposto.size());
    for (const QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing) sem += c;
    return sem;
}
