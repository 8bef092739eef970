// The main screen's controls and how they are laid out: the designed arrangement at the
// designed size, growing and shrinking with the window.

#include "screens/frmMovimentos.h"

#include "movements/ModeloGrade.h"
#include "movements/RegraVencimento.h"
#include "registers/Seletores.h"
#include "screens/CabecalhoGrade.h"
#include "screens/CaixaData.h"
#include "screens/Controles.h"
#include "screens/Imagens.h"
#include "screens/Paleta.h"
#include "screens/RotuloElidido.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QLabel* rotulo(QWidget* pai, const QString& texto) {
    return new QLabel(texto, pai);
}

// A drop-down sized for a number of characters rather than for its longest entry, so that a
// long account or name never widens the window; the layout gives it any extra width.
QComboBox* lista(QWidget* pai, const char* nome, int caracteres) {
    auto* c = cria<QComboBox>(pai, nome);
    c->setMaxVisibleItems(20);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(caracteres);
    return c;
}

// A box that can shrink to the width of a sample of what it holds (the generic box asks for
// seventeen characters whatever it holds).
void larguraPara(QLineEdit* caixa, const QString& amostra) {
    const QFontMetrics medida(caixa->font());
    caixa->setMinimumWidth(caixa->sizeHint().width() + medida.horizontalAdvance(amostra + QLatin1Char(' ')) -
                           17 * medida.horizontalAdvance(QLatin1Char('x')));
}

// A button at its designed size, wider only when its caption needs it.
QPushButton* desenhado(QPushButton* b, int largura, int altura = 26) {
    static_cast<Botao*>(b)->setTamanhoDesenhado(QSize(largura, altura));
    return b;
}

// A row of controls; each (control, stretch) pair in order.
QHBoxLayout* linha(std::initializer_list<std::pair<QWidget*, int>> controles) {
    auto* l = new QHBoxLayout;
    l->setSpacing(4);
    for (const auto& [w, esticar] : controles)
        l->addWidget(w, esticar);
    return l;
}

} // namespace

void frmMovimentos::criaControles() {
    setObjectName(QStringLiteral("frmMovimentos"));
    usaFonteDaTela(this);

    flxMovi = cria<QTableView>(this, "flxMovi");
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
    // "observação" takes the width the other columns leave, so that a wider window shows more of
    // it and every column, the automatic mark's included, stays in view beside the vertical
    // scroll bar.
    flxMovi->horizontalHeader()->setSectionResizeMode(Coluna::Observacao, QHeaderView::Stretch);
    flxMovi->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    fraTotal = moldura(this, "fraTotal", QString());
    fraTotal->setFlat(true);
    lblTotal = cria<QLabel>(fraTotal, "lblTotal");
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrito = lblTotal->font();
    negrito.setBold(true);
    lblTotal->setFont(negrito);
    lblTotal->setMinimumWidth(63);
    // The frame is only a holder: the label fills it from its left edge.
    fraTotal->setContentsMargins(0, 0, 0, 0);
    auto* caixaTotal = new QHBoxLayout(fraTotal);
    caixaTotal->setContentsMargins(0, 0, 0, 0);
    caixaTotal->addWidget(lblTotal);

    // What is overdue and due soon, beside the total; a click lists those movements.
    lblVencimentos = cria<RotuloElidido>(this, "lblVencimentos");
    lblVencimentos->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblVencimentos->setCursor(Qt::PointingHandCursor);
    lblVencimentos->setAccessibleName(QStringLiteral("Vencidas e a vencer"));

    criaFiltro();
    criaPainel();
    criaComandos();
    for (QComboBox* c : {cmbContas, cmbCliente, cmbContas2, cmbCliente2})
        usaBuscaSemAcentos(c);
    dispoeControles();
}

