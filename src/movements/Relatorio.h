#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QSaveFile;

// The report's page: the grid's header and rows (columns 1 to 7, 12 and 13) and the total, as
// lines of HTML. Cell texts are escaped so that no typed text can change the page.
// celula(linha, coluna) gives the grid's text, row 0 being the header.
QStringList linhasRelatorio(int linhas, const std::function<QString(int, int)>& celula, const QString& total);

// Text as the page's bytes: Windows-1252, every line ending in CR LF. A character that the code
// page lacks is written as a numeric character reference, so nothing is lost.
QByteArray paraWindows1252(const QString& texto);
// "<", ">", "&" and quotes as character references.
QString escapaHtml(const QString& texto);

// The report's work file: written whole or not at all.
struct ArquivoTemp {
    std::unique_ptr<QSaveFile> arquivo;
    ArquivoTemp();
    ~ArquivoTemp();
    void escreveLinha(const QString& linha);
};
// Open and close the work file; an empty path means Pasta_App_Data + "temp.txt". Closing with
// mostrar asks the shell to open the file. Both raise Erro when the file cannot be written, and
// closing also when the shell refuses to open it.
void Abre_Arquivo_Temp(QString& caminho, ArquivoTemp& arquivo);
void Fecha_Arquivo_Temp(QString& caminho, ArquivoTemp& arquivo, bool mostrar);
