// The settings store: keys, defaults, conversions, writing, and the database password.

#include "Ambiente.h"

#include "app/BrelvoFuncoes.h"
#include "base/Erro.h"
#include "data/Banco.h"
#include "settings/Configuracao.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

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
}

// A hand-edited value that does not convert is reported by its key and replaced by that key's
// default; the other keys are read as stored.
void TesteConfiguracao::valorQueNaoConverteUsaOPadrao() {
    QFETCH(QString, chave);
    QFETCH(QString, valor);
    QFETCH(QString, mensagem);
    Ambiente amb;
    for (const char* k : {"Opc_dtVenc", "Opc_Iniciar_Listar"})
        SaveSetting("zuz3", "config", k, "1");
    SaveSetting("zuz3", "config", "Opc_Zelvan", "True");
    SaveSetting("zuz3", "config", "Opc_Grupos_Pagar", "3|");
    SaveSetting("zuz3", "config", chave, valor);
    QCOMPARE(Pega_Opcoes_Configuracao(), QStringList{mensagem});
    QCOMPARE(Opc_dtVenc, chave == "Opc_dtVenc" ? 0 : 1);
    QCOMPARE(Opc_Zelvan, chave != "Opc_Zelvan");
    QCOMPARE(Opc_Iniciar_Listar, chave == "Opc_Iniciar_Listar" ? 2 : 1);
    QCOMPARE(Opc_Grupos_Pagar, "3|");
    QCOMPARE(GetSetting("zuz3", "config", chave), valor);
}

void TesteConfiguracao::gravaOsCincoTextos() {
    Ambiente amb;
    Opc_dtVenc = 1;
    Opc_Zelvan = true;
    Opc_Grupos_Pagar = "3|7|";
    Opc_Grupos_Receber = "";
    Opc_Iniciar_Listar = 0;
    QCOMPARE(Grava_Opcoes_Configuracao(), "");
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

QTEST_GUILESS_MAIN(TesteConfiguracao)
#include "tst_configuracao.moc"
