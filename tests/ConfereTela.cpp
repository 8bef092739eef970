#include "ConfereTela.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QAbstractButton>
#include <QGroupBox>
#include <QListView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTextDocument>
#include <QWidget>

#include <optional>

namespace {

// The text a caption shows: mnemonic marks dropped, "&&" kept as one "&".
QString semMarcas(const QString& legenda) {
    QString t;
    for (qsizetype i = 0; i < legenda.size(); ++i) {
        if (legenda[i] == u'&' && i + 1 < legenda.size()) ++i;
        t += legenda[i];
    }
    return t;
}

// Where the style draws a control's caption, the text as drawn, and the room the text needs.
struct Legenda {
    QString texto;
    QRect area;
    QSize precisa;
};

QSize tamanhoDoTexto(const QFont& fonte, const QString& texto) {
    const QFontMetrics fm(fonte);
    int largura = 0;
    const QStringList linhas = texto.split(u'\n');
    for (const QString& l : linhas)
        largura = std::max(largura, fm.horizontalAdvance(l));
    return {largura, fm.height() * int(linhas.size())};
}

QSize tamanhoDoRotulo(const QLabel* l, const QRect& area) {
    const bool rico =
        l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (rico) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        if (l->wordWrap())
            doc.setTextWidth(area.width());
        else
            doc.setTextWidth(-1);
        return doc.documentLayout()->documentSize().toSize();
    }
    // A label shows "&" as a mnemonic mark only when it has a buddy to give the focus to.
    const QString texto = l->buddy() ? semMarcas(l->text()) : l->text();
    if (l->wordWrap())
        return QFontMetrics(l->font()).boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap, texto).size();
    return tamanhoDoTexto(l->font(), texto);
}

std::optional<Legenda> legendaDe(QWidget* w) {
    QStyle* estilo = w->style();
    if (auto* b = qobject_cast<QAbstractButton*>(w);
        b && (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
        if (b->text().isEmpty()) return std::nullopt;
        QStyleOptionButton op;
        op.initFrom(b);
        op.text = b->text();
        op.icon = b->icon();
        op.iconSize = b->iconSize();
        const auto elemento = qobject_cast<QPushButton*>(w) ? QStyle::SE_PushButtonContents
                              : qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                                            : QStyle::SE_RadioButtonContents;
        QRect area = estilo->subElementRect(elemento, &op, b);
        const QString texto = semMarcas(b->text());
        QSize precisa = tamanhoDoTexto(b->font(), texto);
        // A push button draws its icon beside the text, inside the same contents.
        if (elemento == QStyle::SE_PushButtonContents && !b->icon().isNull())
            precisa.rwidth() += b->iconSize().width() + 4;
        return Legenda{texto, area, precisa};
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty()) return std::nullopt;
        const int m = l->margin();
        const QRect area = l->contentsRect().adjusted(m, m, -m, -m);
        return Legenda{l->text(), area, tamanhoDoRotulo(l, area)};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty()) return std::nullopt;
        QStyleOptionGroupBox op;
        op.initFrom(g);
        op.text = g->title();
        op.lineWidth = 1;
        op.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable()) op.subControls |= QStyle::SC_GroupBoxCheckBox;
        op.textAlignment = g->alignment();
        const QRect titulo = estilo->subControlRect(QStyle::CC_GroupBox, &op, QStyle::SC_GroupBoxLabel, g);
        // The title may use the whole top edge of the frame, up to the frame's right side.
        const QRect area(titulo.left(), titulo.top(), g->width() - titulo.left() - 1, titulo.height());
        const QString texto = semMarcas(g->title());
        return Legenda{texto, area, tamanhoDoTexto(g->font(), texto)};
    }
    return std::nullopt;
}

// Widgets that hold controls laid out by the screen; any other widget's children are the parts
// it is made of.
bool ehRecipiente(const QWidget* w) {
    const QMetaObject* m = w->metaObject();
    return w->isWindow() || m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const QSplitter*>(w) ||
           qobject_cast<const QStackedWidget*>(w) || qobject_cast<const QTabWidget*>(w) ||
           qobject_cast<const QDialogButtonBox*>(w) || qobject_cast<const QDialog*>(w);
}

QString nomeDe(const QWidget* w) {
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

QString textoDe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void confere(QWidget* tela, QWidget* pai, QStringList& problemas) {
    QList<QWidget*> controles;
    for (QObject* o : pai->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && w->isVisibleTo(tela)) controles << w;
    }
    const QString prefixo = tela->objectName() + u' ';
    const QRect janela = tela->rect();
    for (qsizetype i = 0; i < controles.size(); ++i) {
        QWidget* w = controles[i];
        const QRect naJanela(w->mapTo(tela, QPoint(0, 0)), w->size());
        if (!janela.contains(naJanela))
            problemas << prefixo + nomeDe(w) +
                             QStringLiteral(": fora da janela, em %1 numa janela de %2x%3")
                                 .arg(textoDe(naJanela))
                                 .arg(janela.width())
                                 .arg(janela.height());
        else if (!pai->rect().contains(w->geometry()))
            problemas << prefixo + nomeDe(w) +
                             QStringLiteral(": fora de %1, em %2").arg(nomeDe(pai), textoDe(w->geometry()));
        for (qsizetype j = i + 1; j < controles.size(); ++j)
            if (w->geometry().intersects(controles[j]->geometry()))
                problemas << prefixo + nomeDe(w) + QStringLiteral(" em %1 cobre ").arg(textoDe(w->geometry())) +
                                 nomeDe(controles[j]) + QStringLiteral(" em %1").arg(textoDe(controles[j]->geometry()));
        if (const auto legenda = legendaDe(w)) {
            if (legenda->precisa.width() > legenda->area.width() || legenda->precisa.height() > legenda->area.height())
                problemas << prefixo + nomeDe(w) +
                                 QStringLiteral(" \"%1\": legenda cortada, precisa %2x%3, tem %4x%5")
                                     .arg(legenda->texto)
                                     .arg(legenda->precisa.width())
                                     .arg(legenda->precisa.height())
                                     .arg(legenda->area.width())
                                     .arg(legenda->area.height());
            // A frame's own controls stay clear of its title.
            if (qobject_cast<QGroupBox*>(w)) {
                const QRect titulo(legenda->area.topLeft(), legenda->precisa.boundedTo(legenda->area.size()));
                for (QObject* o : w->children()) {
                    auto* dentro = qobject_cast<QWidget*>(o);
                    if (dentro && !dentro->isWindow() && dentro->isVisibleTo(tela) &&
                        dentro->geometry().intersects(titulo))
                        problemas << prefixo + nomeDe(dentro) + QStringLiteral(" cobre o título de ") + nomeDe(w);
                }
            }
        }
        // A screen reader names a button by its caption; one that shows only an icon, and a
        // list, need a name of their own.
        const auto* botao = qobject_cast<const QAbstractButton*>(w);
        if (((botao && botao->text().isEmpty()) || qobject_cast<const QListView*>(w)) && w->accessibleName().isEmpty())
            problemas << prefixo + nomeDe(w) + QStringLiteral(": sem nome acessível");
        if (ehRecipiente(w)) confere(tela, w, problemas);
    }
}

} // namespace

QStringList problemasDeTela(QWidget* tela) {
    QStringList problemas;
    tela->ensurePolished();
    confere(tela, tela, problemas);
    return problemas;
}
