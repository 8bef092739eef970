// The movement grid, its selection and the total.

#include "screens/frmMovimentos.h"

#include "app/Globais.h"
#include "data/Esquema.h"
#include "movements/Baixa.h"
#include "movements/Cores.h"
#include "movements/Formatos.h"
#include "movements/ModeloGrade.h"
#include "movements/Movimentos.h"
#include "movements/Parcelas.h"
#include "movements/RegraVencimento.h"
#include "registers/Seletores.h"
#include "screens/CaixaData.h"
#include "screens/Paleta.h"
#include "screens/Protecao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <array>

namespace {

// Column widths in twips (15 to a pixel); 1 hides a column while it keeps its text; 0 is the
// column that fills what the others leave (observação).
constexpr int LargurasTwips[Coluna::Total] = {1, 2000, 2000, 1000, 1000, 0, 1000, 1500, 1, 1, 1, 1, 1500, 300};

} // namespace

void frmMovimentos::Limpa_grid() {
    m_modelo->limpa();
    {
        const QScopedValueRollback<bool> guarda(m_ajustandoColunas, true);
        for (int c = 0; c < Coluna::Total; ++c) {
            const int twips = LargurasTwips[c];
            flxMovi->setColumnHidden(c, twips == 1);
            if (twips > 1) flxMovi->setColumnWidth(c, larguraColuna(c));
        }
    }
    ajustaColunaValor();
}

int frmMovimentos::larguraColuna(int coluna) const {
    const int usuario = coluna < int(m_largurasColunas.size()) ? m_largurasColunas[coluna] : 0;
    if (usuario > 0) return usuario;
    const int desenhada = LargurasTwips[coluna] / 15;
    if (coluna != Coluna::Vencimento) return desenhada;
    // An overdue due date is drawn in bold: the column is never too narrow for one.
    QFont negrito = flxMovi->font();
    negrito.setBold(true);
    const int margem = flxMovi->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, flxMovi) + 1;
    return std::max(desenhada, QFontMetrics(negrito).horizontalAdvance(QStringLiteral("00/00/0000")) + 2 * margem + 1);
}

bool frmMovimentos::colunaTemLarguraPropria(int coluna) {
    return LargurasTwips[coluna] > 1;
}

void frmMovimentos::ajustaColunaValor(int de, int ate) {
    // An amount is never shown cut: the column keeps its designed width and grows to the
    // widest amount of the rows de to ate (all rows when ate is 0, which may also narrow it back
    // to the designed width). Rows are sized from their characters, every digit at the widest
    // digit's width, and the widest row is measured as the view draws it.
    const QFontMetrics medida(flxMovi->font());
    int digito = 0;
    for (char c = '0'; c <= '9'; ++c)
        digito = std::max(digito, medida.horizontalAdvance(QLatin1Char(c)));
    const int ponto = medida.horizontalAdvance(QLatin1Char('.'));
    const int virgula = medida.horizontalAdvance(QLatin1Char(','));
    const bool todas = ate <= 0;
    if (todas) {
        de = 1;
        ate = m_modelo->linhas() - 1;
    }
    const auto larguraDoTexto = [&](int linha) {
        int largura = 0;
        for (const QChar ch : m_modelo->texto(linha, Coluna::Valor))
            largura += ch.isDigit()             ? digito
                       : ch == QLatin1Char('.') ? ponto
                       : ch == QLatin1Char(',') ? virgula
                                                : medida.horizontalAdvance(ch);
        return largura;
    };
    // An amount kept as cents is written with as many digits, dots and one comma as its count
    // of digits gives, and a sign when negative: each such form is measured once.
    std::array<std::array<int, 24>, 2> porForma;
    for (auto& f : porForma)
        f.fill(-1);
    int maior = -1, linhaMaior = 0;
    for (int linha = de; linha <= ate; ++linha) {
        int largura = 0;
        if (const auto centavos = m_modelo->centavos(linha)) {
            const bool negativo = *centavos < 0;
            quint64 resto = negativo ? quint64(0) - quint64(*centavos) : quint64(*centavos);
            size_t digitos = 0;
            do {
                ++digitos;
                resto /= 10;
            } while (resto > 0);
            int& forma = porForma[negativo][std::max<size_t>(digitos, 3)];
            if (forma < 0) forma = larguraDoTexto(linha);
            largura = forma;
        } else {
            largura = larguraDoTexto(linha);
        }
        if (largura > maior) {
            maior = largura;
            linhaMaior = linha;
        }
    }
    int largura = todas ? larguraColuna(Coluna::Valor) : flxMovi->columnWidth(Coluna::Valor);
    if (linhaMaior > 0) {
        const int margens = 2 * (flxMovi->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, flxMovi) + 1);
        const int grade = flxMovi->showGrid() ? 1 : 0;
        const int medido = flxMovi->sizeHintForIndex(m_modelo->index(linhaMaior - 1, Coluna::Valor)).width();
        largura = std::max({largura, maior + margens + grade + 1, medido + grade + 1});
    }
    const QScopedValueRollback<bool> guarda(m_ajustandoColunas, true);
    if (flxMovi->columnWidth(Coluna::Valor) != largura) flxMovi->setColumnWidth(Coluna::Valor, largura);
}

