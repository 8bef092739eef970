#pragma once

#include <QByteArray>
#include <QString>
#include <compare>
#include <optional>

// An exact signed amount of money in cents. Amounts and totals are kept in this type so that
// sums stay right to the cent whatever their size: the count of cents is 128 bits wide, so no
// sum of amounts that fit a 64-bit count can wrap, however many rows a table holds.
class Dinheiro {
public:
    using Centavos = __int128;

    constexpr Dinheiro() = default;
    static constexpr Dinheiro deCentavos(Centavos centavos) { return Dinheiro(centavos); }
    static constexpr Dinheiro deReais(qint64 reais) { return Dinheiro(Centavos(reais) * 100); }
    // Rounds to the nearest cent, halves away from zero; saturates far beyond any amount, and
    // gives 0 for what is not a number.
    static Dinheiro deDouble(double valor);
    // Reads a Brazilian amount: optional sign, dots between thousands (every dot is dropped),
    // an optional decimal comma, ASCII digits only. "1.234,56", "-100", ",5" and "12," are
    // amounts; "", ",", "abc" and "1,2,3" are not. More than two decimals round to the cent.
    static std::optional<Dinheiro> le(const QString& texto);

    constexpr Centavos centavos() const { return m_centavos; }
    double paraDouble() const { return static_cast<double>(m_centavos) / 100.0; }
    // Brazilian form with two decimals and dots between thousands: -1.234,50, 0,00. It is
    // what both "###,##0.00" and "#,###,##0.00" give.
    QString formata() const;
    void acrescentaEm(QString& texto) const;    // appends what formata gives
    void acrescentaEm(QByteArray& bytes) const; // the same, as ASCII

    constexpr Dinheiro abs() const { return Dinheiro(m_centavos < 0 ? -m_centavos : m_centavos); }
    constexpr Dinheiro operator-() const { return Dinheiro(-m_centavos); }
    constexpr Dinheiro operator+(Dinheiro o) const { return Dinheiro(m_centavos + o.m_centavos); }
    constexpr Dinheiro operator-(Dinheiro o) const { return Dinheiro(m_centavos - o.m_centavos); }
    Dinheiro& operator+=(Dinheiro o) {
        m_centavos += o.m_centavos;
        return *this;
    }
    constexpr auto operator<=>(const Dinheiro&) const = default;

private:
    constexpr explicit Dinheiro(Centavos centavos) : m_centavos(centavos) {}
    Centavos m_centavos = 0;
};
