// The engine interface, the schema, locating and opening the file, and the upgrade.

#include "Ambiente.h"

#include "app/BrelvoFuncoes.h"
#include "app/Globais.h"
#include "data/ArquivoDb.h"
#include "data/Banco.h"
#include "data/ConjuntoAtualizavel.h"
#include "data/Dialeto.h"
#include "data/ErroBanco.h"
#include "data/Esquema.h"
#include "settings/Configuracao.h"

#include <QFileInfo>
#include <QTest>

namespace {

QStringList nomesCampos(Banco& banco, const QString& tabela) {
    QStringList nomes;
    for (const DefCampo& c : banco.campos(tabela))
        nomes << c.nome;
    return nomes;
}

QString descricaoDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErroBanco& e) {
        return e.descricao();
    }
    return QString();
}

// The twelve fields of an older movements table, as a standard client would have made it.
const char* MovimentosAntigos =
    "CREATE TABLE MOVIMENTOS (numero INTEGER, numero_conta SMALLINT, tipo_conta SMALLINT, "
    "numero_cliente SMALLINT, observacao VARCHAR(100), valor REAL, data_cad DATE, data_venc "
    "DATE, tipo_pagamento SMALLINT, situacao SMALLINT, criar_automatico SMALLINT, usuario "
    "SMALLINT);\n"
    "INSERT INTO MOVIMENTOS VALUES (1, 3, -1, 7, 'luz', 120.5, '2024-01-02', '2024-01-10', 5, "
    "1, 1, 0);\n"
    "INSERT INTO MOVIMENTOS VALUES (2, 4, 1, NULL, 'it''s', 99.99, '2024-01-03', '2024-02-29', "
    "NULL, 0, 0, 0);\n";

} // namespace

class TesteDados : public QObject {
    Q_OBJECT

private slots:
    void traduzDialeto_data();
    void traduzDialeto();
    void recusaDataLiteralInvalida_data();
    void recusaDataLiteralInvalida();

    void abreComErroDoMotor_data();
    void abreComErroDoMotor();
    void consultaMantemNuloELeCamposPorNomeOuPosicao();
    void conjuntoAdicionaConverteEGravaSoOsCamposDefinidos();
    void conjuntoRecusaValorQueNaoCabe_data();
    void conjuntoRecusaValorQueNaoCabe();
    void conjuntoEditaSoOsCamposDefinidos();
    void transacaoDesfeitaSalvoSeConfirmada();
    void existeTabelaECampoDistinguemMaiusculas();

    void atualizaTabelasCompletaArquivoSoComClientes();
    void atualizaTabelasNaoTocaArquivoCompleto();
    void atualizaTabelasParaNoPrimeiroErro();
    void atualizaCamposAcrescentaSeisCamposPreservandoLinhas();
    void atualizaCamposNaoMexeQuandoJaTemDataPagto();

    void definePastasCriaPastasComBarraFinal();
    void definePastasUsaPastaDoProgramaComMarca_data();
    void definePastasUsaPastaDoProgramaComMarca();
    void definePastasFalhaQuandoNaoConsegueCriar();
    void localizaBancoDados_data();
    void localizaBancoDados();
    void localizaAbreBancoValido();
};

void TesteDados::traduzDialeto_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("delete *") << "delete * from MOVIMENTOS where numero=5"
                              << "delete from MOVIMENTOS where numero=5";
    QTest::newRow("distinctrow") << "select DISTINCTROW nome from CONTAS"
                                 << "select DISTINCT nome from CONTAS";
    QTest::newRow("datas") << "select * from MOVIMENTOS  where data_venc >= #02/01/2024# and "
                              "data_venc <= #02/29/2024# order by data_venc"
                           << "select * from MOVIMENTOS  where data_venc >= '2024-02-01' and "
                              "data_venc <= '2024-02-29' order by data_venc";
    QTest::newRow("data de um dígito") << "x = #2/1/2024#"
                                       << "x = '2024-02-01'";
    QTest::newRow("dentro de aspas nada muda") << "select * from X where o = 'delete * from #01/02/2024# DISTINCTROW'"
                                               << "select * from X where o = 'delete * from #01/02/2024# DISTINCTROW'";
    QTest::newRow("apóstrofo duplicado") << "o = 'it''s #1/2/2024#' and d = #1/2/2024#"
                                         << "o = 'it''s #1/2/2024#' and d = '2024-01-02'";
    QTest::newRow("demais passam") << "SELECT count(*) from CONTAS inner join X where a <> 'd'"
                                   << "SELECT count(*) from CONTAS inner join X where a <> 'd'";
}

