#include "screens/frmParametros.h"

#include "app/Ajuda.h"
#include "app/BrelvoFuncoes.h"
#include "app/Globais.h"
#include "data/ArquivoDb.h"
#include "data/Banco.h"
#include "movements/Pix.h"
#include "registers/ConsultasRegistros.h"
#include "screens/Controles.h"
#include "screens/Protecao.h"
#include "settings/Configuracao.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>

namespace {

void selecionaGrupos(QListWidget* lista, const QString& grupos) {
    const QList<qint64> numeros = gruposDoTexto(grupos);
    for (int i = 0; i < lista->count(); ++i)
        if (numeros.contains(lista->item(i)->data(Qt::UserRole).toLongLong())) lista->item(i)->setSelected(true);
}

} // namespace

QString textoGrupos(const QListWidget* lista) {
    QString texto;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected())
            texto += QString::number(lista->item(i)->data(Qt::UserRole).toLongLong()) + u'|';
    return texto;
}

frmParametros::frmParametros(LigacoesParametros ligacoes, QWidget* pai)
    : QDialog(pai), m_ligacoes(std::move(ligacoes)) {
    setObjectName(QStringLiteral("frmParametros"));
    setWindowTitle(TituloSistema + QStringLiteral(" — Configurações"));
    criaControles();
    tamanhoPadrao(this, QSize(520, 432));
    centraNaTela(this);

    optDtVenc[Opc_dtVenc != 0 ? 1 : 0]->setChecked(true);
    txtBancoPadrao->setText(CaminhoBanco);
    chkUsarZelvan->setChecked(Opc_Zelvan);
    fraPagar->setEnabled(Opc_Zelvan);
    fraReceber->setEnabled(Opc_Zelvan);
    // Every box of this screen, errors included, has no title of its own.
    protege([&] { Carrega_Grupos(); }, SemTitulo);
    if (Opc_Iniciar_Listar >= 0 && Opc_Iniciar_Listar <= 3) optIniciar[size_t(Opc_Iniciar_Listar)]->setChecked(true);
    chkAvisos->setChecked(Opc_Avisos);
    txtDiasAviso->setValue(Opc_DiasAviso);
    txtFeriados->setText(Opc_Feriados);
    txtPixChave->setText(Opc_PixChave);
    txtPixNome->setText(Opc_PixNome);
    txtPixCidade->setText(Opc_PixCidade);
    m_marcaBanco = false;
    m_marcaGrupos = false;
}

QWidget* frmParametros::criaVencimentos() {
    auto* fraVencimentos = moldura(this, "fraVencimentos", QStringLiteral("Vencimentos"));
    chkAvisos = cria<QCheckBox>(fraVencimentos, "chkAvisos");
    chkAvisos->setText(QStringLiteral("Avisar de vencimentos ao iniciar"));
    auto* lblDias = new QLabel(QStringLiteral("a vencer em"), fraVencimentos);
    txtDiasAviso = cria<QSpinBox>(fraVencimentos, "txtDiasAviso");
    txtDiasAviso->setRange(0, DiasAvisoMaximo);
    txtDiasAviso->setAccessibleName(QStringLiteral("Dias a vencer"));
    txtDiasAviso->setToolTip(QStringLiteral("Quantos dias à frente contam como a vencer"));
    lblDias->setBuddy(txtDiasAviso);
    auto* lblFeriados = new QLabel(QStringLiteral("feriados locais"), fraVencimentos);
    txtFeriados = cria<QLineEdit>(fraVencimentos, "txtFeriados");
    txtFeriados->setAccessibleName(QStringLiteral("Feriados locais"));
    txtFeriados->setToolTip(QStringLiteral("dd/mm para todo ano, dd/mm/aaaa para um ano só, separados por ;"));
    txtFeriados->setPlaceholderText(QStringLiteral("20/01; 25/01/2026"));
    lblFeriados->setBuddy(txtFeriados);

    auto* caixa = new QGridLayout(fraVencimentos);
    caixa->addWidget(chkAvisos, 0, 0, 1, 2);
    caixa->addWidget(lblDias, 1, 0);
    auto* dias = new QHBoxLayout;
    dias->addWidget(txtDiasAviso);
    dias->addWidget(new QLabel(QStringLiteral("dias"), fraVencimentos));
    dias->addStretch(1);
    caixa->addLayout(dias, 1, 1);
    caixa->addWidget(lblFeriados, 2, 0);
    caixa->addWidget(txtFeriados, 2, 1);
    caixa->setColumnStretch(1, 1);
    caixa->setRowStretch(3, 1);
    return fraVencimentos;
}

