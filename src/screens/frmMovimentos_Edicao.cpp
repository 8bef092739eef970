// New, Save and Delete of the movement panel.

#include "screens/frmMovimentos.h"

#include "data/Esquema.h"
#include "movements/Codigos.h"
#include "movements/Datas.h"
#include "movements/Formatos.h"
#include "movements/ModeloGrade.h"
#include "movements/Movimentos.h"
#include "movements/Parcelas.h"
#include "movements/RegraVencimento.h"
#include "registers/Seletores.h"
#include "screens/CaixaData.h"
#include "screens/Protecao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>

namespace {

// The checks of the save, in their order, before anything is written.
const QString FaltaObrigatorio =
    QStringLiteral("Informar pelo menos os 3 campos obrigatórios - Conta, data vencimento e valor.");

} // namespace

void frmMovimentos::cmdMovNovo_Click() {
    if (!confirmaAlteracoes()) return;
    defineLinhaAtual(0);
    movimentoCarregado.reset();
    m_armazenado.clear();
    valor_anterior = Dinheiro();
    Habilita(true);
    Limpa_Campos();
    incluindo = true;
    atualizaParcelar();
    atualizaCobrarPix();
    // A blank movement holds nothing to save yet; what the user types does.
    cmdMovSalvar->setEnabled(false);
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
    salvaPainel();
}

bool frmMovimentos::salvaPainel() {
    if (!conferePainel() || !gravaMovimento()) return false;
    // The panel is disabled now: Enter must not reach whatever control Qt would pick next.
    cmdMovNovo->setFocus();
    return true;
}

frmMovimentos::ValoresPainel frmMovimentos::valoresPainel() const {
    ValoresPainel v;
    v.conta = chaveSelecionada(cmbContas);
    v.cliente = chaveSelecionada(cmbCliente);
    v.tipoPagamento = chaveSelecionada(cmbTipoPagamento);
    v.situacao = chaveSelecionada(cmbSituacao);
    v.automatico = chkGerarAutomatico->isChecked();
    v.regra = cmbRegraVenc->currentIndex();
    v.observacao = txtObservacao->text();
    v.valor = txtValor->text();
    v.vencimento = txtDataVencimento->texto();
    v.cadastro = txtDtCadastro->texto();
    v.documento = txtDocumento->text();
    v.nossoNumero = txtNossoNumero->text();
    v.pagamento = txtDataPagamento->texto();
    v.linhaBoleto = linhaBoleto;
    v.codigoPix = codigoPix;
    v.mes = cmbMes->currentIndex();
    v.ano = cmbAno->currentIndex();
    return v;
}

