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
            if (casas == 0)
                centavos += t[i].digitValue() * 10;
            else if (casas == 1)
                centavos += t[i].digitValue();
            else if (casas == 2)
                arredonda = t[i].digitValue() >= 5 ? 1 : 0;
        }
        centavos += arredonda;
    }
    if (i != t.size() || digitos == 0) return std::nullopt;
    return Dinheiro(negativo ? -centavos : centavos);
}

QString Dinheiro::formata() const {
    QString texto;
    acrescentaEm(texto);
    return texto;
}

void Dinheiro::acrescentaEm(QString& texto) const {
    // Built by hand: it runs for every row of a listing.
    char16_t buffer[32];
    int pos = 32;
    qint64 resto = m_centavos < 0 ? -m_centavos : m_centavos;
    buffer[--pos] = char16_t(u'0' + resto % 10);
    resto /= 10;
    buffer[--pos] = char16_t(u'0' + resto % 10);
    resto /= 10;
    buffer[--pos] = u',';
    int digitos = 0;
    do {
        if (digitos > 0 && digitos % 3 == 0) buffer[--pos] = u'.';
        buffer[--pos] = char16_t(u'0' + resto % 10);
        resto /= 10;
        ++digitos;
    } while (resto > 0);
    if (m_centavos < 0) buffer[--pos] = u'-';
    texto.append(reinterpret_cast<const QChar*>(buffer + pos), 32 - pos);
}
