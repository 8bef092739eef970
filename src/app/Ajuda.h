#pragma once

#include <QString>

// Files the program looks for beside itself (the help file, the portable-installation marker,
// the help pages), and the help of each screen.

inline const QString ArquivoAjudaChm = QStringLiteral("Brelvo.chm");
// The folder of the help pages that come with the program, and its pages.
inline const QString PastaAjuda = QStringLiteral("ajuda");
inline const QString PaginaInicialAjuda = QStringLiteral("ajuda/index.html");
inline const QString PaginaMovimentos = QStringLiteral("ajuda/movimentos.html");
inline const QString PaginaCadastros = QStringLiteral("ajuda/cadastros.html");
inline const QString PaginaConfiguracao = QStringLiteral("ajuda/configuracao.html");

// The file `nome` in the program's folder Pasta_Exe or, for an installed program, in the folder
// where it keeps its files; empty when it is in neither.
QString arquivoDoPrograma(const QString& nome);
// A screen's help: the compiled help file when the program has one, otherwise the program's own
// page for the screen (its start page when that page is missing). When there is no help, or the
// desktop has nothing to show it with, the user is told where the help is.
void abreAjuda(const QString& pagina);
