// The main screen's start-up, the pickers and the page buttons.

#include "Ambiente.h"

#include "app/Globais.h"
#include "data/ArquivoDb.h"
#include "data/Esquema.h"
#include "data/Banco.h"
#include "movements/ModeloGrade.h"
#include "screens/frmMovimentos.h"
#include "settings/Configuracao.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

const QStringList Cadastros{
    "insert into CONTAS values (1, 'Salário', 1, ' '), (2, 'Aluguel', 2, ' '), "
    "(3, 'Antiga', 2, 'd'), (4, 'Sem situação', 1, NULL)",
    "insert into CLIENTES values (1, 'João', 1, ' '), (2, 'Maria', 1, 'd'), (3, 'Zé', 1, ' ')",
    "insert into GRUPOS values ('Família', 3, ' '), ('Firmas', 5, ' '), ('Outros', 7, ' ')",
    "insert into CLIENTES_GRUPOS values (1, 3, 0), (1, 5, 0), (3, 7, 0), (2, 9, 0)",
    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, data_venc) values "
    "(1, 1, 1, 10, '2026-12-08'), (2, 2, -1, 4, '2026-11-30')",
};

QStringList textos(QComboBox* c) {
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

// Closes the modal screen that the start-up opens, once it is up.
void fechaTelaModalQuandoAbrir(QString* nomeVisto) {
    QTimer::singleShot(0, [nomeVisto] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        *nomeVisto = modal->objectName();
        modal->close();
    });
}

} // namespace

class TesteInicio : public QObject {
    Q_OBJECT

private slots:
    void semBancoAbreParametrosSobreTelaReduzida();
    void listagemInicialConformeConfiguracao_data();
    void listagemInicialConformeConfiguracao();
    void configuracaoInvalidaUsaOPadraoEAbreOBanco_data();
    void configuracaoInvalidaUsaOPadraoEAbreOBanco();
    void pastaDeDadosQueNaoPodeSerCriada();
    void parametrosDizemPorQueDbTxtFoiRecusado();
    void listaDeAnos_data();
    void listaDeAnos();
    void larguraDaTela_data();
    void larguraDaTela();
    void botoesDePagina();
    void seletoresDeNomesEContas_data();
    void seletoresDeNomesEContas();
    void recargaDeContasReescreveTipos();
    void inicioCompletaAtualizacaoInterrompida();
    void arquivoDaLinhaDeComando_data();
    void arquivoDaLinhaDeComando();
};

void TesteInicio::semBancoAbreParametrosSobreTelaReduzida() {
    Ambiente amb;
    SaveSetting("zuz3", "config", "Opc_Zelvan", "True");
    frmMovimentos tela;
    QString modal;
    fechaTelaModalQuandoAbrir(&modal);
    tela.Form_Load();
    QCOMPARE(modal, "frmParametros");
    QCOMPARE(tela.windowTitle(), "Brelvo");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    for (const char* nome : {"fraOcorrencias", "Frame1", "flxMovi", "cmdNomes", "cmdContas"})
        QVERIFY2(!acha<QWidget>(&tela, nome)->isEnabled(), nome);
    QVERIFY(acha<QWidget>(&tela, "cmdNomes")->isHidden());
    QCOMPARE(tela.modelo()->linhas(), 1);
    QCOMPARE(QString(conteudo(amb.pastaAppData() + "Db.txt")), amb.pastaAppData() + "brelvo.dbk\r\n");
}

void TesteInicio::listagemInicialConformeConfiguracao_data() {
    QTest::addColumn<QString>("opcao");
    QTest::addColumn<int>("linhas");
    QTest::addColumn<QString>("de");
    QTest::newRow("último mes") << "0" << 2 << "01/12/2026";
    QTest::newRow("última semana") << "1" << 2 << "07/12/2026";
    QTest::newRow("não listar") << "2" << 1 << "  /  /    ";
    QTest::newRow("listar tudo") << "3" << 3 << "  /  /    ";
}

