#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTemporaryFile;

// The report's page: the grid's header and rows (columns 1 to 7, 12 and 13) and the total, as
// lines of HTML. Cell texts are escaped so that no typed text can change the page.
// celula(linha, coluna) gives the grid's text, row 0 being the header.
QStringList linhasRelatorio(int linhas, const std::function<QString(int, int)>& celula, const QString& total);
// The same lines handed one at a time to escreve as they are made, so that a long listing is
// never held whole; the line's text is reused for the next one.
void geraRelatorio(int linhas, const std::function<QString(int, int)>& celula, const QString& total,
                   const std::function<void(const QString&)>& escreve);

// Text as the page's bytes: Windows-1252, every line ending in CR LF. A character that the code
// page lacks is written as a numeric character reference, so nothing is lost.
QByteArray paraWindows1252(const QString& texto);
// The same, appended to saida.
void acrescentaWindows1252(QStringView texto, QByteArray& saida);
// "<", ">", "&" and quotes as character references.
QString escapaHtml(const QString& texto);

// Where the next report goes: "relatorio.htm" in a folder that only this user can enter (a
// "Brelvo" folder in the user's runtime folder, else "relatorios" in the data folder). Reports
// left there by earlier runs are removed. Raises Erro when no such folder can be had.
QString caminhoDoRelatorio();

// The report's work file: a new file that only this user can read, written whole or removed.
struct ArquivoTemp {
    std::unique_ptr<QTemporaryFile> arquivo;
    QByteArray linha; // the bytes of the line being written, reused line after line
    ArquivoTemp();
    ~ArquivoTemp();
    void escreveLinha(const QString& linha);
};
// Open and close the work file; an empty path means Pasta_App_Data + "temp.txt". Opening
// creates a new file (mode 0600) under the path's name with a random part before the extension,
// so that no name can be taken beforehand and no existing file or link is written through; the
// path then names that file. Closing with mostrar asks the shell to open the file. Both raise
// Erro when the file cannot be written, and closing also when the shell refuses to open it.
void Abre_Arquivo_Temp(QString& caminho, ArquivoTemp& arquivo);
void Fecha_Arquivo_Temp(QString& caminho, ArquivoTemp& arquivo, bool mostrar);
