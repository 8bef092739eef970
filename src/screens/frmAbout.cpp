#include "screens/frmAbout.h"

#include "app/Ajuda.h"
#include "app/Globais.h"
#include "app/Sobre.h"
#include "movements/Cores.h"
#include "screens/Controles.h"
#include "screens/Paleta.h"
#include "screens/Protecao.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

} // namespace

frmAbout::frmAbout(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(TituloSistema + QStringLiteral(" — Sobre"));
    auto* ajuda = new QShortcut(QKeySequence(Qt::Key_F1), this);
    ajuda->setContext(Qt::WindowShortcut);
    connect(ajuda, &QShortcut::activated, this, [] { abreAjuda(PaginaInicialAjuda); });
    auto* coluna = new QVBoxLayout(this);

    auto* lblPER = rotulo(this, "lblPER", TituloSistema);
    // The program's name stands out: bold, over twice the screen's text size.
    QFont grande = lblPER->font();
    if (grande.pointSizeF() > 0)
        grande.setPointSizeF(grande.pointSizeF() * 2.3);
    else
        grande.setPixelSize(grande.pixelSize() * 23 / 10);
    grande.setBold(true);
    lblPER->setFont(grande);
    coluna->addWidget(lblPER);

    auto* linhaVersao = new QHBoxLayout;
    linhaVersao->addWidget(rotulo(this, "Label2", QStringLiteral("Versão:")));
    auto* lblVersao = rotulo(this, "lblVersao", textoVersao());
    lblVersao->setToolTip(textoVersao());
    linhaVersao->addWidget(lblVersao, 1);
    coluna->addLayout(linhaVersao);
    coluna->addWidget(rotulo(this, "lblTermos", QStringLiteral("Programa de uso livre, fornecido sem garantias.")));
    coluna->addSpacing(10);

    auto* Label4 = rotulo(this, "Label4", QStringLiteral("Veja no site: Ajuda e outras informações"));
    const QString produto = enderecoProduto();
    auto* lblLink = rotulo(this, "lblLink", produto.mid(produto.indexOf(QLatin1String("//")) + 2));
    QFont sublinhado = lblLink->font();
    sublinhado.setUnderline(true);
    lblLink->setFont(sublinhado);
    pintaTexto(lblLink, Cores::Azul);
    for (QLabel* l : {Label4, lblLink}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        coluna->addWidget(l);
    }
    coluna->addStretch(1);

    const QString dica = QStringLiteral("Abre página no navegador informando a versão mais nova do programa.");
    auto* cmdVerificVersao = botao(this, "cmdVerificVersao", QStringLiteral("Check\n&Version"), dica);
    // A second check button, which does nothing of its own: kept out of sight.
    auto* cmdVerificVersao3 = botao(this, "cmdVerificVersao3", QStringLiteral("Check &Version"), dica);
    cmdVerificVersao3->hide();
    auto* cmdOK = botao(this, "cmdOK", QStringLiteral("OK"), QString());
    cmdOK->setMinimumWidth(84);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(cmdVerificVersao, 0, Qt::AlignBottom);
    rodape->addWidget(cmdVerificVersao3, 0, Qt::AlignBottom);
    rodape->addStretch(1);
    rodape->addWidget(cmdOK, 0, Qt::AlignBottom);
    coluna->addLayout(rodape);
    tamanhoPadrao(this, QSize(400, 230));
    centraNaTela(this);

    connect(cmdVerificVersao, &QPushButton::clicked, this, [this] { protege([&] { cmdVerificVersao_Click(); }); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::cmdVerificVersao_Click() {
    QString problema;
    const int checagem = contaChecagem(&problema);
    if (!problema.isEmpty()) Mensagem(problema, TituloSistema);
    plataforma().abreEndereco(enderecoVerificacao(checagem));
}

bool frmAbout::eventFilter(QObject* objeto, QEvent* evento) {
    // A click is a left press and release over the same label. The second press of a double
    // click arrives as a double-click event and makes no click of its own.
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        m_pressionado = static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton ? objeto : nullptr;
        break;
    case QEvent::MouseButtonDblClick:
        m_pressionado = nullptr;
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        const bool clique = objeto == m_pressionado && mouse->button() == Qt::LeftButton &&
                            static_cast<QWidget*>(objeto)->rect().contains(mouse->position().toPoint());
        m_pressionado = nullptr;
        if (clique) plataforma().abreEndereco(enderecoProduto());
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}
