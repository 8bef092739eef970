// The parameters screen, the about screen and the main screen's commands.

#include "TelaMovimentos.h"

#include "app/BrelvoFuncoes.h"
#include "app/Copias.h"
#include "app/Globais.h"
#include "data/Banco.h"
#include "screens/frmAbout.h"
#include "screens/frmParametros.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

const QStringList Grupos{
    "insert into GRUPOS values ('Família', 3, ' '), ('Antigo', 5, 'd'), ('Firmas', 7, ' '), (NULL, 9, ' ')",
    "insert into CONTAS values (1, 'Salário', 1, ' ')",
    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, data_venc) values (1, 1, 1, 10, '2024-01-01')",
};

// The parameters screen opened over an open database, with what it asks of the main screen recorded.
class TelaParametros {
public:
    // antesDeAbrir runs on the open database, before the screen is made.
    TelaParametros(Ambiente& amb, const QMap<QString, QString>& opcoes = {},
                   const std::function<void()>& antesDeAbrir = {}) {
        criaBancoPadrao(amb, Grupos);
        for (auto it = opcoes.cbegin(); it != opcoes.cend(); ++it)
            SaveSetting("zuz3", "config", it.key(), it.value());
        Define_Pastas();
        Pega_Opcoes_Configuracao();
        Localiza_BancoDados();
        if (antesDeAbrir) antesDeAbrir();
        tela = std::make_unique<frmParametros>(
            LigacoesParametros{[this](bool mostrar) { nomesVisivel = mostrar; }, [this] { ++parametros; }});
    }
    template <class T> T* c(const char* nome, int indice = -1) { return acha<T>(tela.get(), nome, indice); }
    QString opcao(const char* chave) { return GetSetting("zuz3", "config", chave, "<ausente>"); }

    std::unique_ptr<frmParametros> tela;
    std::optional<bool> nomesVisivel;
    int parametros = 0;
};

QStringList linhas(QListWidget* l) {
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text() + (l->item(i)->isSelected() ? "*" : "");
    return t;
}

// Types a text key by key, each key carrying its character, as a keyboard layout with accents
// delivers them.
void digita(QWidget* caixa, const QString& texto) {
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, caixa, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

const QString Reinicie =
    "O programa vai encerrar.\rPor favor reinicie o programa para ele carregar as novas configurações.";

} // namespace

class TesteParametros : public QObject {
    Q_OBJECT

private slots:
    void abreComAsOpcoes();
    void sairSemMexerGuardaTudoIgual();
    void caixaOuGrupoPedeReinicio_data();
    void caixaOuGrupoPedeReinicio();
    void gruposSoValemAoVoltar_data();
    void gruposSoValemAoVoltar();
    void gruposEscolhidosViramTexto();
    void grupoSemBarraFinalPerdeOUltimo();
    void gruposGuardadosSaoLidosPeloValor_data();
    void gruposGuardadosSaoLidosPeloValor();
    void gruposGuardadosFicamQuandoAsListasNaoForamLidas_data();
    void gruposGuardadosFicamQuandoAsListasNaoForamLidas();
    void opcaoDeInicioForaDaFaixa();
    void errosNaoTemTituloProprio();
    void dialogoCanceladoNaoMudaNada_data();
    void dialogoCanceladoNaoMudaNada();
    void bancoEscolhidoVaiParaODbTxtEEhAberto();
    void bancoRecusadoDeixaDbTxtEOBancoEmUso_data();
    void bancoRecusadoDeixaDbTxtEOBancoEmUso();
    void caixaDoCaminhoSoMostra();
    void outroBancoEncerraPorQualquerSaida_data();
    void outroBancoEncerraPorQualquerSaida();
    void dbTxtQueNaoGravaDeixaOBancoEmUso();
    void gravacaoQueFalhaEhAvisada_data();
    void gravacaoQueFalhaEhAvisada();
    void diagnosticoDePastas_data();
    void diagnosticoDePastas();
    void pastaDoCaminho_data();
    void pastaDoCaminho();
    void chavePixConferidaAoVoltar_data();
    void chavePixConferidaAoVoltar();
    void nomeECidadeDoPix_data();
    void nomeECidadeDoPix();

    void verificacaoDeVersaoContaAntesDeAbrir();
    void sobreMostraAVersao();
    void paginaDoProdutoSoComCliqueEsquerdo_data();
    void paginaDoProdutoSoComCliqueEsquerdo();

    void sairPerguntaSoComAlteracoes();
    void configEsvaziaAGrade();
    void configPerguntaPelasAlteracoes_data();
    void configPerguntaPelasAlteracoes();
    void contasRecarregaOsSeletoresAoFechar();
    void tituloNomeiaOBancoEmUso();
};