QWidget* frmParametros::criaPix() {
    auto* fraPix = moldura(this, "fraPix", TituloQuadroPix);
    const auto caixa = [fraPix](const char* nome, const QString& acessivel, int tamanho) {
        auto* t = cria<QLineEdit>(fraPix, nome);
        t->setAccessibleName(acessivel);
        if (tamanho > 0) t->setMaxLength(tamanho);
        return t;
    };
    txtPixChave = caixa("txtPixChave", QStringLiteral("Chave PIX"), 0);
    txtPixChave->setToolTip(QStringLiteral("CPF, CNPJ, e-mail, telefone (+55, DDD e número) ou chave aleatória"));
    txtPixNome = caixa("txtPixNome", QStringLiteral("Nome de quem recebe"), TamanhoPixNome);
    txtPixNome->setToolTip(QStringLiteral("Como o pagador verá quem recebe (até %1 letras)").arg(TamanhoPixNome));
    txtPixCidade = caixa("txtPixCidade", QStringLiteral("Cidade de quem recebe"), TamanhoPixCidade);
    txtPixCidade->setToolTip(QStringLiteral("Até %1 letras").arg(TamanhoPixCidade));
    // Name and city whole at their longest, written as people write them.
    for (auto [texto, amostra] : {std::pair{txtPixNome, QStringLiteral("Padaria e Confeitaria Sol")},
                                  std::pair{txtPixCidade, QStringLiteral("Rio de Janeiro")}}) {
        const QFontMetrics medida(texto->font());
        texto->setMinimumWidth(texto->sizeHint().width() + medida.horizontalAdvance(amostra + QLatin1Char(' ')) -
                               17 * medida.horizontalAdvance(QLatin1Char('x')));
    }
    auto* lblChave = new QLabel(QStringLiteral("chave"), fraPix);
    lblChave->setBuddy(txtPixChave);
    auto* lblNome = new QLabel(QStringLiteral("nome"), fraPix);
    lblNome->setBuddy(txtPixNome);
    auto* lblCidade = new QLabel(QStringLiteral("cidade"), fraPix);
    lblCidade->setBuddy(txtPixCidade);

    // Key on one line, name and city on the next: each box as wide as what it holds.
    auto* grade = new QGridLayout(fraPix);
    grade->addWidget(lblChave, 0, 0);
    grade->addWidget(txtPixChave, 0, 1, 1, 3);
    grade->addWidget(lblNome, 1, 0);
    grade->addWidget(txtPixNome, 1, 1);
    grade->addWidget(lblCidade, 1, 2);
    grade->addWidget(txtPixCidade, 1, 3);
    grade->setColumnStretch(1, 5);
    grade->setColumnStretch(3, 3);
    return fraPix;
}

bool frmParametros::pixAceito() {
    const QString chave = txtPixChave->text().trimmed();
    // No key: no charges, and nothing to check.
    if (!chave.isEmpty()) {
        const ChavePix conferida = confereChavePix(chave);
        if (!conferida.erro.isEmpty()) {
            Mensagem(conferida.erro);
            txtPixChave->setFocus();
            return false;
        }
    }
    for (auto [caixa, nome] :
         {std::pair{txtPixNome, QStringLiteral("O nome")}, std::pair{txtPixCidade, QStringLiteral("A cidade")}}) {
        const QString fora = caracteresForaDoPix(caixa->text());
        if (fora.isEmpty()) continue;
        Mensagem(
            QStringLiteral("%1 da cobrança por PIX tem caracteres que o código PIX não aceita: %2").arg(nome, fora));
        caixa->setFocus();
        return false;
    }
    return true;
}

bool frmParametros::feriadosAceitos() {
    const QStringList ruins = leFeriados(txtFeriados->text()).ruins;
    if (ruins.isEmpty()) return true;
    if (Pergunta(textoFeriadosIlegiveis(ruins) + QStringLiteral("\rGravar assim mesmo?"), SemTitulo, Resposta::Nao))
        return true;
    txtFeriados->setFocus();
    return false;
}

