#include "screens/CabecalhoGrade.h"

#include <QPainter>

CabecalhoGrade::CabecalhoGrade(QWidget* pai) : QHeaderView(Qt::Horizontal, pai) {}

void CabecalhoGrade::paintSection(QPainter* pintor, const QRect& retangulo, int secao) const {
    const QVariant fundo = model() ? model()->headerData(secao, orientation(), Qt::BackgroundRole) : QVariant();
    if (!fundo.canConvert<QBrush>()) {
        QHeaderView::paintSection(pintor, retangulo, secao);
        return;
    }
    pintor->save();
    pintor->setClipRect(retangulo);
    pintor->fillRect(retangulo, fundo.value<QBrush>());
    // The lines between sections, as the grid draws between its cells.
    pintor->setPen(palette().color(QPalette::Mid));
    pintor->drawLine(retangulo.topRight(), retangulo.bottomRight());
    pintor->drawLine(retangulo.bottomLeft(), retangulo.bottomRight());
    QFont fonte = font();
    const QVariant fonteModelo = model()->headerData(secao, orientation(), Qt::FontRole);
    if (fonteModelo.canConvert<QFont>()) fonte = fonteModelo.value<QFont>().resolve(font());
    pintor->setFont(fonte);
    // The model picks the text's colour against the background it gave.
    const QVariant texto = model()->headerData(secao, orientation(), Qt::ForegroundRole);
    pintor->setPen(texto.canConvert<QBrush>() ? texto.value<QBrush>().color() : palette().color(QPalette::ButtonText));
    pintor->drawText(retangulo.adjusted(2, 0, -2, 0), int(defaultAlignment()),
                     model()->headerData(secao, orientation(), Qt::DisplayRole).toString());
    pintor->restore();
}