void frmMovimentos::mostraTotal(Dinheiro total) {
    pintaTotal(total);
    const QString texto = lblTotal->text();
    lblTotal->setToolTip(texto);
    if (texto.size() > 10) {
        // Large totals get a wider label; nothing narrows it again.
        lblTotal->setMinimumWidth(std::max(1200 / 15, lblTotal->minimumWidth()));
        ajustaLarguraTotal();
    }
}

void frmMovimentos::pintaTotal(Dinheiro total) {
    lblTotal->setText(total.formata());
    pintaTexto(lblTotal, total > Dinheiro() ? Cores::Azul : Cores::Vermelho);
    ajustaLarguraTotal();
}

void frmMovimentos::mostraTotalDaGrade() {
    // The total is what the grid's rows add up to, whatever changed them.
    mostraTotal(m_modelo->soma());
}

void frmMovimentos::ajustaLarguraTotal() {
    // The label never cuts the sign or the first digits: the layout gives it at least its text's
    // width. A label that outgrew its room gets it at once, before the screen is drawn again;
    // otherwise the layout's own pass is enough.
    lblTotal->updateGeometry();
    if (lblTotal->sizeHint().width() > lblTotal->width()) reorganiza();
}

int frmMovimentos::linhaAtual() const {
    const QModelIndex i = flxMovi->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

QList<int> frmMovimentos::linhasSelecionadas() const {
    // A row counts when its cells on screen are selected; with whole-row selection a range
    // may stop at the hidden columns, so one shown column decides.
    QList<int> linhas;
    for (const QItemSelectionRange& faixa : flxMovi->selectionModel()->selection())
        if (faixa.left() <= Coluna::Conta && Coluna::Conta <= faixa.right())
            for (int r = faixa.top(); r <= faixa.bottom(); ++r)
                linhas << r + 1;
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    return linhas;
}

void frmMovimentos::defineLinhaAtual(int linha) {
    // The program moving the current row loads nothing into the panel.
    const QScopedValueRollback<bool> guarda(m_movendoLinha, true);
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

void frmMovimentos::linhaAtualMudou(const QModelIndex& atual) {
    // Keys, drags and clicks all move the current row: the panel always holds that row, so
    // Save writes the movement the panel shows.
    if (m_movendoLinha || !atual.isValid()) return;
    if (m_teclaNaGrade) {
        m_linhaMudou = true;
        return;
    }
    // Unsaved changes are replaced only after the user was asked (a drag never asks: it selects).
    if (cmdMovSalvar->isEnabled()) return;
    protege([&] { flxMovi_Click(); });
}

void frmMovimentos::flxMovi_Click() {
    const int r = linhaAtual();
    // The header is no movement: a click there, or on an empty grid, does nothing.
    if (m_modelo->linhas() == 1 || r == 0) return;
    // Until the row is wholly loaded the panel holds no movement that Save could update.
    movimentoCarregado.reset();
    Habilita(true);
    incluindo = false;
    atualizaParcelar();
    atualizaCobrarPix();
    selecionaNoPainel(cmbContas, m_modelo->texto(r, Coluna::CodConta), contasDesativadas);
    selecionaNoPainel(cmbCliente, m_modelo->texto(r, Coluna::CodNome), clientesDesativados);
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
    const auto numero = m_modelo->numero(r);
    carregaCamposExtras(numero);
    movimentoCarregado = numero;
    atualizaCobrarPix();
    m_painelCarregado = valoresPainel();
    cmdMovExcluir->setEnabled(true);
    cmdMovSalvar->setEnabled(false);
}

void frmMovimentos::carregaCamposExtras(std::optional<qint64> numero) {
    // The grid has no columns for these, so they come from the stored movement.
    txtDocumento->clear();
    txtNossoNumero->clear();
    txtDataPagamento->defineTexto(DataVazia);
    linhaBoleto.clear();
    codigoPix.clear();
    cmbRegraVenc->setCurrentIndex(0);
    m_armazenado.clear();
    m_aReceber.reset();
    if (!numero || !BancoDados) return;
    const ConjuntoAtualizavel registro = movimento(*BancoDados, *numero);
    if (registro.fim()) return;
    m_armazenado = registro.valores();
    m_aReceber = aReceber(registro.campo(QStringLiteral("tipo_conta")), registro.campo(QStringLiteral("situacao")),
                          registro.campo(QStringLiteral("valor")), registro.campo(QStringLiteral("valor_baixado")));
    txtDocumento->setText(registro.campo(QStringLiteral("documento")).toString());
    txtNossoNumero->setText(registro.campo(QStringLiteral("nosso_numero")).toString());
    txtDataPagamento->defineTexto(
        Formata_Campo(registro.campo(QStringLiteral("data_pagto")), QStringLiteral("dd/mm/yyyy")));
    if (registro.temCampo(campoLinhaDigitavel().nome))
        linhaBoleto = registro.campo(campoLinhaDigitavel().nome).toString();
    if (registro.temCampo(campoCodigoPix().nome)) codigoPix = registro.campo(campoCodigoPix().nome).toString();
    if (registro.temCampo(campoRegraVencimento().nome))
        cmbRegraVenc->setCurrentIndex(posicaoDaRegra(regraDoCodigo(registro.campo(campoRegraVencimento().nome))));
    // An installment is never copied into another month.
    if (registro.temCampo(campoParcelaGrupo().nome) && !registro.campo(campoParcelaGrupo().nome).isNull())
        chkGerarAutomatico->setEnabled(false);
}

void frmMovimentos::flxMovi_DblClick(int coluna) {
    if (coluna != Coluna::Automatico) return;
    const int r = linhaAtual();
    const auto numero = m_modelo->numero(r);
    // Without a movement row there is no movement number to update.
    if (!numero) return;
    const bool marcado = m_modelo->texto(r, Coluna::Automatico) == QLatin1String("X");
    // Each installment has its own month already; a copy of it would be one installment too many.
    if (!marcado && ehParcela(*BancoDados, *numero)) {
        Mensagem(QStringLiteral("Uma parcela não pode ser um movimento automático."), TituloSistema);
        return;
    }
    marcaAutomatico(*BancoDados, *numero, !marcado);
    // The cell changes once the movement is stored.
    m_modelo->defineTexto(r, Coluna::Automatico, marcado ? QStringLiteral(" ") : QStringLiteral("X"));
    if (movimentoCarregado != numero) return;
    // The panel shows the mark as stored; that is no change of the user's to save, and the
    // fields the user did change are kept.
    {
        const QSignalBlocker bloqueio(chkGerarAutomatico);
        chkGerarAutomatico->setChecked(!marcado);
    }
    ativaRegraVenc();
    m_painelCarregado.automatico = !marcado;
    const ConjuntoAtualizavel registro = movimento(*BancoDados, *numero);
    m_armazenado = registro.fim() ? QList<QVariant>() : registro.valores();
}
