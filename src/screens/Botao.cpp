#include "screens/Botao.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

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

void Botao::setTamanhoDesenhado(QSize tamanho) {
    m_desenhado = tamanho;
    updateGeometry();
}

QSize Botao::sizeHint() const {
    const QSize doEstilo = QPushButton::sizeHint();
    if (!m_desenhado.isValid()) return doEstilo;
    QStyleOptionButton op;
    initStyleOption(&op);
    QSize conteudo = fontMetrics().size(Qt::TextShowMnemonic, text());
    if (!icon().isNull()) {
        conteudo.rwidth() += iconSize().width() + (text().isEmpty() ? 0 : 4);
        conteudo.setHeight(std::max(conteudo.height(), iconSize().height()));
    }
    // The caption, the style's margin and frame, and a pixel to spare on each side.
    const int margens = style()->pixelMetric(QStyle::PM_ButtonMargin, &op, this) +
                        2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &op, this) + 2;
    return {std::max(m_desenhado.width(), conteudo.width() + margens),
            std::max({m_desenhado.height(), doEstilo.height(), conteudo.height() + margens})};
}

QSize Botao::minimumSizeHint() const {
    return m_desenhado.isValid() ? sizeHint() : QPushButton::minimumSizeHint();
}
