// New, Save and Delete of the movement panel.

#include "screens/frmMovimentos.h"

#include "data/Esquema.h"
#include "movements/Codigos.h"
#include "movements/Datas.h"
#include "movements/Formatos.h"
#include "movements/ModeloGrade.h"
#include "movements/Movimentos.h"
#include "registers/Seletores.h"
#include "screens/CaixaData.h"
#include "screens/Protecao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>

namespace {

// The checks of the save, in their order, before anything is written.
const QString FaltaObrigatorio =
    QStringLiteral("Informar pelo menos os 3 campos obrigatórios - Conta, data vencimento e valor.");

QString chaveOuZero(const QComboBox* c) {
    const auto chave = chaveSelecionada(c);
    return chave ? QString::number(*chave) : QStringLiteral("0");
}

} // namespace

void frmMovimentos::cmdMovNovo_Click() {
    defineLinhaAtual(0);
    movimentoCarregado.reset();
    valor_anterior = Dinheiro();
    Habilita(true);
    Limpa_Campos();
    incluindo = true;
    // With no movement row current there is nothing to delete.
    cmdMovExcluir->setEnabled(false);
    cmbContas->setFocus();
}

bool frmMovimentos::conferePainel() {
    const bool vencimentoVazio = txtDataVencimento->vazia();
    if (cmbContas->currentIndex() <= 0 || txtValor->text().isEmpty() ||
        (vencimentoVazio && (cmbMes->currentIndex() <= 0 || cmbAno->currentIndex() <= 0))) {
        Mensagem(FaltaObrigatorio, TituloSistema);
        return false;
    }
    for (auto [caixa, erro] : {std::pair{txtDataVencimento, QStringLiteral("Data vencimento inválida")},
                               std::pair{txtDtCadastro, QStringLiteral("Data cadastro inválida")},
                               std::pair{txtDataPagamento, QStringLiteral("Data pagamento inválida")}}) {
        if (caixa->vazia()) continue;
        QString texto = caixa->texto();
        if (!Data_Valida(texto)) {
            Mensagem(erro, TituloSistema);
            return false;
        }
        if (texto != caixa->texto()) caixa->defineTexto(texto);
    }
    if (imgMais->isHidden() && imgMenos->isHidden()) {
        Mensagem(QStringLiteral("Conta inválida, não é nem de crédio nem débito."), TituloSistema);
        return false;
    }
    // Typing lets only digits and one comma in, but pasting lets anything in.
    if (const QString erro = confereValorDigitado(txtValor->text()).erro; !erro.isEmpty()) {
        Mensagem(erro, TituloSistema);
        return false;
    }
    return true;
}

void frmMovimentos::cmdMovSalvar_Click() {
    if (!conferePainel()) return;
    gravaMovimento();
}

void frmMovimentos::gravaMovimento() {
    qint64 numero = 0;
    std::optional<ConjuntoAtualizavel> registro;
    if (incluindo) {
        // The number is taken when the row is stored.
        registro.emplace(novoMovimento(*BancoDados));
        registro->adiciona();
    } else {
        // Only the movement the panel was loaded from is ever updated.
        if (movimentoCarregado) {
            numero = *movimentoCarregado;
            registro.emplace(movimento(*BancoDados, numero));
        }
        if (!registro || registro->fim()) {
            Mensagem(QStringLiteral("Registro não encontrado."), TituloSistema);
            return;
        }
        registro->edita();
    }
    ConjuntoAtualizavel& r = *registro;
    if (const auto conta = chaveSelecionada(cmbContas)) r.define(QStringLiteral("numero_conta"), *conta);
    r.define(QStringLiteral("situacao"), chaveSelecionada(cmbSituacao).value_or(0));
    r.define(QStringLiteral("criar_automatico"), chkGerarAutomatico->isChecked() ? 1 : 0);
    if (const auto cliente = chaveSelecionada(cmbCliente)) r.define(QStringLiteral("numero_cliente"), *cliente);
    r.define(QStringLiteral("observacao"), txtObservacao->text());
    r.define(QStringLiteral("valor"), txtValor->text());
    if (!txtDtCadastro->vazia()) r.define(QStringLiteral("data_cad"), txtDtCadastro->texto());
    if (!cmbAno->isHidden() && cmbMes->currentIndex() > 0 && cmbAno->currentIndex() > 0)
        txtDataVencimento->defineTexto(vencimentoMesAno(cmbMes->currentText().toInt(), cmbAno->currentText()));
    // The day the movement is meant to fall due follows a due date typed or changed; an edit
    // that keeps the date keeps the day (a 31st generated into February stays the 31st).
    const QDate vencimento = QDate::fromString(txtDataVencimento->texto(), QStringLiteral("dd/MM/yyyy"));
    const bool outroVencimento =
        vencimento.isValid() && (incluindo || r.campo(QStringLiteral("data_venc")).toDate() != vencimento);
    if (!txtDataVencimento->vazia()) r.define(QStringLiteral("data_venc"), txtDataVencimento->texto());
    if (outroVencimento && r.temCampo(campoDiaVencimento().nome))
        r.define(campoDiaVencimento().nome, vencimento.day());
    if (const auto tipo = chaveSelecionada(cmbTipoPagamento)) r.define(QStringLiteral("tipo_pagamento"), *tipo);
    r.define(QStringLiteral("tipo_conta"), !imgMais->isHidden() ? TipoConta::Credito : TipoConta::Debito);
    r.define(QStringLiteral("usuario"), 0);
    // An emptied box empties its field.
    const auto textoOuNulo = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    r.define(QStringLiteral("documento"), textoOuNulo(txtDocumento->text()));
    r.define(QStringLiteral("nosso_numero"), textoOuNulo(txtNossoNumero->text()));
    r.define(QStringLiteral("data_pagto"),
             txtDataPagamento->vazia() ? QVariant() : QVariant(txtDataPagamento->texto()));
    if (r.temCampo(campoLinhaDigitavel().nome))
        r.define(campoLinhaDigitavel().nome, textoOuNulo(linhaBoleto));
    if (incluindo)
        numero = gravaNovoMovimento(*BancoDados, r);
    else
        r.atualiza();

    atualizaLinhaSalva(numero);
    Limpa_Campos();
    Habilita(false);
    cmdMovSalvar->setEnabled(false);
    incluindo = false;
    movimentoCarregado.reset();
}

