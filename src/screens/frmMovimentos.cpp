#include "screens/frmMovimentos.h"

#include "app/BrelvoFuncoes.h"
#include "data/Banco.h"
#include "movements/Codigos.h"
#include "movements/ModeloGrade.h"
#include "registers/Seletores.h"
#include "screens/CaixaData.h"
#include "screens/Protecao.h"
#include "screens/RotuloElidido.h"
#include "settings/Configuracao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>

frmMovimentos::frmMovimentos(QWidget* pai) : QWidget(pai), tipos_contas(100000) {
    criaControles();
    ligaEventos();
    setAcceptDrops(true);
    // A file dropped on a text box is a bill to read, not a path to type.
    for (QLineEdit* caixa : findChildren<QLineEdit*>())
        caixa->installEventFilter(this);
}

frmMovimentos::~frmMovimentos() = default;

void frmMovimentos::ligaEventos() {
    const auto liga = [this](QPushButton* b, void (frmMovimentos::*acao)()) {
        connect(b, &QPushButton::clicked, this, [this, acao] { protege([&] { (this->*acao)(); }); });
    };
    liga(cmdHoje, &frmMovimentos::cmdHoje_Click);
    liga(cmdSemana, &frmMovimentos::cmdSemana_Click);
    liga(cmdMes, &frmMovimentos::cmdMes_Click);
    liga(cmdLimpaDatas, &frmMovimentos::cmdLimpaDatas_Click);
    liga(cmdOK, &frmMovimentos::cmdOK_Click);
    liga(cmdParametros, &frmMovimentos::cmdParametros_Click);
    liga(cmdMovNovo, &frmMovimentos::cmdMovNovo_Click);
    liga(cmdMovSalvar, &frmMovimentos::cmdMovSalvar_Click);
    liga(cmdMovExcluir, &frmMovimentos::cmdMovExcluir_Click);
    liga(cmdBoleto, &frmMovimentos::cmdBoleto_Click);
    liga(cmdGerarAutomaticos, &frmMovimentos::cmdGerarAutomaticos_Click);
    liga(cmdBaixar, &frmMovimentos::cmdBaixar_Click);
    liga(cmdRelatorio, &frmMovimentos::cmdRelatorio_Click);
    liga(cmdSair, &frmMovimentos::cmdSair_Click);
    liga(cmdAjuda, &frmMovimentos::cmdAjuda_Click);
    liga(cmdSobre, &frmMovimentos::cmdSobre_Click);
    liga(cmdContas, &frmMovimentos::cmdContas_Click);
    liga(cmdNomes, &frmMovimentos::cmdNomes_Click);
    // F1 anywhere on the main screen opens the help page: it is the key of the help menu's entry.
    connect(chkSoAutomaticos, &QCheckBox::clicked, this, [this] { protege([&] { chkSoAutomaticos_Click(); }); });
    for (int i = 0; i < 4; ++i)
        connect(cmdTela1[size_t(i)], &QPushButton::clicked, this, [this, i] { protege([&] { cmdTela1_Click(i); }); });

    // A click on the row the panel holds keeps what the user is typing there.
    connect(flxMovi, &QTableView::clicked, this, [this] {
        if (!cmdMovSalvar->isEnabled()) protege([&] { flxMovi_Click(); });
    });
    flxMovi->installEventFilter(this);
    lblVencimentos->installEventFilter(this);
    flxMovi->viewport()->installEventFilter(this);
    connect(flxMovi->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &frmMovimentos::linhaAtualMudou);
    // Delete acts on the selected rows, so it is on while there are any.
    connect(flxMovi->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { cmdMovExcluir->setEnabled(flxMovi->selectionModel()->hasSelection()); });
    // Settling follows the selection, and undoing also what the selected rows show as paid; a
    // listing or a removed row clears the selection without telling.
    connect(flxMovi->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmMovimentos::atualizaComandosDaSelecao);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &frmMovimentos::atualizaComandosDaSelecao);
    connect(m_modelo, &QAbstractItemModel::rowsRemoved, this, &frmMovimentos::atualizaComandosDaSelecao);
    connect(m_modelo, &QAbstractItemModel::dataChanged, this, &frmMovimentos::atualizaComandosDaSelecao);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this] { ajustaColunaValor(); });
    connect(m_modelo, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& de, const QModelIndex& ate) {
        if (de.column() <= Coluna::Valor && Coluna::Valor <= ate.column())
            ajustaColunaValor(de.row() + 1, ate.row() + 1);
    });
    connect(flxMovi, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // Only on the current row: a click the user cancelled left another one current.
        if (i.row() + 1 == linhaAtual()) protege([&] { flxMovi_DblClick(i.column()); });
    });

    // Every change of a panel field, by the user or by the program, marks unsaved changes.
    connect(cmbContas, &QComboBox::currentIndexChanged, this, [this] { cmbContas_Click(); });
    for (QComboBox* c : {cmbAno, cmbCliente, cmbMes, cmbSituacao, cmbTipoPagamento})
        connect(c, &QComboBox::currentIndexChanged, this, &frmMovimentos::marcaAlteracao);
    for (QLineEdit* t : std::initializer_list<QLineEdit*>{txtDataVencimento, txtDtCadastro, txtObservacao, txtValor,
                                                          txtDocumento, txtNossoNumero, txtDataPagamento})
        connect(t, &QLineEdit::textChanged, this, &frmMovimentos::marcaAlteracao);
    connect(chkGerarAutomatico, &QCheckBox::stateChanged, this, &frmMovimentos::marcaAlteracao);
    connect(chkGerarAutomatico, &QCheckBox::toggled, this, &frmMovimentos::ativaRegraVenc);
    connect(cmbRegraVenc, &QComboBox::currentIndexChanged, this, &frmMovimentos::marcaAlteracao);
}

