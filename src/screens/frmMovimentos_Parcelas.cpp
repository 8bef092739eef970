// Splitting the movement being typed into monthly installments.

#include "screens/frmMovimentos.h"

#include "app/Globais.h"
#include "data/Esquema.h"
#include "movements/Codigos.h"
#include "movements/Formatos.h"
#include "movements/ModeloGrade.h"
#include "movements/Parcelas.h"
#include "registers/Seletores.h"
#include "screens/CaixaData.h"
#include "screens/frmParcelas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

void frmMovimentos::atualizaParcelar() {
    // Only a movement being typed is split; a stored one is changed one movement at a time.
    if (actParcelar) actParcelar->setEnabled(incluindo);
}

void frmMovimentos::actParcelar_Click() {
    if (!incluindo || !conferePainel()) return;
    // The first due date as Save would store it: the month and year chosen give the 15th.
    QString vencimento = txtDataVencimento->texto();
    if (!cmbAno->isHidden() && cmbMes->currentIndex() > 0 && cmbAno->currentIndex() > 0)
        vencimento = vencimentoMesAno(cmbMes->currentText().toInt(), cmbAno->currentText());
    const QDate primeiro = QDate::fromString(vencimento, QStringLiteral("dd/MM/yyyy"));
    frmParcelas tela(confereValorDigitado(txtValor->text()).valor, primeiro, this);
    if (tela.exec() != QDialog::Accepted) return;

    const ValoresPainel v = valoresPainel();
    QHash<QString, QVariant> campos = camposDeVarios(v);
    const auto textoOuNulo = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    campos.insert(QStringLiteral("documento"), textoOuNulo(v.documento));
    campos.insert(QStringLiteral("nosso_numero"), textoOuNulo(v.nossoNumero));
    campos.insert(QStringLiteral("data_pagto"), txtDataPagamento->vazia() ? QVariant() : QVariant(v.pagamento));
    // A boleto's line carries one amount and one due date: it belongs to none of the installments.
    mostraMovimentosNovos(gravaParcelas(*BancoDados, campos, v.observacao, tela.plano()));
}

QHash<QString, QVariant> frmMovimentos::camposDeVarios(const ValoresPainel& v) const {
    QHash<QString, QVariant> campos;
    campos.insert(QStringLiteral("numero_conta"), v.conta.value_or(0));
    campos.insert(QStringLiteral("tipo_conta"), !imgMais->isHidden() ? TipoConta::Credito : TipoConta::Debito);
    if (v.cliente) campos.insert(QStringLiteral("numero_cliente"), *v.cliente);
    if (v.tipoPagamento) campos.insert(QStringLiteral("tipo_pagamento"), *v.tipoPagamento);
    campos.insert(QStringLiteral("situacao"), v.situacao.value_or(0));
    if (!txtDtCadastro->vazia()) campos.insert(QStringLiteral("data_cad"), v.cadastro);
    campos.insert(QStringLiteral("usuario"), 0);
    return campos;
}

void frmMovimentos::mostraMovimentosNovos(const QList<qint64>& numeros) {
    // Read back from the file.
    int primeiraLinha = 0;
    for (const qint64 numero : numeros) {
        const int r = m_modelo->acrescentaLinha();
        if (!primeiraLinha) primeiraLinha = r;
        poeLinhaDoArquivo(r, numero);
    }
    if (primeiraLinha > 0) {
        defineLinhaAtual(primeiraLinha);
        flxMovi->scrollTo(m_modelo->index(primeiraLinha - 1, Coluna::Conta), QAbstractItemView::PositionAtTop);
    }
    mostraTotalDaGrade();
    valor_anterior = m_modelo->soma();
    atualizaVencimentos();
    desativaPainel();
    cmdMovNovo->setFocus();
}
