#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QLabel;

// The program's own small images, drawn in code at the pixels of the screen they are shown on,
// so they stay sharp at any scale.

// The account's sign beside the account picker: a plus for a credit, a minus for a debit.
enum class Sinal { Mais, Menos };

// The sign in `cor`, `tamanho` logical pixels, for a screen of that pixel ratio.
QPixmap desenhaSinal(Sinal sinal, QSize tamanho, qreal razaoPixels, const QColor& cor);

// Shows the sign in the label, blue for the plus and red for the minus, readable on the label's
// background; drawn again when the palette or the screen changes.
void mostraSinal(QLabel* rotulo, Sinal sinal);

// The bin of the delete button, in the buttons' text colour, at any size.
QIcon iconeLixeira();
