/*
 * Shows a PIX charge as a QR image and as copyable text, and lets the user copy the code or save
 * the QR as a PNG. The constructor lays out the widgets, routes Copiar and Salvar imagem through
 * protege, and draws the QR once. showEvent draws it again for the window's real pixel ratio and,
 * once a native window exists, redraws it whenever the window moves to another screen. The
 * on-screen QR is sized from LadoNaTela, while the saved file always uses PixelsPorModuloArquivo.
 * Success is reported in lblSituacao, and a failed save is reported in a message box.
 */
#include "screens/frmCobrancaPix.h"

#include "app/Globais.h"
#include "base/Erro.h"
#include "movements/CodigoQr.h"
#include "platform/Plataforma.h"
#include "screens/Controles.h"
#include "screens/Protecao.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QWindow>
#include <cmath>

frmCobrancaPix::frmCobrancaPix(const QString& codigo, const QString& resumo, const QString& arquivo, QWidget* pai)
    : QDialog(pai), m_codigo(codigo), m_arquivo(arquivo) {
    setObjectName(QStringLiteral("frmCobrancaPix"));
    setWindowTitle(TituloSistema + QStringLiteral(" — Cobrança por PIX"));

    auto* lblResumo = cria<QLabel>(this, "lblResumo");
    lblResumo->setText(resumo);
    lblResumo->setWordWrap(true);
    picQrCode = cria<QLabel>(this, "picQrCode");
    picQrCode->setAlignment(Qt::AlignCenter);
    picQrCode->setAccessibleName(QStringLiteral("QR code da cobrança"));
    // The code on white whatever the theme: readers need the light border around it.
    picQrCode->setAutoFillBackground(true);
    QPalette branco = picQrCode->palette();
    branco.setColor(QPalette::Window, Qt::white);
    picQrCode->setPalette(branco);
    auto* lblCodigo = new QLabel(QStringLiteral("PIX copia e cola"), this);
    txtCodigoPix = cria<QPlainTextEdit>(this, "txtCodigoPix");
    txtCodigoPix->setReadOnly(true);
    txtCodigoPix->setAccessibleName(QStringLiteral("Código PIX copia e cola"));
    // The code has no blanks: it breaks anywhere rather than scroll sideways.
    txtCodigoPix->setWordWrapMode(QTextOption::WrapAnywhere);
    txtCodigoPix->setPlainText(codigo);
    lblCodigo->setBuddy(txtCodigoPix);
    lblSituacao = cria<QLabel>(this, "lblSituacao");
    lblSituacao->setWordWrap(true);

    cmdCopiar = botao(this, "cmdCopiar", QStringLiteral("&Copiar"),
                      QStringLiteral("Copiar o código para colar numa conversa ou num e-mail"));
    cmdSalvarImagem = botao(this, "cmdSalvarImagem", QStringLiteral("Salvar &imagem..."),
                            QStringLiteral("Salvar o QR code num arquivo PNG"));
    cmdFechar = botao(this, "cmdFechar", QStringLiteral("&Fechar"), QStringLiteral("Fechar"));
    cmdFechar->setDefault(true);

    // The QR on the left, as large as it was drawn; the text and the commands beside it.
    auto* direita = new QVBoxLayout;
    direita->addWidget(lblResumo);
    direita->addWidget(lblCodigo);
    direita->addWidget(txtCodigoPix, 1);
    direita->addWidget(lblSituacao);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdCopiar);
    botoes->addWidget(cmdSalvarImagem);
    botoes->addStretch(1);
    botoes->addWidget(cmdFechar);
    direita->addLayout(botoes);
    auto* grade = new QHBoxLayout(this);
    grade->addWidget(picQrCode, 0, Qt::AlignTop);
    grade->addLayout(direita, 1);

    connect(cmdCopiar, &QPushButton::clicked, this, [this] { protege([&] { cmdCopiar_Click(); }); });
    connect(cmdSalvarImagem, &QPushButton::clicked, this, [this] { protege([&] { cmdSalvarImagem_Click(); }); });
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::accept);

    // Drawn before sizing, so the minimum size taken from the pixmap counts in the default size
    // and in the centring.
    desenhaNaTela();
    tamanhoPadrao(this, QSize(600, 300));
    centraNaTela(this);
    cmdCopiar->setFocus();
}

void frmCobrancaPix::desenhaNaTela() {
    const qreal razao = devicePixelRatioF();
    // The side in device pixels, rounded up so it never falls under LadoNaTela logical pixels; at
    // ratio 1.5 it is ceil(264 × 1.5) = 396.
    const int lado = int(std::ceil(LadoNaTela * razao));
    QImage imagem = desenhaQr(m_codigo, pixelsPorModuloPara(m_codigo, lado));
    // The ratio is set on both the image and the pixmap, so the label shows it at its logical size
    // and not scaled up by the ratio.
    imagem.setDevicePixelRatio(razao);
    QPixmap desenho = QPixmap::fromImage(imagem);
    desenho.setDevicePixelRatio(razao);
    picQrCode->setPixmap(desenho);
    // The label can't shrink below the code's logical size, which keeps the layout from cutting
    // the code off.
    picQrCode->setMinimumSize(desenho.deviceIndependentSize().toSize());
}

void frmCobrancaPix::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Moved to a display of another scale, the code is drawn again for its pixels.
    if (!m_seguindoTela && windowHandle()) {
        m_seguindoTela = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { protege([&] { desenhaNaTela(); }); });
    }
    // Redrawn on every show, since the pixel ratio may differ from the one used in the
    // constructor.
    desenhaNaTela();
}

void frmCobrancaPix::cmdCopiar_Click() {
    plataforma().copiaTexto(m_codigo);
    lblSituacao->setText(QStringLiteral("Código copiado. Cole-o na conversa ou no e-mail do pagador."));
}

void frmCobrancaPix::cmdSalvarImagem_Click() {
    const QString caminho =
        plataforma().dialogoSalvarArquivo(QStringLiteral("png"), QStringLiteral("Imagem PNG|*.png"), m_arquivo);
    if (caminho.isEmpty()) return;
    // The file's size doesn't depend on the screen: every module is a fixed number of pixels.
    const QImage imagem = desenhaQr(m_codigo, PixelsPorModuloArquivo);
    // Written whole or not at all: a full disk never leaves half an image under the name.
    QSaveFile arquivo(caminho);
    QString erro;
    if (!arquivo.open(QIODevice::WriteOnly))
        erro = arquivo.errorString();
    else if (!imagem.save(&arquivo, "PNG"))
        erro = QStringLiteral("a imagem não pôde ser gravada");
    // Commit only when the open and the save both went well; its own failure (a rename refused,
    // say) also ends as a message.
    if (erro.isEmpty() && !arquivo.commit()) erro = arquivo.errorString();
    if (!erro.isEmpty()) {
        arquivo.cancelWriting();
        Mensagem(QStringLiteral("A imagem não foi salva em %1: %2.").arg(QDir::toNativeSeparators(caminho), erro),
                 TituloSistema);
        return;
    }
    lblSituacao->setText(
        QStringLiteral("Imagem salva em %1.").arg(QDir::toNativeSeparators(QFileInfo(caminho).absoluteFilePath())));
}
