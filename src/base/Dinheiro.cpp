#include "base/Dinheiro.h"

#include "base/Texto.h"

#include <cmath>

namespace {

bool ehDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Far beyond any amount or total, still well inside the 128-bit count: 10^36 cents.
constexpr double LimiteDouble = 1e36;
constexpr int MaximoDigitos = 34;

} // namespace

Dinheiro Dinheiro::deDouble(double valor) {
    if (std::isnan(valor)) return Dinheiro();
    if (std::fabs(valor) >= LimiteDouble / 100) return Dinheiro(Centavos(valor < 0 ? -LimiteDouble : LimiteDouble));
    // The whole part is exact in integers; only the fraction is scaled, so a large whole
    // amount does not gain stray cents from the multiplication.
    const double inteiro = std::trunc(valor);
    return Dinheiro(Centavos(inteiro) * 100 + Centavos(std::round((valor - inteiro) * 100.0)));
}

std::optional<Dinheiro> Dinheiro::le(const QString& texto) {
    const QString t = texto.trimmed();
    int i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negativo = t[i++] == u'-';

    Centavos inteiros = 0;
    int digitos = 0;
    for (; i < t.size() && (ehDigito(t[i]) || t[i] == u'.'); ++i) {
        if (t[i] == u'.') continue;
        if (++digitos > MaximoDigitos) return std::nullopt;
        inteiros = inteiros * 10 + (t[i].unicode() - u'0');
    }
    Centavos centavos = inteiros * 100;
    if (i < t.size() && t[i] == u',') {
        ++i;
        int casas = 0;
        int arredonda = 0;
        for (; i < t.size() && ehDigito(t[i]); ++i, ++casas) {
            ++digitos;
            const int d = t[i].unicode() - u'0';
            if (casas == 0)
                centavos += d * 10;
            else if (casas == 1)
                centavos += d;
            else if (casas == 2)
                arredonda = d >= 5 ? 1 : 0;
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

namespace {

// The formatted amount at the end of buffer (any character type); gives where it starts.
// Built by hand: it runs for every row of a listing and of a report. 39 digits, 12 dots, comma
// and sign.
template <typename Caractere> int formataNoFim(Dinheiro::Centavos centavos, Caractere (&buffer)[56]) {
    int pos = 56;
    using Sem = unsigned __int128;
    Sem resto = centavos < 0 ? Sem(0) - Sem(centavos) : Sem(centavos);
    int digitos = -2;
    const auto poeDigito = [&](unsigned d) {
        if (digitos == 0) buffer[--pos] = Caractere(',');
        if (digitos > 0 && digitos % 3 == 0) buffer[--pos] = Caractere('.');
        buffer[--pos] = Caractere('0' + d);
        ++digitos;
    };
    // Wide division only while the count does not fit 64 bits, which no single amount does.
    while (resto > Sem(UINT64_MAX)) {
        poeDigito(unsigned(resto % 10));
        resto /= 10;
    }
    quint64 curto = quint64(resto);
    do {
        poeDigito(unsigned(curto % 10));
        curto /= 10;
    } while (curto > 0 || digitos < 1);
    if (centavos < 0) buffer[--pos] = Caractere('-');
    return pos;
}

} // namespace

void Dinheiro::acrescentaEm(QString& texto) const {
    char16_t buffer[56];
    const int pos = formataNoFim(m_centavos, buffer);
    texto.append(reinterpret_cast<const QChar*>(buffer + pos), 56 - pos);
}

void Dinheiro::acrescentaEm(QByteArray& bytes) const {
    char buffer[56];
    const int pos = formataNoFim(m_centavos, buffer);
    acrescentaBytes(bytes, QByteArrayView(buffer + pos, 56 - pos));
}
