#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Automatic copies of the database in use, so that a damaged file is not the end: taken
// before a change of the file's layout, before each generation and before the first write of
// each day, into the folder "copias" of the data folder (0700, files 0600), named after the
// database file with the date and time ("brelvo_2026-12-12_10-00-00.dbk"), under the same
// password. The last Opc_Copias of each database file are kept (10 by default).

inline const QString NomePastaCopias = QStringLiteral("copias");

// The folder of the copies, ending in "/"; empty while no data folder is known.
QString Pasta_Copias();
// How many copies of a file are kept: the setting Opc_Copias, a whole number from 1 to 1000;
// anything else gives 10.
int Copias_A_Guardar();
// The copies of a database file in the folder, oldest first.
QStringList Copias_Do_Banco(const QString& caminhoBanco);

// Copies BancoDados now and removes the oldest copies past the limit; the copy's path, or empty
// when there is no data folder. Raises Erro when the copy cannot be made.
QString Faz_Copia_Automatica();
// The same, for the program's moments: a failure is shown and the work goes on without a copy.
void Copia_Automatica();
// The copy before the start-up's upgrade of the file's layout: once per file, however many
// steps the upgrade takes.
void Copia_Antes_Do_Layout();
// The copy of the day: made before the first write of a day when the folder has no copy of the
// file from that day yet.
void Copia_Do_Dia();

// The sentence that a damaged or unreadable file's message ends with: the newest copy of the
// file in use and its folder; empty when there is none.
QString Indicacao_Copia_Recente();
