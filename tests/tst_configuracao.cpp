// The settings store: keys, defaults, conversions, writing, and the database password.

#include "Ambiente.h"

#include "app/BrelvoFuncoes.h"
#include "app/Globais.h"
#include "app/Sobre.h"
#include "base/Erro.h"
#include "data/Banco.h"
#include "settings/Configuracao.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int modo(const QString& caminho) {
    struct stat info {};
    return ::stat(QFile::encodeName(caminho).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The settings file as a user writes it by hand: the section and one line per key.
void escreveConfiguracao(const Ambiente& amb, const QByteArrayList& linhas) {
    escreveArquivo(amb.caminho("config/zuz3.ini"), "[config]\n" + linhas.join('\n') + '\n');
}

} // namespace

class TesteConfiguracao : public QObject {
    Q_OBJECT

private slots:
    void primeiroInicioUsaOsPadroes();
    void leValoresGravados();
    void valorQueNaoConverteUsaOPadrao_data();
    void valorQueNaoConverteUsaOPadrao();
    void gravaOsCincoTextos();
    void gravacaoQueFalhaDizPorque_data();
    void gravacaoQueFalhaDizPorque();
    void senhaDoBancoEhConfiguravelENuncaGravada();
    void oQueOProgramaCriaEhPrivado();
    void configuracaoIlegivelNaoUsaASenhaPadrao_data();
    void configuracaoIlegivelNaoUsaASenhaPadrao();
    void configuracaoQueEhUmFifoNaoPrendeOInicio();
    void contadorDeChecagemInvalidoEhDito();
};

void TesteConfiguracao::primeiroInicioUsaOsPadroes() {
    Ambiente amb;
    Opc_dtVenc = 1;
    Opc_Zelvan = true;
    Opc_Grupos_Pagar = "1|";
    Opc_Iniciar_Listar = 3;
    Pega_Opcoes_Configuracao();
    QCOMPARE(NomeAplicacao, "zuz3");
    QCOMPARE(Opc_dtVenc, 0);
    QCOMPARE(Opc_Zelvan, false);
    QCOMPARE(Opc_Grupos_Pagar, "");
    QCOMPARE(Opc_Grupos_Receber, "");
    QCOMPARE(Opc_Iniciar_Listar, 2);
}

void TesteConfiguracao::leValoresGravados() {
    Ambiente amb;
    QSettings s(QSettings::IniFormat, QSettings::UserScope, "zuz3");
    s.setValue("config/Opc_dtVenc", "1");
    s.setValue("config/Opc_Zelvan", "true");
    s.setValue("config/Opc_Grupos_Pagar", "3|7|");
    s.setValue("config/Opc_Grupos_Receber", "2|");
    s.setValue("config/Opc_Iniciar_Listar", " 3 ");
    s.sync();
    Pega_Opcoes_Configuracao();
    QCOMPARE(Opc_dtVenc, 1);
    QCOMPARE(Opc_Zelvan, true);
    QCOMPARE(Opc_Grupos_Pagar, "3|7|");
    QCOMPARE(Opc_Grupos_Receber, "2|");
    QCOMPARE(Opc_Iniciar_Listar, 3);
}