bool frmMovimentos::gravaMovimento() {
    const bool novo = incluindo;
    std::optional<ConjuntoAtualizavel> registro;
    if (novo) {
        // The number is taken when the row is stored.
        registro.emplace(novoMovimento(*BancoDados));
        registro->adiciona();
    } else {
        // Only the movement the panel was loaded from is ever updated.
        if (movimentoCarregado) registro.emplace(movimento(*BancoDados, *movimentoCarregado));
        if (!registro || registro->fim()) {
            Mensagem(QStringLiteral("Registro não encontrado."), TituloSistema);
            return false;
        }
        // A command (or another program) changed the movement since the panel was loaded:
        // writing the panel back would undo that change.
        if (registro->valores() != m_armazenado) {
            Mensagem(QStringLiteral("Este movimento foi alterado depois de carregado; ele será recarregado."),
                     TituloSistema);
            recarregaMovimento(*movimentoCarregado);
            return false;
        }
        registro->edita();
    }
    // A new movement writes every field; an update only those the user changed.
    const ValoresPainel agora = valoresPainel();
    const ValoresPainel& antes = m_painelCarregado;
    const auto mudou = [novo](const auto& a, const auto& b) { return novo || a != b; };
    const auto le = [](const QString& t) { return Dinheiro::le(t); };

    ConjuntoAtualizavel& r = *registro;
    const bool outraConta = mudou(agora.conta, antes.conta);
    if (outraConta && agora.conta) r.define(QStringLiteral("numero_conta"), *agora.conta);
    if (mudou(agora.situacao, antes.situacao)) r.define(QStringLiteral("situacao"), agora.situacao.value_or(0));
    if (mudou(agora.automatico, antes.automatico))
        r.define(QStringLiteral("criar_automatico"), agora.automatico ? 1 : 0);
    if (mudou(agora.regra, antes.regra) && r.temCampo(campoRegraVencimento().nome))
        r.define(campoRegraVencimento().nome, codigoRegra(regraDaPosicao(agora.regra)));
    if (mudou(agora.cliente, antes.cliente) && agora.cliente)
        r.define(QStringLiteral("numero_cliente"), *agora.cliente);
    if (mudou(agora.observacao, antes.observacao)) r.define(QStringLiteral("observacao"), agora.observacao);
    if (novo || (agora.valor != antes.valor && le(agora.valor) != le(antes.valor)))
        r.define(QStringLiteral("valor"), agora.valor);
    if (mudou(agora.cadastro, antes.cadastro) && !txtDtCadastro->vazia())
        r.define(QStringLiteral("data_cad"), agora.cadastro);
    // A month and year chosen again store the 15th; left as loaded, they keep the stored date.
    if (!cmbAno->isHidden() && agora.mes > 0 && agora.ano > 0 &&
        (mudou(agora.mes, antes.mes) || mudou(agora.ano, antes.ano)))
        txtDataVencimento->defineTexto(vencimentoMesAno(cmbMes->currentText().toInt(), cmbAno->currentText()));
    if (mudou(txtDataVencimento->texto(), antes.vencimento) && !txtDataVencimento->vazia()) {
        // The day the movement is meant to fall due follows a due date typed or changed; an edit
        // that keeps the date keeps the day (a 31st generated into February stays the 31st).
        const QDate vencimento = QDate::fromString(txtDataVencimento->texto(), QStringLiteral("dd/MM/yyyy"));
        const bool outroVencimento =
            vencimento.isValid() && (novo || r.campo(QStringLiteral("data_venc")).toDate() != vencimento);
        r.define(QStringLiteral("data_venc"), txtDataVencimento->texto());
        if (outroVencimento && r.temCampo(campoDiaVencimento().nome))
            r.define(campoDiaVencimento().nome, vencimento.day());
    }
    if (mudou(agora.tipoPagamento, antes.tipoPagamento) && agora.tipoPagamento)
        r.define(QStringLiteral("tipo_pagamento"), *agora.tipoPagamento);
    if (outraConta)
        r.define(QStringLiteral("tipo_conta"), !imgMais->isHidden() ? TipoConta::Credito : TipoConta::Debito);
    r.define(QStringLiteral("usuario"), 0);
    // An emptied box empties its field.
    const auto textoOuNulo = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    if (mudou(agora.documento, antes.documento)) r.define(QStringLiteral("documento"), textoOuNulo(agora.documento));
    if (mudou(agora.nossoNumero, antes.nossoNumero))
        r.define(QStringLiteral("nosso_numero"), textoOuNulo(agora.nossoNumero));
    if (mudou(agora.pagamento, antes.pagamento))
        r.define(QStringLiteral("data_pagto"),
                 txtDataPagamento->vazia() ? QVariant() : QVariant(txtDataPagamento->texto()));
    if (mudou(agora.linhaBoleto, antes.linhaBoleto) && r.temCampo(campoLinhaDigitavel().nome))
        r.define(campoLinhaDigitavel().nome, textoOuNulo(agora.linhaBoleto));
    if (mudou(agora.codigoPix, antes.codigoPix) && r.temCampo(campoCodigoPix().nome))
        r.define(campoCodigoPix().nome, textoOuNulo(agora.codigoPix));
    qint64 numero = movimentoCarregado.value_or(0);
    if (novo)
        numero = gravaNovoMovimento(*BancoDados, r);
    else
        r.atualiza();

    atualizaLinhaSalva(numero);
    desativaPainel();
    return true;
}

void frmMovimentos::desativaPainel() {
    Limpa_Campos();
    Habilita(false);
    cmdMovSalvar->setEnabled(false);
    incluindo = false;
    atualizaParcelar();
    movimentoCarregado.reset();
    atualizaCobrarPix();
    m_armazenado.clear();
}

int frmMovimentos::linhaDoNumero(qint64 numero) const {
    // Usually the current row; after a move the user was asked about, maybe another.
    if (m_modelo->numero(linhaAtual()) == numero) return linhaAtual();
    for (int linha = 1; linha < m_modelo->linhas(); ++linha)
        if (m_modelo->numero(linha) == numero) return linha;
    return 0;
}

