#pragma once

#include <QList>
#include <QString>

// The group numbers of a groups string ("3|7|"): every piece but the last (the text behind the
// final "|") whose value is a whole number, blanks around it allowed ("-3" is group -3). A piece
// holding a fraction, other text or a number beyond 64 bits names no group.
QList<qint64> gruposDoTexto(const QString& texto);

// The names the pickers offer: every name, or with the sibling product's groups in use only
// the names of the chosen groups (payables' then receivables' groups, "3|5|" each), once each.
// No group chosen gives the condition " 4=5 ", which no row satisfies.
QString consultaClientes(bool usarGrupos, const QString& gruposPagar, const QString& gruposReceber);

inline const QString ConsultaContasAtivas = QStringLiteral("select * from CONTAS where situacao <> 'd'");
