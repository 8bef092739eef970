#include "screens/Botao.h"

#include <QKeyEvent>

Botao::Botao(QWidget* pai) : QPushButton(pai) {
    setAutoDefault(false);
}

void Botao::keyPressEvent(QKeyEvent* evento) {
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    if (enter && (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // One press per key press: holding the key does not repeat the command.
        if (!evento->isAutoRepeat()) click();
        evento->accept();
        return;
    }
    QPushButton::keyPressEvent(evento);
}
