#include "screens/Imagens.h"

#include "movements/Cores.h"
#include "screens/Paleta.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

// Draws a figure in a square of `lado` pixels: the drawings are laid out on a grid of 16 units.
void desenhaSinalEm(QPainter& p, Sinal sinal, const QRectF& area, const QColor& cor) {
    const qreal u = std::min(area.width(), area.height()) / 16.0;
    const QPointF c = area.center();
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    // A bar two units thick, ten long; the plus adds the upright one.
    p.drawRect(QRectF(c.x() - 5 * u, c.y() - u, 10 * u, 2 * u));
    if (sinal == Sinal::Mais) p.drawRect(QRectF(c.x() - u, c.y() - 5 * u, 2 * u, 10 * u));
}

void desenhaLixeira(QPainter& p, const QRectF& area, const QColor& cor) {
    const qreal u = std::min(area.width(), area.height()) / 16.0;
    p.translate(area.center() - QPointF(8 * u, 8 * u));
    p.scale(u, u);
    QPen caneta(cor, 1.25);
    caneta.setJoinStyle(Qt::RoundJoin);
    caneta.setCapStyle(Qt::RoundCap);
    p.setPen(caneta);
    p.setBrush(Qt::NoBrush);
    // Handle, lid, then the can narrowing to its foot, with three ribs.
    p.drawPolyline(QPolygonF({QPointF(6, 3), QPointF(6, 1.5), QPointF(10, 1.5), QPointF(10, 3)}));
    p.drawLine(QPointF(2, 3.5), QPointF(14, 3.5));
    p.drawPolygon(QPolygonF({QPointF(3.5, 5), QPointF(12.5, 5), QPointF(11.5, 14.5), QPointF(4.5, 14.5)}));
    for (qreal x : {6.2, 8.0, 9.8})
        p.drawLine(QPointF(x, 7), QPointF(x, 12.5));
}

class MotorLixeira : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& area, QIcon::Mode modo, QIcon::State) override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        desenhaLixeira(*p, area, cor(modo));
        p->restore();
    }
    QPixmap pixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override {
        return scaledPixmap(tamanho, modo, estado, 1.0);
    }
    // `tamanho` is in device pixels already; the icon marks the pixel ratio on the result.
    QPixmap scaledPixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado, qreal) override {
        QPixmap imagem(tamanho);
        imagem.fill(Qt::transparent);
        QPainter p(&imagem);
        paint(&p, QRect(QPoint(), tamanho), modo, estado);
        return imagem;
    }
    QIconEngine* clone() const override { return new MotorLixeira; }
    QString key() const override { return QStringLiteral("brelvo-lixeira"); }

private:
    static QColor cor(QIcon::Mode modo) {
        const QPalette paleta = QGuiApplication::palette();
        return paleta.color(modo == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
    }
};

} // namespace

QPixmap desenhaSinal(Sinal sinal, QSize tamanho, qreal razaoPixels, const QColor& cor) {
    QPixmap imagem(tamanho * razaoPixels);
    imagem.setDevicePixelRatio(razaoPixels);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    desenhaSinalEm(p, sinal, QRectF(QPointF(), QSizeF(tamanho)), cor);
    return imagem;
}

void mostraSinal(QLabel* rotulo, Sinal sinal) {
    rotulo->setText(QString());
    rotulo->setAlignment(Qt::AlignCenter);
    seguePaleta(rotulo, "brelvo-sinal", [rotulo, sinal] {
        const QColor fundo = rotulo->palette().color(rotulo->backgroundRole());
        const QColor cor = Cores::texto(sinal == Sinal::Mais ? Cores::Azul : Cores::Vermelho, fundo);
        rotulo->setPixmap(desenhaSinal(sinal, QSize(16, 16), rotulo->devicePixelRatioF(), cor));
    });
}

QIcon iconeLixeira() {
    return QIcon(new MotorLixeira);
}
