#include "screens/Legendas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <optional>

namespace {

constexpr int MenorFonte = 7; // pixels: below this a caption is no longer readable

struct Legenda {
    QString texto;
    QRect area; // where the style draws the text, in the control's coordinates
    Qt::Alignment alinhamento;
};

QStyleOptionButton opcaoBotao(const QAbstractButton* b) {
    QStyleOptionButton op;
    op.initFrom(b);
    op.text = b->text();
    return op;
}

std::optional<Legenda> legendaDe(const QWidget* w) {
    const QStyle* estilo = w->style();
    const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter;
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        const QStyleOptionButton op = opcaoBotao(b);
        return Legenda{b->text(), estilo->subElementRect(QStyle::SE_PushButtonContents, &op, b), Qt::AlignCenter};
    }
    if (const auto* c = qobject_cast<const QCheckBox*>(w)) {
        const QStyleOptionButton op = opcaoBotao(c);
        return Legenda{c->text(), estilo->subElementRect(QStyle::SE_CheckBoxContents, &op, c), esquerda};
    }
    if (const auto* r = qobject_cast<const QRadioButton*>(w)) {
        const QStyleOptionButton op = opcaoBotao(r);
        return Legenda{r->text(), estilo->subElementRect(QStyle::SE_RadioButtonContents, &op, r), esquerda};
    }
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        // A wrapped label lays its lines out within its width.
        if (l->wordWrap()) return std::nullopt;
        const int m = l->margin();
        return Legenda{l->text(), l->contentsRect().adjusted(m, m, -m, -m), l->alignment()};
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        QStyleOptionGroupBox op;
        op.initFrom(g);
        op.text = g->title();
        op.lineWidth = 1;
        op.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        op.textAlignment = g->alignment();
        const QRect titulo = estilo->subControlRect(QStyle::CC_GroupBox, &op, QStyle::SC_GroupBoxLabel, g);
        // The style sizes the title's rectangle to the text: the title may use the whole top edge.
        return Legenda{g->title(), QRect(titulo.left(), titulo.top(), g->width() - titulo.left(), titulo.height()),
                       esquerda};
    }
    return std::nullopt;
}

int larguraDoTexto(const QFont& fonte, const QString& texto) {
    return QFontMetrics(fonte).size(Qt::TextShowMnemonic, texto).width();
}

// The rectangle of the parent that the caption covers in a font, with the control at a place.
QRect areaDoTexto(const QWidget* w, const Legenda& legenda, const QFont& fonte, const QRect& lugar) {
    const QSize texto(larguraDoTexto(fonte, legenda.texto), legenda.area.height());
    const QRect area = legenda.area.adjusted(0, 0, lugar.width() - w->width(), 0);
    return QStyle::alignedRect(w->layoutDirection(), legenda.alinhamento, texto.boundedTo(area.size()), area)
        .translated(lugar.topLeft());
}

// Whether a rectangle of the parent touches another control of the parent. Controls placed
// exactly where w is are shown in turn with it (the account's two signs), not beside it.
bool cobreVizinho(const QWidget* w, const QRect& retangulo) {
    const QWidget* pai = w->parentWidget();
    if (!pai) return false;
    for (const QObject* o : pai->children()) {
        const auto* vizinho = qobject_cast<const QWidget*>(o);
        if (vizinho && vizinho != w && !vizinho->isWindow() && vizinho->geometry() != w->geometry() &&
            vizinho->geometry().intersects(retangulo))
            return true;
    }
    return false;
}

// Widens the control to the right (to the left at its parent's edge) when its caption then
// covers no other control.
bool alarga(QWidget* w, const Legenda& legenda, int falta) {
    QRect lugar = w->geometry();
    lugar.setWidth(lugar.width() + falta);
    if (const QWidget* pai = w->parentWidget(); pai && lugar.right() >= pai->width())
        lugar.moveLeft(std::max(0, pai->width() - lugar.width()));
    if (cobreVizinho(w, areaDoTexto(w, legenda, w->font(), lugar))) return false;
    w->setGeometry(lugar);
    return true;
}

// Makes the control's own font smaller until its caption fits and covers no other control.
void diminuiFonte(QWidget* w, const Legenda& legenda) {
    QFont fonte = w->font();
    const auto cabe = [&] {
        return larguraDoTexto(fonte, legenda.texto) <= legenda.area.width() &&
               !cobreVizinho(w, areaDoTexto(w, legenda, fonte, w->geometry()));
    };
    while (!cabe()) {
        if (fonte.pixelSize() > MenorFonte)
            fonte.setPixelSize(fonte.pixelSize() - 1);
        else if (fonte.pixelSize() <= 0 && fonte.pointSizeF() > MenorFonte)
            fonte.setPointSizeF(fonte.pointSizeF() - 0.5);
        else
            break;
    }
    if (fonte != w->font()) w->setFont(fonte);
}

} // namespace

void ajustaLegendas(QWidget* tela) {
    // Measure in the fonts the controls will show, style sheets applied.
    tela->ensurePolished();
    for (QWidget* w : tela->findChildren<QWidget*>()) {
        const auto legenda = legendaDe(w);
        if (!legenda || legenda->texto.isEmpty()) continue;
        const int falta = larguraDoTexto(w->font(), legenda->texto) - legenda->area.width();
        if (falta > 0 && alarga(w, *legenda, falta)) continue;
        // A frame's font is its controls' font, and its title lies on its own edge: a frame only
        // ever grows.
        if (!qobject_cast<QGroupBox*>(w)) diminuiFonte(w, *legenda);
    }
}
