#pragma once

#include <QString>

// Db.txt: one line, the full path of the database file in use.
inline const QString NomeArquivoDb = QStringLiteral("Db.txt");

// The first line of the file, without its line end; raises Erro when it cannot be read.
QString leArquivoDb(const QString& arquivo);
// Writes the path as the file's only line (CR LF), whole or not at all; raises Erro.
void gravaArquivoDb(const QString& arquivo, const QString& caminhoBanco);