void TesteParametros::abreComAsOpcoes() {
    Ambiente amb;
    TelaParametros p(amb, {{"Opc_Zelvan", "True"},
                           {"Opc_dtVenc", "1"},
                           {"Opc_Iniciar_Listar", "1"},
                           {"Opc_Grupos_Pagar", "3|7|"},
                           {"Opc_Grupos_Receber", "5|"}});
    QVERIFY(p.c<QRadioButton>("optDtVenc", 1)->isChecked());
    QVERIFY(p.c<QRadioButton>("optIniciar", 1)->isChecked());
    QVERIFY(p.c<QCheckBox>("chkUsarZelvan")->isChecked());
    QCOMPARE(p.c<QCheckBox>("chkUsarZelvan")->text(), "Usar grupos e nomes de  pessoas do Zelvan");
    QVERIFY(p.c<QWidget>("fraPagar")->isEnabled());
    QCOMPARE(linhas(p.c<QListWidget>("lstPagar")), (QStringList{" -Família*", "d-Antigo", " -Firmas*"}));
    QCOMPARE(linhas(p.c<QListWidget>("lstReceber")), (QStringList{" -Família", "d-Antigo*", " -Firmas"}));
    QCOMPARE(p.c<QLineEdit>("txtBancoPadrao")->text(), amb.pastaAppData() + "brelvo.dbk");
    QVERIFY(!p.tela->marcaBanco());
    QVERIFY(!p.tela->marcaGrupos());
}

void TesteParametros::sairSemMexerGuardaTudoIgual() {
    Ambiente amb;
    TelaParametros p(
        amb,
        {{"Opc_dtVenc", "1"}, {"Opc_Iniciar_Listar", "3"}, {"Opc_Grupos_Pagar", "3|"}, {"Opc_Grupos_Receber", "7|5|"}});
    p.c<QPushButton>("cmdVoltar")->click();
    QCOMPARE(p.opcao("Opc_dtVenc"), "1");
    QCOMPARE(p.opcao("Opc_Zelvan"), "False");
    // With the option off the lists were never filled: the chosen groups stay.
    QCOMPARE(p.opcao("Opc_Grupos_Pagar"), "3|");
    QCOMPARE(p.opcao("Opc_Grupos_Receber"), "7|5|");
    QCOMPARE(p.opcao("Opc_Iniciar_Listar"), "3");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(amb.plataforma.encerramentos, 0);
    QCOMPARE(p.parametros, 1);
    QCOMPARE(Opc_dtVenc, 1);
}

void TesteParametros::caixaOuGrupoPedeReinicio_data() {
    QTest::addColumn<QString>("acao");
    QTest::newRow("marcar e desmarcar a caixa") << "caixa";
    QTest::newRow("clicar num grupo") << "grupo";
}

void TesteParametros::caixaOuGrupoPedeReinicio() {
    QFETCH(QString, acao);
    Ambiente amb;
    TelaParametros p(amb, {{"Opc_Zelvan", "True"}});
    if (acao == "caixa") {
        p.c<QCheckBox>("chkUsarZelvan")->click();
        QVERIFY(p.c<QWidget>("lstPagar")->isHidden());
        p.c<QCheckBox>("chkUsarZelvan")->click();
        QVERIFY(!p.c<QWidget>("lstPagar")->isHidden());
    } else {
        auto* lista = p.c<QListWidget>("lstReceber");
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    }
    p.c<QPushButton>("cmdVoltar")->click();
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{Reinicie});
    QCOMPARE(amb.plataforma.mensagens[0].titulo, SemTitulo);
    QCOMPARE(amb.plataforma.encerramentos, 1);
    QCOMPARE(p.parametros, 0);
    QCOMPARE(p.opcao("Opc_Zelvan"), "True");
    QCOMPARE(p.nomesVisivel, std::optional<bool>(false));
}

void TesteParametros::gruposSoValemAoVoltar_data() {
    QTest::addColumn<bool>("ligadaAntes");
    QTest::addColumn<QString>("saida");
    QTest::newRow("ligar e sair com Esc") << false << "esc";
    QTest::newRow("ligar e fechar a janela") << false << "fechar";
    QTest::newRow("ligar e Voltar") << false << "voltar";
    QTest::newRow("desligar e sair com Esc") << true << "esc";
    QTest::newRow("desligar e Voltar") << true << "voltar";
}

