#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>

class QTemporaryFile;

// Text as the page's bytes: Windows-1252, every line ending in CR LF. A character that the code
// page lacks is written as a numeric character reference, so nothing is lost.
QByteArray paraWindows1252(const QString& texto);
// The same, appended to saida.
void acrescentaWindows1252(QStringView texto, QByteArray& saida);
// A cell's text as the report's page holds it, appended to saida: converted, and with "<", ">",
// "&" and quotes as character references, so that no typed text can change the page.
void acrescentaHtml(QStringView texto, QByteArray& saida);
// The same from UTF-8 bytes, read as QString::fromUtf8 reads them.
void acrescentaHtmlUtf8(QByteArrayView utf8, QByteArray& saida);

// The report's work file: a new file that only this user can read, written whole or removed.
struct ArquivoTemp {
    std::unique_ptr<QTemporaryFile> arquivo;
    QByteArray linha; // the bytes of the lines not yet handed to the file
    ArquivoTemp();
    ~ArquivoTemp();
    // One line of the page: a fixed text (ASCII), or a cell's text between fixed texts, escaped
    // and converted. The bytes reach the file in blocks, and at the latest by descarrega.
    void escreveLinha(QByteArrayView texto);
    void escreveCelula(QByteArrayView antes, QStringView texto, QByteArrayView depois);
    // The same with the cell's bytes appended in place: to what comecaLinha gives, between it
    // and terminaLinha.
    QByteArray& comecaLinha(QByteArrayView antes);
    void terminaLinha(QByteArrayView depois);
    // Hands the bytes made so far to the file's writer, a thread of its own, so that making the
    // next lines and the system's copying of these into the file go on side by side.
    void descarrega();
    // Waits until every byte handed over is in the file. Both raise Erro when a write failed.
    void conclui();
    static constexpr qsizetype TamanhoBloco = qsizetype(1) << 18;

private:
    class Gravador;
    std::unique_ptr<Gravador> m_gravador; // ends (and is waited for) before the file closes
};

// Appends the text of the grid's cell (linha, coluna) as acrescentaHtml writes it, row 0 being
// the header.
using CelulaRelatorio = std::function<void(int linha, int coluna, QByteArray& saida)>;

// The report's page: the grid's header and rows (columns 1 to 7, 12 and 13) and the total, as
// lines of HTML written to the work file as they are made, so that a long listing is never held
// whole.
void geraRelatorio(int linhas, const CelulaRelatorio& celula, const QString& total, ArquivoTemp& arquivo);
