#include "screens/frmLeitura.h"

#include "app/Globais.h"
#include "movements/Lidos.h"
#include "platform/Plataforma.h"
#include "screens/Controles.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <functional>

namespace {

// The widest text the box is meant to show whole: a digitable line as a boleto prints it.
const QString LinhaFormatada = QStringLiteral("99999.99999 99999.999999 99999.999999 9 99999999999999");

// Where the file dialog opens: the folder of the last bill read, in this run of the program.
QString& pastaDoUltimoArquivo() {
    static QString pasta;
    return pasta;
}

} // namespace

std::optional<DocumentoLido> leTextoParaOPainel(const QString& texto) {
    const TextoLido lido = leTextoDigitado(texto, plataforma().hoje());
    if (lido.documento.vazio()) {
        Mensagem(lido.erro, TituloSistema);
        return std::nullopt;
    }
    return lido.documento;
}

namespace {

// A file or an image read with the busy pointer; what went wrong, or that nothing was found, is
// told and gives nothing.
std::optional<DocumentoLido> leParaOPainel(const std::function<DocumentoLido()>& le, const QString& nadaEncontrado) {
    DocumentoLido lido;
    {
        // The usual pointer is back before any message, and also when the reading throws.
        plataforma().ponteiroOcupado(true);
        const auto volta = qScopeGuard([] { plataforma().ponteiroOcupado(false); });
        lido = le();
    }
    if (!lido.erro.isEmpty()) {
        Mensagem(lido.erro, TituloSistema);
        return std::nullopt;
    }
    if (lido.vazio()) {
        Mensagem(nadaEncontrado, TituloSistema);
        return std::nullopt;
    }
    return lido;
}

} // namespace

std::optional<DocumentoLido> leArquivoParaOPainel(const QString& caminho) {
    return leParaOPainel([&] { return leArquivo(caminho, plataforma().hoje()); },
                         mensagemNadaEncontrado(QFileInfo(caminho).fileName()));
}

std::optional<DocumentoLido> leImagemParaOPainel(const QImage& imagem, const QString& nadaEncontrado) {
    return leParaOPainel([&] { return leImagem(imagem, plataforma().hoje()); }, nadaEncontrado);
}

frmLeitura::frmLeitura(const QString& inicial, const QString& pixGuardado, Aplica aplica, QWidget* pai)
    : QDialog(pai), m_inicial(inicial), m_aplica(std::move(aplica)) {
    setObjectName(QStringLiteral("frmLeitura"));
    setWindowTitle(TituloSistema + QStringLiteral(" — Boleto/PIX"));

    auto* rotulo = cria<QLabel>(this, "lblCodigo");
    rotulo->setText(
        QStringLiteral("Cole a linha digitável ou o código de barras do boleto, ou o código PIX (copia e cola):"));
    txtCodigo = cria<QLineEdit>(this, "txtCodigo");
    txtCodigo->setAccessibleName(QStringLiteral("Linha digitável, código de barras ou código PIX"));
    // A printed line shows whole; a PIX code, longer, scrolls in the box.
    txtCodigo->setMinimumWidth(txtCodigo->fontMetrics().horizontalAdvance(LinhaFormatada) + 24);
    txtCodigo->setText(inicial);
    rotulo->setBuddy(txtCodigo);

    auto* rotuloPix = cria<QLabel>(this, "lblPixGuardado");
    rotuloPix->setText(QStringLiteral("Código PIX do mesmo boleto:"));
    txtPixGuardado = cria<QLineEdit>(this, "txtPixGuardado");
    txtPixGuardado->setReadOnly(true);
    txtPixGuardado->setText(pixGuardado);
    txtPixGuardado->setCursorPosition(0);
    txtPixGuardado->setAccessibleName(QStringLiteral("Código PIX do mesmo boleto"));
    rotuloPix->setBuddy(txtPixGuardado);
    rotuloPix->setVisible(!pixGuardado.isEmpty());
    txtPixGuardado->setVisible(!pixGuardado.isEmpty());

    auto* dica = cria<QLabel>(this, "lblArquivo");
    dica->setText(QStringLiteral("Ou leia um PDF ou uma imagem do boleto, ou arraste-os para a janela."));

    cmdArquivo = botao(this, "cmdArquivo", QStringLiteral("&Arquivo..."),
                       QStringLiteral("Ler o boleto ou o código PIX de um PDF ou de uma imagem"));
    cmdArquivo->setAutoDefault(false);
    cmdColar = botao(this, "cmdColar", QStringLiteral("&Colar"),
                     QStringLiteral("Ler o texto ou a imagem da área de transferência"));
    cmdColar->setAutoDefault(false);
    QDialogButtonBox* botoes = botoesOkCancelar(this, cmdOK, cmdCancelar);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(cmdArquivo);
    rodape->addWidget(cmdColar);
    rodape->addStretch(1);
    rodape->addWidget(botoes);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(rotulo);
    coluna->addWidget(txtCodigo);
    coluna->addWidget(rotuloPix);
    coluna->addWidget(txtPixGuardado);
    coluna->addWidget(dica);
    coluna->addStretch(1);
    coluna->addLayout(rodape);

    connect(cmdOK, &QPushButton::clicked, this, &frmLeitura::cmdOK_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdArquivo, &QPushButton::clicked, this, &frmLeitura::cmdArquivo_Click);
    connect(cmdColar, &QPushButton::clicked, this, &frmLeitura::cmdColar_Click);

    tamanhoPadrao(this, QSize(480, 160));
    centraNaTela(this);
    txtCodigo->setFocus();
    txtCodigo->selectAll();
}

