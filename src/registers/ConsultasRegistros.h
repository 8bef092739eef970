#pragma once

#include <QString>

// The names the pickers offer: every name, or with the sibling product's groups in use only
// the names of the chosen groups (payables' then receivables' groups, "3|5|" each), once each.
// No group chosen gives the condition " 4=5 ", which no row satisfies.
QString consultaClientes(bool usarGrupos, const QString& gruposPagar, const QString& gruposReceber);

inline const QString ConsultaContasAtivas = QStringLiteral("select * from CONTAS where situacao <> 'd'");
