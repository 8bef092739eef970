#pragma once

#include <QString>

// The system's statements are written in the classic desktop-database dialect. This turns one
// into SQLite, touching only the text outside quoted literals:
//   "delete * from"        -> "delete from"
//   "select DISTINCTROW "  -> "select DISTINCT "
//   #mm/dd/yyyy#           -> 'yyyy-mm-dd' (dates are stored as ISO text)
// "<>", " inner join ", "count(*)" and "max(" are SQLite already. A date literal that is not
// a real month-first date raises ErroBanco.
QString traduzDialeto(const QString& sql);