void TesteConfiguracao::valorQueNaoConverteUsaOPadrao_data() {
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("letras no inteiro")
        << "Opc_dtVenc"
        << "abc"
        << "Configuração Opc_dtVenc inválida: \"abc\" (Tipos incompatíveis). Será usado o valor padrão \"0\".";
    QTest::newRow("inteiro grande") << "Opc_Iniciar_Listar"
                                    << "99999999999"
                                    << "Configuração Opc_Iniciar_Listar inválida: \"99999999999\" (Estouro). Será "
                                       "usado o valor padrão \"2\".";
    QTest::newRow("booleano") << "Opc_Zelvan"
                              << "talvez"
                              << "Configuração Opc_Zelvan inválida: \"talvez\" (Tipos incompatíveis). Será usado o "
                                 "valor padrão \"False\".";
    // A comma makes a list of the value for the settings store: it is told as written.
    QTest::newRow("lista no inteiro") << "Opc_dtVenc"
                                      << "1,2"
                                      << "Configuração Opc_dtVenc inválida: \"1,2\" (Tipos incompatíveis). Será usado "
                                         "o valor padrão \"0\".";
    QTest::newRow("lista no booleano") << "Opc_Zelvan"
                                       << "True, False"
                                       << "Configuração Opc_Zelvan inválida: \"True, False\" (Tipos incompatíveis). "
                                          "Será usado o valor padrão \"False\".";
    QTest::newRow("dias de aviso além do limite") << "Opc_DiasAviso"
                                                  << "61"
                                                  << "Configuração Opc_DiasAviso inválida: \"61\" (fora de 0 a 60). "
                                                     "Será usado o valor padrão \"7\".";
    // The holidays that can be read are kept; the others are named once. The settings file
    // holds a text with ';' in double quotes, as the program writes it.
    QTest::newRow("feriados ilegíveis") << "Opc_Feriados"
                                        << "\"20/01;natal; 31/02 ;25/01/2026\""
                                        << "Configuração Opc_Feriados: não foi possível ler \"natal\", \"31/02\" (use "
                                           "dd/mm ou dd/mm/aaaa, separados por ;). Esses dias não serão considerados "
                                           "feriados.";
}

// A hand-edited value that does not convert is reported by its key and replaced by that key's
// default; the other keys are read as stored.
void TesteConfiguracao::valorQueNaoConverteUsaOPadrao() {
    QFETCH(QString, chave);
    QFETCH(QString, valor);
    QFETCH(QString, mensagem);
    Ambiente amb;
    QByteArrayList linhas{"Opc_dtVenc=1",        "Opc_Iniciar_Listar=1", "Opc_Zelvan=True",
                          "Opc_Grupos_Pagar=3|", "Opc_DiasAviso=10",     "Opc_Feriados=20/01"};
    for (QByteArray& linha : linhas)
        if (linha.startsWith(chave.toLatin1() + '=')) linha = chave.toLatin1() + '=' + valor.toUtf8();
    escreveConfiguracao(amb, linhas);
    QCOMPARE(Pega_Opcoes_Configuracao(), QStringList{mensagem});
    QCOMPARE(Opc_dtVenc, chave == "Opc_dtVenc" ? 0 : 1);
    QCOMPARE(Opc_Zelvan, chave != "Opc_Zelvan");
    QCOMPARE(Opc_Iniciar_Listar, chave == "Opc_Iniciar_Listar" ? 2 : 1);
    QCOMPARE(Opc_Grupos_Pagar, "3|");
    QCOMPARE(Opc_DiasAviso, chave == "Opc_DiasAviso" ? 7 : 10);
    QVERIFY(!diaUtil(QDate(2027, 1, 20), feriadosLocais()));
    QCOMPARE(GetSetting("zuz3", "config", chave), QString(valor).remove(u'"'));
}

void TesteConfiguracao::gravaOsCincoTextos() {
    Ambiente amb;
    Opc_dtVenc = 1;
    Opc_Zelvan = true;
    Opc_Grupos_Pagar = "3|7|";
    Opc_Grupos_Receber = "";
    Opc_Iniciar_Listar = 0;
    Opc_Avisos = false;
    Opc_DiasAviso = 0;
    Opc_Feriados = "20/01; 09/07";
    QCOMPARE(Grava_Opcoes_Configuracao(), "");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_Avisos"), "False");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_DiasAviso"), "0");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_Feriados"), "20/01; 09/07");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_dtVenc"), "1");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_Zelvan"), "True");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_Grupos_Pagar"), "3|7|");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_Grupos_Receber", "x"), "");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_Iniciar_Listar"), "0");
    QVERIFY(QFile::exists(amb.caminho("config/zuz3.ini")));
}

void TesteConfiguracao::gravacaoQueFalhaDizPorque_data() {
    QTest::addColumn<QString>("bloqueio");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("pasta que é um arquivo") << "arquivo"
                                            << "a pasta de %1/zuz3.ini não pode ser criada (%1 não é uma pasta)";
    QTest::newRow("arquivo que é uma pasta") << "pasta"
                                             << "%1/zuz3.ini não é um arquivo";
}

