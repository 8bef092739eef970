// The movement panel: enabling, clearing, the due-date mode, the account sign and the change
// tracking through the Save button.

#include "screens/frmMovimentos.h"

#include "movements/Codigos.h"
#include "movements/Datas.h"
#include "platform/Plataforma.h"
#include "registers/Seletores.h"
#include "screens/CaixaData.h"
#include "settings/Configuracao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void frmMovimentos::Habilita(bool sim_nao) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmbContas, cmbSituacao, cmbTipoPagamento, cmbCliente, txtDataVencimento, cmbMes, cmbAno, txtDtCadastro,
             txtObservacao, txtValor, chkGerarAutomatico, txtDocumento, txtNossoNumero, txtDataPagamento, cmdBoleto})
        w->setEnabled(sim_nao);
    ativaRegraVenc();
}

void frmMovimentos::ativaRegraVenc() {
    cmbRegraVenc->setEnabled(chkGerarAutomatico->isEnabled() && chkGerarAutomatico->isChecked());
}

void frmMovimentos::Limpa_Campos() {
    tiraItensExtras(cmbContas);
    tiraItensExtras(cmbCliente);
    cmbContas->setCurrentIndex(-1);
    cmbSituacao->setCurrentIndex(-1);
    cmbTipoPagamento->setCurrentIndex(-1);
    cmbCliente->setCurrentIndex(-1);
    txtDtCadastro->defineTexto(plataforma().hoje().toString(QStringLiteral("dd/MM/yyyy")));
    txtObservacao->clear();
    txtValor->clear();
    chkGerarAutomatico->setChecked(false);
    cmbRegraVenc->setCurrentIndex(0);
    txtDocumento->clear();
    txtNossoNumero->clear();
    txtDataPagamento->defineTexto(DataVazia);
    linhaBoleto.clear();
    codigoPix.clear();
}

void frmMovimentos::Parametros() {
    const bool mesAno = Opc_dtVenc != 0;
    txtDataVencimento->setVisible(!mesAno);
    cmbAno->setVisible(mesAno);
    cmbMes->setVisible(mesAno);
    reorganiza();
}

void frmMovimentos::marcaAlteracao() {
    cmdMovSalvar->setEnabled(true);
}

void frmMovimentos::cmbContas_Click() {
    marcaAlteracao();
    imgMais->hide();
    imgMenos->hide();
    const int linha = cmbContas->currentIndex();
    if (linha <= 0 || size_t(linha) >= tipos_contas.size()) return;
    const int tipo = tipos_contas[size_t(linha)].trimmed().toInt();
    if (tipo == TipoDaConta::Credito) imgMais->show();
    if (tipo == TipoDaConta::Debito) imgMenos->show();
}

void frmMovimentos::selecionaNoPainel(QComboBox* cmb, const QVariant& chave, const Desativados& desativados) {
    // A deactivated account or name is offered for no new choice, but the movement that has
    // one shows it, and keeps it unless the user chooses another.
    tiraItensExtras(cmb);
    Seleciona_Por_Codigo(cmb, chave);
    bool ok = false;
    const qint64 k = chave.toLongLong(&ok);
    if (cmb->currentIndex() >= 0 || !ok || !desativados.contains(k)) return;
    const ItemDesativado& item = desativados[k];
    const int posicao = poeItemExtra(cmb, item.texto, k);
    if (cmb == cmbContas) {
        if (size_t(posicao) >= tipos_contas.size()) tipos_contas.resize(size_t(posicao) + 1);
        tipos_contas[size_t(posicao)] = item.tipo;
    }
    cmb->setCurrentIndex(posicao);
}
