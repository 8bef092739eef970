#pragma once

#include "base/Dinheiro.h"
#include "movements/Datas.h"
#include "movements/Listagem.h"
#include "registers/Seletores.h"

#include <QModelIndex>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

struct Boleto;
struct CodigoPix;
struct DocumentoLido;
class CaixaData;
class CaixaValor;
class ModeloGrade;
class QAction;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTimer;
class RotuloElidido;
class QRadioButton;
class QSpacerItem;
class QTableView;

// The program's main window, the movements screen: the filter and its listing into the grid,
// the total, the movement panel, the commands and the page buttons. Its behaviour is split by
// area: frmMovimentos_Tela.cpp builds the controls, frmMovimentos_Filtro.cpp lists,
// frmMovimentos_Grade.cpp is the grid and the total, frmMovimentos_Painel.cpp the panel,
// frmMovimentos_Menu.cpp the menu bar, frmMovimentos_Vencimentos.cpp the line of what is due,
// frmMovimentos_Parcelas.cpp the split into installments, frmMovimentos_Leitura.cpp the bills
// read into the panel (the reading screen, drops onto the window, carnês).
class frmMovimentos : public QWidget {
    Q_OBJECT
public:
    explicit frmMovimentos(QWidget* pai = nullptr);
    ~frmMovimentos() override;
    // Opens where and as large as it was last closed (section janela of the settings file),
    // or at the designed size; either way within the free area of a display that is there now.
    void cabeNaTela();
    // Writes the window's place, size, maximized state and the grid's column widths to the
    // settings file, for the next start.
    void guardaJanela();

    // The screen's load: the start-up sequence, once, under one failure handler, on the file
    // named on the command line when there is one.
    void Form_Load(const QString& arquivoDaSessao = QString());

    // Filter and listing.
    void Carrega_Movimentos();
    void Limpa_Campos_Filtragem();
    void cmdHoje_Click();
    void cmdSemana_Click();
    void cmdMes_Click();
    void cmdLimpaDatas_Click();
    void cmdOK_Click();
    void chkSoAutomaticos_Click();
    // Lists what the line of due movements counts: open, due up to its last day, oldest first.
    void lblVencimentos_Click();

    // The line of overdue and due-soon movements, computed again from the file.
    void atualizaVencimentos();

    // Grid and total.
    void Limpa_grid();
    void mostraTotal(Dinheiro total);
    void pintaTotal(Dinheiro total); // the label's text and colour only
    void flxMovi_Click();
    void flxMovi_DblClick(int coluna);
    // The current row (0: the header, no movement row).
    int linhaAtual() const;
    void defineLinhaAtual(int linha);
    // The movement rows the user sees selected, top to bottom.
    QList<int> linhasSelecionadas() const;

    // Editing: New, Save and Delete.
    void cmdMovNovo_Click();
    void cmdMovSalvar_Click();
    void cmdMovExcluir_Click();
    // Reads a boleto or a PIX code into the panel (frmLeitura): typed, pasted, or from a file.
    void cmdBoleto_Click();
    // Fills the panel from what was read: a boleto (with its PIX code, when the document has
    // one beside it), a PIX code, or a carnê (frmCarne). Whether the panel took it.
    bool poeDocumento(const DocumentoLido& documento);
    // Settles the selected open movements (frmBaixa), or undoes the payments of the selected
    // paid ones.
    void cmdBaixar_Click();
    void actEstornar_Click();
    // Splits the movement being typed into monthly installments (frmParcelas) and writes them.
    void actParcelar_Click();
    // Charges the loaded receivable by PIX (frmCobrancaPix): what remains of it, to the key set
    // in the parameters.
    void actCobrarPix_Click();

    // Automatic generation and the report.
    void cmdGerarAutomaticos_Click();
    void cmdRelatorio_Click();

    // Pickers.
    void Carrega_Clientes();
    void Carrega_Contas();

    // Movement panel.
    void Habilita(bool sim_nao);
    void Limpa_Campos();
    void Parametros();
    void cmbContas_Click();

    // Commands: page buttons, parameters, exit, help, about and the registers.
    void cmdTela1_Click(int indice);
    void cmdParametros_Click();
    void cmdSair_Click();
    void cmdAjuda_Click();
    void cmdSobre_Click();
    void cmdContas_Click();
    void cmdNomes_Click();

