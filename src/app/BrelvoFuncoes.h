#pragma once

#include <QString>

// Finding, opening and checking the database file, and bringing its schema up to date.

// A system folder: 0 the temporary folder, 35 the data folder; empty when there is none.
QString Pasta_Sistema(int identificador);
// Fills Pasta_Exe, Pasta_Temp and Pasta_App_Data, creating the data folders "Quenda" and
// "Quenda/Brelvo" when missing. A folder that cannot be made raises Erro.
void Define_Pastas();
// Reads Db.txt (writing the default path into it when it is missing or blank), opens the file
// it names (blanks after the path are left out) and brings its tables and fields up to date.
// False, in the reduced start, when no database is open; MotivoBancoRecusado then says why when
// Db.txt was the cause (unreadable, or naming a folder, a device or a missing file).
bool Localiza_BancoDados();
extern QString MotivoBancoRecusado;
// Opens a file named on the command line for this session only, with what every start does
// (the lock, the day's copy, the upgrade); Db.txt is neither read nor written. A missing,
// unreadable or refused file is told and gives false, with no database open.
bool Abre_Arquivo_Da_Sessao(const QString& caminho);
// Whether Db.txt names this file (by any path).
bool Db_Txt_Indica(const QString& caminho);
// Makes this file the one every start opens (writes Db.txt); raises Erro when it cannot.
void Usa_Sempre(const QString& caminho);
// Opens b into BancoDados (an empty password selects the configured one) and checks that it
// holds CLIENTES; shows the failure and answers false otherwise. The connection holds the
// file's single-writer lock: a file that another program holds is refused with a message
// saying so, and BancoDados is left as it was. A file or folder this user cannot write is told
// at once.
bool Abre_banco_Dados(const QString& b, const QString& senha);
// Creates every missing table of the system, through a second connection to the file.
void Atualiza_Tabelas(const QString& caminho);
// Adds every field of the full MOVIMENTOS layout that the file lacks (the six later fields, our
// own day of the due date and boleto line), each looked for on its own, all in one transaction,
// after an automatic copy.
void Atualiza_Campos();
// Adds the auxiliary indexes an older file lacks. They only speed things up, so a failure (a
// read-only file) is silent and the next start tries again.
void Atualiza_Indices();

// The folder part of a file path: "" for a blank path, the text before the last "/" (the root
// "/" for a file at the root), or the path itself when it has no "/".
QString FolderOfPath(const QString& caminho);

enum class TrocaBanco {
    Trocado,   // Db.txt names the file now and it is open
    NaoAberto, // Db.txt names the file now, but opening it failed after the checks (a race)
    Mesmo,     // the file in use: nothing was done
    Recusado   // not a database of this system, held elsewhere or not lockable: Db.txt and BancoDados untouched
};
// Makes another file the database in use. The file is opened and checked first, without
// touching the connection in use; only then is Db.txt written and the file opened through
// Localiza_BancoDados. A failed write of Db.txt raises Erro with everything as it was.
TrocaBanco Troca_BancoDados(const QString& caminho);