// The check box changes nothing in the running program until Back writes the settings; Esc and
// the close box leave the option, the Names button and the settings file as they were.
void TesteParametros::gruposSoValemAoVoltar() {
    QFETCH(bool, ligadaAntes);
    QFETCH(QString, saida);
    Ambiente amb;
    TelaParametros p(amb, {{"Opc_Zelvan", ligadaAntes ? "True" : "False"}, {"Opc_Grupos_Pagar", "3|"}});
    const QByteArray ini = conteudo(amb.caminho("config/zuz3.ini"));
    QVERIFY(ini.contains("Opc_Grupos_Pagar"));
    p.tela->show();
    QVERIFY(QTest::qWaitForWindowActive(p.tela.get()));
    auto* caixa = p.c<QCheckBox>("chkUsarZelvan");
    QTest::mouseClick(caixa, Qt::LeftButton);
    QCOMPARE(caixa->isChecked(), !ligadaAntes);
    QCOMPARE(Opc_Zelvan, ligadaAntes);
    QVERIFY(!p.nomesVisivel);
    if (!ligadaAntes) {
        // Ticking reads the groups of the open database at once, with the saved choice.
        QCOMPARE(linhas(p.c<QListWidget>("lstPagar")), (QStringList{" -Família*", "d-Antigo", " -Firmas"}));
        QCOMPARE(linhas(p.c<QListWidget>("lstReceber")), (QStringList{" -Família", "d-Antigo", " -Firmas"}));
        QVERIFY(p.c<QWidget>("lstPagar")->isEnabled());
    }
    if (saida == "esc") {
        QCOMPARE(QApplication::focusWidget(), caixa);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (saida == "fechar") {
        p.tela->close();
    } else {
        QTest::mouseClick(p.c<QPushButton>("cmdVoltar"), Qt::LeftButton);
    }
    QVERIFY(!p.tela->isVisible());
    if (saida == "voltar") {
        QCOMPARE(Opc_Zelvan, !ligadaAntes);
        QCOMPARE(p.nomesVisivel, std::optional<bool>(ligadaAntes));
        QCOMPARE(p.opcao("Opc_Zelvan"), ligadaAntes ? "False" : "True");
        QCOMPARE(p.opcao("Opc_Grupos_Pagar"), "3|");
        QCOMPARE(amb.plataforma.encerramentos, 1);
        return;
    }
    QCOMPARE(Opc_Zelvan, ligadaAntes);
    QVERIFY(!p.nomesVisivel);
    QCOMPARE(conteudo(amb.caminho("config/zuz3.ini")), ini);
    QCOMPARE(amb.plataforma.encerramentos, 0);
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    // The next opening shows the option as it is.
    frmParametros outra(LigacoesParametros{});
    QCOMPARE(acha<QCheckBox>(&outra, "chkUsarZelvan")->isChecked(), ligadaAntes);
}

void TesteParametros::gruposEscolhidosViramTexto() {
    Ambiente amb;
    TelaParametros p(amb, {{"Opc_Zelvan", "True"}});
    auto* pagar = p.c<QListWidget>("lstPagar");
    pagar->item(0)->setSelected(true);
    pagar->item(2)->setSelected(true);
    QCOMPARE(textoGrupos(pagar), "3|7|");
    p.c<QPushButton>("cmdVoltar")->click();
    QCOMPARE(p.opcao("Opc_Grupos_Pagar"), "3|7|");
    QCOMPARE(p.opcao("Opc_Grupos_Receber"), "");
}

void TesteParametros::grupoSemBarraFinalPerdeOUltimo() {
    Ambiente amb;
    TelaParametros p(amb, {{"Opc_Zelvan", "True"}, {"Opc_Grupos_Pagar", "3|7"}});
    QCOMPARE(linhas(p.c<QListWidget>("lstPagar")), (QStringList{" -Família*", "d-Antigo", " -Firmas"}));
}

void TesteParametros::gruposGuardadosSaoLidosPeloValor_data() {
    QTest::addColumn<QString>("guardados");
    QTest::addColumn<QStringList>("escolhidos");
    QTest::newRow("grupo negativo") << "-3|" << QStringList{" -Menos três"};
    QTest::newRow("fração não é grupo") << "3.7|" << QStringList{};
    QTest::newRow("número além de 64 bits") << "99999999999999999999|" << QStringList{};
    QTest::newRow("texto não é o grupo 0") << "x|" << QStringList{};
    QTest::newRow("brancos em volta") << " 7 |0|" << QStringList{" -Zero", " -Firmas"};
}

void TesteParametros::gruposGuardadosSaoLidosPeloValor() {
    QFETCH(QString, guardados);
    QFETCH(QStringList, escolhidos);
    Ambiente amb;
    TelaParametros p(amb, {{"Opc_Zelvan", "True"}, {"Opc_Grupos_Pagar", guardados}}, [] {
        BancoDados->executa("insert into GRUPOS values ('Menos três', -3, ' '), ('Zero', 0, ' ')");
    });
    const QList<QListWidgetItem*> selecionados = p.c<QListWidget>("lstPagar")->selectedItems();
    QStringList textos;
    for (const QListWidgetItem* i : selecionados)
        textos << i->text();
    textos.sort();
    escolhidos.sort();
    QCOMPARE(textos, escolhidos);
}

void TesteParametros::gruposGuardadosFicamQuandoAsListasNaoForamLidas_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("zelvan");
    QTest::newRow("sem banco aberto") << "sem banco"
                                      << "True";
    QTest::newRow("leitura dos grupos falha") << "leitura"
                                              << "True";
    QTest::newRow("opção ligada agora, listas vazias") << "caixa"
                                                       << "False";
}

void TesteParametros::gruposGuardadosFicamQuandoAsListasNaoForamLidas() {
    QFETCH(QString, caso);
    QFETCH(QString, zelvan);
    Ambiente amb;
    TelaParametros p(amb, {{"Opc_Zelvan", zelvan}, {"Opc_Grupos_Pagar", "3|7|"}, {"Opc_Grupos_Receber", "5|"}}, [&] {
        if (caso == "sem banco") BancoDados.reset();
        if (caso == "leitura") BancoDados->executa("drop table GRUPOS");
    });
    QCOMPARE(p.c<QListWidget>("lstPagar")->count(), 0);
    if (caso == "caixa") QTest::mouseClick(p.c<QCheckBox>("chkUsarZelvan"), Qt::LeftButton);
    amb.plataforma.mensagens.clear();
    p.c<QPushButton>("cmdVoltar")->click();
    QCOMPARE(p.opcao("Opc_Grupos_Pagar"), "3|7|");
    QCOMPARE(p.opcao("Opc_Grupos_Receber"), "5|");
    QCOMPARE(p.opcao("Opc_Zelvan"), "True");
    QCOMPARE(amb.plataforma.encerramentos, caso == "caixa" ? 1 : 0);
}