bool frmMovimentos::poeLinhaDoArquivo(int linha, qint64 numero) {
    auto celulas = linhaDoMovimento(*BancoDados, numero, textosDaGrade());
    if (!celulas) return false;
    m_modelo->defineLinha(linha, std::move(*celulas));
    return true;
}

void frmMovimentos::atualizaLinhaSalva(qint64 numero) {
    int r = 0;
    if (incluindo) {
        r = m_modelo->acrescentaLinha();
        defineLinhaAtual(r);
        // The view ignores a hidden column: scroll by one it shows.
        const QModelIndex indice = m_modelo->index(r - 1, Coluna::Conta);
        if (!flxMovi->viewport()->rect().contains(flxMovi->visualRect(indice)))
            flxMovi->scrollTo(indice, QAbstractItemView::PositionAtTop);
    } else {
        // The grid may no longer show it (emptied by Config or a refused listing).
        r = linhaDoNumero(numero);
    }
    // The row shows the movement as the file now holds it, never the panel's texts.
    if (r > 0) poeLinhaDoArquivo(r, numero);
    mostraTotalDaGrade();
    valor_anterior = m_modelo->soma();
    atualizaVencimentos();
}

void frmMovimentos::recarregaMovimento(qint64 numero) {
    const int linha = linhaDoNumero(numero);
    // The file changed under the panel: what is due may have too.
    atualizaVencimentos();
    if (linha > 0 && poeLinhaDoArquivo(linha, numero)) {
        mostraTotalDaGrade();
        defineLinhaAtual(linha);
        flxMovi_Click();
    } else {
        desativaPainel();
    }
}

bool frmMovimentos::confirmaAlteracoes() {
    if (!cmdMovSalvar->isEnabled()) return true;
    switch (PerguntaSalvar(QStringLiteral("Salvar as alterações do movimento?"), TituloSistema)) {
    case Resposta::Salvar:
        return salvaPainel();
    case Resposta::Descartar:
        // Thrown away, whether or not the command then goes on.
        desativaPainel();
        return true;
    default:
        return false;
    }
}

void frmMovimentos::cmdMovExcluir_Click() {
    // Exactly the rows the user sees selected, wherever the current row is.
    const QList<int> linhas = linhasSelecionadas();
    if (linhas.isEmpty()) return;
    const int quantas = int(linhas.size());
    QList<qint64> numeros;
    for (const int linha : linhas)
        if (const auto numero = m_modelo->numero(linha)) numeros << *numero;
    // One installment with unpaid ones after it: those may go with it (a purchase given up).
    const QList<qint64> seguintes =
        quantas == 1 && numeros.size() == 1 ? parcelasSeguintesEmAberto(*BancoDados, numeros.first()) : QList<qint64>();
    if (!seguintes.isEmpty()) {
        const QString pergunta =
            seguintes.size() == 1
                ? QStringLiteral("Excluir também a parcela seguinte em aberto?")
                : QStringLiteral("Excluir também as %1 parcelas seguintes em aberto?").arg(seguintes.size());
        switch (PerguntaSimNaoCancelar(pergunta, TituloSistema)) {
        case Resposta::Sim:
            numeros << seguintes;
            break;
        case Resposta::Nao:
            break;
        default:
            return;
        }
    } else if (!Pergunta(QStringLiteral("Tem certez que quer excluir  %1 movimentos(s) selecionado(s) ?").arg(quantas),
                         TituloSistema, Resposta::Nao)) {
        // Answered No, nothing changes: the panel keeps what the user was typing.
        return;
    }
    excluiMovimentos(*BancoDados, numeros);
    {
        // The rows go away by the program's hand: no neighbour gets loaded.
        const QScopedValueRollback<bool> guarda(m_movendoLinha, true);
        if (quantas == 1 && numeros.size() <= 1) {
            m_modelo->removeLinha(linhas.first());
        } else {
            // The grid ends as a new listing would show it (a number held by several rows takes
            // them all), without reading the file again; the view stays where it was.
            const int rolagem = flxMovi->verticalScrollBar()->value();
            m_modelo->removeNumeros(QSet<qint64>(numeros.cbegin(), numeros.cend()));
            flxMovi->verticalScrollBar()->setValue(rolagem);
        }
    }
    mostraTotalDaGrade();
    defineLinhaAtual(0);
    cmdMovNovo->setFocus();
    desativaPainel();
    cmdMovExcluir->setEnabled(false);
    atualizaVencimentos();
}
