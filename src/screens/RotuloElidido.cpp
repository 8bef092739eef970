#include "screens/RotuloElidido.h"

#include <QResizeEvent>
#include <algorithm>

void RotuloElidido::defineTextoCompleto(const QString& texto) {
    m_completo = texto;
    setToolTip(texto);
    elide();
    updateGeometry();
}

QSize RotuloElidido::sizeHint() const {
    const QFontMetrics fm(font());
    const QMargins m = contentsMargins();
    return {fm.horizontalAdvance(m_completo) + m.left() + m.right() + 2 * margin(),
            fm.height() + m.top() + m.bottom() + 2 * margin()};
}

QSize RotuloElidido::minimumSizeHint() const {
    // Room for a few letters and the ellipsis: the window's minimum never depends on the text.
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(QStringLiteral("Nada…")), sizeHint().height()};
}

void RotuloElidido::resizeEvent(QResizeEvent* evento) {
    QLabel::resizeEvent(evento);
    elide();
}

void RotuloElidido::elide() {
    const int m = margin();
    const int largura = contentsRect().adjusted(m, m, -m, -m).width();
    QLabel::setText(fontMetrics().elidedText(m_completo, Qt::ElideRight, std::max(0, largura)));
}