// The file is written as a whole at once; a failure says why (even as root, who may write
// anywhere, a folder cannot be created over a file).
void TesteConfiguracao::gravacaoQueFalhaDizPorque() {
    QFETCH(QString, bloqueio);
    QFETCH(QString, motivo);
    Ambiente amb;
    const QString pasta = amb.caminho("bloqueada");
    if (bloqueio == "arquivo")
        escreveArquivo(pasta, "x");
    else
        QDir().mkpath(pasta + "/zuz3.ini");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pasta);
    QCOMPARE(Grava_Opcoes_Configuracao(), motivo.arg(pasta));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, amb.caminho("config"));
    QCOMPARE(Grava_Opcoes_Configuracao(), "");
}

void TesteConfiguracao::senhaDoBancoEhConfiguravelENuncaGravada() {
    Ambiente amb;
    QCOMPARE(senhaBanco(), "xTwb274eeu");
    criaBancoTeste(amb.caminho("padrao.dbk"), {"CLIENTES"});
    QVERIFY(!shellSqlcipher(amb.caminho("padrao.dbk"), ".tables", "xTwb274eeu").contains("Error"));

    SaveSetting("zuz3", "config", "Opc_SenhaBanco", "outra senha");
    criaBancoTeste(amb.caminho("outra.dbk"), {"CLIENTES"});
    QVERIFY(Abre_banco_Dados(amb.caminho("outra.dbk"), {}));
    QVERIFY(!Abre_banco_Dados(amb.caminho("padrao.dbk"), {}));

    Grava_Opcoes_Configuracao();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, amb.caminho("config2"));
    Grava_Opcoes_Configuracao();
    QVERIFY(!conteudo(amb.caminho("config2/zuz3.ini")).contains("xTwb274eeu"));
    QVERIFY(!conteudo(amb.caminho("config2/zuz3.ini")).contains("Senha"));
}

// Whatever the umask the program was started with, what it creates is the user's alone.
void TesteConfiguracao::oQueOProgramaCriaEhPrivado() {
    Ambiente amb;
    const QString config = amb.caminho("novo/config");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    const mode_t antes = ::umask(0);
    const QString erro = Grava_Opcoes_Configuracao();
    Define_Pastas();
    criaBancoTeste(amb.pastaAppData() + "b.dbk", {"CLIENTES"});
    const bool aberto = Abre_banco_Dados(amb.pastaAppData() + "b.dbk", {});
    ::umask(antes);
    QCOMPARE(erro, "");
    QVERIFY(aberto);
    QCOMPARE(modo(config + "/zuz3.ini"), 0600);
    for (const QString& pasta : {amb.caminho("novo"), config, amb.caminho("dados/Quenda"), amb.pastaAppData()})
        QVERIFY2(modo(pasta) == 0700, qPrintable(pasta + ": " + QString::number(modo(pasta), 8)));
    QCOMPARE(modo(amb.pastaAppData() + "b.dbk.lock"), 0600);
}

void TesteConfiguracao::configuracaoIlegivelNaoUsaASenhaPadrao_data() {
    QTest::addColumn<QString>("situacao");
    QTest::newRow("uma pasta no lugar do arquivo") << "pasta";
    QTest::newRow("arquivo de outro usuário, sem permissão") << "permissao";
}

