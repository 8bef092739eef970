// The settings store: keys, defaults, conversions, writing, and the database password.

#include "Ambiente.h"

#include "app/BrelvoFuncoes.h"
#include "app/Erro.h"
#include "data/Banco.h"
#include "settings/Configuracao.h"

#include <QFile>
#include <QSettings>
#include <QTest>

class TesteConfiguracao : public QObject {
    Q_OBJECT

private slots:
    void primeiroInicioUsaOsPadroes();
    void leValoresGravados();
    void valorQueNaoConverteLevantaErro_data();
    void valorQueNaoConverteLevantaErro();
    void gravaOsCincoTextos();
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

void TesteConfiguracao::valorQueNaoConverteLevantaErro_data() {
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("descricao");
    QTest::newRow("letras no inteiro") << "Opc_dtVenc"
                                       << "abc"
                                       << "Tipos incompatíveis";
    QTest::newRow("inteiro grande") << "Opc_Iniciar_Listar"
                                    << "70000"
                                    << "Estouro";
    QTest::newRow("booleano") << "Opc_Zelvan"
                              << "talvez"
                              << "Tipos incompatíveis";
}

void TesteConfiguracao::valorQueNaoConverteLevantaErro() {
    QFETCH(QString, chave);
    QFETCH(QString, valor);
    QFETCH(QString, descricao);
    Ambiente amb;
    SaveSetting("zuz3", "config", chave, valor);
    try {
        Pega_Opcoes_Configuracao();
        QFAIL("a conversão devia falhar");
    } catch (const Erro& e) {
        QCOMPARE(e.descricao(), descricao);
    }
}

void TesteConfiguracao::gravaOsCincoTextos() {
    Ambiente amb;
    Opc_dtVenc = 1;
    Opc_Zelvan = true;
    Opc_Grupos_Pagar = "3|7|";
    Opc_Grupos_Receber = "";
    Opc_Iniciar_Listar = 0;
    Grava_Opcoes_Configuracao();
    QCOMPARE(GetSetting("zuz3", "config", "Opc_dtVenc"), "1");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_Zelvan"), "True");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_Grupos_Pagar"), "3|7|");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_Grupos_Receber", "x"), "");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_Iniciar_Listar"), "0");
    QVERIFY(QFile::exists(amb.caminho("config/zuz3.ini")));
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