void TesteInicio::listagemInicialConformeConfiguracao() {
    QFETCH(QString, opcao);
    QFETCH(int, linhas);
    QFETCH(QString, de);
    Ambiente amb;
    criaBancoPadrao(amb, Cadastros);
    SaveSetting("zuz3", "config", "Opc_Iniciar_Listar", opcao);
    frmMovimentos tela;
    tela.Form_Load();
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(tela.modelo()->linhas(), linhas);
    QCOMPARE(acha<QLineEdit>(&tela, "txtDe")->displayText(), de);
    QVERIFY(acha<QWidget>(&tela, "Frame1")->isEnabled());
    QVERIFY(!acha<QWidget>(&tela, "cmdNomes")->isHidden());
    QVERIFY(!acha<QWidget>(&tela, "cmdMovSalvar")->isEnabled());
}

void TesteInicio::configuracaoInvalidaUsaOPadraoEAbreOBanco_data() {
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("valor");
    QTest::newRow("letras na data de vencimento") << "Opc_dtVenc"
                                                  << "abc";
    QTest::newRow("letras no Zelvan") << "Opc_Zelvan"
                                      << "abc";
    QTest::newRow("letras no início") << "Opc_Iniciar_Listar"
                                      << "abc";
    QTest::newRow("número grande no início") << "Opc_Iniciar_Listar"
                                             << "99999999999";
}

// A hand-edited value is reported by its key and replaced by its default: the program still
// starts on the user's database, and the screen works.
void TesteInicio::configuracaoInvalidaUsaOPadraoEAbreOBanco() {
    QFETCH(QString, chave);
    QFETCH(QString, valor);
    Ambiente amb;
    criaBancoPadrao(amb, Cadastros);
    SaveSetting("zuz3", "config", chave, valor);
    frmMovimentos tela;
    tela.Form_Load();
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    QVERIFY(amb.plataforma.mensagens[0].texto.startsWith("Configuração " + chave + " inválida: \"" + valor + "\""));
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo("Brelvo"));
    QVERIFY(BancoDados);
    QCOMPARE(textos(acha<QComboBox>(&tela, "cmbContas")), (QStringList{" ", "Aluguel", "Salário"}));
    QVERIFY(!acha<QWidget>(&tela, "cmdNomes")->isHidden());
    QVERIFY(acha<QWidget>(&tela, "txtDataVencimento")->isVisibleTo(&tela));
    QCOMPARE(tela.modelo()->linhas(), 1);
    QTest::mouseClick(acha<QPushButton>(&tela, "cmdOK"), Qt::LeftButton);
    QCOMPARE(tela.modelo()->linhas(), 3);
}

// A data folder that cannot be made: the reason is shown, and the screen is left in the
// reduced state, where no command reaches the missing database.
void TesteInicio::pastaDeDadosQueNaoPodeSerCriada() {
    Ambiente amb;
    escreveArquivo(amb.caminho("dados/Quenda"), "um arquivo no lugar da pasta");
    frmMovimentos tela;
    QString modal;
    fechaTelaModalQuandoAbrir(&modal);
    tela.Form_Load();
    QCOMPARE(amb.plataforma.textosMensagens(),
             QStringList{"Erro: Erro de acesso ao caminho/arquivo: " + amb.caminho("dados/Quenda/Brelvo")});
    QCOMPARE(modal, "");
    QVERIFY(!BancoDados);
    for (const char* nome : {"fraOcorrencias", "Frame1", "flxMovi", "cmdNomes", "cmdContas"})
        QVERIFY2(!acha<QWidget>(&tela, nome)->isEnabled(), nome);
    QCOMPARE(acha<QComboBox>(&tela, "cmbSituacao")->count(), 7);
    QCOMPARE(tela.modelo()->linhas(), 1);
    // Nothing the user can press reaches the database.
    tela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tela));
    for (const char* nome : {"cmdOK", "cmdMovNovo", "cmdMovSalvar", "cmdGerarAutomaticos", "cmdContas"})
        QTest::mouseClick(acha<QPushButton>(&tela, nome), Qt::LeftButton);
    QTest::mouseClick(acha<QTableView>(&tela, "flxMovi")->viewport(), Qt::LeftButton, {}, QPoint(20, 30));
    QCOMPARE(amb.plataforma.textosMensagens().size(), 2);
    QVERIFY(amb.plataforma.textosMensagens()[1].startsWith("Antes de gerar movimentos automáticos"));
    QVERIFY(!BancoDados);
    tela.hide();
}

