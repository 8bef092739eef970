#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Bills as they arrive, made on the spot for the reading tests: PDFs with a digitable line as
// text, with a drawn barcode, with a PIX QR code, carnês; images of barcodes; broken, locked
// and oversized files.

// Published boletos, as printed (lines), and their barcodes' digits. `LinhaSantander` is of
// 178,32 due 19/02/2013, `LinhaInter` of 151,30 due 31/05/2022, `LinhaContaDeLuz` (a
// collection document, no due date) of 59,90.
extern const QString LinhaSantander;
extern const QString LinhaInter;
extern const QString LinhaContaDeLuz;
// A static BR Code with no amount (the Central Bank manual's example), and one of 12,34.
extern const QString PixSemValor;
QString pixComValor();

// The digitable line of a bank boleto (bank 341) made here with its check digits: parcel `k` of
// a carnê is due 30 * k days after 22/02/2025 (factor 1000) and charges 100,00 plus k reais.
QString linhaDaParcela(int k);

QString soDigitos(const QString& texto);
// The 44 digits of the barcode a digitable line (47 or 48 digits, formatted or not) comes from.
QString codigoDeBarrasDaLinha(const QString& linha);

// A code as a black-on-white image, `modulo` pixels to the narrowest bar or QR module, with a
// quiet zone around it.
QImage imagemCodigoDeBarras(const QString& digitos, int modulo = 2, int altura = 80);
QImage imagemQr(const QString& texto, int modulo = 4);

// One boleto as printed on a page: its line as text, its barcode drawn (as bars, at the real
// size of 103 x 13 mm), a PIX QR code beside it (as an image, 30 mm wide, under "Pague com
// PIX"); any of them may be left out.
struct BoletoImpresso {
    QString linha;
    QString barras;
    QString pix;
};
// Writes an A4 PDF: each page holds its boletos one under the other, with a heading of text.
void escrevePdf(const QString& caminho, const QList<QList<BoletoImpresso>>& paginas);
// A scanned page: an A4 PDF whose one page is `imagem`, with no text.
void escrevePdfEscaneado(const QString& caminho, const QImage& imagem);
// A PDF of one page 5 x 5 metres, a barcode 2.5 metres long across it.
void escrevePdfCartaz(const QString& caminho, const QString& barras);
// A PDF with the given number of pages of text (lines of a bank statement) and no bill in them.
void escrevePdfSemBoleto(const QString& caminho, int paginas = 1, int linhas = 1);
// A PDF whose pages can only be read with a password.
void escrevePdfProtegido(const QString& caminho);
// A PDF that opens without a password but is locked against copying and changes by its
// owner's, as banks send their boletos; its one page holds `linha` as text.
void escrevePdfComSenhaDoDono(const QString& caminho, const QString& linha);
// A file that begins as a PDF and breaks off.
void escrevePdfDanificado(const QString& caminho);
// A file of `bytes` (mostly a hole in the disk) that begins as a PDF.
void escreveArquivoEnorme(const QString& caminho, qint64 bytes);

// A photo of a paper boleto: `largura` x `altura` pixels of a grey desk, a page on it, the
// barcode turned by `graus` (a multiple of 90) and drawn at `escala` of its printed size.
QImage fotoDeBoleto(const QString& barras, int largura, int altura, int graus, double escala);
