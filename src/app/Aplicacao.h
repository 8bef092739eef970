#pragma once

#include <QIcon>

// Who the running program is to the desktop: its name and version, the desktop entry it was
// started from (Wayland matches the window to the menu entry by it) and the window icon.
void configuraAplicacao();
QIcon iconePrograma();
// The desktop entry's name without ".desktop".
QString idDesktop();
