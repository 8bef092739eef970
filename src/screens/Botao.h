#pragma once

#include <QPushButton>

// The screens' push button. Enter on the focused button presses it, as Space does; it is never
// a dialog's default button, so Enter in a box does not press any button.
class Botao : public QPushButton {
    Q_OBJECT
public:
    explicit Botao(QWidget* pai = nullptr);
    // Sizes the button from its designed size, growing only as far as its caption needs, rather
    // than from the style's wider minimum for buttons with text.
    void setTamanhoDesenhado(QSize tamanho);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QSize m_desenhado;
};