void frmParametros::criaControles() {
    auto* grade = new QGridLayout(this);

    auto* fraIniciar = moldura(this, "fraIniciar", QStringLiteral("Ao iniciar o programa, listar "));
    auto* colunaIniciar = new QVBoxLayout(fraIniciar);
    auto* grupoIniciar = new QButtonGroup(this);
    const QString iniciar[] = {QStringLiteral("último mes"), QStringLiteral("última semana"),
                               QStringLiteral("não listar"), QStringLiteral("listar tudo")};
    for (int i = 0; i < 4; ++i) {
        optIniciar[size_t(i)] = cria<QRadioButton>(fraIniciar, "optIniciar");
        optIniciar[size_t(i)]->setText(iniciar[i]);
        optIniciar[size_t(i)]->setProperty("Index", i);
        grupoIniciar->addButton(optIniciar[size_t(i)]);
        colunaIniciar->addWidget(optIniciar[size_t(i)]);
    }
    colunaIniciar->addStretch();
    // The first row holds three frames side by side: the screen stays as short as it was.
    auto* primeira = new QHBoxLayout;
    primeira->addWidget(fraIniciar, 1);
    grade->addLayout(primeira, 0, 0, 1, 2);

    Frame1 = moldura(this, "Frame1", QStringLiteral("data vencimento"));
    auto* colunaDtVenc = new QVBoxLayout(Frame1);
    auto* grupoDtVenc = new QButtonGroup(this);
    const QString dtVenc[] = {QStringLiteral("usar completa"), QStringLiteral("só mes e ano")};
    for (int i = 0; i < 2; ++i) {
        optDtVenc[size_t(i)] = cria<QRadioButton>(Frame1, "optDtVenc");
        optDtVenc[size_t(i)]->setText(dtVenc[i]);
        optDtVenc[size_t(i)]->setProperty("Index", i);
        grupoDtVenc->addButton(optDtVenc[size_t(i)]);
        colunaDtVenc->addWidget(optDtVenc[size_t(i)]);
    }
    colunaDtVenc->addStretch();
    Frame1->installEventFilter(this);
    primeira->addWidget(Frame1, 1);
    primeira->addWidget(criaVencimentos(), 2);

    chkUsarZelvan = cria<QCheckBox>(this, "chkUsarZelvan");
    chkUsarZelvan->setText(QStringLiteral("Usar grupos e nomes de  pessoas do Zelvan"));
    grade->addWidget(chkUsarZelvan, 1, 0, 1, 2, Qt::AlignLeft);

    fraPagar = moldura(this, "fraPagar", QStringLiteral("Grupos para contas a pagar"));
    lstPagar = cria<QListWidget>(fraPagar, "lstPagar");
    lstPagar->setAccessibleName(QStringLiteral("Grupos para contas a pagar"));
    (new QVBoxLayout(fraPagar))->addWidget(lstPagar);
    grade->addWidget(fraPagar, 2, 0);
    fraReceber = moldura(this, "fraReceber", QStringLiteral("Grupos para contas a receber"));
    lstReceber = cria<QListWidget>(fraReceber, "lstReceber");
    lstReceber->setAccessibleName(QStringLiteral("Grupos para contas a receber"));
    (new QVBoxLayout(fraReceber))->addWidget(lstReceber);
    grade->addWidget(fraReceber, 2, 1);
    for (QListWidget* l : {lstPagar, lstReceber}) {
        // Ctrl-click adds or removes a line.
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        connect(l, &QListWidget::itemClicked, this, &frmParametros::marcaGrupo);
        connect(l, &QListWidget::itemSelectionChanged, this, [this] {
            if (!m_carregando) marcaGrupo();
        });
    }
    auto* Label1 = cria<QLabel>(this, "Label1");
    Label1->setText(QStringLiteral("Use a tecla Ctrl ao clicar para selecionar vários grupos e para deselecionar."));
    // Wraps rather than widen the screen past a small display at a large font.
    Label1->setWordWrap(true);
    grade->addWidget(Label1, 3, 0, 1, 2);

    auto* fraBanco = moldura(this, "fraBanco", QStringLiteral("Banco de Dados Padrão"));
    auto* linhaBanco = new QHBoxLayout(fraBanco);
    txtBancoPadrao = cria<QLineEdit>(fraBanco, "txtBancoPadrao");
    // The file is chosen with the button beside, which checks it before it is used; the box
    // only shows it (and lets it be copied).
    txtBancoPadrao->setReadOnly(true);
    cmdProcurarBanco = botao(fraBanco, "cmdProcurarBanco", QString(), QStringLiteral("Localizar o banco de dados"));
    cmdProcurarBanco->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    cmdProcurarBanco->setAccessibleName(QStringLiteral("Procurar o banco de dados"));
    cmdAbrirPasta = botao(fraBanco, "cmdAbrirPasta", QString(), QStringLiteral("Abrir a pasta"));
    cmdAbrirPasta->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdAbrirPasta->setAccessibleName(QStringLiteral("Abrir a pasta do banco de dados"));
    linhaBanco->addWidget(txtBancoPadrao, 1);
    linhaBanco->addWidget(cmdProcurarBanco);
    linhaBanco->addWidget(cmdAbrirPasta);
    // Side by side: the screen stays short enough for a small display at a large font.
    grade->addWidget(fraBanco, 4, 0);
    grade->addWidget(criaPix(), 4, 1);

    auto* rodape = new QHBoxLayout;
    cmdAjuda = botao(this, "cmdAjuda", QStringLiteral("?"), QStringLiteral("AJUDA desta tela"));
    cmdVoltar = botao(this, "cmdVoltar", QStringLiteral("&Voltar"), QStringLiteral("Voltar"));
    cmdVoltar->setMinimumWidth(100);
    // Help is a small square-ish button, however large the font.
    cmdAjuda->setMaximumWidth(std::max(40, cmdAjuda->fontMetrics().height() * 3));
    rodape->addWidget(cmdAjuda);
    // Why the start-up found no database, when Db.txt was the cause.
    if (!MotivoBancoRecusado.isEmpty()) {
        auto* lblMotivoBanco = cria<QLabel>(this, "lblMotivoBanco");
        lblMotivoBanco->setWordWrap(true);
        lblMotivoBanco->setText(MotivoBancoRecusado);
        rodape->addWidget(lblMotivoBanco, 1);
    } else {
        rodape->addStretch(1);
    }
    rodape->addWidget(cmdVoltar);
    grade->addLayout(rodape, 5, 0, 1, 2);

    // The group lists take whatever room the screen gains.
    grade->setRowStretch(2, 1);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);

    connect(chkUsarZelvan, &QCheckBox::clicked, this, [this] { protege([&] { chkUsarZelvan_Click(); }, SemTitulo); });
    connect(cmdProcurarBanco, &QPushButton::clicked, this,
            [this] { protege([&] { cmdProcurarBanco_Click(); }, SemTitulo); });
    connect(cmdAbrirPasta, &QPushButton::clicked, this, [this] { protege([&] { cmdAbrirPasta_Click(); }, SemTitulo); });
    connect(cmdVoltar, &QPushButton::clicked, this, [this] { protege([&] { cmdVoltar_Click(); }, SemTitulo); });
    connect(cmdAjuda, &QPushButton::clicked, this, [] { abreAjuda(PaginaConfiguracao); });
    auto* ajuda = new QShortcut(QKeySequence(Qt::Key_F1), this);
    ajuda->setContext(Qt::WindowShortcut);
    connect(ajuda, &QShortcut::activated, this, [] { abreAjuda(PaginaConfiguracao); });
}

