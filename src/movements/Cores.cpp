#include "movements/Cores.h"

#include <cmath>

namespace Cores {

namespace {

double linear(double canal) {
    return canal <= 0.04045 ? canal / 12.92 : std::pow((canal + 0.055) / 1.055, 2.4);
}

QColor mistura(const QColor& de, const QColor& para, double t) {
    const auto canal = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(canal(de.red(), para.red()), canal(de.green(), para.green()), canal(de.blue(), para.blue()));
}

} // namespace

double luminancia(const QColor& cor) {
    const QColor c = cor.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contraste(const QColor& a, const QColor& b) {
    const double la = luminancia(a);
    const double lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool escuro(const QColor& fundo) {
    return contraste(fundo, Qt::white) > contraste(fundo, Qt::black);
}

QColor afasta(const QColor& cor, const QColor& fundo, double minimo) {
    const QColor original = cor.toRgb();
    if (contraste(original, fundo) >= minimo) return original;
    const QColor alvo = escuro(fundo) ? QColor(Qt::white) : QColor(Qt::black);
    // The contrast grows steadily along the way to the target: the least step that reaches the
    // minimum keeps the most of the colour's own hue.
    double baixo = 0.0;
    double alto = 1.0;
    for (int i = 0; i < 20; ++i) {
        const double meio = (baixo + alto) / 2;
        (contraste(mistura(original, alvo, meio), fundo) >= minimo ? alto : baixo) = meio;
    }
    QColor resultado = mistura(original, alvo, alto);
    // Rounding to whole channels may fall just short; one more step towards the target mends it.
    for (double t = alto; contraste(resultado, fundo) < minimo && t < 1.0;) {
        t = std::min(1.0, t + 0.01);
        resultado = mistura(original, alvo, t);
    }
    return resultado;
}

QColor texto(const QColor& desenhada, const QColor& fundo) {
    return escuro(fundo) ? afasta(desenhada, fundo) : desenhada.toRgb();
}

QColor fundo(const QColor& desenhada, const QColor& fundoPaleta) {
    if (!escuro(fundoPaleta)) return desenhada.toRgb();
    const QColor hsl = desenhada.toHsl();
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), 255 - hsl.lightness()).toRgb();
}

QColor textoSobre(const QColor& fundo, const QColor& textoPaleta) {
    if (contraste(textoPaleta, fundo) >= ContrasteMinimo) return textoPaleta.toRgb();
    return contraste(Qt::black, fundo) >= contraste(Qt::white, fundo) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace Cores
