#pragma once

#include <QColor>
#include <functional>

class QWidget;

// Colours a control with the program's designed colours, chosen against the palette the control
// inherits, and chosen again whenever that palette changes (a dark desktop theme, a palette set on
// the application) or the control moves to another screen.

// Runs `aplica` now and again on every such change. A second call with the same key replaces the
// first one's function.
void seguePaleta(QWidget* controle, const char* chave, std::function<void()> aplica);

// The control's text colour (its foreground role), drawn on its own background.
void pintaTexto(QWidget* controle, const QColor& desenhada);

// A box's background colour (its base); its text takes a colour that reads on it.
void pintaFundo(QWidget* controle, const QColor& desenhada);