void frmMovimentos::dispoeControles() {
    // The grid on top takes every extra pixel of height; the total sits under the amount column;
    // the filter and the movement panel share the extra width with the grid, the commands keep
    // to the right.
    auto* principal = new QGridLayout(this);
    principal->setContentsMargins(8, 8, 8, 8);
    principal->setHorizontalSpacing(8);
    principal->setVerticalSpacing(4);
    principal->setMenuBar(criaMenu());
    principal->addWidget(flxMovi, 0, 0, 1, 2);
    m_recuoTotal = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    auto* linhaTotal = new QHBoxLayout;
    linhaTotal->addSpacerItem(m_recuoTotal);
    linhaTotal->addWidget(fraTotal);
    linhaTotal->addSpacing(16);
    linhaTotal->addWidget(lblVencimentos, 1);
    principal->addLayout(linhaTotal, 1, 0, 1, 2);
    principal->addWidget(Frame1, 2, 0);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(fraOcorrencias, 1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(picProcurar);
    direita->addWidget(fraPagina);
    direita->addStretch(1);
    baixo->addLayout(direita);
    principal->addLayout(baixo, 3, 0);
    principal->addWidget(Frame3, 2, 1, 2, 1);
    principal->setRowStretch(0, 1);
    principal->setColumnStretch(0, 1);

    // However small the window, the grid keeps its header and a few rows.
    const int linhas = 4;
    flxMovi->setMinimumHeight(flxMovi->horizontalHeader()->sizeHint().height() +
                              linhas * flxMovi->verticalHeader()->defaultSectionSize() + 2 * flxMovi->frameWidth());
    const auto alinhaTotal = [this] { alinhaTotalComValor(); };
    connect(flxMovi->horizontalHeader(), &QHeaderView::sectionResized, this, alinhaTotal);
    connect(flxMovi->horizontalHeader(), &QHeaderView::sectionMoved, this, alinhaTotal);
    // A width the user drags a column to is kept for the next listings and the next start.
    connect(flxMovi->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int coluna, int, int largura) {
        if (m_ajustandoColunas || !colunaTemLarguraPropria(coluna) || largura <= 0) return;
        m_largurasColunas.resize(Coluna::Total);
        m_largurasColunas[coluna] = largura;
    });

    resize(856, 644);
    reorganiza();
}

