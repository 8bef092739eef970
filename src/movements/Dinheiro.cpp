#include "movements/Dinheiro.h"

#include <cmath>

Dinheiro Dinheiro::deDouble(double valor) {
    return Dinheiro(std::llround(valor * 100.0));
}

std::optional<Dinheiro> Dinheiro::le(const QString& texto) {
    const QString t = texto.trimmed();
    int i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negativo = t[i++] == u'-';

    qint64 inteiros = 0;
    int digitos = 0;
    for (; i < t.size() && (t[i].isDigit() || t[i] == u'.'); ++i) {
        if (t[i] == u'.') continue;
        if (++digitos > 15) return std::nullopt;
        inteiros = inteiros * 10 + t[i].digitValue();
    }
    qint64 centavos = inteiros * 100;
    if (i < t.size() && t[i] == u',') {
        ++i;
        int casas = 0;
        int arredonda = 0;
        for (; i < t.size() && t[i].isDigit(); ++i, ++casas) {
            ++digitos;
            if (casas == 0) centavos += t[i].digitValue() * 10;
            else if (casas == 1) centavos += t[i].digitValue();
            else if (casas == 2) arredonda = t[i].digitValue() >= 5 ? 1 : 0;
        }
        centavos += arredonda;
    }
    if (i != t.size() || digitos == 0) return std::nullopt;
    return Dinheiro(negativo ? -centavos : centavos);
}

QString Dinheiro::formata() const {
    const qint64 absoluto = m_centavos < 0 ? -m_centavos : m_centavos;
    QString inteiros = QString::number(absoluto / 100);
    for (int pos = inteiros.size() - 3; pos > 0; pos -= 3) inteiros.insert(pos, u'.');
    const qint64 resto = absoluto % 100;
    return QStringLiteral("%1%2,%3")
        .arg(m_centavos < 0 ? QStringLiteral("-") : QString(), inteiros)
        .arg(resto, 2, 10, QLatin1Char('0'));
}