void TesteDados::traduzDialeto() {
    QFETCH(QString, sql);
    QFETCH(QString, esperado);
    QCOMPARE(::traduzDialeto(sql), esperado);
}

void TesteDados::recusaDataLiteralInvalida_data() {
    QTest::addColumn<QString>("sql");
    QTest::newRow("30 de fevereiro") << "d = #02/30/2024#";
    QTest::newRow("ISO") << "d = #2024-01-01#";
    QTest::newRow("sem fechar") << "d = #01/02/2024";
}

void TesteDados::recusaDataLiteralInvalida() {
    QFETCH(QString, sql);
    QVERIFY(!descricaoDe([&] { ::traduzDialeto(sql); }).isEmpty());
}

void TesteDados::abreComErroDoMotor_data() {
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("senha");
    QTest::addColumn<QString>("descricao");
    QTest::newRow("outra senha") << "b.dbk" << QByteArray() << "outra"
                                 << "file is encrypted or is not a database";
    QTest::newRow("não é banco") << "texto.dbk" << QByteArray(5000, 'x') << ""
                                 << "file is encrypted or is not a database";
    QTest::newRow("não existe") << "falta.dbk" << QByteArray() << ""
                                << "unable to open database file";
}

void TesteDados::abreComErroDoMotor() {
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, senha);
    QFETCH(QString, descricao);
    Ambiente amb;
    criaBancoTeste(amb.caminho("b.dbk"), {"CLIENTES"});
    if (!bytes.isEmpty()) escreveArquivo(amb.caminho(arquivo), bytes);
    const QByteArray antes = conteudo(amb.caminho(arquivo));

    QVERIFY(!Abre_banco_Dados(amb.caminho(arquivo), senha));
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    QCOMPARE(amb.plataforma.mensagens[0].texto, "Erro ao abrir banco de dados: " + descricao);
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo(QStringLiteral("Brelvo")));
    QCOMPARE(conteudo(amb.caminho(arquivo)), antes);
    QVERIFY(!QFileInfo::exists(amb.caminho("falta.dbk")));
}

void TesteDados::consultaMantemNuloELeCamposPorNomeOuPosicao() {
    Ambiente amb;
    criaBancoTeste(amb.caminho("b.dbk"), {"CONTAS", "MOVIMENTOS"});
    Banco banco(amb.caminho("b.dbk"), senhaBanco());
    QVERIFY(!banco.valor("select max(numero) from MOVIMENTOS").isValid());
    banco.executa("insert into MOVIMENTOS (numero, valor, data_venc) values (?, ?, ?)", {7, 12.5, QDate(2024, 2, 29)});
    banco.executa("insert into CONTAS (numero, nome, situacao) values (1, 'a', 'd'), "
                  "(2, 'b', ' '), (3, 'c', NULL)");

    auto c = banco.consulta("select * from MOVIMENTOS where data_venc >= #02/29/2024#");
    QVERIFY(!c.fim());
    QCOMPARE(c.campo("NUMERO").toInt(), 7);
    QCOMPARE(c.campo(0).toInt(), 7);
    QCOMPARE(c.campo("data_venc"), QVariant(QDate(2024, 2, 29)));
    QCOMPARE(c.campo("valor").toDouble(), 12.5);
    QVERIFY(!c.campo("numero_cliente").isValid());
    QVERIFY(!descricaoDe([&] { c.campo("nao_existe"); }).isEmpty());
    c.proximo();
    QVERIFY(c.fim());
    QCOMPARE(banco.valor("select max(numero) from MOVIMENTOS").toInt(), 7);
    // A Null situation is neither 'd' nor anything else: the comparison leaves it out.
    QCOMPARE(banco.valor("select count(*) from CONTAS where situacao <> 'd'").toInt(), 1);
}

