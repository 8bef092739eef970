#include "movements/CodigoQr.h"

#include "base/Erro.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <algorithm>
#include <stdexcept>

namespace {

// The writer's scale of error correction goes from 0 to 8; 4 is level M.
constexpr int NivelCorrecaoM = 4;

// The code's modules, one bit each, without a quiet zone.
ZXing::BitMatrix modulos(const QString& texto) {
    try {
        ZXing::MultiFormatWriter escritor(ZXing::BarcodeFormat::QRCode);
        escritor.setEncoding(ZXing::CharacterSet::UTF8);
        escritor.setEccLevel(NivelCorrecaoM);
        escritor.setMargin(0);
        return escritor.encode(texto.toStdWString(), 0, 0);
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("O código não cabe num QR code (%1 caracteres): %2")
                       .arg(texto.size())
                       .arg(QString::fromLocal8Bit(e.what())));
    }
}

} // namespace

int ladoQrEmModulos(const QString& texto) {
    return modulos(texto).width() + 2 * ZonaQuietaQr;
}

QImage desenhaQr(const QString& texto, int pixelsPorModulo) {
    const ZXing::BitMatrix m = modulos(texto);
    const int escala = std::max(1, pixelsPorModulo);
    const int lado = (m.width() + 2 * ZonaQuietaQr) * escala;
    QImage imagem(lado, lado, QImage::Format_Grayscale8);
    imagem.fill(0xFF);
    for (int y = 0; y < lado; ++y) {
        const int my = y / escala - ZonaQuietaQr;
        if (my < 0 || my >= m.height()) continue;
        uchar* linha = imagem.scanLine(y);
        for (int mx = 0; mx < m.width(); ++mx)
            if (m.get(mx, my)) std::fill_n(linha + (mx + ZonaQuietaQr) * escala, escala, uchar(0));
    }
    return imagem;
}

int pixelsPorModuloPara(const QString& texto, int ladoMinimo) {
    const int lado = ladoQrEmModulos(texto);
    return std::max(1, (ladoMinimo + lado - 1) / lado);
}
