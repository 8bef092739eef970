// How long reading a bill takes, from the file to the codes found:
//
//   QT_QPA_PLATFORM=offscreen build/bench_leitura [rodadas]
//
// makes its documents in a temporary folder, then reads each `rodadas` times (default 7) and
// prints the median and the range:
//   - a one-page boleto PDF whose line is text (a bank's PDF: the line, the barcode drawn as
//     bars), and the same page with a PIX QR code beside it (the text holds the line; the page
//     is drawn to find the QR code);
//   - a one-page PDF whose boleto is only a drawn barcode (the page is drawn and scanned);
//   - a carnê of 12 pages, one boleto per page, lines as text;
//   - a photo of 4000 x 3000 pixels (JPEG) with a barcode in it, turned 90 degrees;
//   - the longest read: a PDF of 50 pages of dense text and no code (each page drawn and
//     scanned in vain).
// With --resolucoes, each page is instead drawn at several resolutions and scanned, with the
// time of each step and whether its codes were found: how the drawing resolution was chosen.
// The machine this runs on may be shared: the ranges say how much the runs spread.

#include "Documentos.h"

#include "documents/CodigosImagem.h"
#include "documents/DocumentoPdf.h"
#include "movements/Leitura.h"

#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

namespace {

const QDate Hoje(2022, 5, 1);

QTextStream& saida() {
    static QTextStream s(stdout);
    return s;
}

QString figura(QList<double> v) {
    std::sort(v.begin(), v.end());
    const double mediana = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    return QStringLiteral("%1 ms (%2 a %3)").arg(mediana, 0, 'f', 0).arg(v.front(), 0, 'f', 0).arg(v.back(), 0, 'f', 0);
}

template <class F> double cronometra(F&& f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

void mede(const QString& nome, const QString& caminho, int rodadas, int boletos, int pix) {
    QList<double> tempos;
    for (int i = 0; i < rodadas; ++i) {
        DocumentoLido lido;
        tempos << cronometra([&] { lido = leArquivo(caminho, Hoje); });
        if (lido.boletos.size() != boletos || lido.pix.size() != pix) {
            saida() << nome << ": achou " << lido.boletos.size() << " boletos e " << lido.pix.size()
                    << " códigos PIX, esperava " << boletos << " e " << pix << " " << lido.erro << Qt::endl;
            return;
        }
    }
    saida() << qSetFieldWidth(44) << Qt::left << nome << qSetFieldWidth(0) << figura(tempos) << Qt::endl;
}

void resolucoes(const QString& nome, const QString& caminho, int rodadas) {
    const DocumentoPdf pdf(caminho);
    for (const double dpi : {72.0, 100.0, 150.0, 200.0, 300.0}) {
        QList<double> desenhar, barras, qr;
        int achados = 0, achadosQr = 0;
        for (int i = 0; i < rodadas; ++i) {
            QImage imagem;
            desenhar << cronometra([&] { imagem = pdf.desenho(0, dpi); });
            barras << cronometra([&] { achados = int(procuraCodigos(imagem).size()); });
            qr << cronometra([&] { achadosQr = int(procuraCodigos(imagem, ProcuraCodigos::SoQr).size()); });
        }
        saida() << nome << " a " << dpi << " dpi: desenhar " << figura(desenhar) << ", barras e QR " << figura(barras)
                << " (" << achados << " códigos), só QR " << figura(qr) << " (" << achadosQr << ")" << Qt::endl;
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const bool explora = app.arguments().contains(QStringLiteral("--resolucoes"));
    QStringList numeros = app.arguments().mid(1);
    numeros.removeAll(QStringLiteral("--resolucoes"));
    const int rodadas = numeros.isEmpty() ? 7 : std::max(1, numeros.first().toInt());

    QTemporaryDir pasta;
    const QString inter = codigoDeBarrasDaLinha(LinhaInter);
    const BoletoImpresso boleto{LinhaInter, inter, {}};
    const QString texto = pasta.filePath(QStringLiteral("texto.pdf"));
    const QString hibrido = pasta.filePath(QStringLiteral("hibrido.pdf"));
    const QString desenhado = pasta.filePath(QStringLiteral("desenhado.pdf"));
    const QString carne = pasta.filePath(QStringLiteral("carne.pdf"));
    const QString foto = pasta.filePath(QStringLiteral("foto.jpg"));
    escrevePdf(texto, {{boleto}});
    escrevePdf(hibrido, {{{LinhaInter, inter, pixComValor()}}});
    escrevePdf(desenhado, {{{{}, inter, {}}}});
    QList<QList<BoletoImpresso>> paginas;
    for (int k = 1; k <= 12; ++k)
        paginas << QList<BoletoImpresso>{{linhaDaParcela(k), codigoDeBarrasDaLinha(linhaDaParcela(k)), {}}};
    escrevePdf(carne, paginas);
    QImageWriter escritor(foto, "jpeg");
    escritor.setQuality(90);
    escritor.write(fotoDeBoleto(inter, 4000, 3000, 90, 1.0));

    const QString extrato = pasta.filePath(QStringLiteral("extrato.pdf"));
    escrevePdfSemBoleto(extrato, LimitePaginasDocumento, 70);

    if (explora) {
        resolucoes(QStringLiteral("boleto desenhado"), desenhado, rodadas);
        resolucoes(QStringLiteral("boleto híbrido"), hibrido, rodadas);
        return 0;
    }
    saida() << "Leitura de documentos, " << rodadas << " rodadas: mediana (menor a maior)" << Qt::endl;
    mede(QStringLiteral("PDF de um boleto, linha em texto"), texto, rodadas, 1, 0);
    mede(QStringLiteral("PDF de um boleto com QR de PIX"), hibrido, rodadas, 1, 1);
    mede(QStringLiteral("PDF de um boleto só desenhado"), desenhado, rodadas, 1, 0);
    mede(QStringLiteral("carnê de 12 páginas, linhas em texto"), carne, rodadas, 12, 0);
    mede(QStringLiteral("foto de 4000 x 3000 (JPEG)"), foto, rodadas, 1, 0);
    mede(QStringLiteral("PDF de 50 páginas de texto, sem código"), extrato, rodadas, 0, 0);
    return 0;
}