void frmLeitura::entrega(const std::optional<DocumentoLido>& documento) {
    if (documento && m_aplica(*documento)) accept();
}

void frmLeitura::leTextoDaCaixa(const QString& texto) {
    const std::optional<DocumentoLido> documento = leTextoParaOPainel(texto);
    if (documento) entrega(documento);
    // Refused here or by the panel: the text stays, with the cursor in it, to be fixed.
    if (isVisible() && result() != QDialog::Accepted) txtCodigo->setFocus();
}

void frmLeitura::cmdOK_Click() {
    const QString texto = txtCodigo->text();
    // What the movement already holds, or nothing: there is nothing new to read.
    if (texto.trimmed().isEmpty() || texto == m_inicial) {
        reject();
        return;
    }
    leTextoDaCaixa(texto);
}

void frmLeitura::cmdArquivo_Click() {
    QString pasta = pastaDoUltimoArquivo();
    if (pasta.isEmpty()) pasta = QDir::homePath();
    const QString caminho = plataforma().dialogoAbrirArquivo(
        QStringLiteral("pdf"),
        QStringLiteral("Boletos e códigos PIX|*.pdf;*.png;*.jpg;*.jpeg;*.txt|PDF|*.pdf|Imagens|*.png;*.jpg;*.jpeg|"
                       "Texto|*.txt|Todos os arquivos|*"),
        pasta);
    if (caminho.isEmpty()) return;
    pastaDoUltimoArquivo() = QFileInfo(caminho).absolutePath();
    entrega(leArquivoParaOPainel(caminho));
}

void frmLeitura::cmdColar_Click() {
    const QString texto = plataforma().textoAreaTransferencia();
    if (!texto.trimmed().isEmpty()) {
        // Shown in the box as it came, so that a refused code can be fixed there.
        txtCodigo->setText(texto.trimmed());
        leTextoDaCaixa(texto);
        return;
    }
    const QImage imagem = plataforma().imagemAreaTransferencia();
    if (imagem.isNull()) {
        Mensagem(QStringLiteral("A área de transferência não tem texto nem imagem."), TituloSistema);
        return;
    }
    entrega(leImagemParaOPainel(imagem, QStringLiteral("Nenhuma linha digitável, código de barras ou código PIX foi "
                                                       "encontrado na imagem da área de transferência.")));
}