    ModeloGrade* modelo() const { return m_modelo; }
    QString ultimaConsulta; // the text of the last listing's query
    bool incluindo = false;
    Dinheiro valor_anterior;
    std::vector<QString> tipos_contas;
    // The accounts and names the pickers leave out (deactivated), for the movements that have one.
    Desativados contasDesativadas;
    Desativados clientesDesativados;
    // The movement the panel was loaded from (by a click or a move of the current row); an
    // update writes this one and no other.
    std::optional<qint64> movimentoCarregado;
    // What the panel's fields held when a movement was loaded into it: an update writes only
    // the fields the user changed since.
    struct ValoresPainel {
        std::optional<qint64> conta, cliente, tipoPagamento, situacao;
        bool automatico = false;
        int regra = 0; // the position chosen in cmbRegraVenc
        QString observacao, valor, vencimento, cadastro, documento, nossoNumero, pagamento, linhaBoleto, codigoPix;
        int mes = -1, ano = -1;
    };
    // The digits of the boleto the panel holds (read, or loaded with the movement); Save
    // stores them.
    QString linhaBoleto;
    // The PIX code the panel holds (read, or loaded with the movement); Save stores it.
    QString codigoPix;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // A PDF, an image or a text dropped onto the window is read into the panel.
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    void criaControles();
    void criaFiltro();
    void criaPainel();
    void criaComandos();
    QMenuBar* criaMenu();
    void dispoeControles();
    void alinhaTotalComValor();
    // The width a shown column takes at each listing: the user's (dragged or saved) or the
    // designed one.
    int larguraColuna(int coluna) const;
    void restauraLargurasColunas();
    // Whether a column has a width of its own (not hidden, not the one filling the rest).
    static bool colunaTemLarguraPropria(int coluna);
    void reorganiza();
    void ligaEventos();
    void preencheListasFixas();
    void marcaAlteracao();
    // The due-day rule is chosen only for an automatic movement.
    void ativaRegraVenc();
    void linhaAtualMudou(const QModelIndex& atual);
    void ajustaColunaValor(int de = 1, int ate = 0);
    void ajustaLarguraTotal();
    void carregaCamposExtras(std::optional<qint64> numero);
    void selecionaNoPainel(QComboBox* cmb, const QVariant& chave, const Desativados& desativados);
    void abreParametros();
    void mostraBancoNoTitulo();
    void telaSemBanco();
    std::optional<QString> dataDoFiltro(CaixaData* caixa, const QString& erro);
    void poePeriodo(const Periodo& periodo);
    bool conferePainel();
    bool salvaPainel();
    bool gravaMovimento();
    void atualizaLinhaSalva(qint64 numero);
    ValoresPainel valoresPainel() const;
    // The fields that the movements made at once from the panel (installments, a carnê's
    // boletos) share: account and its kind, name, payment type, situation, entry date.
    QHash<QString, QVariant> camposDeVarios(const ValoresPainel& v) const;
    void desativaPainel();
    bool confirmaAlteracoes();
    void recarregaMovimento(qint64 numero);
    bool poeLinhaDoArquivo(int linha, qint64 numero);
    // What the grid shows for each key: the pickers' texts, and the deactivated ones marked.
    TextosDasChaves textosDaGrade() const;
    int linhaDoNumero(qint64 numero) const;
    void mostraTotalDaGrade();
    bool cliqueNaGrade(const QPoint& ponto);
    bool teclaNaGrade(QEvent* evento);
    bool poeBoleto(const Boleto& boleto);
    bool poePix(const CodigoPix& pix);
    bool poeCarne(const QList<Boleto>& boletos);
    // Readies the panel for a dropped document: the new movement being typed, or a new one.
    bool painelParaDocumento();
    bool aceitaSolto(const QDropEvent* evento) const;
    bool arquivoSobreCaixa(QObject* objeto, QEvent* evento);
    void leSolto(const QStringList& arquivos, const QImage& imagem, const QString& texto);
    // New movements written at once (installments, a carnê) shown in the grid as a save shows one.
    void mostraMovimentosNovos(const QList<qint64>& numeros);
    bool guardaDaGeracao() const;
    void geraAutomaticos(int mes, int ano);
    QList<qint64> numerosSelecionados() const;
    void atualizaComandosDaSelecao();
    void atualizaParcelar();
    // The PIX charge is there for a loaded receivable with something left to receive.
    void atualizaCobrarPix();
    void mostraPagamentos(const QList<qint64>& numeros);
    // The desktop notification of what is overdue or due today, at start.
    void avisaVencimentos();
    // Arms the timer that brings the line up to date at the next midnight.
    void programaVirada();