void TesteInicio::parametrosDizemPorQueDbTxtFoiRecusado() {
    Ambiente amb;
    QDir().mkpath(amb.pastaAppData());
    escreveArquivo(amb.pastaAppData() + "Db.txt", (amb.pastaAppData() + "\r\n").toUtf8());
    frmMovimentos tela;
    QString motivo;
    QTimer::singleShot(0, [&motivo] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        motivo = acha<QLabel>(modal, "lblMotivoBanco")->text();
        modal->close();
    });
    tela.Form_Load();
    QCOMPARE(motivo, "Db.txt indica uma pasta, não um arquivo de banco de dados: " + amb.pastaAppData());
    QVERIFY(amb.plataforma.mensagens.isEmpty());
}

void TesteInicio::listaDeAnos_data() {
    QTest::addColumn<int>("ano");
    QTest::addColumn<QStringList>("inicio");
    QTest::addColumn<int>("quantos");
    QTest::newRow("2026") << 2026 << QStringList{"  ", "26", "27", "28", "29", "30", "31", "32", "33", "25"} << 45;
    QTest::newRow("2034") << 2034 << QStringList{"  ", "34", "33", "32"} << 46;
}

void TesteInicio::listaDeAnos() {
    QFETCH(int, ano);
    QFETCH(QStringList, inicio);
    QFETCH(int, quantos);
    Ambiente amb;
    amb.plataforma.dataHoje = QDate(ano, 5, 5);
    frmMovimentos tela;
    QString modal;
    fechaTelaModalQuandoAbrir(&modal);
    tela.Form_Load();
    const QStringList anos = textos(acha<QComboBox>(&tela, "cmbAno"));
    QCOMPARE(anos.size(), quantos);
    QCOMPARE(anos.mid(0, inicio.size()), inicio);
    QCOMPARE(anos.mid(anos.size() - 11),
             (QStringList{"00", "99", "98", "97", "96", "95", "94", "93", "92", "91", "90"}));
    QCOMPARE(textos(acha<QComboBox>(&tela, "cmbMes")).mid(0, 3), (QStringList{"  ", "1", "2"}));
    const QStringList situacoes2 = textos(acha<QComboBox>(&tela, "cmbSituacao2"));
    QCOMPARE(situacoes2, textos(acha<QComboBox>(&tela, "cmbSituacao")));
    QCOMPARE(acha<QComboBox>(&tela, "cmbSituacao2")->itemData(6).toInt(), 999);
}

void TesteInicio::larguraDaTela_data() {
    QTest::addColumn<int>("largura");
    QTest::addColumn<bool>("pagina");
    QTest::addColumn<int>("grade");
    // The window fits any screen, so the page frame never shows, and the grid spans the window.
    QTest::newRow("1024") << 1024 << false << 840;
    QTest::newRow("840") << 840 << false << 840;
    QTest::newRow("800") << 800 << false << 840;
}

void TesteInicio::larguraDaTela() {
    QFETCH(int, largura);
    QFETCH(bool, pagina);
    QFETCH(int, grade);
    Ambiente amb;
    criaBancoPadrao(amb);
    amb.plataforma.largura = largura;
    frmMovimentos tela;
    tela.Form_Load();
    QCOMPARE(!acha<QWidget>(&tela, "fraPagina")->isHidden(), pagina);
    QCOMPARE(acha<QWidget>(&tela, "flxMovi")->width(), grade);
}

// The page buttons shift nothing in a window whose layout keeps every control in place.
void TesteInicio::botoesDePagina() {
    Ambiente amb;
    criaBancoPadrao(amb);
    frmMovimentos tela;
    tela.Form_Load();
    const QList<const char*> grupos{"flxMovi", "Frame3", "Frame1", "fraOcorrencias", "picProcurar", "fraTotal"};
    QList<QRect> casa;
    for (const char* nome : grupos)
        casa << acha<QWidget>(&tela, nome)->geometry();
    // The grid starts at the margin under the menu bar.
    QCOMPARE(casa[0].topLeft(), QPoint(8, acha<QMenuBar>(&tela, "mnuPrincipal")->geometry().bottom() + 1 + 8));
    for (int botao : {1, 1, 3, 2, 0}) {
        acha<QPushButton>(&tela, "cmdTela1", botao)->click();
        for (qsizetype i = 0; i < grupos.size(); ++i)
            QCOMPARE(acha<QWidget>(&tela, grupos[i])->geometry(), casa[i]);
    }
}

