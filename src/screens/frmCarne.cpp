#include "screens/frmCarne.h"

#include "app/Globais.h"
#include "screens/Controles.h"
#include "screens/TabelaParcelas.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmCarne::frmCarne(const QList<Boleto>& boletos, bool podeCriar, const QString& motivo, QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("frmCarne"));
    setWindowTitle(TituloSistema + QStringLiteral(" — Carnê"));
    const int n = int(boletos.size());

    lblCarne = cria<QLabel>(this, "lblCarne");
    lblCarne->setWordWrap(true);
    lblCarne->setText(
        podeCriar
            ? QStringLiteral("O documento tem %1 boletos. Preencha o painel com o escolhido, ou crie um movimento "
                             "para cada boleto com a conta, o nome e a observação do painel.")
                  .arg(n)
            : QStringLiteral("O documento tem %1 boletos. Preencha o painel com o escolhido. %2").arg(n).arg(motivo));

    flxCarne = tabelaParcelas(this, "flxCarne");
    flxCarne->setSelectionBehavior(QAbstractItemView::SelectRows);
    flxCarne->setSelectionMode(QAbstractItemView::SingleSelection);
    flxCarne->setMinimumHeight(100);
    flxCarne->setRowCount(n);
    for (int k = 0; k < n; ++k)
        poeParcela(flxCarne, k, n, boletos.at(k).vencimento, boletos.at(k).valor);
    flxCarne->selectRow(0);

    cmdPreencher = new QPushButton(QStringLiteral("&Preencher o painel"), this);
    cmdPreencher->setObjectName(QStringLiteral("cmdPreencher"));
    cmdPreencher->setDefault(true);
    cmdCriar = new QPushButton(QStringLiteral("&Criar %1 movimentos").arg(n), this);
    cmdCriar->setObjectName(QStringLiteral("cmdCriar"));
    cmdCriar->setAutoDefault(false);
    cmdCriar->setEnabled(podeCriar);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setAutoDefault(false);
    auto* botoes = new QDialogButtonBox(this);
    botoes->addButton(cmdPreencher, QDialogButtonBox::AcceptRole);
    botoes->addButton(cmdCriar, QDialogButtonBox::ActionRole);
    botoes->addButton(cmdCancelar, QDialogButtonBox::RejectRole);
    QObject::disconnect(botoes, nullptr, this, nullptr);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(lblCarne);
    coluna->addWidget(flxCarne, 1);
    coluna->addWidget(botoes);

    connect(cmdPreencher, &QPushButton::clicked, this, &frmCarne::cmdPreencher_Click);
    connect(cmdCriar, &QPushButton::clicked, this, &frmCarne::cmdCriar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A double click on a line fills the panel from it.
    connect(flxCarne, &QTableWidget::cellDoubleClicked, this, [this] { cmdPreencher_Click(); });

    tamanhoPadrao(this, QSize(400, 320));
    centraNaTela(this);
    flxCarne->setFocus();
}

void frmCarne::cmdPreencher_Click() {
    const int linha = flxCarne->currentRow();
    if (linha < 0) return;
    m_escolha = Escolha::Preencher;
    m_escolhido = linha;
    accept();
}

void frmCarne::cmdCriar_Click() {
    if (!cmdCriar->isEnabled()) return;
    m_escolha = Escolha::Criar;
    accept();
}