    ModeloGrade* m_modelo = nullptr;
    // Set while the program itself moves the grid's current row: such a move loads nothing.
    bool m_movendoLinha = false;
    // While the grid handles a key with unsaved changes in the panel, a move of the current row
    // is only noted, so that the user is asked before the panel is replaced.
    bool m_teclaNaGrade = false;
    bool m_linhaMudou = false;
    ValoresPainel m_painelCarregado;
    // The loaded movement's fields as the file held them: Save writes nothing when they changed.
    QList<QVariant> m_armazenado;

    // Filter.
    QGroupBox* Frame1 = nullptr;
    CaixaData* txtDe = nullptr;
    CaixaData* txtAte = nullptr;
    QComboBox* cmbCliente2 = nullptr;
    QComboBox* cmbContas2 = nullptr;
    QComboBox* cmbSituacao2 = nullptr;
    QCheckBox* chkSoAutomaticos = nullptr;
    QCheckBox* chkEmAberto = nullptr;
    std::array<QRadioButton*, 4> optClassificar{};
    QPushButton* cmdHoje = nullptr;
    QPushButton* cmdSemana = nullptr;
    QPushButton* cmdMes = nullptr;
    QPushButton* cmdLimpaDatas = nullptr;
    QPushButton* cmdOK = nullptr;

    // Grid and total.
    QTableView* flxMovi = nullptr;
    QGroupBox* fraTotal = nullptr;
    QLabel* lblTotal = nullptr;
    RotuloElidido* lblVencimentos = nullptr;
    // The last due date the line counts, and the counts themselves, as last computed.
    QDate m_ateVencimentos;
    int m_vencidas = 0, m_vencemHoje = 0;
    QTimer* m_virada = nullptr;

    // Movement panel.
    QGroupBox* fraOcorrencias = nullptr;
    QComboBox* cmbContas = nullptr;
    QLabel* imgMais = nullptr;
    QLabel* imgMenos = nullptr;
    QComboBox* cmbCliente = nullptr;
    CaixaValor* txtValor = nullptr;
    CaixaData* txtDataVencimento = nullptr;
    QComboBox* cmbMes = nullptr;
    QComboBox* cmbAno = nullptr;
    CaixaData* txtDtCadastro = nullptr;
    QComboBox* cmbTipoPagamento = nullptr;
    QComboBox* cmbSituacao = nullptr;
    QComboBox* cmbRegraVenc = nullptr;
    QLineEdit* txtObservacao = nullptr;
    QCheckBox* chkGerarAutomatico = nullptr;
    QLineEdit* txtDocumento = nullptr;
    QLineEdit* txtNossoNumero = nullptr;
    CaixaData* txtDataPagamento = nullptr;
    QPushButton* cmdMovNovo = nullptr;
    QPushButton* cmdMovSalvar = nullptr;
    QPushButton* cmdMovExcluir = nullptr;
    QPushButton* cmdBoleto = nullptr;

    // Commands, registers and pages.
    QGroupBox* Frame3 = nullptr;
    QPushButton* cmdSair = nullptr;
    QPushButton* cmdParametros = nullptr;
    QPushButton* cmdAjuda = nullptr;
    QPushButton* cmdSobre = nullptr;
    QPushButton* cmdRelatorio = nullptr;
    QPushButton* cmdGerarAutomaticos = nullptr;
    QPushButton* cmdBaixar = nullptr;
    QAction* actEstornar = nullptr;
    QAction* actParcelar = nullptr;
    QAction* actCobrarPix = nullptr;
    // What the loaded movement has left to receive, as the file held it when loaded; none for a
    // payable or a movement with nothing left.
    std::optional<Dinheiro> m_aReceber;
    QWidget* picProcurar = nullptr;
    QPushButton* cmdContas = nullptr;
    QPushButton* cmdNomes = nullptr;
    QGroupBox* fraPagina = nullptr;
    QSpacerItem* m_recuoTotal = nullptr;
    // The widths the user gave the grid's columns (0: the designed width), and whether the
    // program itself is sizing them.
    std::vector<int> m_largurasColunas;
    bool m_ajustandoColunas = false;
    std::array<QPushButton*, 4> cmdTela1{};
};