void TesteInicio::seletoresDeNomesEContas_data() {
    QTest::addColumn<QString>("zelvan");
    QTest::addColumn<QString>("pagar");
    QTest::addColumn<QString>("receber");
    QTest::addColumn<QStringList>("nomes");
    QTest::newRow("todos os nomes ativos") << "False"
                                           << ""
                                           << "" << QStringList{" ", "João", "Zé"};
    QTest::newRow("desativado de um grupo escolhido fica de fora") << "True"
                                                                   << "9|3|"
                                                                   << "" << QStringList{" ", "João"};
    QTest::newRow("Zelvan sem grupos") << "True"
                                       << ""
                                       << "" << QStringList{" "};
    QTest::newRow("nome em dois grupos aparece uma vez") << "True"
                                                         << "3|5|"
                                                         << "7|" << QStringList{" ", "João", "Zé"};
}

void TesteInicio::seletoresDeNomesEContas() {
    QFETCH(QString, zelvan);
    QFETCH(QString, pagar);
    QFETCH(QString, receber);
    QFETCH(QStringList, nomes);
    Ambiente amb;
    criaBancoPadrao(amb, Cadastros);
    SaveSetting("zuz3", "config", "Opc_Zelvan", zelvan);
    SaveSetting("zuz3", "config", "Opc_Grupos_Pagar", pagar);
    SaveSetting("zuz3", "config", "Opc_Grupos_Receber", receber);
    frmMovimentos tela;
    tela.Form_Load();
    for (const char* nome : {"cmbCliente", "cmbCliente2"}) {
        auto* c = acha<QComboBox>(&tela, nome);
        QCOMPARE(textos(c), nomes);
        QCOMPARE(c->itemData(0).toInt(), 0);
        QCOMPARE(c->currentIndex(), -1);
    }
    for (const char* nome : {"cmbContas", "cmbContas2"}) {
        auto* c = acha<QComboBox>(&tela, nome);
        QCOMPARE(textos(c), (QStringList{" ", "Aluguel", "Salário"}));
        QCOMPARE(c->itemData(1).toInt(), 2);
    }
    QCOMPARE(tela.tipos_contas[1], "2");
    QCOMPARE(tela.tipos_contas[2], "1");
}

void TesteInicio::recargaDeContasReescreveTipos() {
    Ambiente amb;
    criaBancoPadrao(amb, Cadastros);
    frmMovimentos tela;
    tela.Form_Load();
    BancoDados->executa("update CONTAS set situacao = 'd' where numero = 1");
    tela.Carrega_Contas();
    QCOMPARE(textos(acha<QComboBox>(&tela, "cmbContas")), (QStringList{" ", "Aluguel"}));
    QCOMPARE(tela.tipos_contas[1], "2");
}

void TesteInicio::inicioCompletaAtualizacaoInterrompida() {
    // A file whose upgrade an older version left after the first of the six later fields.
    Ambiente amb;
    criaBancoPadrao(amb, {"DROP TABLE MOVIMENTOS",
                          "CREATE TABLE MOVIMENTOS (numero INTEGER, numero_conta SMALLINT, tipo_conta SMALLINT, "
                          "numero_cliente SMALLINT, observacao VARCHAR(100), valor REAL, data_cad DATE, "
                          "data_venc DATE, tipo_pagamento SMALLINT, situacao SMALLINT, criar_automatico "
                          "SMALLINT, usuario SMALLINT, data_pagto DATE)",
                          "insert into CONTAS values (1, 'Salário', 1, ' ')",
                          "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, data_venc) values "
                          "(1, 1, 1, 10, '2026-12-08')"});
    frmMovimentos tela;
    tela.Form_Load();
    acha<QPushButton>(&tela, "cmdMovNovo")->click();
    acha<QComboBox>(&tela, "cmbContas")->setCurrentIndex(1);
    acha<QLineEdit>(&tela, "txtValor")->setText("25,00");
    acha<QLineEdit>(&tela, "txtDataVencimento")->setText("15/12/2026");
    acha<QLineEdit>(&tela, "txtDocumento")->setText("NF 7");
    acha<QPushButton>(&tela, "cmdMovSalvar")->click();
    QVERIFY2(amb.plataforma.mensagens.isEmpty(), qPrintable(amb.plataforma.textosMensagens().join('\n')));
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS").toInt(), 2);
    QCOMPARE(BancoDados->valor("select documento from MOVIMENTOS where numero = 2").toString(), "NF 7");
}