void TesteParametros::errosNaoTemTituloProprio() {
    Ambiente amb;
    TelaParametros p(amb, {{"Opc_Zelvan", "True"}}, [] { BancoDados->executa("drop table GRUPOS"); });
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    QVERIFY(amb.plataforma.mensagens[0].texto.startsWith("Erro: "));
    QCOMPARE(amb.plataforma.mensagens[0].titulo, SemTitulo);
}

void TesteParametros::opcaoDeInicioForaDaFaixa() {
    Ambiente amb;
    TelaParametros p(amb, {{"Opc_Iniciar_Listar", "9"}});
    for (int i = 0; i < 4; ++i)
        QVERIFY(!p.c<QRadioButton>("optIniciar", i)->isChecked());
    p.c<QPushButton>("cmdVoltar")->click();
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"erro"});
    QCOMPARE(p.opcao("Opc_Iniciar_Listar"), "9");
}

void TesteParametros::dialogoCanceladoNaoMudaNada_data() {
    QTest::addColumn<bool>("mesmoArquivo");
    QTest::newRow("diálogo cancelado") << false;
    QTest::newRow("o arquivo em uso escolhido de novo") << true;
}

void TesteParametros::dialogoCanceladoNaoMudaNada() {
    QFETCH(bool, mesmoArquivo);
    Ambiente amb;
    TelaParametros p(amb);
    const QByteArray dbTxt = conteudo(amb.pastaAppData() + "Db.txt");
    amb.plataforma.arquivos.enqueue(mesmoArquivo ? CaminhoBanco : "");
    p.c<QPushButton>("cmdProcurarBanco")->click();
    QCOMPARE(amb.plataforma.dialogos, QStringList{"dbk|Banco de dados Brelvo|*.dbk|" + amb.pastaAppData().chopped(1)});
    QCOMPARE(conteudo(amb.pastaAppData() + "Db.txt"), dbTxt);
    QVERIFY(!p.tela->marcaBanco());
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(BancoDados->caminho(), CaminhoBanco);
    p.c<QPushButton>("cmdVoltar")->click();
    QCOMPARE(amb.plataforma.encerramentos, 0);
}

void TesteParametros::bancoEscolhidoVaiParaODbTxtEEhAberto() {
    Ambiente amb;
    TelaParametros p(amb, {{"Opc_Zelvan", "True"}});
    const QString outro = amb.caminho("outro.dbk");
    criaBancoTeste(outro, {"CLIENTES"});
    amb.plataforma.arquivos.enqueue(outro);
    p.c<QPushButton>("cmdProcurarBanco")->click();
    QCOMPARE(QString(conteudo(amb.pastaAppData() + "Db.txt")), outro + "\r\n");
    QCOMPARE(BancoDados->caminho(), outro);
    QCOMPARE(p.c<QLineEdit>("txtBancoPadrao")->text(), outro);
    QVERIFY(p.tela->marcaBanco());
    // The new file's groups (none: start-up just created the table).
    QCOMPARE(p.c<QListWidget>("lstPagar")->count(), 0);
    p.c<QPushButton>("cmdAbrirPasta")->click();
    QCOMPARE(amb.plataforma.pastasMostradas, QStringList{amb.caminho("")});
    p.c<QPushButton>("cmdVoltar")->click();
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{Reinicie});
    QCOMPARE(amb.plataforma.encerramentos, 1);
}

void TesteParametros::bancoRecusadoDeixaDbTxtEOBancoEmUso_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("arquivo que não é banco") << "texto"
                                             << "Erro ao abrir banco de dados: ";
    QTest::newRow("banco sem CLIENTES") << "sem clientes"
                                        << "Este não é um banco de dados válido.";
    QTest::newRow("pasta") << "pasta"
                           << " não é um arquivo de banco de dados.";
}

// A refused file leaves Db.txt naming the database in use, which stays open and usable.
void TesteParametros::bancoRecusadoDeixaDbTxtEOBancoEmUso() {
    QFETCH(QString, caso);
    QFETCH(QString, mensagem);
    Ambiente amb;
    TelaParametros p(amb, {{"Opc_Zelvan", "True"}});
    const QString emUso = BancoDados->caminho();
    const QByteArray dbTxt = conteudo(amb.pastaAppData() + "Db.txt");
    const QString outro = amb.caminho("outro.dbk");
    if (caso == "texto") escreveArquivo(outro, "isto não é um banco de dados\n");
    if (caso == "sem clientes") criaBancoTeste(outro, {"CONTAS"});
    if (caso == "pasta") QVERIFY(QDir().mkpath(outro));
    // The copies of the file in use have nothing to do with the chosen file.
    QVERIFY(!Faz_Copia_Automatica().isEmpty());
    amb.plataforma.arquivos.enqueue(outro);
    QTest::mouseClick(p.c<QPushButton>("cmdProcurarBanco"), Qt::LeftButton);
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    QVERIFY2(amb.plataforma.mensagens[0].texto.contains(mensagem), qPrintable(amb.plataforma.mensagens[0].texto));
    QVERIFY(!amb.plataforma.mensagens[0].texto.contains("cópia"));
    QCOMPARE(conteudo(amb.pastaAppData() + "Db.txt"), dbTxt);
    QCOMPARE(BancoDados->caminho(), emUso);
    QCOMPARE(CaminhoBanco, emUso);
    QCOMPARE(BancoDados->valor("select nome from CONTAS").toString(), "Salário");
    QCOMPARE(p.c<QLineEdit>("txtBancoPadrao")->text(), emUso);
    QCOMPARE(p.c<QListWidget>("lstPagar")->count(), 3);
    QVERIFY(!p.tela->marcaBanco());
    p.c<QPushButton>("cmdVoltar")->click();
    QCOMPARE(amb.plataforma.encerramentos, 0);
    QCOMPARE(p.parametros, 1);
}

