#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Brazilian business days. A bill that falls due on a Saturday, a Sunday or a bank holiday may
// be paid on the next business day without charges, so it is only late after that day.

// The user's own holidays: "dd/mm" every year, "dd/mm/yyyy" once.
struct Feriados {
    struct DiaDoAno {
        int dia = 0;
        int mes = 0;
    };
    QList<DiaDoAno> todoAno;
    QList<QDate> datas;
};

// Reads the holidays setting: pieces separated by ';', blanks around them ignored. Every piece
// that is not a real day ("31/02", "1/13/2025", "natal") lands in `ruins`, as typed, and is
// skipped.
struct LeituraFeriados {
    Feriados feriados;
    QStringList ruins;
};
LeituraFeriados leFeriados(const QString& texto);

// Easter Sunday of a year (Gregorian calendar).
QDate domingoDePascoa(int ano);
// A national holiday, or a bank holiday that moves with Easter (Carnival Monday and Tuesday,
// Good Friday, Corpus Christi).
bool feriadoNacional(const QDate& dia);
bool diaUtil(const QDate& dia, const Feriados& locais = {});
// The due date moved forward to the next business day (itself when it is one).
QDate vencimentoEfetivo(const QDate& vencimento, const Feriados& locais = {});