void TesteInicio::arquivoDaLinhaDeComando_data() {
    QTest::addColumn<QString>("dado");        // the path given: "outro.dbk", the usual file, or a bad one
    QTest::addColumn<int>("resposta");        // to "Usar este arquivo sempre...?": -1 not asked
    QTest::addColumn<QString>("aberto");      // the file open at the end
    QTest::addColumn<QString>("mensagem");    // what the user was told, the path written as <p>
    QTest::addColumn<QString>("nomeadoEmDb"); // the file Db.txt names at the end
    const int nao = int(Resposta::Nao);
    const int sim = int(Resposta::Sim);
    QTest::newRow("outro arquivo, só nesta sessão") << "outro.dbk" << nao << "outro.dbk" << "" << "brelvo.dbk";
    QTest::newRow("outro arquivo, sempre") << "outro.dbk" << sim << "outro.dbk" << "" << "outro.dbk";
    QTest::newRow("o arquivo de sempre") << "brelvo.dbk" << -1 << "brelvo.dbk" << "" << "brelvo.dbk";
    QTest::newRow("arquivo que não existe") << "falta.dbk" << -1 << "brelvo.dbk" << "O arquivo <p> não existe."
                                            << "brelvo.dbk";
    QTest::newRow("pasta") << "pasta" << -1 << "brelvo.dbk" << "<p> não é um arquivo de banco de dados."
                           << "brelvo.dbk";
    QTest::newRow("arquivo que não é um banco") << "texto.dbk" << -1 << "brelvo.dbk"
                                                << "Erro ao abrir banco de dados: " << "brelvo.dbk";
}

// A database named on the command line (a file opened from the file manager) is used for the
// session, and made the usual one only when the user says so; one that cannot be used is told,
// and the start goes on with the usual file.
void TesteInicio::arquivoDaLinhaDeComando() {
    QFETCH(QString, dado);
    QFETCH(int, resposta);
    QFETCH(QString, aberto);
    QFETCH(QString, mensagem);
    QFETCH(QString, nomeadoEmDb);
    Ambiente amb;
    criaBancoPadrao(amb);
    const QString pasta = amb.pastaAppData();
    gravaArquivoDb(pasta + "Db.txt", pasta + "brelvo.dbk");
    QStringList tabelas;
    for (const DefTabela& t : tabelasDoSistema())
        tabelas << t.nome;
    criaBancoTeste(pasta + "outro.dbk", tabelas);
    QDir().mkpath(pasta + "pasta");
    escreveArquivo(pasta + "texto.dbk", QByteArray(4096, 'x'));
    if (resposta >= 0) amb.plataforma.respostas.enqueue(Resposta(resposta));

    frmMovimentos tela;
    tela.Form_Load(pasta + dado);
    QCOMPARE(CaminhoBanco, pasta + aberto);
    QVERIFY(tela.windowTitle().endsWith(aberto));
    QVERIFY(amb.plataforma.respostas.isEmpty());
    const QStringList vistas = amb.plataforma.textosMensagens();
    if (resposta >= 0) {
        QCOMPARE(vistas, QStringList{"Usar este arquivo sempre que o Brelvo abrir?"});
        QCOMPARE(amb.plataforma.mensagens.constFirst().padrao, Resposta::Nao);
    } else if (mensagem.isEmpty()) {
        QCOMPARE(vistas, QStringList{});
    } else {
        QCOMPARE(vistas.size(), 1);
        QVERIFY2(vistas.constFirst().startsWith(QString(mensagem).replace("<p>", pasta + dado)),
                 qPrintable(vistas.constFirst()));
    }
    QCOMPARE(leArquivoDb(pasta + "Db.txt"), pasta + nomeadoEmDb);
    QVERIFY(acha<QWidget>(&tela, "Frame1")->isEnabled());
}

QTEST_MAIN(TesteInicio)
#include "tst_inicio.moc"
