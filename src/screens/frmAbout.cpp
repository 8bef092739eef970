#include "screens/frmAbout.h"

#include "app/Globais.h"
#include "app/Sobre.h"
#include "movements/Cores.h"
#include "screens/Controles.h"
#include "screens/Legendas.h"
#include "screens/Paleta.h"
#include "screens/Protecao.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura, int altura = 20) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setGeometry(x, y, largura, altura);
    return l;
}

} // namespace

frmAbout::frmAbout(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(TituloSistema);
    setFixedSize(400, 230);
    usaFonteDaTela(this);

    auto* lblPER = rotulo(this, "lblPER", TituloSistema, 16, 12, 368, 36);
    QFont grande = lblPER->font();
    grande.setPixelSize(26);
    grande.setBold(true);
    lblPER->setFont(grande);
    rotulo(this, "Label2", QStringLiteral("Versão:"), 16, 56, 60);
    auto* lblVersao = rotulo(this, "lblVersao", textoVersao(), 78, 56, 120);
    lblVersao->setToolTip(textoVersao());
    rotulo(this, "lblTermos", QStringLiteral("Programa de uso livre, fornecido sem garantias."), 16, 80, 368);

    auto* Label4 = rotulo(this, "Label4", QStringLiteral("Veja no site: Ajuda e outras informações"), 16, 110, 368);
    const QString produto = enderecoProduto();
    auto* lblLink = rotulo(this, "lblLink", produto.mid(produto.indexOf(QLatin1String("//")) + 2), 16, 130, 368);
    QFont sublinhado = lblLink->font();
    sublinhado.setUnderline(true);
    lblLink->setFont(sublinhado);
    pintaTexto(lblLink, Cores::Azul);
    for (QLabel* l : {Label4, lblLink}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }

    const QString dica = QStringLiteral("Abre página no navegador informando a versão mais nova do programa.");
    auto* cmdVerificVersao = botao(this, "cmdVerificVersao", QStringLiteral("Check\n&Version"), dica, 16, 166, 96, 48);
    // A second check button, which does nothing of its own: kept out of sight.
    auto* cmdVerificVersao3 =
        botao(this, "cmdVerificVersao3", QStringLiteral("Check &Version"), dica, 120, 166, 110, 48);
    cmdVerificVersao3->hide();
    auto* cmdOK = botao(this, "cmdOK", QStringLiteral("OK"), QString(), 300, 182, 84, 32);
    ajustaLegendas(this);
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