void frmParametros::marcaGrupo() {
    m_marcaGrupos = true;
}

void frmParametros::Carrega_Grupos() {
    m_carregando = true;
    m_gruposLidos = false;
    lstPagar->clear();
    lstReceber->clear();
    // Without an open database there are no groups to read.
    if (chkUsarZelvan->isChecked() && BancoDados) {
        try {
            for (auto c = BancoDados->consulta(QStringLiteral("select * from grupos")); !c.fim(); c.proximo()) {
                const QVariant nome = c.campo(QStringLiteral("nome"));
                if (!nome.isValid()) continue;
                const QString linha =
                    (c.campo(QStringLiteral("situacao")).toString() == QLatin1String("d") ? QStringLiteral("d-")
                                                                                          : QStringLiteral(" -")) +
                    nome.toString();
                for (QListWidget* l : {lstPagar, lstReceber}) {
                    auto* item = new QListWidgetItem(linha, l);
                    item->setData(Qt::UserRole, c.campo(QStringLiteral("numero")).toLongLong());
                }
            }
        } catch (...) {
            m_carregando = false;
            throw;
        }
        selecionaGrupos(lstPagar, Opc_Grupos_Pagar);
        selecionaGrupos(lstReceber, Opc_Grupos_Receber);
        m_gruposLidos = true;
    }
    m_carregando = false;
}

void frmParametros::chkUsarZelvan_Click() {
    // Only this screen changes: the option, and the Names button of the main screen, follow the
    // box when the settings are written on leaving.
    const bool usar = chkUsarZelvan->isChecked();
    fraPagar->setEnabled(usar);
    fraReceber->setEnabled(usar);
    lstPagar->setVisible(usar);
    lstReceber->setVisible(usar);
    // Ticked on a screen that opened with the option off: the groups are read now, with the saved
    // choices selected. Cleared, the lists keep their lines and selections for a second change
    // of mind.
    if (usar && !m_gruposLidos) Carrega_Grupos();
    m_marcaGrupos = true;
}