// The path box only shows the file in use: typing there neither changes it nor is taken as a
// choice when the screen is left.
void TesteParametros::caixaDoCaminhoSoMostra() {
    Ambiente amb;
    TelaParametros p(amb);
    const QByteArray dbTxt = conteudo(amb.pastaAppData() + "Db.txt");
    const QString outro = amb.caminho("outro.dbk");
    criaBancoTeste(outro, {"CLIENTES"});
    p.tela->show();
    QVERIFY(QTest::qWaitForWindowActive(p.tela.get()));
    auto* caixa = p.c<QLineEdit>("txtBancoPadrao");
    QTest::mouseClick(caixa, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), caixa);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), outro);
    QCOMPARE(caixa->text(), CaminhoBanco);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::mouseClick(p.c<QPushButton>("cmdVoltar"), Qt::LeftButton);
    QCOMPARE(conteudo(amb.pastaAppData() + "Db.txt"), dbTxt);
    QCOMPARE(BancoDados->caminho(), amb.pastaAppData() + "brelvo.dbk");
    QCOMPARE(amb.plataforma.encerramentos, 0);
}

void TesteParametros::outroBancoEncerraPorQualquerSaida_data() {
    QTest::addColumn<QString>("saida");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("caixa de fechar") << "fechar";
}

// After another file was opened, the main screen's pickers hold keys of the old one: leaving
// by any way ends the program, so that no movement is written with them.
void TesteParametros::outroBancoEncerraPorQualquerSaida() {
    QFETCH(QString, saida);
    Ambiente amb;
    TelaParametros p(amb);
    const QString outro = amb.caminho("outro.dbk");
    criaBancoTeste(outro, {"CLIENTES"});
    p.tela->show();
    QVERIFY(QTest::qWaitForWindowActive(p.tela.get()));
    amb.plataforma.arquivos.enqueue(outro);
    QTest::mouseClick(p.c<QPushButton>("cmdProcurarBanco"), Qt::LeftButton);
    QCOMPARE(BancoDados->caminho(), outro);
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    if (saida == "esc") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        QCloseEvent fechar;
        QApplication::sendEvent(p.tela.get(), &fechar);
    }
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{Reinicie});
    QCOMPARE(amb.plataforma.encerramentos, 1);
    QCOMPARE(p.parametros, 0);
    QVERIFY(!p.tela->isVisible());
}

void TesteParametros::dbTxtQueNaoGravaDeixaOBancoEmUso() {
    // Db.txt cannot be replaced (a folder stands in its place): the screen closes and the main
    // screen goes on with its file, whose copies keep its name.
    Ambiente amb;
    TelaParametros p(amb);
    const QString emUso = BancoDados->caminho();
    const QString dbTxt = amb.pastaAppData() + "Db.txt";
    QVERIFY(QFile::remove(dbTxt));
    QVERIFY(QDir().mkpath(dbTxt));
    const QString outro = amb.caminho("outro.dbk");
    criaBancoTeste(outro, {"CLIENTES"});
    amb.plataforma.arquivos.enqueue(outro);
    p.c<QPushButton>("cmdProcurarBanco")->click();
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    QCOMPARE(p.tela->result(), int(QDialog::Rejected));
    QCOMPARE(BancoDados->caminho(), emUso);
    QVERIFY(QFileInfo(Faz_Copia_Automatica()).fileName().startsWith("brelvo_"));
}

void TesteParametros::gravacaoQueFalhaEhAvisada_data() {
    QTest::addColumn<bool>("reinicio");
    QTest::addColumn<QString>("fim");
    QTest::newRow("sem reinício") << false << ".\rElas valem até o programa ser encerrado.";
    QTest::newRow("com reinício") << true << ".\rO programa vai encerrar.\rPor favor reinicie o programa.";
}

void TesteParametros::gravacaoQueFalhaEhAvisada() {
    QFETCH(bool, reinicio);
    QFETCH(QString, fim);
    Ambiente amb;
    TelaParametros p(amb, {{"Opc_Zelvan", "True"}});
    if (reinicio) p.c<QCheckBox>("chkUsarZelvan")->click();
    // A folder cannot be made over a file, whoever runs the test.
    escreveArquivo(amb.caminho("bloqueada"), "x");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, amb.caminho("bloqueada"));
    p.c<QPushButton>("cmdVoltar")->click();
    const QString motivo = "a pasta de " + amb.caminho("bloqueada/zuz3.ini") + " não pode ser criada (" +
                           amb.caminho("bloqueada") + " não é uma pasta)";
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"As configurações não foram gravadas: " + motivo + fim});
    QCOMPARE(amb.plataforma.encerramentos, reinicio ? 1 : 0);
    QCOMPARE(p.parametros, reinicio ? 0 : 1);
}

void TesteParametros::diagnosticoDePastas_data() {
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<int>("botao");
    QTest::addColumn<bool>("mostra");
    QTest::newRow("shift e botão direito") << int(Qt::ShiftModifier) << int(Qt::RightButton) << true;
    QTest::newRow("ctrl e shift") << int(Qt::ShiftModifier | Qt::ControlModifier) << int(Qt::RightButton) << false;
    QTest::newRow("botão esquerdo") << int(Qt::ShiftModifier) << int(Qt::LeftButton) << false;
}

