#pragma once

#include <QString>

// Files the program looks for beside itself (the help file, the portable-installation marker,
// the help pages) and the two ways into the help.

inline const QString ArquivoAjudaChm = QStringLiteral("Brelvo.chm");
// The start page of the help that comes with the program.
inline const QString PaginaInicialAjuda = QStringLiteral("ajuda/index.html");

// The file `nome` in the program's folder Pasta_Exe or, for an installed program, in the folder
// where it keeps its files; empty when it is in neither.
QString arquivoDoPrograma(const QString& nome);
// F1 on the registers: the compiled help file when there is one, otherwise the program's own
// help at its start page.
void abreAjudaArquivo();
// The main screen's help: the maker's help page, or the program's own help when no site is
// configured.
void abreAjudaPrincipal();