void frmParametros::cmdProcurarBanco_Click() {
    const QString arquivo = plataforma().dialogoAbrirArquivo(
        QStringLiteral("dbk"), QStringLiteral("Banco de dados Brelvo|*.dbk"), FolderOfPath(txtBancoPadrao->text()));
    if (arquivo.isEmpty()) return;
    TrocaBanco troca = TrocaBanco::Recusado;
    try {
        troca = Troca_BancoDados(arquivo);
    } catch (const Erro& e) {
        // Db.txt could not be written: the program goes on with the file it has open, under that
        // file's name (its copies too). Say why, and leave the screen.
        Mensagem(e.descricao());
        reject();
        return;
    }
    if (troca == TrocaBanco::Mesmo || troca == TrocaBanco::Recusado) return;
    txtBancoPadrao->setText(arquivo);
    m_marcaBanco = true;
    if (troca == TrocaBanco::Trocado) Carrega_Grupos();
}

void frmParametros::cmdAbrirPasta_Click() {
    plataforma().mostraPasta(FolderOfPath(txtBancoPadrao->text()));
}

void frmParametros::cmdVoltar_Click() {
    if (!feriadosAceitos() || !pixAceito()) return;
    // The key is kept as a code carries it (a CPF by its digits, an e-mail in lower case).
    const QString chavePix = txtPixChave->text().trimmed();
    Opc_PixChave = chavePix.isEmpty() ? QString() : confereChavePix(chavePix).chave;
    Opc_PixNome = txtPixNome->text().trimmed();
    Opc_PixCidade = txtPixCidade->text().trimmed();
    Opc_Avisos = chkAvisos->isChecked();
    Opc_DiasAviso = qint16(txtDiasAviso->value());
    Opc_Feriados = txtFeriados->text().trimmed();
    Opc_dtVenc = optDtVenc[0]->isChecked() ? 0 : 1;
    Opc_Zelvan = chkUsarZelvan->isChecked();
    if (m_ligacoes.mostraNomes) m_ligacoes.mostraNomes(!Opc_Zelvan);
    // Lists that were never filled from the database (none open, reading failed, option off)
    // show no choice of the user's: the stored groups are kept as they are.
    if (m_gruposLidos) {
        Opc_Grupos_Receber = textoGrupos(lstReceber);
        Opc_Grupos_Pagar = textoGrupos(lstPagar);
    }
    int iniciar = -1;
    for (int i : {0, 1, 3, 2})
        if (iniciar < 0 && optIniciar[size_t(i)]->isChecked()) iniciar = i;
    if (iniciar < 0)
        Mensagem(QStringLiteral("erro"));
    else
        Opc_Iniciar_Listar = qint16(iniciar);
    const QString falha = Grava_Opcoes_Configuracao();

    m_saindo = true;
    if (m_marcaBanco || m_marcaGrupos) {
        encerraParaReiniciar(falha);
        return;
    }
    if (!falha.isEmpty())
        Mensagem(QStringLiteral("As configurações não foram gravadas: ") + falha +
                 QStringLiteral(".\rElas valem até o programa ser encerrado."));
    accept();
    if (m_ligacoes.parametros) m_ligacoes.parametros();
}

void frmParametros::encerraParaReiniciar(const QString& falhaGravacao) {
    if (falhaGravacao.isEmpty())
        Mensagem(QStringLiteral("O programa vai encerrar.\rPor favor reinicie o programa para ele carregar as novas "
                                "configurações."));
    else
        Mensagem(QStringLiteral("As configurações não foram gravadas: ") + falhaGravacao +
                 QStringLiteral(".\rO programa vai encerrar.\rPor favor reinicie o programa."));
    QDialog::done(Accepted);
    plataforma().encerra();
}

void frmParametros::done(int resultado) {
    // Once another database is open, the main screen's pickers hold keys of the old file: every
    // way out of the screen (Esc, the close box) ends the program as Back does.
    if (m_marcaBanco && !m_saindo) {
        m_saindo = true;
        encerraParaReiniciar(QString());
        return;
    }
    QDialog::done(resultado);
}

bool frmParametros::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Frame1 && evento->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() == Qt::RightButton && mouse->modifiers() == Qt::ShiftModifier)
            Mensagem(QStringLiteral("Pasta_Exe = ") + Pasta_Exe + QStringLiteral("\rPasta_Temp = ") + Pasta_Temp +
                     QStringLiteral("\rPasta_App_Data = ") + Pasta_App_Data +
                     QStringLiteral("\rPasta_System = \rPasta_MeusDocumentos = "));
    }
    return QDialog::eventFilter(objeto, evento);
}
