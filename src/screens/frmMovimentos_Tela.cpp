// The main screen's controls, at their designed positions (the screen measures in pixels).

#include "screens/frmMovimentos.h"

#include "movements/ModeloGrade.h"
#include "registers/Seletores.h"
#include "screens/CabecalhoGrade.h"
#include "screens/CaixaData.h"
#include "screens/Controles.h"
#include "screens/Imagens.h"
#include "screens/Legendas.h"
#include "screens/Paleta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

void rotulo(QWidget* pai, const QString& texto, int x, int y, int largura) {
    auto* l = new QLabel(texto, pai);
    l->setGeometry(x, y, largura, 24);
}

QComboBox* lista(QWidget* pai, const char* nome, int x, int y, int largura) {
    auto* c = cria<QComboBox>(pai, nome, x, y, largura, 24);
    c->setMaxVisibleItems(20);
    return c;
}

} // namespace

void frmMovimentos::criaControles() {
    setObjectName(QStringLiteral("frmMovimentos"));
    setFixedSize(856, 644);
    usaFonteDaTela(this);

    flxMovi = cria<QTableView>(this, "flxMovi", 8, 8, 760, 362);
    flxMovi->setHorizontalHeader(new CabecalhoGrade(flxMovi));
    flxMovi->setAccessibleName(QStringLiteral("Movimentos listados"));
    m_modelo = new ModeloGrade(this);
    flxMovi->setModel(m_modelo);
    seguePaleta(flxMovi, "brelvo-cores", [this] { m_modelo->defineCores(flxMovi->palette()); });
    flxMovi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flxMovi->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Ctrl+click adds or removes one row, Shift+click extends, as in every desktop list.
    flxMovi->setSelectionMode(QAbstractItemView::ExtendedSelection);
    flxMovi->setWordWrap(false);
    flxMovi->setCornerButtonEnabled(false);
    QFont fonteGrade = flxMovi->font();
    fonteGrade.setPixelSize(10);
    flxMovi->setFont(fonteGrade);
    flxMovi->verticalHeader()->setVisible(false);
    flxMovi->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    flxMovi->verticalHeader()->setDefaultSectionSize(20);
    flxMovi->horizontalHeader()->setSectionsClickable(false);
    flxMovi->horizontalHeader()->setMinimumSectionSize(1);
    flxMovi->horizontalHeader()->setHighlightSections(false);
    // "situação" takes the width the other columns leave, so that every column, the automatic
    // mark's included, stays in view beside the vertical scroll bar.
    flxMovi->horizontalHeader()->setSectionResizeMode(Coluna::Situacao, QHeaderView::Stretch);

    fraTotal = moldura(this, "fraTotal", QString(), 345, 375, 63, 22);
    fraTotal->setFlat(true);
    lblTotal = cria<QLabel>(fraTotal, "lblTotal", 0, 0, 63, 22);
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrito = lblTotal->font();
    negrito.setBold(true);
    lblTotal->setFont(negrito);

    criaFiltro();
    criaPainel();
    criaComandos();
    for (QComboBox* c : {cmbContas, cmbCliente, cmbContas2, cmbCliente2})
        usaBuscaSemAcentos(c);
    ajustaLegendas(this);
}