void TesteParametros::diagnosticoDePastas() {
    QFETCH(int, modificadores);
    QFETCH(int, botao);
    QFETCH(bool, mostra);
    Ambiente amb;
    TelaParametros p(amb);
    QTest::mouseRelease(p.c<QWidget>("Frame1"), Qt::MouseButton(botao), Qt::KeyboardModifiers(modificadores),
                        QPoint(5, 5));
    const QStringList esperado{"Pasta_Exe = " + Pasta_Exe + "\rPasta_Temp = " + Pasta_Temp +
                               "\rPasta_App_Data = " + Pasta_App_Data + "\rPasta_System = \rPasta_MeusDocumentos = "};
    QCOMPARE(amb.plataforma.textosMensagens(), mostra ? esperado : QStringList());
}

void TesteParametros::pastaDoCaminho_data() {
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("pasta");
    QTest::newRow("arquivo numa pasta") << "/dados/x.dbk"
                                        << "/dados";
    QTest::newRow("arquivo na raiz") << "/x.dbk"
                                     << "/";
    QTest::newRow("só o nome") << "x.dbk"
                               << "x.dbk";
    QTest::newRow("em branco") << "   "
                               << "";
}

void TesteParametros::pastaDoCaminho() {
    QFETCH(QString, caminho);
    QFETCH(QString, pasta);
    QCOMPARE(FolderOfPath(caminho), pasta);
}

void TesteParametros::chavePixConferidaAoVoltar_data() {
    QTest::addColumn<QString>("digitada");
    QTest::addColumn<QString>("gravada");
    QTest::addColumn<QString>("mensagem");
    // A refused key leaves the screen open and the stored one as it was.
    const QString ausente = "antiga@exemplo.com";
    QTest::newRow("CPF com pontos e traço") << "529.982.247-25"
                                            << "52998224725"
                                            << "";
    QTest::newRow("CPF com dígito errado")
        << "529.982.247-24" << ausente << "O CPF 529.982.247-24 não é válido: os dígitos verificadores não conferem.";
    QTest::newRow("CNPJ com barra") << "11.222.333/0001-81"
                                    << "11222333000181"
                                    << "";
    QTest::newRow("CNPJ com dígito errado")
        << "11.222.333/0001-80" << ausente
        << "O CNPJ 11.222.333/0001-80 não é válido: os dígitos verificadores não conferem.";
    QTest::newRow("e-mail em maiúsculas") << "Ana.Silva@Exemplo.com.br"
                                          << "ana.silva@exemplo.com.br"
                                          << "";
    QTest::newRow("e-mail sem domínio") << "ana@exemplo" << ausente
                                        << "O e-mail \"ana@exemplo\" não serve de chave PIX.";
    QTest::newRow("celular com +55") << "+5541999998888"
                                     << "+5541999998888"
                                     << "";
    QTest::newRow("telefone sem o DDD")
        << "+55999998888" << ausente
        << "O telefone da chave PIX deve ter +55, o DDD e o número, só com dígitos (por exemplo +5541999998888).";
    QTest::newRow("chave aleatória") << "123E4567-E89B-12D3-A456-426614174000"
                                     << "123e4567-e89b-12d3-a456-426614174000"
                                     << "";
    QTest::newRow("texto que não é chave")
        << "minha chave" << ausente
        << "A chave PIX deve ser um CPF, um CNPJ, um e-mail, um telefone (+55, DDD e número) ou uma chave aleatória.";
    QTest::newRow("sem chave: não cobra") << ""
                                          << ""
                                          << "";
}

