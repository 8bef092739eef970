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

// The report's work file: a new file that only this user can read, written whole or removed.
struct ArquivoTemp {
    std::unique_ptr<QTemporaryFile> arquivo;
    QByteArray linha; // the bytes of the lines not yet handed to the file
    ArquivoTemp();
    ~ArquivoTemp();
    // Converts one line; the bytes reach the file in blocks, and at the latest by descarrega.
    void escreveLinha(const QString& linha);
    void descarrega();
    static constexpr qsizetype TamanhoBloco = qsizetype(1) << 18;
};