void frmMovimentos::atualizaLinhaSalva(qint64 numero) {
    if (incluindo) {
        const int nova = m_modelo->acrescentaLinha();
        defineLinhaAtual(nova);
        // The view ignores a hidden column: scroll by one it shows.
        const QModelIndex indice = m_modelo->index(nova - 1, Coluna::Conta);
        if (!flxMovi->viewport()->rect().contains(flxMovi->visualRect(indice)))
            flxMovi->scrollTo(indice, QAbstractItemView::PositionAtTop);
    } else if (m_modelo->numero(linhaAtual()) != numero) {
        return; // the grid no longer shows it (emptied by Config or a refused listing)
    }
    int r = linhaAtual();
    m_modelo->defineTexto(r, Coluna::Numero, QString::number(numero));
    m_modelo->defineTexto(r, Coluna::Conta, cmbContas->currentText());
    m_modelo->defineTexto(r, Coluna::Nome, cmbCliente->currentText());
    m_modelo->defineTexto(r, Coluna::Observacao, txtObservacao->text());
    Poe_valor(r);
    m_modelo->defineTexto(r, Coluna::Vencimento, txtDataVencimento->texto());
    m_modelo->defineTexto(r, Coluna::Cadastro, txtDtCadastro->texto());
    m_modelo->defineTexto(r, Coluna::TipoPagamento, cmbTipoPagamento->currentText());
    m_modelo->defineTexto(r, Coluna::Situacao, cmbSituacao->currentText());
    m_modelo->defineTexto(r, Coluna::Automatico, chkGerarAutomatico->isChecked() ? QStringLiteral("X") : QString());
    m_modelo->defineTexto(r, Coluna::CodConta, chaveOuZero(cmbContas));
    m_modelo->defineTexto(r, Coluna::CodNome, chaveOuZero(cmbCliente));
    m_modelo->defineTexto(r, Coluna::CodTipoPagamento, chaveOuZero(cmbTipoPagamento));
    m_modelo->defineTexto(r, Coluna::CodSituacao, chaveOuZero(cmbSituacao));

    // The total moves by the difference between the row's old and new amounts.
    const Dinheiro total = Dinheiro::le(lblTotal->text()).value_or(Dinheiro());
    const Dinheiro valor = Dinheiro::le(m_modelo->texto(r, Coluna::Valor)).value_or(Dinheiro());
    valor_anterior = total - valor_anterior + valor;
    pintaTotal(valor_anterior); // the tool tip keeps the listing's text
}

void frmMovimentos::Poe_valor(int& linha) {
    linha = linhaAtual();
    const auto valor = Dinheiro::le(txtValor->text());
    if (!valor) throw Erro(ErrosConversao::TiposIncompativeis);
    const bool debito = !imgMenos->isHidden();
    m_modelo->defineTexto(linha, Coluna::Valor, (debito ? -*valor : *valor).formata());
    m_modelo->defineVermelho(linha, debito);
}

void frmMovimentos::cmdMovExcluir_Click() {
    // Exactly the rows the user sees selected, wherever the current row is.
    const QList<int> linhas = linhasSelecionadas();
    if (!linhas.isEmpty()) {
        const int quantas = int(linhas.size());
        if (Pergunta(QStringLiteral("Tem certez que quer excluir  %1 movimentos(s) selecionado(s) ?").arg(quantas),
                     TituloSistema)) {
            QList<qint64> numeros;
            for (const int linha : linhas)
                if (const auto numero = m_modelo->numero(linha)) numeros << *numero;
            excluiMovimentos(*BancoDados, numeros);
            // The rows go away by the program's hand: no neighbour gets loaded.
            const QScopedValueRollback<bool> guarda(m_movendoLinha, true);
            if (quantas == 1)
                m_modelo->removeLinha(linhas.first());
            else
                Carrega_Movimentos();
        }
    }
    defineLinhaAtual(0);
    movimentoCarregado.reset();
    cmdMovNovo->setFocus();
    Limpa_Campos();
    Habilita(false);
    cmdMovSalvar->setEnabled(false);
    cmdMovExcluir->setEnabled(false);
    incluindo = false;
}
