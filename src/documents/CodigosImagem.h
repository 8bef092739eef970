#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

// The barcodes and QR codes drawn in an image, as their texts: what a boleto's barcode (an
// Interleaved 2 of 5 of 44 digits) and a PIX QR code carry. Knows nothing of what the texts mean.

struct CodigoImagem {
    enum class Tipo { Barras, Qr };
    Tipo tipo = Tipo::Barras;
    QString texto;
    QPointF centro; // where it was found in the image, to give the codes in reading order
};

enum class ProcuraCodigos { BarrasEQr, SoQr };

// Larger images are scanned scaled down to this many pixels: a phone's photo of 50 or 100
// megapixels holds its codes many times over, and at full size would take seconds and hundreds
// of megabytes.
inline constexpr qint64 MaximoPixelsProcura = 24'000'000;
// The size an image of `tamanho` is scanned at.
QSize tamanhoDeProcura(const QSize& tamanho);

// Every code found, top to bottom and left to right, in any orientation; a transparent image
// is seen on white, as a viewer shows it.
QList<CodigoImagem> procuraCodigos(const QImage& imagem, ProcuraCodigos quais = ProcuraCodigos::BarrasEQr);
