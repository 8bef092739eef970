#include "documents/CodigosImagem.h"

// Texts come as UTF-8 strings.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// ZXing reads 8-bit luminance with any row stride; a transparent background would turn black.
QImage emCinza(const QImage& imagem) {
    if (!imagem.hasAlphaChannel()) return imagem.convertToFormat(QImage::Format_Grayscale8);
    QImage branco(imagem.size(), QImage::Format_RGB32);
    branco.fill(Qt::white);
    QPainter pintor(&branco);
    pintor.drawImage(0, 0, imagem);
    pintor.end();
    return branco.convertToFormat(QImage::Format_Grayscale8);
}

ZXing::ImageView vistaDe(const QImage& cinza) {
    return {cinza.constBits(), cinza.width(), cinza.height(), ZXing::ImageFormat::Lum, int(cinza.bytesPerLine())};
}

ZXing::DecodeHints dicasPara(ZXing::BarcodeFormats formatos) {
    ZXing::DecodeHints dicas;
    dicas.setFormats(formatos).setTryHarder(true).setTryRotate(true).setTryDownscale(true);
    return dicas;
}

CodigoImagem codigoDe(const ZXing::Result& r, CodigoImagem::Tipo tipo) {
    const ZXing::Position& p = r.position();
    return {tipo, QString::fromStdString(r.text()),
            QPointF((p[0].x + p[1].x + p[2].x + p[3].x) / 4.0, (p[0].y + p[1].y + p[2].y + p[3].y) / 4.0)};
}

// Changes between dark and light along a line of the image: many across a barcode's bars.
int mudancas(const QImage& cinza, const QLineF& linha) {
    const int passos = int(linha.length());
    int contagem = 0;
    int antes = -1;
    for (int i = 0; i <= passos; ++i) {
        const QPoint p = linha.pointAt(passos ? double(i) / passos : 0).toPoint();
        if (!cinza.rect().contains(p)) continue;
        const int escuro = cinza.constScanLine(p.y())[p.x()] < 128 ? 1 : 0;
        if (antes >= 0 && escuro != antes) ++contagem;
        antes = escuro;
    }
    return contagem;
}

// How far the bars reach from the line the reader found, towards `normal`: while a line beside
// it still crosses half as many bars.
double alcance(const QImage& cinza, const QLineF& linha, const QPointF& normal, int base) {
    double d = 1;
    while (d < linha.length() / 2 && mudancas(cinza, linha.translated(normal * d)) * 2 >= base)
        ++d;
    return d;
}

// A code once read is painted over, and only it: a barcode along the line the reader found, as
// far across as its bars reach; a QR code by its own outline, a little enlarged. A QR code just
// beside a barcode stays to be read. Gives what was painted over.
QPolygonF apaga(QImage& cinza, const ZXing::Result& r) {
    const ZXing::Position& p = r.position();
    QPolygonF contorno;
    if (r.format() == ZXing::BarcodeFormat::QRCode) {
        for (int i = 0; i < 4; ++i)
            contorno << QPointF(p[i].x, p[i].y);
        const QPointF centro = contorno.boundingRect().center();
        contorno = QTransform()
                       .translate(centro.x(), centro.y())
                       .scale(1.2, 1.2)
                       .translate(-centro.x(), -centro.y())
                       .map(contorno);
    } else {
        QLineF linha(p[0].x, p[0].y, p[1].x, p[1].y);
        if (linha.length() < 1) return {};
        const QPointF ao_longo = (linha.p2() - linha.p1()) / linha.length();
        const QPointF normal(-ao_longo.y(), ao_longo.x());
        const int base = mudancas(cinza, linha);
        const double margem = 4;
        const double acima = alcance(cinza, linha, normal, base) + margem;
        const double abaixo = alcance(cinza, linha, -normal, base) + margem;
        // The quiet zones at the ends, a few bars wide.
        const QPointF ponta = ao_longo * (linha.length() * 0.03 + margem);
        linha.setPoints(linha.p1() - ponta, linha.p2() + ponta);
        contorno << linha.p1() + normal * acima << linha.p2() + normal * acima << linha.p2() - normal * abaixo
                 << linha.p1() - normal * abaixo;
    }
    QPainter pintor(&cinza);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::white);
    pintor.drawPolygon(contorno);
    return contorno;
}

// Codes one at a time, each blotted out once read: this version of the reader fails an
// internal check (and ends the program) when one image holds the same linear code twice. An
// image without codes takes one pass.
void procuraUmPorUm(QImage cinza, QList<CodigoImagem>& achados) {
    ZXing::DecodeHints dicas = dicasPara(ZXing::BarcodeFormat::ITF | ZXing::BarcodeFormat::QRCode);
    dicas.setMaxNumberOfSymbols(1);
    // A page holds a few boletos; a blot that misses its code stops here, not in a loop.
    constexpr int MaximoPassadas = 12;
    for (int passada = 0; passada < MaximoPassadas; ++passada) {
        const ZXing::Results r = ZXing::ReadBarcodes(vistaDe(cinza), dicas);
        if (r.empty() || !r.front().isValid()) return;
        CodigoImagem c =
            codigoDe(r.front(), r.front().format() == ZXing::BarcodeFormat::QRCode ? CodigoImagem::Tipo::Qr
                                                                                   : CodigoImagem::Tipo::Barras);
        // The reader places a barcode on the row it was read along; its middle orders the codes.
        const QPolygonF apagado = apaga(cinza, r.front());
        if (!apagado.isEmpty()) c.centro = apagado.boundingRect().center();
        achados.append(c);
    }
}

} // namespace

QSize tamanhoDeProcura(const QSize& tamanho) {
    const double pixels = double(tamanho.width()) * tamanho.height();
    if (pixels <= MaximoPixelsProcura) return tamanho;
    const double fator = std::sqrt(MaximoPixelsProcura / pixels);
    return QSize(std::max(1, int(tamanho.width() * fator)), std::max(1, int(tamanho.height() * fator)));
}

QList<CodigoImagem> procuraCodigos(const QImage& imagem, ProcuraCodigos quais) {
    if (imagem.isNull()) return {};
    const QSize tamanho = tamanhoDeProcura(imagem.size());
    const QImage cinza = emCinza(
        tamanho == imagem.size() ? imagem : imagem.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    QList<CodigoImagem> achados;
    if (quais == ProcuraCodigos::BarrasEQr)
        procuraUmPorUm(cinza, achados);
    else
        // QR codes alone are all found in one pass.
        for (const ZXing::Result& r : ZXing::ReadBarcodes(vistaDe(cinza), dicasPara(ZXing::BarcodeFormat::QRCode)))
            if (r.isValid()) achados.append(codigoDe(r, CodigoImagem::Tipo::Qr));

    // Codes side by side on one row of a page count as one row: a tenth of the page apart.
    const double faixa = std::max(1, cinza.height() / 10);
    std::stable_sort(achados.begin(), achados.end(), [faixa](const CodigoImagem& a, const CodigoImagem& b) {
        const int la = int(a.centro.y() / faixa), lb = int(b.centro.y() / faixa);
        return la != lb ? la < lb : a.centro.x() < b.centro.x();
    });
    return achados;
}