// The total starts a little right of where the amount column starts, as its figures are
// right-aligned under the column's.
void frmMovimentos::alinhaTotalComValor() {
    if (!m_recuoTotal) return;
    const int recuo = flxMovi->frameWidth() + flxMovi->horizontalHeader()->sectionPosition(Coluna::Valor) + 5;
    if (recuo == m_recuoTotal->sizeHint().width()) return;
    m_recuoTotal->changeSize(recuo, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (layout()) layout()->invalidate();
    reorganiza();
}

// Lays the controls out now, shown or not, so that sizes read right after a change (the total's
// width, a control's place) are the ones the user will see. A hidden window's frames neither
// tell the window that their contents changed nor lay themselves out, so every layout is
// redone, the outer ones first.
void frmMovimentos::reorganiza() {
    // Polishing gives the controls the style's fonts and margins, which the layout depends on.
    ensurePolished();
    QList<QLayout*> camadas{layout()};
    for (QWidget* w : findChildren<QWidget*>())
        camadas << w->layout();
    camadas.removeAll(nullptr);
    for (QLayout* camada : camadas)
        camada->invalidate();
    for (QLayout* camada : camadas)
        camada->activate();
}

void frmMovimentos::criaFiltro() {
    Frame1 = moldura(this, "Frame1", QStringLiteral("Listar conforme parâmetros "));
    auto* de = rotulo(Frame1, QStringLiteral("De"));
    txtDe = cria<CaixaData>(Frame1, "txtDe");
    txtDe->setAccessibleName(QStringLiteral("Vencimento de"));
    auto* ate = rotulo(Frame1, QStringLiteral("Até"));
    txtAte = cria<CaixaData>(Frame1, "txtAte");
    txtAte->setAccessibleName(QStringLiteral("Vencimento até"));
    cmdHoje = botao(Frame1, "cmdHoje", QStringLiteral("&Hoje"), QStringLiteral("Filtra para a data de hoje"));
    cmdSemana = botao(Frame1, "cmdSemana", QStringLiteral("S&emana"), QStringLiteral("Filtra para a semana  atual "));
    cmdMes = botao(Frame1, "cmdMes", QStringLiteral("&Mes"), QStringLiteral("Filtra para o mes atual "));
    cmdLimpaDatas = botao(Frame1, "cmdLimpaDatas", QStringLiteral("&D"), QStringLiteral("Deleta as datas"));
    cmdLimpaDatas->setAccessibleName(QStringLiteral("Apagar as datas"));
    auto* conta = rotulo(Frame1, QStringLiteral("conta"));
    cmbContas2 = lista(Frame1, "cmbContas2", 6);
    cmbContas2->setAccessibleName(QStringLiteral("Filtrar por conta"));

    chkSoAutomaticos = cria<QCheckBox>(Frame1, "chkSoAutomaticos");
    chkSoAutomaticos->setText(QStringLiteral("somente os Automáticos do último mes"));
    chkSoAutomaticos->setToolTip(QStringLiteral("Para listar os movimentos automáticos"));
    chkEmAberto = cria<QCheckBox>(Frame1, "chkEmAberto");
    chkEmAberto->setText(QStringLiteral("somente em aberto"));
    chkEmAberto->setToolTip(QStringLiteral("Para listar só os movimentos em aberto ou pagos em parte"));
    auto* nome = rotulo(Frame1, QStringLiteral("nome"));
    cmbCliente2 = lista(Frame1, "cmbCliente2", 5);
    cmbCliente2->setAccessibleName(QStringLiteral("Filtrar por nome"));
    auto* situacao = rotulo(Frame1, QStringLiteral("situação"));
    cmbSituacao2 = lista(Frame1, "cmbSituacao2", 5);
    cmbSituacao2->setAccessibleName(QStringLiteral("Filtrar por situação"));

    auto* fraClassificar = moldura(Frame1, "fraClassificar", QStringLiteral("Classificar por"));
    auto* ordens = new QGridLayout(fraClassificar);
    ordens->setContentsMargins(4, 0, 4, 0);
    ordens->setHorizontalSpacing(4);
    ordens->setVerticalSpacing(0);
    static const char* const legendas[] = {"dt. cadastro", "Conta", "Nome", "dt. vencimento"};
    for (int i = 0; i < 4; ++i) {
        optClassificar[size_t(i)] = cria<QRadioButton>(fraClassificar, "optClassificar");
        optClassificar[size_t(i)]->setText(QString::fromUtf8(legendas[i]));
        optClassificar[size_t(i)]->setProperty("Index", i);
        ordens->addWidget(optClassificar[size_t(i)], i / 2, i % 2);
    }
    optClassificar[3]->setChecked(true);
    cmdOK = botao(Frame1, "cmdOK", QStringLiteral("&Listar"), QStringLiteral("LISTAR movimentos conforme opções"));

    for (CaixaData* caixa : {txtDe, txtAte})
        caixa->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    desenhado(cmdHoje, 46);
    desenhado(cmdSemana, 56);
    desenhado(cmdMes, 38);
    desenhado(cmdLimpaDatas, 24);
    desenhado(cmdOK, 156);
    auto* filtro = new QGridLayout(Frame1);
    filtro->setContentsMargins(4, 2, 4, 4);
    filtro->setVerticalSpacing(6);
    filtro->addLayout(linha({{de, 0},
                             {txtDe, 0},
                             {ate, 0},
                             {txtAte, 0},
                             {cmdHoje, 0},
                             {cmdSemana, 0},
                             {cmdMes, 0},
                             {cmdLimpaDatas, 0},
                             {conta, 0},
                             {cmbContas2, 1}}),
                      0, 0, Qt::AlignBottom);
    // The two check boxes one over the other: side by side they would widen the window.
    auto* marcas = new QVBoxLayout;
    marcas->setSpacing(0);
    marcas->addWidget(chkSoAutomaticos);
    marcas->addWidget(chkEmAberto);
    auto* segunda = linha({{nome, 0}, {cmbCliente2, 1}, {situacao, 0}, {cmbSituacao2, 1}});
    segunda->insertLayout(0, marcas);
    filtro->addLayout(segunda, 1, 0);
    filtro->addWidget(fraClassificar, 0, 1);
    filtro->addWidget(cmdOK, 1, 1);
    filtro->setColumnStretch(0, 1);
}

void frmMovimentos::criaPainel() {
    fraOcorrencias = moldura(this, "fraOcorrencias", QStringLiteral("Movimento"));
    QWidget* p = fraOcorrencias;
    auto* conta = rotulo(p, QStringLiteral("conta"));
    cmbContas = lista(p, "cmbContas", 10);
    cmbContas->setAccessibleName(QStringLiteral("Conta"));
    imgMais = cria<QLabel>(p, "imgMais");
    mostraSinal(imgMais, Sinal::Mais);
    imgMenos = cria<QLabel>(p, "imgMenos");
    mostraSinal(imgMenos, Sinal::Menos);
    // The sign's place stays when no sign shows, so nothing beside it moves.
    for (QLabel* sinal : {imgMais, imgMenos}) {
        QSizePolicy politica = sinal->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        sinal->setSizePolicy(politica);
        sinal->setAlignment(Qt::AlignCenter);
        sinal->setMinimumWidth(12);
        sinal->hide();
    }
    auto* nome = rotulo(p, QStringLiteral("nome"));
    cmbCliente = lista(p, "cmbCliente", 10);
    cmbCliente->setAccessibleName(QStringLiteral("Nome"));
    auto* valor = rotulo(p, QStringLiteral("valor"));
    txtValor = cria<CaixaValor>(p, "txtValor");
    txtValor->setAccessibleName(QStringLiteral("Valor"));
    txtValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    larguraPara(txtValor, QStringLiteral("000.000,00"));
    chkGerarAutomatico = cria<QCheckBox>(p, "chkGerarAutomatico");
    chkGerarAutomatico->setText(QStringLiteral("Auto."));
    cmbRegraVenc = lista(p, "cmbRegraVenc", 8);
    cmbRegraVenc->setAccessibleName(QStringLiteral("Dia de vencimento das cópias automáticas"));
    cmbRegraVenc->setToolTip(QStringLiteral("Em que dia vencem as cópias geradas deste movimento automático"));
    cmbRegraVenc->addItems(textosRegras());

    auto* vencimento = rotulo(p, QStringLiteral("dt.vencimento"));
    txtDataVencimento = cria<CaixaData>(p, "txtDataVencimento");
    txtDataVencimento->setAccessibleName(QStringLiteral("Data de vencimento"));
    cmbMes = lista(p, "cmbMes", 2);
    cmbMes->setAccessibleName(QStringLiteral("Mês de vencimento"));
    cmbAno = lista(p, "cmbAno", 2);
    cmbAno->setAccessibleName(QStringLiteral("Ano de vencimento"));
    cmbMes->hide();
    cmbAno->hide();
    auto* cadastro = rotulo(p, QStringLiteral("dt.cadastro"));
    txtDtCadastro = cria<CaixaData>(p, "txtDtCadastro");
    txtDtCadastro->setAccessibleName(QStringLiteral("Data de cadastro"));
    auto* tipo = rotulo(p, QStringLiteral("tipo pagamento"));
    cmbTipoPagamento = lista(p, "cmbTipoPagamento", 10);
    cmbTipoPagamento->setAccessibleName(QStringLiteral("Tipo de pagamento"));

    auto* situacao = rotulo(p, QStringLiteral("situação"));
    cmbSituacao = lista(p, "cmbSituacao", 10);
    cmbSituacao->setAccessibleName(QStringLiteral("Situação"));
    auto* observacao = rotulo(p, QStringLiteral("observação"));
    txtObservacao = cria<QLineEdit>(p, "txtObservacao");
    txtObservacao->setAccessibleName(QStringLiteral("Observação"));
    txtObservacao->setMaxLength(100);

    auto* documento = rotulo(p, QStringLiteral("n. doc. (seu número)"));
    txtDocumento = cria<QLineEdit>(p, "txtDocumento");
    txtDocumento->setAccessibleName(QStringLiteral("Número do documento (seu número)"));
    txtDocumento->setMaxLength(20);
    larguraPara(txtDocumento, QStringLiteral("0000000000"));
    auto* banco = rotulo(p, QStringLiteral("n.doc.banco (nosso número)"));
    txtNossoNumero = cria<QLineEdit>(p, "txtNossoNumero");
    txtNossoNumero->setAccessibleName(QStringLiteral("Número do documento no banco (nosso número)"));
    txtNossoNumero->setMaxLength(9);
    larguraPara(txtNossoNumero, QStringLiteral("000000000"));
    auto* pagamento = rotulo(p, QStringLiteral("dt.pagamento"));
    txtDataPagamento = cria<CaixaData>(p, "txtDataPagamento");
    txtDataPagamento->setAccessibleName(QStringLiteral("Data de pagamento"));
    for (CaixaData* caixa : {txtDataVencimento, txtDtCadastro, txtDataPagamento})
        caixa->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    cmdMovNovo = botao(p, "cmdMovNovo", QStringLiteral("&N"), QStringLiteral("NOVO"));
    cmdMovNovo->setAccessibleName(QStringLiteral("Novo movimento"));
    cmdMovSalvar = botao(p, "cmdMovSalvar", QStringLiteral("&S"), QStringLiteral("SALVAR"));
    cmdMovSalvar->setAccessibleName(QStringLiteral("Salvar o movimento"));
    cmdMovExcluir = botao(p, "cmdMovExcluir", QString(), QStringLiteral("EXCLUILR os movimentos selecionados"));
    cmdMovExcluir->setAccessibleName(QStringLiteral("Excluir os movimentos selecionados"));
    cmdMovExcluir->setIcon(iconeLixeira());
    cmdBoleto = botao(p, "cmdBoleto", QStringLiteral("Bole&to/PIX..."),
                      QStringLiteral("Ler um boleto ou um código PIX: a linha digitável, o código de barras, o "
                                     "código copia e cola, um PDF ou uma imagem"));
    cmdBoleto->setAccessibleName(QStringLiteral("Ler um boleto ou um código PIX"));
    for (QPushButton* b : {cmdMovNovo, cmdMovSalvar, cmdMovExcluir})
        desenhado(b, 30);
    desenhado(cmdBoleto, 70);

    // Four rows of fields; the row of the dates ends with New and Save, the row of the
    // observation with the boleto and Delete, in a column of their own.
    auto* sinal = new QGridLayout;
    sinal->setContentsMargins(0, 0, 0, 0);
    sinal->addWidget(imgMais, 0, 0);
    sinal->addWidget(imgMenos, 0, 0);
    auto* primeira = linha({{conta, 0}, {cmbContas, 1}});
    primeira->addLayout(sinal);
    primeira->addWidget(nome);
    primeira->addWidget(cmbCliente, 1);
    primeira->addWidget(valor);
    primeira->addWidget(txtValor);
    primeira->addWidget(chkGerarAutomatico);
    // Beside the mark it belongs to, which stands as its caption.
    primeira->addWidget(cmbRegraVenc);
    auto* datas = linha({{vencimento, 0}, {txtDataVencimento, 0}, {cmbMes, 0}, {cmbAno, 0}});
    datas->setSpacing(2);
    auto* segunda = new QHBoxLayout;
    segunda->addLayout(datas);
    segunda->addWidget(cadastro);
    segunda->addWidget(txtDtCadastro);
    segunda->addWidget(tipo);
    segunda->addWidget(cmbTipoPagamento, 1);
    auto* terceira = linha({{situacao, 0}, {cmbSituacao, 0}, {observacao, 0}, {txtObservacao, 1}});
    auto* quarta = linha(
        {{documento, 0}, {txtDocumento, 1}, {banco, 0}, {txtNossoNumero, 0}, {pagamento, 0}, {txtDataPagamento, 0}});
    quarta->addStretch(0);

    auto* painel = new QGridLayout(p);
    painel->setContentsMargins(4, 2, 4, 4);
    painel->setVerticalSpacing(6);
    painel->addLayout(primeira, 0, 0, 1, 3);
    painel->addLayout(segunda, 1, 0);
    painel->addWidget(cmdMovNovo, 1, 1, Qt::AlignRight);
    painel->addWidget(cmdMovSalvar, 1, 2);
    painel->addLayout(terceira, 2, 0);
    painel->addWidget(cmdBoleto, 2, 1);
    painel->addWidget(cmdMovExcluir, 2, 2);
    painel->addLayout(quarta, 3, 0, 1, 3);
    painel->setColumnStretch(0, 1);
}

void frmMovimentos::criaComandos() {
    Frame3 = moldura(this, "Frame3", QString());
    auto* coluna = new QVBoxLayout(Frame3);
    coluna->setContentsMargins(3, 6, 3, 3);
    coluna->setSpacing(7);
    const auto comando = [&](const char* nome, const QString& legenda, const QString& dica) {
        QPushButton* b = botao(Frame3, nome, legenda, dica);
        coluna->addWidget(desenhado(b, 60, 30));
        return b;
    };
    cmdSair = comando("cmdSair", QStringLiteral("S&air"), QStringLiteral("SAIR do programa"));
    cmdParametros = comando("cmdParametros", QStringLiteral("Con&fig"), QStringLiteral("CONFIGURAÇÕES"));
    cmdAjuda = comando("cmdAjuda", QStringLiteral("?"), QStringLiteral("AJUDA desta tela"));
    cmdAjuda->setAccessibleName(QStringLiteral("Ajuda"));
    cmdSobre = comando("cmdSobre", QStringLiteral("So&bre"), QStringLiteral("SOBRE o programa"));
    cmdRelatorio = comando("cmdRelatorio", QStringLiteral("&Relatório"),
                           QStringLiteral("RELATÓRIO para impressão, com os movimentos listados."));
    cmdGerarAutomaticos = comando("cmdGerarAutomaticos", QStringLiteral("&Gerar"),
                                  QStringLiteral("Gera movimentos automáticos para o próximo mes."));
    cmdBaixar = comando("cmdBaixar", QStringLiteral("Bai&xar..."),
                        QStringLiteral("Registrar o pagamento ou o recebimento dos movimentos selecionados"));
    // Nothing is selected until the user chooses rows.
    cmdBaixar->setEnabled(false);
    coluna->addStretch(1);

    picProcurar = cria<QWidget>(this, "picProcurar");
    auto* registros = new QVBoxLayout(picProcurar);
    registros->setContentsMargins(0, 4, 0, 0);
    registros->setSpacing(4);
    cmdContas = botao(picProcurar, "cmdContas", QStringLiteral("&Contas"), QStringLiteral("CONTAS cadastradas"));
    cmdNomes = botao(picProcurar, "cmdNomes", QStringLiteral("N&omes"), QStringLiteral("NOMES cadastrados"));
    for (QPushButton* b : {cmdContas, cmdNomes}) {
        registros->addWidget(desenhado(b, 64, 30));
    }

    // The page buttons served a window that could not grow or shrink; it now fits any screen, so
    // they stay out of sight.
    fraPagina = moldura(this, "fraPagina", QString());
    auto* paginas = new QGridLayout(fraPagina);
    paginas->setContentsMargins(4, 4, 4, 4);
    paginas->setSpacing(2);
    for (int i = 0; i < 4; ++i) {
        cmdTela1[size_t(i)] =
            botao(fraPagina, "cmdTela1", QStringLiteral("&%1").arg(i + 1), QStringLiteral("Página %1").arg(i + 1));
        cmdTela1[size_t(i)]->setProperty("Index", i);
        cmdTela1[size_t(i)]->setAccessibleName(QStringLiteral("Página %1").arg(i + 1));
        desenhado(cmdTela1[size_t(i)], 31, 28);
        paginas->addWidget(cmdTela1[size_t(i)], i / 2, i % 2);
    }
    fraPagina->hide();
}