void TesteDados::conjuntoAdicionaConverteEGravaSoOsCamposDefinidos() {
    Ambiente amb;
    criaBancoTeste(amb.caminho("b.dbk"), {"MOVIMENTOS"});
    Banco banco(amb.caminho("b.dbk"), senhaBanco());
    ConjuntoAtualizavel rs(banco, "select * from MOVIMENTOS where numero = -9876");
    QVERIFY(rs.fim());
    rs.adiciona();
    rs.define("numero", 1);
    rs.define("valor", "1.234.567,89");
    rs.define("data_venc", "05/03/2024");
    rs.define("data_cad", QDate(2024, 3, 1));
    rs.define("observacao", "it's <b>");
    rs.define("tipo_conta", -1);
    rs.atualiza();

    auto c = banco.consulta("select * from MOVIMENTOS");
    QCOMPARE(c.campo("valor").toDouble(), 1234567.89);
    QCOMPARE(c.campo("data_venc"), QVariant(QDate(2024, 3, 5)));
    QCOMPARE(c.campo("data_cad"), QVariant(QDate(2024, 3, 1)));
    QCOMPARE(c.campo("observacao").toString(), "it's <b>");
    QCOMPARE(c.campo("tipo_conta").toInt(), -1);
    QVERIFY(!c.campo("numero_cliente").isValid());
    QVERIFY(!c.campo("tipo_pagamento").isValid());
    QCOMPARE(banco.valor("select typeof(data_venc) || data_venc from MOVIMENTOS").toString(), "text2024-03-05");
}

void TesteDados::conjuntoRecusaValorQueNaoCabe_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QString>("descricao");
    QTest::newRow("texto longo") << "observacao" << QVariant(QString(101, u'a'))
                                 << "O texto tem 101 caracteres e o campo 'observacao' aceita no "
                                    "máximo 100.";
    QTest::newRow("inteiro de 16 bits") << "numero_conta" << QVariant(40000)
                                        << "Estouro: o valor 40000 não cabe no campo "
                                           "'numero_conta'.";
    QTest::newRow("vírgula sozinha") << "valor" << QVariant(",") << "Tipo de dados incompatível no campo 'valor'.";
    QTest::newRow("data inexistente") << "data_venc" << QVariant("31/04/2024")
                                      << "Tipo de dados incompatível no campo 'data_venc'.";
}

void TesteDados::conjuntoRecusaValorQueNaoCabe() {
    QFETCH(QString, campo);
    QFETCH(QVariant, valor);
    QFETCH(QString, descricao);
    Ambiente amb;
    criaBancoTeste(amb.caminho("b.dbk"), {"MOVIMENTOS"});
    Banco banco(amb.caminho("b.dbk"), senhaBanco());
    ConjuntoAtualizavel rs(banco, "select * from MOVIMENTOS where numero = -9876");
    rs.adiciona();
    rs.define("numero", 1);
    QCOMPARE(descricaoDe([&] { rs.define(campo, valor); }), descricao);
    QCOMPARE(banco.valor("select count(*) from MOVIMENTOS").toInt(), 0);
}

void TesteDados::conjuntoEditaSoOsCamposDefinidos() {
    Ambiente amb;
    criaBancoTeste(amb.caminho("b.dbk"), {"MOVIMENTOS"});
    Banco banco(amb.caminho("b.dbk"), senhaBanco());
    banco.executa("insert into MOVIMENTOS (numero, numero_cliente, tipo_pagamento, valor) values "
                  "(1, 7, 5, 10), (2, 8, 4, 20)");
    ConjuntoAtualizavel rs(banco, "select * from MOVIMENTOS where numero = ?", {2});
    QCOMPARE(rs.quantidade(), 1);
    rs.edita();
    rs.define("valor", "150,00");
    rs.define("situacao", 0);
    rs.atualiza();
    QCOMPARE(rs.campo("valor").toDouble(), 150.0);

    auto c = banco.consulta("select numero_cliente, tipo_pagamento, valor, situacao from "
                            "MOVIMENTOS order by numero");
    QCOMPARE(c.campo(2).toDouble(), 10.0);
    c.proximo();
    QCOMPARE(c.campo(0).toInt(), 8);
    QCOMPARE(c.campo(1).toInt(), 4);
    QCOMPARE(c.campo(2).toDouble(), 150.0);
    QCOMPARE(c.campo(3).toInt(), 0);
}

