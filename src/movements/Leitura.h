#pragma once

#include "movements/Boleto.h"
#include "movements/Pix.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

// Reading bills wherever they come from: a pasted text, a PDF (its text, or its pages drawn
// when it has none), an image (a boleto's barcode, a PIX QR code), the clipboard.

struct DocumentoLido {
    // In the order found, each once (a carnê holds several boletos; a "boleto híbrido" one
    // boleto and one PIX code).
    QList<Boleto> boletos;
    QList<CodigoPix> pix;
    // Why the document could not be read at all (an unreadable or encrypted PDF, an image
    // format that cannot be read, a file too large), for the user; empty when it was read,
    // also when nothing was found in it.
    QString erro;
    bool vazio() const { return boletos.isEmpty() && pix.isEmpty(); }
};

// Finds every digitable line, barcode number and BR Code in a text (a whole page, a chat
// message, a pasted line); blanks, dots and dashes inside a line are allowed, a BR Code broken
// across lines is joined.
DocumentoLido leTexto(const QString& texto, const QDate& hoje);

// Finds boleto barcodes (Interleaved 2 of 5, 44 digits) and QR codes holding BR Codes (or a
// digitable line) in an image, in any orientation, top to bottom; a picture above
// `MaximoPixelsProcura` is scanned scaled down.
DocumentoLido leImagem(const QImage& imagem, const QDate& hoje);

// A PDF (page by page: its text, and the page drawn and scanned as said below), an image file
// (any format Qt reads: PNG, JPEG, ...) or a text file (UTF-8, or UTF-16 with its mark), told
// apart by their content, not their names. Files larger than `LimiteBytesDocumento` or PDFs of
// more than `LimitePaginasDocumento` pages are refused without being read whole; a PDF locked
// by a password to open it, a damaged PDF, an image that cannot be decoded, a file that is none
// of these, a folder or a device each get their own message in `erro`. A PDF locked only
// against changes (as banks send them) is read.
inline constexpr qint64 LimiteBytesDocumento = 50LL * 1024 * 1024;
inline constexpr int LimitePaginasDocumento = 50;
// A long PDF takes seconds (a page drawn and scanned in vain takes about a tenth of one):
// `andamento`, when given, is told before each page how many pages are done of how many, and
// stops the reading by returning false ("A leitura de <arquivo> foi interrompida." in `erro`).
using AndamentoLeitura = std::function<bool(int feitas, int total)>;
DocumentoLido leArquivo(const QString& caminho, const QDate& hoje, const AndamentoLeitura& andamento = {});

// How finely a PDF's pages are drawn: a page whose text holds nothing is scanned for barcodes
// and QR codes; a page with a boleto's line but no BR Code in its text is scanned for the QR
// code printed beside it.
inline constexpr double DpiPaginaDesenhada = 200;
inline constexpr double DpiProcuraQr = 150;

// "Nenhuma linha digitável, código de barras ou código PIX foi encontrado em <arquivo>."
QString mensagemNadaEncontrado(const QString& arquivo);