void frmMovimentos::criaFiltro() {
    Frame1 = moldura(this, "Frame1", QStringLiteral("Listar conforme parâmetros "), 8, 400, 760, 84);
    rotulo(Frame1, QStringLiteral("De"), 8, 20, 20);
    txtDe = cria<CaixaData>(Frame1, "txtDe", 28, 20, 72, 24);
    txtDe->setAccessibleName(QStringLiteral("Vencimento de"));
    rotulo(Frame1, QStringLiteral("Até"), 104, 20, 22);
    txtAte = cria<CaixaData>(Frame1, "txtAte", 126, 20, 72, 24);
    txtAte->setAccessibleName(QStringLiteral("Vencimento até"));
    cmdHoje =
        botao(Frame1, "cmdHoje", QStringLiteral("&Hoje"), QStringLiteral("Filtra para a data de hoje"), 202, 19, 46);
    cmdSemana = botao(Frame1, "cmdSemana", QStringLiteral("S&emana"), QStringLiteral("Filtra para a semana  atual "),
                      250, 19, 56);
    cmdMes = botao(Frame1, "cmdMes", QStringLiteral("&Mes"), QStringLiteral("Filtra para o mes atual "), 308, 19, 38);
    cmdLimpaDatas =
        botao(Frame1, "cmdLimpaDatas", QStringLiteral("&D"), QStringLiteral("Deleta as datas"), 348, 19, 24);
    cmdLimpaDatas->setAccessibleName(QStringLiteral("Apagar as datas"));
    rotulo(Frame1, QStringLiteral("conta"), 378, 20, 32);
    cmbContas2 = lista(Frame1, "cmbContas2", 410, 20, 146);
    cmbContas2->setAccessibleName(QStringLiteral("Filtrar por conta"));

    chkSoAutomaticos = cria<QCheckBox>(Frame1, "chkSoAutomaticos", 8, 52, 248, 24);
    chkSoAutomaticos->setText(QStringLiteral("somente os Automáticos do último mes"));
    chkSoAutomaticos->setToolTip(QStringLiteral("Para listar os movimentos automáticos"));
    rotulo(Frame1, QStringLiteral("nome"), 258, 52, 32);
    cmbCliente2 = lista(Frame1, "cmbCliente2", 290, 52, 120);
    cmbCliente2->setAccessibleName(QStringLiteral("Filtrar por nome"));
    rotulo(Frame1, QStringLiteral("situação"), 414, 52, 48);
    cmbSituacao2 = lista(Frame1, "cmbSituacao2", 462, 52, 94);
    cmbSituacao2->setAccessibleName(QStringLiteral("Filtrar por situação"));

    auto* fraClassificar = moldura(Frame1, "fraClassificar", QStringLiteral("Classificar por"), 560, 2, 196, 48);
    static const char* const legendas[] = {"dt. cadastro", "Conta", "Nome", "dt. vencimento"};
    for (int i = 0; i < 4; ++i) {
        const int coluna = i % 2;
        const int linha = i / 2;
        optClassificar[size_t(i)] = cria<QRadioButton>(fraClassificar, "optClassificar", 4 + coluna * 90,
                                                       15 + linha * 16, coluna ? 100 : 88, 16);
        optClassificar[size_t(i)]->setText(QString::fromUtf8(legendas[i]));
        optClassificar[size_t(i)]->setProperty("Index", i);
    }
    optClassificar[3]->setChecked(true);
    cmdOK = botao(Frame1, "cmdOK", QStringLiteral("&Listar"), QStringLiteral("LISTAR movimentos conforme opções"), 600,
                  52, 156);
}

void frmMovimentos::criaPainel() {
    fraOcorrencias = moldura(this, "fraOcorrencias", QStringLiteral("Movimento"), 8, 486, 680, 152);
    QWidget* p = fraOcorrencias;
    rotulo(p, QStringLiteral("conta"), 8, 20, 40);
    cmbContas = lista(p, "cmbContas", 48, 20, 176);
    cmbContas->setAccessibleName(QStringLiteral("Conta"));
    imgMais = cria<QLabel>(p, "imgMais", 226, 20, 16, 24);
    mostraSinal(imgMais, Sinal::Mais);
    imgMenos = cria<QLabel>(p, "imgMenos", 226, 20, 16, 24);
    mostraSinal(imgMenos, Sinal::Menos);
    imgMais->hide();
    imgMenos->hide();
    rotulo(p, QStringLiteral("nome"), 246, 20, 34);
    cmbCliente = lista(p, "cmbCliente", 282, 20, 176);
    cmbCliente->setAccessibleName(QStringLiteral("Nome"));
    rotulo(p, QStringLiteral("valor"), 466, 20, 34);
    txtValor = cria<CaixaValor>(p, "txtValor", 500, 20, 96, 24);
    txtValor->setAccessibleName(QStringLiteral("Valor"));
    txtValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    chkGerarAutomatico = cria<QCheckBox>(p, "chkGerarAutomatico", 604, 20, 60, 24);
    chkGerarAutomatico->setText(QStringLiteral("Auto."));

    rotulo(p, QStringLiteral("dt.vencimento"), 8, 52, 84);
    txtDataVencimento = cria<CaixaData>(p, "txtDataVencimento", 92, 52, 84, 24);
    txtDataVencimento->setAccessibleName(QStringLiteral("Data de vencimento"));
    cmbMes = lista(p, "cmbMes", 92, 52, 40);
    cmbMes->setAccessibleName(QStringLiteral("Mês de vencimento"));
    cmbAno = lista(p, "cmbAno", 134, 52, 42);
    cmbAno->setAccessibleName(QStringLiteral("Ano de vencimento"));
    cmbMes->hide();
    cmbAno->hide();
    rotulo(p, QStringLiteral("dt.cadastro"), 184, 52, 70);
    txtDtCadastro = cria<CaixaData>(p, "txtDtCadastro", 254, 52, 84, 24);
    txtDtCadastro->setAccessibleName(QStringLiteral("Data de cadastro"));
    rotulo(p, QStringLiteral("tipo pagamento"), 346, 52, 96);
    cmbTipoPagamento = lista(p, "cmbTipoPagamento", 442, 52, 154);
    cmbTipoPagamento->setAccessibleName(QStringLiteral("Tipo de pagamento"));

    rotulo(p, QStringLiteral("situação"), 8, 84, 60);
    cmbSituacao = lista(p, "cmbSituacao", 70, 84, 130);
    cmbSituacao->setAccessibleName(QStringLiteral("Situação"));
    rotulo(p, QStringLiteral("observação"), 208, 84, 70);
    // Narrowed to make room for the boleto command beside it.
    txtObservacao = cria<QLineEdit>(p, "txtObservacao", 278, 84, 282, 24);
    txtObservacao->setAccessibleName(QStringLiteral("Observação"));
    txtObservacao->setMaxLength(100);

    rotulo(p, QStringLiteral("n. doc. (seu número)"), 8, 116, 126);
    txtDocumento = cria<QLineEdit>(p, "txtDocumento", 134, 116, 100, 24);
    txtDocumento->setAccessibleName(QStringLiteral("Número do documento (seu número)"));
    txtDocumento->setMaxLength(20);
    rotulo(p, QStringLiteral("n.doc.banco (nosso número)"), 242, 116, 164);
    txtNossoNumero = cria<QLineEdit>(p, "txtNossoNumero", 406, 116, 70, 24);
    txtNossoNumero->setAccessibleName(QStringLiteral("Número do documento no banco (nosso número)"));
    txtNossoNumero->setMaxLength(9);
    rotulo(p, QStringLiteral("dt.pagamento"), 482, 116, 80);
    txtDataPagamento = cria<CaixaData>(p, "txtDataPagamento", 560, 116, 84, 24);
    txtDataPagamento->setAccessibleName(QStringLiteral("Data de pagamento"));

    cmdMovNovo = botao(p, "cmdMovNovo", QStringLiteral("&N"), QStringLiteral("NOVO"), 606, 50, 30);
    cmdMovNovo->setAccessibleName(QStringLiteral("Novo movimento"));
    cmdMovSalvar = botao(p, "cmdMovSalvar", QStringLiteral("&S"), QStringLiteral("SALVAR"), 640, 50, 30);
    cmdMovSalvar->setAccessibleName(QStringLiteral("Salvar o movimento"));
    cmdMovExcluir =
        botao(p, "cmdMovExcluir", QString(), QStringLiteral("EXCLUILR os movimentos selecionados"), 640, 82, 30);
    cmdMovExcluir->setAccessibleName(QStringLiteral("Excluir os movimentos selecionados"));
    cmdMovExcluir->setIcon(iconeLixeira());
    cmdBoleto = botao(p, "cmdBoleto", QStringLiteral("Bole&to..."),
                      QStringLiteral("Ler a linha digitável ou o código de barras de um boleto"), 566, 82, 70);
    cmdBoleto->setAccessibleName(QStringLiteral("Ler um boleto"));
}