// A settings file that cannot be read is told, by name; its password is not replaced by the
// default one, and nothing is written over it.
void TesteConfiguracao::configuracaoIlegivelNaoUsaASenhaPadrao() {
    QFETCH(QString, situacao);
    Ambiente amb;
    const QString arquivo = amb.caminho("config/zuz3.ini");
    criaBancoTeste(amb.caminho("b.dbk"), {"CLIENTES"}); // under the default password
    if (situacao == "pasta") {
        QVERIFY(QDir().mkpath(arquivo));
    } else {
        escreveConfiguracao(amb, {"Opc_dtVenc=1", "Opc_SenhaBanco=outra"});
        QVERIFY(::chmod(QFile::encodeName(arquivo).constData(), 0) == 0);
        for (const QString& p : {amb.caminho(""), amb.caminho("config")})
            QVERIFY(::chmod(QFile::encodeName(p).constData(), 0777) == 0);
        QVERIFY(::chmod(QFile::encodeName(amb.caminho("b.dbk")).constData(), 0666) == 0);
    }
    const QByteArray antes = situacao == "pasta" ? QByteArray() : conteudo(arquivo);
    std::optional<ComoUsuarioComum> usuario;
    if (situacao == "permissao") {
        usuario.emplace();
        if (!usuario->ok()) QSKIP("o arquivo só fica ilegível para outro usuário: a troca de usuário pede root");
    }
    const QString motivo =
        situacao == "pasta" ? arquivo + " não é um arquivo" : arquivo + " não pode ser lido: Permission denied";

    Opc_dtVenc = 1;
    QCOMPARE(Pega_Opcoes_Configuracao(),
             QStringList{"O arquivo de configurações não pode ser lido (" + motivo +
                         "). As opções padrão serão usadas, e o banco de dados não será aberto, pois a senha dele "
                         "pode estar nesse arquivo. Corrija o arquivo (um arquivo comum que você possa ler e gravar) "
                         "ou apague-o, e abra o programa de novo."});
    QCOMPARE(Opc_dtVenc, 0);
    QVERIFY(!Abre_banco_Dados(amb.caminho("b.dbk"), {}));
    QVERIFY(!BancoDados);
    QCOMPARE(amb.plataforma.textosMensagens(),
             QStringList{"Erro ao abrir banco de dados: O arquivo de configurações não pode ser lido (" + motivo +
                         "), e a senha do banco de dados (Opc_SenhaBanco) pode estar nele. Corrija o arquivo ou "
                         "apague-o, e abra o programa de novo."});
    QCOMPARE(Grava_Opcoes_Configuracao(), motivo);
    SaveSetting("zuz3", "config", "qtd_checagem", "5");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_dtVenc", "x"), "x");
    usuario.reset();
    if (situacao == "pasta")
        QVERIFY(QFileInfo(arquivo).isDir());
    else
        QCOMPARE(conteudo(arquivo), antes);
}

// A FIFO in place of the settings file would keep the start waiting for a writer forever; the
// program, run as a child, ends at once saying why.
void TesteConfiguracao::configuracaoQueEhUmFifoNaoPrendeOInicio() {
    Ambiente amb;
    const QString arquivo = amb.caminho("config/zuz3.ini");
    criaBancoTeste(amb.caminho("b.dbk"), {"CLIENTES"});
    QVERIFY(::mkfifo(QFile::encodeName(arquivo).constData(), 0600) == 0);
    QProcess ajudante;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("XDG_CONFIG_HOME", amb.caminho("config"));
    ajudante.setProcessEnvironment(ambiente);
    ajudante.start(AJUDANTE_BANCO, {"abre", amb.caminho("b.dbk")});
    const bool terminou = ajudante.waitForFinished(20000);
    if (!terminou) ajudante.kill();
    QVERIFY2(terminou, "o programa ficou esperando pelo FIFO");
    QCOMPARE(ajudante.readAllStandardOutput(), QByteArray("recusado\n"));
    const QString erros = QString::fromUtf8(ajudante.readAllStandardError());
    QVERIFY2(erros.startsWith("Erro ao abrir banco de dados: O arquivo de configurações não pode ser lido (" + arquivo +
                              " não é um arquivo)"),
             qPrintable(erros));
}

void TesteConfiguracao::contadorDeChecagemInvalidoEhDito() {
    Ambiente amb;
    escreveConfiguracao(amb, {"qtd_checagem=abc"});
    QString problema;
    QCOMPARE(contaChecagem(&problema), 1);
    QCOMPARE(problema, "Configuração qtd_checagem inválida: \"abc\" (Tipos incompatíveis). Será usado o valor padrão "
                       "\"0\".");
    QCOMPARE(GetSetting("zuz3", "config", "qtd_checagem"), "1");
    problema.clear();
    QCOMPARE(contaChecagem(&problema), 2);
    QCOMPARE(problema, "");
}

QTEST_GUILESS_MAIN(TesteConfiguracao)
#include "tst_configuracao.moc"
