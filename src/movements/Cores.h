#pragma once

#include <QColor>

// The colours the program paints (amounts, the grid header, the name box) are designed for a
// light window. On a dark palette each becomes a variant of the same hue that stays readable: a
// text colour reaches a contrast of at least 4.5:1 on its background; a background turns dark and
// the text on it is chosen against it. Only colours here, no widgets: callers pass the colours
// of the palette they draw with.
namespace Cores {

inline constexpr double ContrasteMinimo = 4.5;

// The designed colours.
inline const QColor Vermelho{255, 0, 0};
inline const QColor Azul{0, 0, 255};
inline const QColor FundoCabecalho{210, 210, 230};
inline const QColor Amarelo{250, 250, 200};
inline const QColor Branco{255, 255, 255};

// Relative luminance (0 for black, 1 for white) and contrast ratio (1 to 21), as WCAG 2 defines them.
double luminancia(const QColor& cor);
double contraste(const QColor& a, const QColor& b);

// Whether light text reads better than dark text on this background.
bool escuro(const QColor& fundo);

// Moves a colour towards white or black, whichever is away from the background, just far enough
// to reach the minimum contrast with it; a colour that already reaches it is kept.
QColor afasta(const QColor& cor, const QColor& fundo, double minimo = ContrasteMinimo);

// A text colour drawn on a background of the palette: as designed on a light background, the
// designed colour lightened to the minimum contrast on a dark one.
QColor texto(const QColor& desenhada, const QColor& fundo);

// A background the program colours, in a palette whose own background is `fundoPaleta`: as
// designed in a light palette; in a dark one, the same hue with its lightness mirrored (light
// yellow becomes dark olive, white becomes black).
QColor fundo(const QColor& desenhada, const QColor& fundoPaleta);

// The text on a background the program coloured: the palette's own text colour when it reaches
// the minimum contrast there, else black or white, whichever contrasts more.
QColor textoSobre(const QColor& fundo, const QColor& textoPaleta);

} // namespace Cores