// The key is checked when the user leaves: a good one is kept as codes carry it, a bad one is
// told, with the box focused and the screen still open, and nothing is written.
void TesteParametros::chavePixConferidaAoVoltar() {
    QFETCH(QString, digitada);
    QFETCH(QString, gravada);
    QFETCH(QString, mensagem);
    Ambiente amb;
    TelaParametros p(amb, {{"Opc_PixChave", "antiga@exemplo.com"}});
    p.tela->show();
    QVERIFY(QTest::qWaitForWindowActive(p.tela.get()));
    auto* chave = p.c<QLineEdit>("txtPixChave");
    QCOMPARE(chave->text(), "antiga@exemplo.com");
    QTest::mouseClick(chave, Qt::LeftButton);
    chave->selectAll();
    QTest::keyClick(chave, Qt::Key_Delete);
    digita(chave, digitada);
    QTest::mouseClick(p.c<QPushButton>("cmdVoltar"), Qt::LeftButton);

    QCOMPARE(amb.plataforma.textosMensagens(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    QCOMPARE(p.opcao("Opc_PixChave"), gravada);
    if (mensagem.isEmpty()) {
        QCOMPARE(p.tela->result(), int(QDialog::Accepted));
        QCOMPARE(Opc_PixChave, gravada);
    } else {
        QVERIFY(p.tela->isVisible());
        QCOMPARE(QApplication::focusWidget(), chave);
        QCOMPARE(Opc_PixChave, gravada);
    }
}

void TesteParametros::nomeECidadeDoPix_data() {
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("gravado"); // "<ausente>": refused
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("nome com acentos fica como digitado") << "txtPixNome"
                                                         << "Padaria São José"
                                                         << "Padaria São José"
                                                         << "";
    QTest::newRow("nome longo para em 25") << "txtPixNome"
                                           << "Confeitaria e Panificadora Estrela do Sul"
                                           << "Confeitaria e Panificador"
                                           << "";
    QTest::newRow("cidade longa para em 15") << "txtPixCidade"
                                             << "São José dos Pinhais"
                                             << "São José dos Pi"
                                             << "";
    QTest::newRow("nome com sinal que o código não leva")
        << "txtPixNome"
        << "Café € Cia"
        << "<ausente>"
        << "O nome da cobrança por PIX tem caracteres que o código PIX não aceita: €";
    QTest::newRow("cidade com letra sem forma sem acento")
        << "txtPixCidade"
        << "Straße"
        << "<ausente>"
        << "A cidade da cobrança por PIX tem caracteres que o código PIX não aceita: ß";
}

void TesteParametros::nomeECidadeDoPix() {
    QFETCH(QString, caixa);
    QFETCH(QString, digitado);
    QFETCH(QString, gravado);
    QFETCH(QString, mensagem);
    Ambiente amb;
    TelaParametros p(amb);
    p.tela->show();
    QVERIFY(QTest::qWaitForWindowActive(p.tela.get()));
    auto* alvo = p.c<QLineEdit>(qPrintable(caixa));
    QTest::mouseClick(alvo, Qt::LeftButton);
    digita(alvo, digitado);
    QTest::mouseClick(p.c<QPushButton>("cmdVoltar"), Qt::LeftButton);
    QCOMPARE(amb.plataforma.textosMensagens(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    const char* chave = caixa == "txtPixNome" ? "Opc_PixNome" : "Opc_PixCidade";
    QCOMPARE(p.opcao(chave), gravado);
    if (!mensagem.isEmpty()) QCOMPARE(QApplication::focusWidget(), alvo);
}

void TesteParametros::verificacaoDeVersaoContaAntesDeAbrir() {
    Ambiente amb;
    frmAbout sobre;
    QStringList contadorAoAbrir;
    amb.plataforma.aoAbrirEndereco = [&](const QString&) {
        contadorAoAbrir << GetSetting("zuz3", "config", "qtd_checagem");
    };
    acha<QPushButton>(&sobre, "cmdVerificVersao")->click();
    acha<QPushButton>(&sobre, "cmdVerificVersao")->click();
    const QString base = "http://www.quenda.com.br/quenda/downl/t_verificacao_versao.php?pgm=BRELVO&lng=PORT-BR&"
                         "ma=1&mi=2&re=1&chk=";
    QCOMPARE(amb.plataforma.enderecos, (QStringList{base + "1", base + "2"}));
    QCOMPARE(contadorAoAbrir, (QStringList{"1", "2"}));
}

void TesteParametros::sobreMostraAVersao() {
    Ambiente amb;
    SaveSetting("zuz3", "config", "Opc_SiteFabricante", "exemplo.com.br");
    frmAbout sobre;
    QCOMPARE(acha<QLabel>(&sobre, "lblVersao")->text(), "1.2.1");
    QCOMPARE(acha<QLabel>(&sobre, "lblVersao")->toolTip(), "1.2.1");
    QCOMPARE(acha<QLabel>(&sobre, "lblLink")->text(), "exemplo.com.br/quenda/sistemas/brelvo");
    QTest::mouseClick(acha<QLabel>(&sobre, "lblLink"), Qt::LeftButton);
    QCOMPARE(amb.plataforma.enderecos, QStringList{"http://exemplo.com.br/quenda/sistemas/brelvo"});
}

void TesteParametros::paginaDoProdutoSoComCliqueEsquerdo_data() {
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QString>("acao");
    QTest::addColumn<int>("aberturas");
    QTest::newRow("clique no endereço") << "lblLink"
                                        << "esquerdo" << 1;
    QTest::newRow("clique na legenda") << "Label4"
                                       << "esquerdo" << 1;
    QTest::newRow("botão direito") << "lblLink"
                                   << "direito" << 0;
    QTest::newRow("botão do meio") << "Label4"
                                   << "meio" << 0;
    QTest::newRow("duplo clique abre uma vez") << "lblLink"
                                               << "duplo" << 1;
    QTest::newRow("solto fora do rótulo") << "lblLink"
                                          << "arrasto" << 0;
}

void TesteParametros::paginaDoProdutoSoComCliqueEsquerdo() {
    QFETCH(QString, rotulo);
    QFETCH(QString, acao);
    QFETCH(int, aberturas);
    Ambiente amb;
    frmAbout sobre;
    sobre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sobre));
    // Through the window, as the window system delivers a click and a double click.
    QWindow* janela = sobre.windowHandle();
    auto* l = acha<QLabel>(&sobre, rotulo);
    const QPoint ponto = l->mapTo(&sobre, QPoint(4, l->height() / 2));
    if (acao == "esquerdo") QTest::mouseClick(janela, Qt::LeftButton, {}, ponto);
    if (acao == "direito") QTest::mouseClick(janela, Qt::RightButton, {}, ponto);
    if (acao == "meio") QTest::mouseClick(janela, Qt::MiddleButton, {}, ponto);
    if (acao == "duplo") QTest::mouseDClick(janela, Qt::LeftButton, {}, ponto);
    if (acao == "arrasto") {
        QTest::mousePress(janela, Qt::LeftButton, {}, ponto);
        QTest::mouseMove(janela, ponto + QPoint(0, 60));
        QTest::mouseRelease(janela, Qt::LeftButton, {}, ponto + QPoint(0, 60));
    }
    QCOMPARE(amb.plataforma.enderecos.size(), aberturas);
}

void TesteParametros::sairPerguntaSoComAlteracoes() {
    Ambiente amb;
    TelaMovimentos t(amb, Grupos);
    t.aperta("cmdSair");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(amb.plataforma.encerramentos, 1);

    t.aperta("cmdMovNovo");
    t.c<QLineEdit>("txtObservacao")->setText("pendente");
    amb.plataforma.respostas.enqueue(Resposta::Nao);
    t.aperta("cmdSair");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Deseja sair sem salvar ?"});
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo("Brelvo"));
    QCOMPARE(amb.plataforma.encerramentos, 1);
    QCOMPARE(t.c<QLineEdit>("txtObservacao")->text(), "pendente");
    amb.plataforma.respostas.enqueue(Resposta::Sim);
    t.aperta("cmdSair");
    QCOMPARE(amb.plataforma.encerramentos, 2);
}

void TesteParametros::configEsvaziaAGrade() {
    Ambiente amb;
    TelaMovimentos t(amb, Grupos);
    t.lista();
    QCOMPARE(t.linhas(), 2);
    QString aberta;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            aberta = modal->objectName();
            modal->close();
        }
    });
    t.aperta("cmdParametros");
    QCOMPARE(aberta, "frmParametros");
    QCOMPARE(t.linhas(), 1);
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), ""); // an empty grid shows no total
    QCOMPARE(amb.plataforma.encerramentos, 0);
}

