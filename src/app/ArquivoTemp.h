#pragma once

#include "movements/Relatorio.h"

#include <QString>

// The report's file, in the program's folders: where it goes and how it is opened and closed.

// Where the next report goes: "relatorio.htm" in a folder that only this user can enter (a
// "Brelvo" folder in the user's runtime folder, else "relatorios" in the data folder). Reports
// left there by earlier runs are removed. Raises Erro when no such folder can be had.
QString caminhoDoRelatorio();

// Open and close the work file; an empty path means Pasta_App_Data + "temp.txt". Opening
// creates a new file (mode 0600) under the path's name with a random part before the extension,
// so that no name can be taken beforehand and no existing file or link is written through; the
// path then names that file. Closing with mostrar asks the shell to open the file. Both raise
// Erro when the file cannot be written, and closing also when the shell refuses to open it.
void Abre_Arquivo_Temp(QString& caminho, ArquivoTemp& arquivo);
void Fecha_Arquivo_Temp(QString& caminho, ArquivoTemp& arquivo, bool mostrar);