void TesteDados::transacaoDesfeitaSalvoSeConfirmada() {
    Ambiente amb;
    criaBancoTeste(amb.caminho("b.dbk"), {"MOVIMENTOS"});
    Banco banco(amb.caminho("b.dbk"), senhaBanco());
    try {
        GuardaTransacao t(banco);
        banco.executa("insert into MOVIMENTOS (numero) values (1)");
        banco.executa("insert into NAO_EXISTE values (1)");
        t.confirma();
    } catch (const ErroBanco& e) {
        QVERIFY(e.descricao().contains("NAO_EXISTE"));
    }
    QCOMPARE(banco.valor("select count(*) from MOVIMENTOS").toInt(), 0);
    {
        GuardaTransacao t(banco);
        banco.executa("insert into MOVIMENTOS (numero) values (2)");
        t.confirma();
    }
    QCOMPARE(banco.valor("select count(*) from MOVIMENTOS").toInt(), 1);
}

void TesteDados::existeTabelaECampoDistinguemMaiusculas() {
    Ambiente amb;
    criaBancoTeste(amb.caminho("b.dbk"), {"CLIENTES"});
    Banco banco(amb.caminho("b.dbk"), senhaBanco());
    banco.executa("create table contas (numero SMALLINT)");
    QVERIFY(Existe_Tabela("CLIENTES", banco));
    QVERIFY(Existe_Tabela("contas", banco));
    QVERIFY(!Existe_Tabela("CONTAS", banco));
    QVERIFY(!Existe_Tabela("clientes", banco));
    QVERIFY(Existe_Campo("CLIENTES", "nome", banco));
    QVERIFY(!Existe_Campo("CLIENTES", "Nome", banco));
    QCOMPARE(descricaoDe([&] { Existe_Campo("MOVIMENTOS", "numero", banco); }), "no such table: MOVIMENTOS");
}

void TesteDados::atualizaTabelasCompletaArquivoSoComClientes() {
    Ambiente amb;
    const QString arquivo = amb.caminho("b.dbk");
    criaBancoTeste(arquivo, {"CLIENTES"});
    QVERIFY(Abre_banco_Dados(arquivo, {}));
    Atualiza_Tabelas(arquivo);
    QVERIFY(amb.plataforma.mensagens.isEmpty());

    QStringList esperadas;
    for (const DefTabela& t : tabelasDoSistema()) {
        esperadas << t.nome;
        QCOMPARE(BancoDados->campos(t.nome), t.campos);
        QCOMPARE(BancoDados->indices(t.nome), QStringList{"ind1"});
    }
    QCOMPARE(BancoDados->tabelas(), (QStringList{"CLIENTES", "CONTAS", "MOVIMENTOS", "GRUPOS", "CLIENTES_GRUPOS"}));
    QCOMPARE(nomesCampos(*BancoDados, "MOVIMENTOS").size(), 18);
    BancoDados.reset();

    // A standard client with the key reads the file; without it, it cannot.
    const QString tabelas = shellSqlcipher(arquivo, ".tables");
    for (const QString& t : esperadas)
        QVERIFY2(tabelas.contains(t), qPrintable(tabelas));
    const QString campos = shellSqlcipher(arquivo, "PRAGMA table_info(MOVIMENTOS);");
    QVERIFY(campos.contains("0|numero|INTEGER"));
    QVERIFY(campos.contains("17|usuario|SMALLINT"));
    QVERIFY(shellSqlcipher(arquivo, ".tables", "").contains("not a database"));
}

void TesteDados::atualizaTabelasNaoTocaArquivoCompleto() {
    Ambiente amb;
    const QString arquivo = amb.caminho("b.dbk");
    QStringList todas;
    for (const DefTabela& t : tabelasDoSistema())
        todas << t.nome;
    criaBancoTeste(arquivo, todas);
    const QByteArray antes = conteudo(arquivo);
    QVERIFY(Abre_banco_Dados(arquivo, {}));
    Atualiza_Tabelas(arquivo);
    Atualiza_Campos();
    BancoDados.reset();
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(conteudo(arquivo), antes);
}

