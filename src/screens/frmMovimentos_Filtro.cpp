// The filter and the listing of the main screen.

#include "screens/frmMovimentos.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "movements/Datas.h"
#include "movements/Listagem.h"
#include "movements/ModeloGrade.h"
#include "platform/Plataforma.h"
#include "registers/Seletores.h"
#include "screens/CaixaData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

std::optional<QString> frmMovimentos::dataDoFiltro(CaixaData* caixa, const QString& erro) {
    if (caixa->vazia()) return QString();
    QString texto = caixa->texto();
    if (!Data_Valida(texto)) {
        Mensagem(erro, TituloSistema);
        return std::nullopt;
    }
    if (texto != caixa->texto()) caixa->defineTexto(texto);
    return caixa->texto();
}

void frmMovimentos::Carrega_Movimentos() {
    Limpa_grid();
    FiltroListagem filtro;
    const auto de = dataDoFiltro(txtDe, QStringLiteral("Data De inválida"));
    if (!de) return;
    const auto ate = dataDoFiltro(txtAte, QStringLiteral("Data Até incorreta."));
    if (!ate) return;
    filtro.de = *de;
    filtro.ate = *ate;
    filtro.cliente = chaveEscolhida(cmbCliente2);
    filtro.conta = chaveEscolhida(cmbContas2);
    filtro.situacao = chaveEscolhida(cmbSituacao2);
    filtro.soAutomaticos = chkSoAutomaticos->isChecked();
    filtro.emAberto = chkEmAberto->isChecked();
    filtro.ordem = -1;
    for (int i = 0; i < 4 && filtro.ordem < 0; ++i)
        if (optClassificar[size_t(i)]->isChecked()) filtro.ordem = i;

    ultimaConsulta = textoListagem(filtro);
    Dinheiro total;
    const auto le = [&](const QString& instrucao) {
        auto consulta = BancoDados->consulta(instrucao);
        LinhasListadas linhas(textosDaGrade());
        const LeitorMovimentos leitor(consulta, linhas.textosDasChaves());
        total = Dinheiro();
        for (; !consulta.fim(); consulta.proximo())
            total += leitor.acrescenta(consulta, linhas);
        return linhas;
    };
    // A listing of everything is read in the table's order and sorted here, unless a row holds
    // its sort field in a form only the engine sorts right.
    const auto ordemPropria = colunaDaOrdemPropria(filtro);
    FiltroListagem semOrdem = filtro;
    semOrdem.ordem = -1;
    LinhasListadas linhas = le(ordemPropria ? textoListagem(semOrdem) : instrucaoListagem(filtro));
    if (ordemPropria && !linhas.ordena(*ordemPropria)) {
        linhas = LinhasListadas(); // not held while the engine reads and sorts the rows again
        linhas = le(instrucaoListagem(filtro));
    }
    linhas.ajusta();
    const int quantas = linhas.tamanho();
    modelo()->defineLinhas(std::move(linhas));
    // The last row written is the current one, without scrolling to it.
    if (quantas > 0) defineLinhaAtual(quantas);
    mostraTotal(total);
    // A listing leaves no movement loaded: the panel waits for a click or New.
    desativaPainel();
    cmdMovExcluir->setEnabled(false);
}

void frmMovimentos::Limpa_Campos_Filtragem() {
    cmbContas2->setCurrentIndex(-1);
    cmbSituacao2->setCurrentIndex(-1);
    cmbCliente2->setCurrentIndex(-1);
    txtAte->defineTexto(DataVazia);
    txtDe->defineTexto(DataVazia);
}

void frmMovimentos::poePeriodo(const Periodo& periodo) {
    txtDe->defineTexto(periodo.de);
    txtAte->defineTexto(periodo.ate);
}

void frmMovimentos::cmdHoje_Click() {
    poePeriodo(periodoHoje(plataforma().hoje()));
}

void frmMovimentos::cmdSemana_Click() {
    poePeriodo(periodoSemana(plataforma().hoje()));
}

void frmMovimentos::cmdMes_Click() {
    poePeriodo(periodoMes(plataforma().hoje()));
}

void frmMovimentos::cmdLimpaDatas_Click() {
    poePeriodo({DataVazia, DataVazia});
}

void frmMovimentos::cmdOK_Click() {
    if (!confirmaAlteracoes()) return;
    Carrega_Movimentos();
}

void frmMovimentos::chkSoAutomaticos_Click() {
    if (chkSoAutomaticos->isChecked()) Limpa_Campos_Filtragem();
}
