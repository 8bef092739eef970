#pragma once

#include <QPushButton>

// The screens' push button. Enter on the focused button presses it, as Space does; it is never
// a dialog's default button, so Enter in a box does not press any button.
class Botao : public QPushButton {
    Q_OBJECT
public:
    explicit Botao(QWidget* pai = nullptr);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};