void TesteDados::atualizaTabelasParaNoPrimeiroErro() {
    Ambiente amb;
    const QString arquivo = amb.caminho("b.dbk");
    criaBancoTeste(arquivo, {"CLIENTES"});
    shellSqlcipher(arquivo, "create table contas (numero SMALLINT);");
    QVERIFY(Abre_banco_Dados(arquivo, {}));
    Atualiza_Tabelas(arquivo);

    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    const auto& m = amb.plataforma.mensagens[0];
    QVERIFY2(m.texto.startsWith("Erro ao tentar criar novo banco de dados - "), qPrintable(m.texto));
    QVERIFY2(m.texto.contains("already exists"), qPrintable(m.texto));
    QCOMPARE(m.titulo, SemTitulo);
    QCOMPARE(BancoDados->tabelas(), (QStringList{"CLIENTES", "contas"}));
}

void TesteDados::atualizaCamposAcrescentaSeisCamposPreservandoLinhas() {
    Ambiente amb;
    const QString arquivo = amb.caminho("velho.dbk");
    criaBancoTeste(arquivo, {"CLIENTES"});
    shellSqlcipher(arquivo, MovimentosAntigos);
    const QString linhasAntes = shellSqlcipher(arquivo, "select * from MOVIMENTOS;");

    for (int vez = 0; vez < 2; ++vez) {
        QVERIFY(Abre_banco_Dados(arquivo, {}));
        Atualiza_Tabelas(arquivo);
        Atualiza_Campos();
        BancoDados.reset();
    }
    QVERIFY(amb.plataforma.mensagens.isEmpty());

    Banco banco(arquivo, senhaBanco());
    QStringList esperados{"numero",         "numero_conta", "tipo_conta",       "numero_cliente",
                          "observacao",     "valor",        "data_cad",         "data_venc",
                          "tipo_pagamento", "situacao",     "criar_automatico", "usuario"};
    for (const DefCampo& c : camposNovosMovimentos())
        esperados << c.nome;
    QCOMPARE(nomesCampos(banco, "MOVIMENTOS"), esperados);
    QCOMPARE(banco.campos("MOVIMENTOS").mid(12), camposNovosMovimentos());

    // The old rows read as before, with Null in the six new fields.
    const QString linhasDepois = shellSqlcipher(arquivo, "select * from MOVIMENTOS;");
    QStringList comNulos;
    for (const QString& l : linhasAntes.split(u'\n', Qt::SkipEmptyParts))
        comNulos << l + "||||||";
    QCOMPARE(linhasDepois.split(u'\n', Qt::SkipEmptyParts), comNulos);
    QCOMPARE(banco.valor("select observacao from MOVIMENTOS where numero = 2").toString(), "it's");
}

void TesteDados::atualizaCamposNaoMexeQuandoJaTemDataPagto() {
    Ambiente amb;
    const QString arquivo = amb.caminho("b.dbk");
    criaBancoTeste(arquivo, {"CLIENTES"});
    shellSqlcipher(arquivo, "create table MOVIMENTOS (numero INTEGER, data_pagto DATE);");
    QVERIFY(Abre_banco_Dados(arquivo, {}));
    Atualiza_Campos();
    QCOMPARE(nomesCampos(*BancoDados, "MOVIMENTOS"), (QStringList{"numero", "data_pagto"}));
    QVERIFY(amb.plataforma.mensagens.isEmpty());
}

void TesteDados::definePastasCriaPastasComBarraFinal() {
    Ambiente amb;
    amb.plataforma.pastaDados = amb.caminho("dados") + "/";
    Define_Pastas();
    QCOMPARE(Pasta_Exe, amb.caminho("exe/"));
    QCOMPARE(Pasta_Temp, amb.caminho("temp/"));
    QCOMPARE(Pasta_App_Data, amb.pastaAppData());
    QVERIFY(QFileInfo(amb.pastaAppData()).isDir());
}

void TesteDados::definePastasUsaPastaDoProgramaComMarca_data() {
    // Beside the program, or where an installed program keeps its files.
    QTest::addColumn<QString>("marca");
    QTest::newRow("ao lado do programa") << "exe/use_current_folder.txt";
    QTest::newRow("programa instalado") << "share/use_current_folder.txt";
}

