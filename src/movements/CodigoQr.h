#pragma once

#include <QImage>
#include <QString>

// QR codes drawn for a screen or a file: black modules on white, each module a square of a
// whole number of pixels, with the quiet zone of four modules that readers need around it.
// Error correction level M (about 15 % of the code may be lost), as BR Codes usually are.

inline constexpr int ZonaQuietaQr = 4;

// The side of the code in modules, quiet zone included. Raises Erro when the text does not fit
// in a QR code.
int ladoQrEmModulos(const QString& texto);
// The code drawn with `pixelsPorModulo` pixels per module (at least 1). Raises Erro when the
// text does not fit in a QR code.
QImage desenhaQr(const QString& texto, int pixelsPorModulo);
// The fewest whole pixels per module that make the drawing at least `ladoMinimo` pixels wide.
int pixelsPorModuloPara(const QString& texto, int ladoMinimo);
