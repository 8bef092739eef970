#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// The automatic generation's month: the month after today's, as "mm/yyyy".
QString mesProposto(const QDate& hoje);

struct MesAno {
    int mes;
    int ano;
};
// The user's answer: 7 characters, characters 1-2 and 4-7 numbers (character 3 is not looked
// at, so 05-2025 passes), and a month from 1 to 12. None when the answer does not fit. The year
// may be 0 or negative ("05/0000", "12/-202"): such a month lies before the current one.
std::optional<MesAno> leMesAno(const QString& resposta);

// The copy's due date: the source's day in the target month, or the month's last day when the
// month is shorter ("dd/mm/yyyy").
QString vencimentoGerado(const QDate& vencimentoOrigem, MesAno alvo);
// The same from the day the movement is meant to fall due (1 to 31), which the copy keeps, so
// that a 31st comes back after a short month.
QString vencimentoGerado(int diaPretendido, MesAno alvo);
// The day a source is meant to fall due: its own field when it holds a day, otherwise the
// day of its due date (rows from before the field, or written by another program).
int diaPretendido(const QVariant& diaVenc, const QDate& vencimento);
// First and last day of the month ("dd/mm/yyyy").
QString primeiroDia(MesAno alvo);
QString ultimoDia(MesAno alvo);
