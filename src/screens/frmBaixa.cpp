#include "screens/frmBaixa.h"

#include "app/Globais.h"
#include "movements/Datas.h"
#include "movements/Formatos.h"
#include "platform/Plataforma.h"
#include "screens/CaixaData.h"
#include "screens/Controles.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

frmBaixa::frmBaixa(int quantos, Dinheiro restante, const QDate& hoje, QWidget* pai)
    : QDialog(pai), m_quantos(quantos), m_restante(restante) {
    setObjectName(QStringLiteral("frmBaixa"));
    setWindowTitle(TituloSistema + QStringLiteral(" — Baixa de pagamento"));

    auto* aviso = cria<QLabel>(this, "lblBaixa");
    aviso->setText(quantos == 1 ? QStringLiteral("Pagamento de 1 movimento.")
                                : QStringLiteral("Pagamento de %1 movimentos; cada um paga o que falta.").arg(quantos));
    aviso->setWordWrap(true);

    txtDataPagto = cria<CaixaData>(this, "txtDataPagto");
    txtDataPagto->setAccessibleName(QStringLiteral("Data do pagamento"));
    txtDataPagto->defineTexto(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    txtValorPago = cria<CaixaValor>(this, "txtValorPago");
    txtValorPago->setAccessibleName(QStringLiteral("Valor pago"));
    txtValorPago->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // What remains of a movement already overpaid is nothing, not a negative amount.
    txtValorPago->setText(std::max(restante, Dinheiro()).formata());
    txtValorPago->setReadOnly(quantos != 1);
    chkQuitar = cria<QCheckBox>(this, "chkQuitar");
    chkQuitar->setText(QStringLiteral("quitar o restante (desconto)"));
    chkQuitar->setToolTip(QStringLiteral("Dá o movimento por pago, embora o valor pago seja menor que o restante"));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Data do pagamento"), txtDataPagto);
    campos->addRow(quantos == 1 ? QStringLiteral("Valor pago") : QStringLiteral("Valor total"), txtValorPago);
    campos->addRow(QString(), chkQuitar);

    // OK is the default button: Enter in a box presses it, Esc cancels.
    QDialogButtonBox* botoes = botoesOkCancelar(this, cmdOK, cmdCancelar);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(aviso);
    coluna->addLayout(campos);
    coluna->addStretch(1);
    coluna->addWidget(botoes);

    connect(cmdOK, &QPushButton::clicked, this, &frmBaixa::cmdOK_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtValorPago, &QLineEdit::textChanged, this, &frmBaixa::atualizaQuitar);
    atualizaQuitar();

    tamanhoPadrao(this, QSize(320, 150));
    centraNaTela(this);
    txtDataPagto->setFocus();
}

std::optional<Dinheiro> frmBaixa::valorPago() const {
    if (m_quantos != 1) return std::nullopt;
    return m_valor;
}

bool frmBaixa::quitar() const {
    return chkQuitar->isEnabled() && chkQuitar->isChecked();
}

void frmBaixa::atualizaQuitar() {
    // Waiving the rest only means something for one movement paid below what remains.
    const auto valor = Dinheiro::le(txtValorPago->text());
    const bool abaixo = m_quantos == 1 && valor && *valor < m_restante;
    chkQuitar->setEnabled(abaixo);
    if (!abaixo) chkQuitar->setChecked(false);
}

void frmBaixa::cmdOK_Click() {
    QString texto = txtDataPagto->texto();
    if (txtDataPagto->vazia() || !Data_Valida(texto)) {
        Mensagem(QStringLiteral("Data do pagamento inválida"), TituloSistema);
        txtDataPagto->setFocus();
        txtDataPagto->selectAll();
        return;
    }
    txtDataPagto->defineTexto(texto);
    if (m_quantos == 1) {
        const ValorDigitado digitado = confereValorDigitado(txtValorPago->text());
        QString erro = digitado.erro;
        // Nothing paid settles only what has nothing left, or with the rest waived.
        if (erro.isEmpty() && digitado.valor == Dinheiro() && m_restante > Dinheiro() && !quitar())
            erro = QStringLiteral("Informe o valor pago.");
        if (!erro.isEmpty()) {
            Mensagem(erro, TituloSistema);
            txtValorPago->setFocus();
            txtValorPago->selectAll();
            return;
        }
        m_valor = digitado.valor;
    }
    m_data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    accept();
}
