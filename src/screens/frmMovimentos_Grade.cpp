// The movement grid, its selection and the total.

#include "screens/frmMovimentos.h"

#include "app/Globais.h"
#include "movements/ModeloGrade.h"
#include "movements/Movimentos.h"
#include "registers/Seletores.h"
#include "screens/CaixaData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Column widths in twips (15 to a pixel); 1 hides a column while it keeps its text.
constexpr int LargurasTwips[Coluna::Total] = {1, 2000, 2000, 1000, 1000, 2300, 1000, 1500, 1, 1, 1, 1, 0, 300};

} // namespace

void frmMovimentos::Limpa_grid() {
    m_modelo->limpa();
    QHeaderView* cabecalho = flxMovi->horizontalHeader();
    for (int c = 0; c < Coluna::Total; ++c) {
        const int twips = LargurasTwips[c];
        flxMovi->setColumnHidden(c, twips == 1);
        if (twips > 1)
            flxMovi->setColumnWidth(c, twips / 15);
        else if (twips == 0)
            flxMovi->setColumnWidth(c, cabecalho->defaultSectionSize());
    }
}

void frmMovimentos::mostraTotal(Dinheiro total) {
    pintaTotal(total);
    const QString texto = lblTotal->text();
    lblTotal->setToolTip(texto);
    if (texto.size() > 10) {
        // Large totals get a wider label; nothing narrows it again.
        lblTotal->setGeometry(0, lblTotal->y(), 1200 / 15, lblTotal->height());
        fraTotal->resize(80, fraTotal->height());
    }
}

void frmMovimentos::pintaTotal(Dinheiro total) {
    lblTotal->setText(total.formata());
    QPalette cores = lblTotal->palette();
    cores.setColor(QPalette::WindowText, total > Dinheiro() ? QColor(0, 0, 255) : QColor(255, 0, 0));
    lblTotal->setPalette(cores);
}

int frmMovimentos::linhaAtual() const {
    const QModelIndex i = flxMovi->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int frmMovimentos::linhaFinalSelecao() const {
    const QModelIndexList linhas = flxMovi->selectionModel()->selectedRows();
    const int atual = linhaAtual();
    if (linhas.isEmpty() || atual == 0) return atual;
    // The end of the selected block farthest from the current row.
    int menor = linhas.first().row(), maior = menor;
    for (const QModelIndex& i : linhas) {
        menor = std::min(menor, i.row());
        maior = std::max(maior, i.row());
    }
    return (atual - 1 == maior ? menor : maior) + 1;
}

void frmMovimentos::defineLinhaAtual(int linha) {
    QItemSelectionModel* selecao = flxMovi->selectionModel();
    if (linha <= 0 || linha >= m_modelo->linhas()) {
        selecao->clear();
        return;
    }
    const bool rolar = flxMovi->hasAutoScroll();
    flxMovi->setAutoScroll(false);
    selecao->setCurrentIndex(m_modelo->index(linha - 1, 0), QItemSelectionModel::NoUpdate);
    flxMovi->setAutoScroll(rolar);
}

void frmMovimentos::flxMovi_Click() {
    const int r = linhaAtual();
    // The header is no movement: a click there, or on an empty grid, does nothing.
    if (m_modelo->linhas() == 1 || r == 0) return;
    Habilita(true);
    incluindo = false;
    Seleciona_Por_Codigo(cmbContas, m_modelo->texto(r, Coluna::CodConta));
    Seleciona_Por_Codigo(cmbCliente, m_modelo->texto(r, Coluna::CodNome));
    Seleciona_Por_Codigo(cmbTipoPagamento, m_modelo->texto(r, Coluna::CodTipoPagamento));
    Seleciona_Por_Codigo(cmbSituacao, m_modelo->texto(r, Coluna::CodSituacao));
    chkGerarAutomatico->setChecked(m_modelo->texto(r, Coluna::Automatico) == QLatin1String("X"));
    txtObservacao->setText(m_modelo->texto(r, Coluna::Observacao));
    const Dinheiro valor = Dinheiro::le(m_modelo->texto(r, Coluna::Valor)).value_or(Dinheiro());
    txtValor->setText(valor.abs().formata());
    valor_anterior = valor;
    txtDataVencimento->defineTexto(m_modelo->texto(r, Coluna::Vencimento));
    if (cmbAno->isVisibleTo(this)) {
        const QString vencimento = txtDataVencimento->texto();
        const QString mes = vencimento.mid(3, 2);
        cmbMes->setCurrentIndex(mes != QLatin1String("  ") ? mes.trimmed().toInt() : -1);
        const QString ano = vencimento.mid(8, 2);
        if (ano != QLatin1String("  "))
            Seleciona_Por_Texto(cmbAno, ano);
        else
            cmbAno->setCurrentIndex(-1);
    }
    txtDtCadastro->defineTexto(m_modelo->texto(r, Coluna::Cadastro));
    cmdMovExcluir->setEnabled(true);
    cmdMovSalvar->setEnabled(false);
}

void frmMovimentos::flxMovi_DblClick(int coluna) {
    if (coluna != Coluna::Automatico) return;
    const int r = linhaAtual();
    const auto numero = m_modelo->numero(r);
    // Without a movement row there is no movement number to update.
    if (!numero) return;
    const bool marcado = m_modelo->texto(r, Coluna::Automatico) == QLatin1String("X");
    marcaAutomatico(*BancoDados, *numero, !marcado);
    // The cell changes once the movement is stored.
    m_modelo->defineTexto(r, Coluna::Automatico, marcado ? QStringLiteral(" ") : QStringLiteral("X"));
    chkGerarAutomatico->setChecked(m_modelo->texto(r, Coluna::Automatico) == QLatin1String("X"));
}