void TesteParametros::configPerguntaPelasAlteracoes_data() {
    QTest::addColumn<int>("resposta_");
    QTest::newRow("Salvar") << int(Resposta::Salvar);
    QTest::newRow("Descartar") << int(Resposta::Descartar);
    QTest::newRow("Cancelar") << int(Resposta::Cancelar);
}

// Config may change the database and end the program: a movement being edited is asked about
// first, and no panel is left loaded from the grid it empties.
void TesteParametros::configPerguntaPelasAlteracoes() {
    QFETCH(int, resposta_);
    const auto resposta = Resposta(resposta_);
    Ambiente amb;
    TelaMovimentos t(amb, Grupos);
    t.lista();
    t.clica(1);
    auto* observacao = t.c<QLineEdit>("txtObservacao");
    QTest::keyClicks(observacao, "pendente");
    amb.plataforma.respostas.enqueue(resposta);
    QString aberta;
    // Tied to the screen: when Cancelar opens nothing, it must not outlive this test.
    QTimer::singleShot(0, &t.tela, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            aberta = modal->objectName();
            modal->close();
        }
    });
    t.clicaBotao("cmdParametros");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Salvar as alterações do movimento?"});
    QCOMPARE(BancoDados->valor("select observacao from MOVIMENTOS where numero = 1").toString(),
             resposta == Resposta::Salvar ? "pendente" : "");
    if (resposta == Resposta::Cancelar) {
        QCOMPARE(aberta, "");
        QCOMPARE(t.linhas(), 2);
        QCOMPARE(observacao->text(), "pendente");
        QVERIFY(t.c<QWidget>("cmdMovSalvar")->isEnabled());
        return;
    }
    QCOMPARE(aberta, "frmParametros");
    QCOMPARE(t.linhas(), 1);
    QCOMPARE(observacao->text(), "");
    QVERIFY(!observacao->isEnabled());
    QVERIFY(!t.c<QWidget>("cmdMovSalvar")->isEnabled());
    QVERIFY(!t.c<QWidget>("cmdMovExcluir")->isEnabled());
}

void TesteParametros::contasRecarregaOsSeletoresAoFechar() {
    Ambiente amb;
    TelaMovimentos t(amb, Grupos);
    QString aberta;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            aberta = modal->objectName();
            BancoDados->executa("insert into CONTAS values (2, 'Nova', 2, ' ')");
            modal->close();
        }
    });
    t.aperta("cmdContas");
    QCOMPARE(aberta, "frmNomesContas");
    QCOMPARE(t.c<QComboBox>("cmbContas")->count(), 3);
    QCOMPARE(t.c<QComboBox>("cmbContas")->itemText(1), "Nova");
    QCOMPARE(t.tela.tipos_contas[1], "2");
}

// The main window names the database it works on, and follows a change made in Config.
void TesteParametros::tituloNomeiaOBancoEmUso() {
    Ambiente amb;
    TelaMovimentos t(amb, Grupos);
    QCOMPARE(t.tela.windowTitle(), "Brelvo — brelvo.dbk");
    const QString casa = amb.caminho("casa.dbk");
    criaBancoTeste(casa, {"CLIENTES"});
    amb.plataforma.arquivos.enqueue(casa);
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            acha<QPushButton>(modal, "cmdProcurarBanco")->click();
            modal->close();
        }
    });
    t.aperta("cmdParametros");
    QCOMPARE(BancoDados->caminho(), casa);
    QCOMPARE(t.tela.windowTitle(), "Brelvo — casa.dbk");
}

QTEST_MAIN(TesteParametros)
#include "tst_parametros.moc"
