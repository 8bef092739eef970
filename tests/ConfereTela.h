#pragma once

#include <QStringList>

class QWidget;

// What is wrong with how a shown screen is laid out, one line per problem, naming the screen
// and the control: a caption its control cuts (its text, measured with the control's font, does
// not fit inside the style's margins), two visible controls of the same parent on top of each
// other, a control that is not wholly inside its window, or a button with only an icon or a
// list that a screen reader could not name. Empty when the screen is sound.
// The parts a compound control is made of (a combo's line edit, a view's scroll bars) are the
// control's own business and are not looked at.
QStringList problemasDeTela(QWidget* tela);
