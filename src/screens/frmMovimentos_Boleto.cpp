// The panel's boleto command: a digitable line or barcode fills the amount, the due date and
// the payment type, and its digits are kept for the save; a PIX code fills the amount, the
// recipient and the payment type, and is kept as read. The codes come from the reading screen.

#include "screens/frmMovimentos.h"

#include "app/Globais.h"
#include "data/Esquema.h"
#include "movements/Boleto.h"
#include "movements/Codigos.h"
#include "movements/Formatos.h"
#include "movements/Pix.h"
#include "platform/Plataforma.h"
#include "registers/Seletores.h"
#include "screens/CaixaData.h"
#include "screens/Protecao.h"
#include "screens/frmLeitura.h"

#include <QComboBox>

void frmMovimentos::cmdBoleto_Click() {
    // The code the movement already has comes back as printed, to be copied into a bank's app.
    const QString inicial = linhaBoleto.isEmpty() ? codigoPix : formataLinhaDigitavel(linhaBoleto);
    const QString pixDoBoleto = linhaBoleto.isEmpty() ? QString() : codigoPix;
    frmLeitura tela(
        inicial, pixDoBoleto,
        [this](const DocumentoLido& documento) {
            bool aceito = false;
            protege([&] { aceito = poeDocumento(documento); });
            return aceito;
        },
        this);
    tela.exec();
}

bool frmMovimentos::poeBoleto(const Boleto& boleto) {
    // Everything is checked before anything changes, so that a refusal leaves the panel as it was.
    if (boleto.valor && *boleto.valor > ValorMaximo) {
        Mensagem(QStringLiteral("O valor do boleto, %1, passa do máximo aceito, %2.")
                     .arg(boleto.valor->formata(), ValorMaximo.formata()),
                 TituloSistema);
        return false;
    }
    const bool mesAno = !cmbAno->isHidden();
    int linhaAno = -1;
    if (boleto.vencimento.isValid() && mesAno) {
        // The save reads the two-digit year back with its century: the year must come back whole.
        const QString ano = boleto.vencimento.toString(QStringLiteral("yy"));
        linhaAno = cmbAno->findText(ano);
        if (linhaAno <= 0 || anoComSeculo(ano).toInt() != boleto.vencimento.year()) {
            Mensagem(QStringLiteral("O vencimento do boleto, %1, cai num ano que a lista de anos não tem.")
                         .arg(boleto.vencimento.toString(QStringLiteral("dd/MM/yyyy"))),
                     TituloSistema);
            return false;
        }
    }
    if (boleto.valor) txtValor->setText(boleto.valor->formata());
    if (boleto.vencimento.isValid()) {
        if (mesAno) {
            cmbMes->setCurrentIndex(boleto.vencimento.month());
            cmbAno->setCurrentIndex(linhaAno);
        } else {
            txtDataVencimento->defineTexto(boleto.vencimento.toString(QStringLiteral("dd/MM/yyyy")));
        }
    }
    // A collection document is paid in many ways; only a bank boleto says how.
    if (boleto.tipo == Boleto::Tipo::Bancario) Seleciona_Por_Codigo(cmbTipoPagamento, CodigoPagamentoBoleto);
    linhaBoleto = boleto.linha;
    marcaAlteracao();
    return true;
}

bool frmMovimentos::poePix(const CodigoPix& pix) {
    if (pix.texto.size() > campoCodigoPix().tamanho) {
        Mensagem(QStringLiteral("O código PIX tem %1 caracteres, mais do que os %2 que o movimento guarda.")
                     .arg(pix.texto.size())
                     .arg(campoCodigoPix().tamanho),
                 TituloSistema);
        return false;
    }
    if (pix.valor && *pix.valor > ValorMaximo) {
        Mensagem(QStringLiteral("O valor do código PIX, %1, passa do máximo aceito, %2.")
                     .arg(pix.valor->formata(), ValorMaximo.formata()),
                 TituloSistema);
        return false;
    }
    if (pix.valor) txtValor->setText(pix.valor->formata());
    if (txtObservacao->text().trimmed().isEmpty()) {
        const QString recebedor = pix.cidade.isEmpty() ? pix.nome : pix.nome + QStringLiteral(" (%1)").arg(pix.cidade);
        txtObservacao->setText(recebedor.left(txtObservacao->maxLength()));
    }
    Seleciona_Por_Codigo(cmbTipoPagamento, CodigoPagamentoPix);
    codigoPix = pix.texto;
    marcaAlteracao();
    if (!pix.valor)
        Mensagem(pix.dinamico()
                     ? QStringLiteral("Este código PIX é dinâmico: o valor é informado pelo banco na hora do "
                                      "pagamento. Digite o valor do movimento.")
                     : QStringLiteral("Este código PIX não traz o valor. Digite o valor do movimento."),
                 TituloSistema);
    return true;
}
