#include "screens/frmParcelas.h"

#include "app/Globais.h"
#include "platform/Plataforma.h"
#include "screens/Controles.h"
#include "screens/TabelaParcelas.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

frmParcelas::frmParcelas(Dinheiro valor, const QDate& primeiroVencimento, QWidget* pai)
    : QDialog(pai), m_valor(valor), m_primeiro(primeiroVencimento) {
    setObjectName(QStringLiteral("frmParcelas"));
    setWindowTitle(TituloSistema + QStringLiteral(" — Parcelar"));

    txtParcelas = cria<QSpinBox>(this, "txtParcelas");
    txtParcelas->setRange(MinimoParcelas, MaximoParcelas);
    txtParcelas->setValue(MinimoParcelas);
    txtParcelas->setAccessibleName(QStringLiteral("Número de parcelas"));
    optTotal = cria<QRadioButton>(this, "optTotal");
    optTotal->setText(QStringLiteral("valor &total, dividido entre as parcelas"));
    optTotal->setChecked(true);
    optCadaParcela = cria<QRadioButton>(this, "optCadaParcela");
    optCadaParcela->setText(QStringLiteral("valor de &cada parcela"));

    auto* valorTexto = cria<QLabel>(this, "lblValorParcelar");
    valorTexto->setText(m_valor.formata());
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("&Parcelas"), txtParcelas);
    campos->addRow(QStringLiteral("Valor digitado"), valorTexto);
    campos->addRow(QString(), optTotal);
    campos->addRow(QString(), optCadaParcela);

    flxParcelas = tabelaParcelas(this, "flxParcelas");
    flxParcelas->setSelectionMode(QAbstractItemView::NoSelection);
    flxParcelas->setFocusPolicy(Qt::NoFocus);
    flxParcelas->setMinimumHeight(80);
    lblTotalParcelas = cria<QLabel>(this, "lblTotalParcelas");
    lblTotalParcelas->setWordWrap(true);

    QDialogButtonBox* botoes = botoesOkCancelar(this, cmdOK, cmdCancelar);

    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(campos);
    coluna->addWidget(flxParcelas, 1);
    coluna->addWidget(lblTotalParcelas);
    coluna->addWidget(botoes);

    connect(cmdOK, &QPushButton::clicked, this, &frmParcelas::cmdOK_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtParcelas, &QSpinBox::valueChanged, this, &frmParcelas::atualizaPrevia);
    connect(optTotal, &QRadioButton::toggled, this, &frmParcelas::atualizaPrevia);
    atualizaPrevia();

    tamanhoPadrao(this, QSize(360, 360));
    centraNaTela(this);
    txtParcelas->setFocus();
    txtParcelas->selectAll();
}

void frmParcelas::atualizaPrevia() {
    m_plano = planejaParcelas(m_valor, txtParcelas->value(), optTotal->isChecked(), m_primeiro);
    flxParcelas->setRowCount(m_plano.quantidade());
    const int n = m_plano.quantidade();
    for (int k = 0; k < n; ++k)
        poeParcela(flxParcelas, k, n, m_plano.vencimentos[k], m_plano.valores[k]);
    lblTotalParcelas->setText(m_plano.valido() ? QStringLiteral("Total: ") + m_plano.total().formata() : m_plano.erro);
    cmdOK->setEnabled(m_plano.valido());
}

void frmParcelas::cmdOK_Click() {
    // The count box may still hold text being typed: its value is taken as it stands now.
    txtParcelas->interpretText();
    atualizaPrevia();
    if (!m_plano.valido()) {
        Mensagem(m_plano.erro, TituloSistema);
        txtParcelas->setFocus();
        return;
    }
    accept();
}
