#pragma once

#include <QString>
#include <compare>
#include <optional>

// An exact signed amount of money in cents. Amounts and totals are kept in this type so that
// sums stay right to the cent whatever their size.
class Dinheiro {
public:
    constexpr Dinheiro() = default;
    static constexpr Dinheiro deCentavos(qint64 centavos) { return Dinheiro(centavos); }
    // Rounds to the nearest cent, halves away from zero.
    static Dinheiro deDouble(double valor);
    // Reads a Brazilian amount: optional sign, dots between thousands (every dot is dropped),
    // an optional decimal comma. "1.234,56", "-100", ",5" and "12," are amounts; "", ",",
    // "abc" and "1,2,3" are not. More than two decimals round to the cent.
    static std::optional<Dinheiro> le(const QString& texto);

    constexpr qint64 centavos() const { return m_centavos; }
    double paraDouble() const { return static_cast<double>(m_centavos) / 100.0; }
    // Brazilian form with two decimals and dots between thousands: -1.234,50, 0,00. It is
    // what both "###,##0.00" and "#,###,##0.00" give.
    QString formata() const;
    void acrescentaEm(QString& texto) const; // appends what formata gives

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
    constexpr explicit Dinheiro(qint64 centavos) : m_centavos(centavos) {}
    qint64 m_centavos = 0;
};