void TesteDados::definePastasUsaPastaDoProgramaComMarca() {
    QFETCH(QString, marca);
    Ambiente amb;
    QDir().mkpath(amb.caminho("share"));
    escreveArquivo(amb.caminho(marca), "");
    Define_Pastas();
    QCOMPARE(Pasta_App_Data, amb.caminho("exe/"));
    QVERIFY(QFileInfo(amb.pastaAppData()).isDir());
}

void TesteDados::definePastasFalhaQuandoNaoConsegueCriar() {
    Ambiente amb;
    escreveArquivo(amb.caminho("arquivo"), "x");
    amb.plataforma.pastaDados = amb.caminho("arquivo");
    try {
        Define_Pastas();
        QFAIL("a pasta não podia ser criada");
    } catch (const Erro& e) {
        QVERIFY(e.descricao().contains("Quenda"));
    }
}

void TesteDados::localizaBancoDados_data() {
    // dbTxt: Db.txt's content ("-" for no file; %1 is the data folder). banco: the file the
    // case puts at %1/x.dbk. Then the result, Db.txt afterwards and the message.
    QTest::addColumn<QByteArray>("dbTxt");
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QByteArray>("dbTxtDepois");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("sem Db.txt") << QByteArray("-") << "" << QByteArray("%1brelvo.dbk\r\n") << "";
    QTest::newRow("Db.txt em branco") << QByteArray("   \r\n") << "" << QByteArray("%1brelvo.dbk\r\n") << "";
    QTest::newRow("arquivo que falta") << QByteArray("%1falta.dbk\r\n") << "" << QByteArray("%1falta.dbk\r\n") << "";
    QTest::newRow("não é banco") << QByteArray("%1x.dbk\r\n") << "texto" << QByteArray("%1x.dbk\r\n")
                                 << "Erro ao abrir banco de dados: file is encrypted or is not a "
                                    "database";
    QTest::newRow("outra senha") << QByteArray("%1x.dbk\r\n") << "senha" << QByteArray("%1x.dbk\r\n")
                                 << "Erro ao abrir banco de dados: file is encrypted or is not a "
                                    "database";
    QTest::newRow("sem CLIENTES") << QByteArray("%1x.dbk") << "sem clientes" << QByteArray("%1x.dbk")
                                  << "Este não é um banco de dados válido.";
}

void TesteDados::localizaBancoDados() {
    QFETCH(QByteArray, dbTxt);
    QFETCH(QString, banco);
    QFETCH(QByteArray, dbTxtDepois);
    QFETCH(QString, mensagem);
    Ambiente amb;
    Define_Pastas();
    const QString pasta = amb.pastaAppData();
    const QString arquivo = pasta + "x.dbk";
    if (banco == "texto") escreveArquivo(arquivo, QByteArray(4096, 'x'));
    if (banco == "senha") shellSqlcipher(arquivo, "create table CLIENTES (numero INTEGER);", "outra");
    if (banco == "sem clientes") shellSqlcipher(arquivo, "create table CONTAS (numero SMALLINT);");
    if (dbTxt != "-") escreveArquivo(pasta + "Db.txt", QString(dbTxt).replace("%1", pasta).toUtf8());
    const QByteArray antes = conteudo(arquivo);

    QVERIFY(!Localiza_BancoDados());
    QCOMPARE(QString(conteudo(pasta + "Db.txt")), QString(dbTxtDepois).replace("%1", pasta));
    QCOMPARE(amb.plataforma.textosMensagens(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    QCOMPARE(conteudo(arquivo), antes);
    QVERIFY(!QFileInfo::exists(pasta + "brelvo.dbk"));
}

void TesteDados::localizaAbreBancoValido() {
    Ambiente amb;
    Define_Pastas();
    criaBancoTeste(amb.pastaAppData() + "brelvo.dbk", {"CLIENTES"});
    QVERIFY(Localiza_BancoDados());
    QCOMPARE(CaminhoBanco, amb.pastaAppData() + "brelvo.dbk");
    QCOMPARE(BancoDados->tabelas().size(), 5);
    QVERIFY(Existe_Campo("MOVIMENTOS", "baixa", *BancoDados));
    QVERIFY(amb.plataforma.mensagens.isEmpty());
}

QTEST_GUILESS_MAIN(TesteDados)
#include "tst_dados.moc"