void frmMovimentos::criaComandos() {
    Frame3 = moldura(this, "Frame3", QString(), 776, 400, 72, 236);
    const auto comando = [this](const char* nome, const QString& legenda, const QString& dica, int ordem) {
        return botao(Frame3, nome, legenda, dica, 6, 8 + ordem * 37, 60, 30);
    };
    cmdSair = comando("cmdSair", QStringLiteral("S&air"), QStringLiteral("SAIR do programa"), 0);
    cmdParametros = comando("cmdParametros", QStringLiteral("Con&fig"), QStringLiteral("CONFIGURAÇÕES"), 1);
    cmdAjuda = comando("cmdAjuda", QStringLiteral("?"), QStringLiteral("AJUDA desta tela"), 2);
    cmdAjuda->setAccessibleName(QStringLiteral("Ajuda"));
    cmdSobre = comando("cmdSobre", QStringLiteral("So&bre"), QStringLiteral("SOBRE o programa"), 3);
    cmdRelatorio = comando("cmdRelatorio", QStringLiteral("&Relatório"),
                           QStringLiteral("RELATÓRIO para impressão, com os movimentos listados."), 4);
    cmdGerarAutomaticos = comando("cmdGerarAutomaticos", QStringLiteral("&Gerar"),
                                  QStringLiteral("Gera movimentos automáticos para o próximo mes."), 5);

    picProcurar = cria<QWidget>(this, "picProcurar", 696, 492, 72, 70);
    cmdContas =
        botao(picProcurar, "cmdContas", QStringLiteral("&Contas"), QStringLiteral("CONTAS cadastradas"), 4, 4, 64, 30);
    cmdNomes =
        botao(picProcurar, "cmdNomes", QStringLiteral("N&omes"), QStringLiteral("NOMES cadastrados"), 4, 38, 64, 30);

    fraPagina = moldura(this, "fraPagina", QString(), 696, 570, 72, 66);
    for (int i = 0; i < 4; ++i) {
        cmdTela1[size_t(i)] = botao(fraPagina, "cmdTela1", QStringLiteral("&%1").arg(i + 1),
                                    QStringLiteral("Página %1").arg(i + 1), 4 + (i % 2) * 33, 4 + (i / 2) * 30, 31, 28);
        cmdTela1[size_t(i)]->setProperty("Index", i);
        cmdTela1[size_t(i)]->setAccessibleName(QStringLiteral("Página %1").arg(i + 1));
    }
    fraPagina->hide();
}
