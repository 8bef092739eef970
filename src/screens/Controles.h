#pragma once

#include "screens/Botao.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QWidget>

// Controls that a layout places, named for what they are.
template <class T> T* cria(QWidget* pai, const char* nome) {
    auto* w = new T(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

inline QGroupBox* moldura(QWidget* pai, const char* nome, const QString& titulo) {
    auto* f = cria<QGroupBox>(pai, nome);
    f->setTitle(titulo);
    return f;
}

inline QPushButton* botao(QWidget* pai, const char* nome, const QString& legenda, const QString& dica) {
    auto* b = cria<Botao>(pai, nome);
    b->setText(legenda);
    b->setToolTip(dica);
    return b;
}

// A laid-out screen opens at its designed size, larger when its controls need more room (a
// large font, a long caption), and no larger than the display unless it cannot be smaller.
inline void tamanhoPadrao(QWidget* tela, QSize desenhado) {
    tela->ensurePolished();
    const QWidget* dono = tela->parentWidget() ? tela->parentWidget()->window() : tela;
    const QSize area = dono->screen()->availableGeometry().size();
    tela->resize(desenhado.expandedTo(tela->minimumSizeHint()).boundedTo(area).expandedTo(tela->minimumSizeHint()));
}

// The screens' designed positions and widths suit a small dialog font.
inline void usaFonteDaTela(QWidget* tela) {
    QFont fonte = tela->font();
    fonte.setPixelSize(11);
    tela->setFont(fonte);
}

// A screen opens in the middle of the display's available area (without the desktop's panels),
// whatever window owns it, its title bar included: a window not shown yet has no frame, so it is
// taken to get the one its shown owner has.
inline void centraNaTela(QWidget* tela) {
    const QWidget* dono = tela->parentWidget() ? tela->parentWidget()->window() : tela;
    const QRect area = dono->screen()->availableGeometry();
    QMargins moldura;
    if (dono != tela && dono->isVisible()) {
        const QRect fora = dono->frameGeometry();
        const QRect dentro = dono->geometry();
        moldura = QMargins(dentro.left() - fora.left(), dentro.top() - fora.top(), fora.right() - dentro.right(),
                           fora.bottom() - dentro.bottom());
    }
    const QSize inteira = tela->size().grownBy(moldura);
    tela->move(area.x() + std::max(0, (area.width() - inteira.width()) / 2),
               area.y() + std::max(0, (area.height() - inteira.height()) / 2));
}

// A small screen's OK and Cancelar, in the desktop's order: OK is the default button (Enter in a
// box presses it), Esc cancels. The buttons act themselves; the box only places them.
inline QDialogButtonBox* botoesOkCancelar(QDialog* tela, QPushButton*& ok, QPushButton*& cancelar) {
    ok = new QPushButton(QStringLiteral("OK"), tela);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    cancelar = new QPushButton(QStringLiteral("Cancelar"), tela);
    cancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cancelar->setAutoDefault(false);
    auto* botoes = new QDialogButtonBox(tela);
    botoes->addButton(ok, QDialogButtonBox::AcceptRole);
    botoes->addButton(cancelar, QDialogButtonBox::RejectRole);
    QObject::disconnect(botoes, nullptr, tela, nullptr);
    return botoes;
}