bool frmMovimentos::eventFilter(QObject* objeto, QEvent* evento) {
    if (arquivoSobreCaixa(objeto, evento)) return true;
    // Reaching the grid by Tab makes its first row current when none is; that chooses no
    // movement, so the panel keeps what it holds (a new movement being typed, say).
    if (objeto == flxMovi && evento->type() == QEvent::FocusIn) {
        const QScopedValueRollback<bool> guarda(m_movendoLinha, true);
        return static_cast<QObject*>(flxMovi)->event(evento);
    }
    // Choosing another row while the panel holds unsaved changes asks first.
    if (objeto == flxMovi->viewport() &&
        (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick))
        return cliqueNaGrade(static_cast<QMouseEvent*>(evento)->position().toPoint());
    if (objeto == flxMovi && evento->type() == QEvent::KeyPress && cmdMovSalvar->isEnabled())
        return teclaNaGrade(evento);
    if (objeto == lblVencimentos && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton &&
        lblVencimentos->rect().contains(static_cast<QMouseEvent*>(evento)->position().toPoint())) {
        protege([&] { lblVencimentos_Click(); });
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

namespace {

// The grid's current row, selection and scroll, to put back when the user cancels a move.
struct EstadoGrade {
    QModelIndex atual;
    QItemSelection selecao;
    int horizontal = 0, vertical = 0;
};

EstadoGrade estadoDa(QTableView* grade) {
    return {grade->currentIndex(), grade->selectionModel()->selection(), grade->horizontalScrollBar()->value(),
            grade->verticalScrollBar()->value()};
}

void restaura(QTableView* grade, const EstadoGrade& estado) {
    QItemSelectionModel* selecao = grade->selectionModel();
    selecao->setCurrentIndex(estado.atual, QItemSelectionModel::NoUpdate);
    selecao->select(estado.selecao, QItemSelectionModel::ClearAndSelect);
    grade->horizontalScrollBar()->setValue(estado.horizontal);
    grade->verticalScrollBar()->setValue(estado.vertical);
}

} // namespace

bool frmMovimentos::cliqueNaGrade(const QPoint& ponto) {
    if (!cmdMovSalvar->isEnabled()) return false;
    const QModelIndex alvo = flxMovi->indexAt(ponto);
    if (!alvo.isValid()) return false;
    const int linha = alvo.row() + 1;
    // The row the panel holds: the click goes on, and changes nothing in the panel.
    if (!incluindo && movimentoCarregado && m_modelo->numero(linha) == movimentoCarregado) return false;
    // The question comes before the view acts on the press, so Cancel leaves the grid untouched.
    protege([&] {
        if (!confirmaAlteracoes()) return;
        {
            const QScopedValueRollback<bool> guarda(m_movendoLinha, true);
            flxMovi->selectionModel()->setCurrentIndex(alvo,
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        flxMovi_Click();
        flxMovi->setFocus();
    });
    return true;
}

bool frmMovimentos::teclaNaGrade(QEvent* evento) {
    // The view handles the key first, since only it knows where the key moves; when the current
    // row moved, the grid goes back until the user has answered.
    const EstadoGrade antes = estadoDa(flxMovi);
    m_linhaMudou = false;
    {
        const QScopedValueRollback<bool> guarda(m_teclaNaGrade, true);
        static_cast<QObject*>(flxMovi)->event(evento);
    }
    // A key the view did not take goes on to the window, as usual.
    if (!m_linhaMudou) return evento->isAccepted();
    // Back on the row the panel holds (after a drag, say): nothing to ask.
    if (!incluindo && movimentoCarregado && m_modelo->numero(linhaAtual()) == movimentoCarregado) return true;
    const EstadoGrade depois = estadoDa(flxMovi);
    const QScopedValueRollback<bool> guarda(m_movendoLinha, true);
    restaura(flxMovi, antes);
    protege([&] {
        if (!confirmaAlteracoes()) return;
        restaura(flxMovi, depois);
        flxMovi_Click();
        flxMovi->setFocus();
    });
    return true;
}

void frmMovimentos::preencheListasFixas() {
    // Filling the lists raises no change event.
    const QSignalBlocker b1(cmbTipoPagamento), b2(cmbSituacao), b3(cmbSituacao2), b4(cmbMes), b5(cmbAno);
    cmbTipoPagamento->clear();
    for (const ItemCodigo& i : tiposPagamento())
        adicionaItem(cmbTipoPagamento, i.texto, i.codigo);
    cmbSituacao->clear();
    for (const ItemCodigo& i : situacoes())
        adicionaItem(cmbSituacao, i.texto, i.codigo);
    cmbSituacao2->clear();
    for (int i = 0; i < cmbSituacao->count(); ++i)
        adicionaItem(cmbSituacao2, cmbSituacao->itemText(i), cmbSituacao->itemData(i).toLongLong());

    cmbMes->clear();
    cmbMes->addItem(QStringLiteral("  "));
    for (int m = 1; m <= 12; ++m)
        cmbMes->addItem(QString::number(m));

    // Blank, this year, the later years up to 33, the earlier ones down to 00, then the 90s.
    const auto doisDigitos = [](int a) { return QStringLiteral("%1").arg(a, 2, 10, QLatin1Char('0')); };
    const int atual = plataforma().hoje().year() % 100;
    cmbAno->clear();
    cmbAno->addItem(QStringLiteral("  "));
    cmbAno->addItem(doisDigitos(atual));
    for (int a = atual + 1; a <= 33; ++a)
        cmbAno->addItem(doisDigitos(a));
    for (int a = atual - 1; a >= 0; --a)
        cmbAno->addItem(doisDigitos(a));
    for (int a = 99; a >= 90; --a)
        cmbAno->addItem(doisDigitos(a));

    for (QComboBox* c : {cmbTipoPagamento, cmbSituacao, cmbSituacao2, cmbMes, cmbAno})
        c->setCurrentIndex(-1);
}

void frmMovimentos::Form_Load(const QString& arquivoDaSessao) {
    TituloSistema = QStringLiteral("Brelvo");
    setWindowTitle(TituloSistema);
    // An error stops the step that raised it, never the program: whatever happens, the screen
    // ends either working on an open database or in the reduced state, where nothing reaches
    // the database.
    const auto passo = [](auto&& acao) {
        try {
            acao();
            return true;
        } catch (const Erro& e) {
            Mensagem(QStringLiteral("Erro: ") + e.descricao(), TituloSistema);
            return false;
        }
    };
    const bool pastas = passo([] { Define_Pastas(); });
    for (const QString& problema : Pega_Opcoes_Configuracao())
        Mensagem(problema, TituloSistema);
    preencheListasFixas();
    Habilita(false);
    cmdMovSalvar->setEnabled(false);
    lblTotal->setText(QStringLiteral("0"));
    bool comBanco = false;
    // A file given on the command line (opened from the file manager) is used for this session;
    // when it cannot be, the start goes on with the file Db.txt names.
    bool daSessao = false;
    if (pastas && !arquivoDaSessao.isEmpty())
        passo([&] { daSessao = comBanco = Abre_Arquivo_Da_Sessao(arquivoDaSessao); });
    if (pastas && !comBanco) passo([&] { comBanco = Localiza_BancoDados(); });
    mostraBancoNoTitulo();
    if (comBanco) {
        passo([&] {
            Carrega_Clientes();
            Carrega_Contas();
            Limpa_grid();
            if (Opc_Iniciar_Listar == 0) cmdMes_Click();
            if (Opc_Iniciar_Listar == 1) cmdSemana_Click();
            if (Opc_Iniciar_Listar == 0 || Opc_Iniciar_Listar == 1 || Opc_Iniciar_Listar == 3) Carrega_Movimentos();
        });
        if (passo([&] { atualizaVencimentos(); })) avisaVencimentos();
        Parametros();
    } else {
        telaSemBanco();
        // Without a data folder there is nowhere to keep the choice of a database.
        if (pastas) abreParametros();
    }
    cmdNomes->setVisible(!Opc_Zelvan);
    cmdTela1_Click(0);
    programaVirada();
    // Asked over the screen as it will stay, once the file is listed.
    if (daSessao && !Db_Txt_Indica(CaminhoBanco))
        passo([&] {
            if (Pergunta(QStringLiteral("Usar este arquivo sempre que o Brelvo abrir?"), TituloSistema, Resposta::Nao))
                Usa_Sempre(CaminhoBanco);
        });
}

void frmMovimentos::mostraBancoNoTitulo() {
    // The window names the database in use, as desktop programs name their document.
    if (BancoDados && !CaminhoBanco.isEmpty())
        setWindowTitle(TituloSistema + QStringLiteral(" — ") + QFileInfo(CaminhoBanco).fileName());
    else
        setWindowTitle(TituloSistema);
}

void frmMovimentos::telaSemBanco() {
    fraOcorrencias->setEnabled(false);
    Frame1->setEnabled(false);
    flxMovi->setEnabled(false);
    cmdNomes->setEnabled(false);
    cmdContas->setEnabled(false);
    Limpa_grid();
}

TextosDasChaves frmMovimentos::textosDaGrade() const {
    // Rows with a deactivated account or name show it with its mark.
    const auto comDesativados = [](QHash<qint64, QString> textos, const Desativados& desativados) {
        for (auto i = desativados.cbegin(); i != desativados.cend(); ++i)
            if (!textos.contains(i.key())) textos.insert(i.key(), i->texto);
        return textos;
    };
    return {comDesativados(textosDasChaves(cmbContas), contasDesativadas),
            comDesativados(textosDasChaves(cmbCliente), clientesDesativados), textosDasChaves(cmbTipoPagamento),
            textosDasChaves(cmbSituacao)};
}

// Refilling the pickers (after a register closes) keeps each one's choice by key, and is no
// change of the user's to the panel; the grid shows the names as they now are.
void frmMovimentos::Carrega_Clientes() {
    const bool alterado = cmdMovSalvar->isEnabled();
    const auto painel = chaveSelecionada(cmbCliente);
    const auto filtro = chaveSelecionada(cmbCliente2);
    ::Carrega_Clientes(cmbCliente, cmbCliente2, clientesDesativados, *BancoDados);
    if (painel) selecionaNoPainel(cmbCliente, *painel, clientesDesativados);
    if (filtro) Seleciona_Por_Codigo(cmbCliente2, *filtro);
    cmdMovSalvar->setEnabled(alterado);
    m_modelo->defineTextosDasChaves(textosDaGrade());
}

void frmMovimentos::Carrega_Contas() {
    const bool alterado = cmdMovSalvar->isEnabled();
    const auto painel = chaveSelecionada(cmbContas);
    const auto filtro = chaveSelecionada(cmbContas2);
    ::Carrega_Contas(cmbContas, cmbContas2, tipos_contas, contasDesativadas, *BancoDados);
    if (painel) selecionaNoPainel(cmbContas, *painel, contasDesativadas);
    if (filtro) Seleciona_Por_Codigo(cmbContas2, *filtro);
    cmbContas_Click(); // the sign of the account now chosen, whatever its line
    cmdMovSalvar->setEnabled(alterado);
    m_modelo->defineTextosDasChaves(textosDaGrade());
}
