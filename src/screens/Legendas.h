#pragma once

class QWidget;

// Captions are sized from the font. A button, check box, option button, label or frame of a
// screen that is too narrow for its caption in the font in use grows to the right (to the left
// at its parent's edge) when the caption then covers no other control; otherwise the control's
// own font becomes smaller until the caption fits. Run once the screen's controls are made.
void ajustaLegendas(QWidget* tela);
