#pragma once

#include <QString>

// The folders the system gives, without a trailing separator: the temporary folder, the
// per-user data folder (which stands in for the all-users application-data folder) and the
// folder of the program file.
QString pastaTemporariaDoSistema();
QString pastaDadosDoSistema();
QString pastaProgramaDoSistema();
// The user's own runtime folder ($XDG_RUNTIME_DIR) when it is a real folder that only this
// user can enter; empty otherwise.
QString pastaExecucaoDoSistema();

// Makes sure that a folder exists, is a real folder (not a link), belongs to this user and
// that nobody else can enter it (0700). False, with the reason in erro, when it cannot be so.
bool preparaPastaPrivada(const QString& pasta, QString* erro);
// Creates an empty file that only this user can read and write (0600), never through an
// existing name or link; false when something already has that name or it cannot be made.
// Writers that keep a file's mode (QSaveFile, QSettings) then leave it private.
bool criaArquivoPrivado(const QString& caminho);
// Creates each missing folder of the path, only this user's (0700) whatever the umask; folders
// already there are left as they are. False when the path is not a folder afterwards.
bool criaPastasPrivadas(const QString& pasta);
// Whether this process may create and delete files in the folder.
bool pastaPermiteGravar(const QString& pasta);
// The folder where an installed program keeps its help and other files: share/brelvo, found
// from the program's folder so that a relocated installation still finds it.
QString pastaCompartilhadaDoSistema();
