#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Automatic copies of the database in use, so that a damaged file is not the end: taken
// before a change of the file's layout, before each generation and before the first write of
// each day, under the same password. Each database file has its own folder inside the folder
// "copias" of the data folder, named after the file and a short key of its canonical path
// ("copias/brelvo-1a2b3c4d/", 0700), so that two files of one name never share copies; a copy
// is named after the file with the date and time ("brelvo_2026-12-12_10-00-00.dbk", 0600).
// The last Opc_Copias of each database file are kept (10 by default).
//
// Older versions put every copy straight into "copias", named after the file only. Those are
// still counted as a file's copies while no other database of that name has a folder of its
// own (so for the only file of that name this program has copied), and they are never removed:
// they might be another file's.

inline const QString NomePastaCopias = QStringLiteral("copias");

// The folder of the copies, ending in "/"; empty while no data folder is known.
QString Pasta_Copias();
// The folder of one database file's copies, ending in "/"; empty while no data folder is known.
QString Pasta_Copias_Do_Banco(const QString& caminhoBanco);
// Hex digits of the canonical path's key in that folder's name.
inline constexpr int TamanhoChaveCopias = 8;
// How many copies of a file are kept: the setting Opc_Copias, a whole number from 1 to 1000;
// anything else gives 10.
int Copias_A_Guardar();
// The copies of a database file, oldest first.
QStringList Copias_Do_Banco(const QString& caminhoBanco);

// When a new copy's pages are read back to prove it whole: before the copy is handed over (for
// the start-up's upgrade of the layout and for tests) or on a thread of its own, so that the
// user's click waits only for the bytes to be copied.
enum class VerificacaoCopia { Agora, EmSegundoPlano };

// Copies BancoDados now and, once the copy is proven whole, removes the oldest copies past the
// limit; the copy's path (the one it takes once checked), or empty when there is no data
// folder. Raises Erro when the copy cannot be made, ErroArquivoDanificado when the file (or,
// checked now, the copy) cannot be read whole. A copy lies under a working name ending in
// ".parcial" until it has been checked: one that fails the check is removed and never takes a
// copy's name, and the earlier copies are kept.
QString Faz_Copia_Automatica(VerificacaoCopia verificacao = VerificacaoCopia::Agora);
// The same, for the program's moments, with the check on its own thread. A copy that cannot be
// written is shown, followed by depois (what happens next), and the work goes on without it. A
// file too damaged to be copied raises ErroBanco saying so and naming the newest copy: what was
// about to write must not go on. A copy that fails its later check is told on the GUI thread,
// and from then on every copy of that file is checked before the write that asked for it goes
// on, which refuses the writes while the file stays damaged.
void Copia_Automatica(const QString& depois = QStringLiteral("O trabalho continua sem esta cópia."));
// The copy before the start-up's upgrade of the file's layout: once per file, however many
// steps the upgrade takes, checked before the upgrade goes on.
void Copia_Antes_Do_Layout();
// The copy of the day: made before the first write of a day when the folder has no copy of the
// file from that day yet. Raises, refusing the write, when the file is damaged.
void Copia_Do_Dia();

// Waits for the checks still running and deals with their results (names the good copies,
// removes the old ones past the limit, tells what failed), as the event loop would.
void Conclui_Verificacoes();
// Waits for the checks still running, telling nothing: for the program's end, once its window
// has gone. A copy whose check passes takes its name; the old copies past the limit go at the
// next copy. A program killed meanwhile leaves only the working file, which the next copy removes.
void Encerra_Verificacoes();

// The sentence that a damaged or unreadable file's message ends with: the newest copy of the
// file in use and its folder; empty when there is none.
QString Indicacao_Copia_Recente();
