#pragma once

#include "base/Calendario.h"
#include "movements/Geracao.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

// The day the copies of an automatic movement fall due. Stored in regra_venc as one number:
// Null (or 0) the same day of the month, 1 the month's last day, 2 its last business day,
// 3 the same day or the next business day, 4 the same day or the previous business day, and
// 100 + N the month's Nth business day (N from 1 to 23).
enum class TipoRegraVenc { MesmoDia, UltimoDia, UltimoDiaUtil, DiaUtil, MesmoDiaOuSeguinte, MesmoDiaOuAnterior };

struct RegraVencimento {
    TipoRegraVenc tipo = TipoRegraVenc::MesmoDia;
    int n = 0; // the business day's number, for DiaUtil only

    bool operator==(const RegraVencimento&) const = default;
};

inline constexpr int MaiorDiaUtil = 23;

// The field's value: Null for the same day.
QVariant codigoRegra(RegraVencimento regra);
// The rule a field holds; anything that is not a rule's code reads as the same day.
RegraVencimento regraDoCodigo(const QVariant& codigo);

// The choices of the panel's list, in order: "mesmo dia", "último dia do mês", "último dia
// útil do mês", "1º dia útil do mês" ... "23º dia útil do mês", "mesmo dia, ou o dia útil
// seguinte", "mesmo dia, ou o dia útil anterior".
QStringList textosRegras();
RegraVencimento regraDaPosicao(int posicao);
int posicaoDaRegra(RegraVencimento regra);

// The due date in the target month. The same day keeps the intended day (the month's last
// when it is shorter). The rules that look for a business day stay inside the month: a 31st on
// a Saturday at the month's end falls back to the Friday, a Sunday 1st moves on to the Monday,
// and an Nth business day past the month's last is that last one.
QDate vencimentoPelaRegra(RegraVencimento regra, int diaPretendido, MesAno alvo, const Feriados& locais = {});
