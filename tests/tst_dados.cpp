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
#include "movements/Listagem.h"
#include "movements/Movimentos.h"
#include "settings/Configuracao.h"

#include "data/Sqlite.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the field names in the order banco.campos lists them. The upgrade tests compare these
// lists, so that order is the table's own field order.
QStringList nomesCampos(Banco& banco, const QString& tabela) {
    QStringList nomes;
    for (const DefCampo& c : banco.campos(tabela))
        nomes << c.nome;
    return nomes;
}

// Runs f and returns the description of any ErroBanco it throws. Returns an empty string when f
// throws nothing. Other exception types are not caught and reach the calling test.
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

// The eighteen documented fields, as files had them before the day of the due date was kept.
const char* MovimentosSemDiaVenc =
    "CREATE TABLE MOVIMENTOS (numero INTEGER, numero_conta SMALLINT, tipo_conta SMALLINT, "
    "numero_cliente SMALLINT, observacao VARCHAR(100), valor REAL, data_cad DATE, data_venc "
    "DATE, tipo_pagamento SMALLINT, situacao SMALLINT, criar_automatico SMALLINT, data_pagto DATE, "
    "nosso_numero VARCHAR(9), documento VARCHAR(20), marcado_transmissao VARCHAR(1), valor_baixado "
    "REAL, baixa SMALLINT, usuario SMALLINT);\n"
    "INSERT INTO MOVIMENTOS VALUES (1, 3, -1, 7, 'luz', 120.5, '2024-01-02', '2024-01-31', 5, "
    "1, 1, '2024-01-30', '123', 'NF 9', '', 120.5, 1, 0);\n"
    "INSERT INTO MOVIMENTOS VALUES (2, 4, 1, NULL, 'it''s', 99.99, '2024-01-03', '2024-02-29', "
    "NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, 0);\n";
// Gives the permission bits of the path, such as 0600, by masking st_mode with 07777. Returns -1
// when stat fails, so a missing file can never equal an expected mode.
int modo(const QString& caminho) {
    struct stat info {};
    return ::stat(QFile::encodeName(caminho).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// A failing chmod is recorded as a test failure. QVERIFY only returns from this helper, though, so
// the calling test carries on.
void mudaModo(const QString& caminho, mode_t modo) {
    QVERIFY(::chmod(QFile::encodeName(caminho).constData(), modo) == 0);
}

// Expected description when the engine reports the file as encrypted or not a database. The
// open-error rows of both abreComErroDoMotor and localizaBancoDados share it.
const QString NaoEhBanco = QStringLiteral("O arquivo não é um banco de dados, ou a senha configurada (Opc_SenhaBanco) "
                                          "não é a dele.");

// Files with the day of the due date, before the boleto's line was kept.
const QString MovimentosSemLinhaDigitavel = QString::fromLatin1(MovimentosSemDiaVenc) +
                                            "ALTER TABLE MOVIMENTOS ADD COLUMN dia_venc SMALLINT;\n"
                                            "UPDATE MOVIMENTOS SET dia_venc = 31 WHERE numero = 1;\n";

} // namespace

class TesteDados : public QObject {
    Q_OBJECT

private slots:
    void planoDaListagemUsaIndiceDeVencimentoSoComData_data();
    void planoDaListagemUsaIndiceDeVencimentoSoComData();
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
    void instrucoesGuardadasSeReusamSemPrenderOArquivo();
    void conexaoSincronizaAoConfirmar_data();
    void conexaoSincronizaAoConfirmar();
    void excluiMovimentosSoOsNumerosDadosTudoOuNada();
    void existeTabelaECampoDistinguemMaiusculas();

    void atualizaTabelasCompletaArquivoSoComClientes();
    void atualizaTabelasNaoTocaArquivoCompleto();
    void atualizaTabelasParaNoPrimeiroErro();
    void atualizaCamposAcrescentaCamposPreservandoLinhas_data();
    void atualizaCamposAcrescentaCamposPreservandoLinhas();

    void definePastasCriaPastasComBarraFinal();
    void definePastasUsaPastaDoProgramaComMarca_data();
    void definePastasUsaPastaDoProgramaComMarca();
    void definePastasFalhaQuandoNaoConsegueCriar();
    void localizaBancoDados_data();
    void localizaBancoDados();
    void localizaAbreBancoValido();

    void errosDoMotorDizemOQueFazer_data();
    void errosDoMotorDizemOQueFazer();
    void textoDoErroPeloCodigo_data();
    void textoDoErroPeloCodigo();
    void somenteLeituraDitoNoInicio_data();
    void somenteLeituraDitoNoInicio();
    void senhaDaConfiguracao_data();
    void senhaDaConfiguracao();
    void configuracaoNovaSoDoUsuario();
    void criadorDoBanco_data();
    void criadorDoBanco();
};

// The dialect rules under test: "delete *" loses its star, and DISTINCTROW becomes DISTINCT.
// #m/d/yyyy# becomes 'yyyy-mm-dd' with month first, so #2/1/2024# gives '2024-02-01'. Text inside
// quotes, including a doubled apostrophe, is never touched.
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

// Each literal is refused for a different reason: a day that does not exist, a form other than
// month/day/year, and a # with no closing #.
void TesteDados::recusaDataLiteralInvalida_data() {
    QTest::addColumn<QString>("sql");
    QTest::newRow("30 de fevereiro") << "d = #02/30/2024#";
    QTest::newRow("ISO") << "d = #2024-01-01#";
    QTest::newRow("sem fechar") << "d = #01/02/2024";
}

void TesteDados::recusaDataLiteralInvalida() {
    QFETCH(QString, sql);
    // Only checks that traduzDialeto throws an ErroBanco with some description; the wording is not
    // fixed.
    QVERIFY(!descricaoDe([&] { ::traduzDialeto(sql); }).isEmpty());
}

// Three ways to fail an open: the real file under a wrong password, a file of 5000 'x' bytes, and
// a path that does not exist. Each row gives the sentence expected after the prefix and the engine
// text ending the message.
void TesteDados::abreComErroDoMotor_data() {
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("senha");
    QTest::addColumn<QString>("frase");
    QTest::addColumn<QString>("motor");
    QTest::newRow("outra senha") << "b.dbk" << QByteArray() << "outra" << NaoEhBanco
                                 << "(file is encrypted or is not a database)";
    QTest::newRow("não é banco") << "texto.dbk" << QByteArray(5000, 'x') << "" << NaoEhBanco
                                 << "(file is encrypted or is not a database)";
    QTest::newRow("não existe") << "falta.dbk" << QByteArray() << ""
                                << "Não foi possível abrir o arquivo do banco de dados"
                                << "(unable to open database file)";
}

void TesteDados::abreComErroDoMotor() {
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, senha);
    QFETCH(QString, frase);
    QFETCH(QString, motor);
    Ambiente amb;
    // b.dbk always exists, but only the wrong-password row opens it. The other rows name a file of
    // their own, written here only when the row has bytes.
    criaBancoTeste(amb.caminho("b.dbk"), {"CLIENTES"});
    if (!bytes.isEmpty()) escreveArquivo(amb.caminho(arquivo), bytes);
    // The bytes before the open are compared at the end, so a failed open must leave the file as
    // it was. For a missing file, it must stay missing.
    const QByteArray antes = conteudo(amb.caminho(arquivo));

    QVERIFY(!Abre_banco_Dados(amb.caminho(arquivo), senha));
    // Exactly one message, so the failure is not reported twice. Its text must start with the
    // program's prefix and sentence and end with the engine's own text in parentheses.
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    const QString texto = amb.plataforma.mensagens[0].texto;
    QVERIFY2(texto.startsWith("Erro ao abrir banco de dados: " + frase) && texto.endsWith(motor), qPrintable(texto));
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo(QStringLiteral("Brelvo")));
    QCOMPARE(conteudo(amb.caminho(arquivo)), antes);
    QVERIFY(!QFileInfo::exists(amb.caminho("falta.dbk")));
}

void TesteDados::consultaMantemNuloELeCamposPorNomeOuPosicao() {
    Ambiente amb;
    criaBancoTeste(amb.caminho("b.dbk"), {"CONTAS", "MOVIMENTOS"});
    Banco banco(amb.caminho("b.dbk"), senhaBanco());
    // max over an empty table yields SQL NULL, which reaches the caller as an invalid QVariant
    // rather than 0.
    QVERIFY(!banco.valor("select max(numero) from MOVIMENTOS").isValid());
    banco.executa("insert into MOVIMENTOS (numero, valor, data_venc) values (?, ?, ?)", {7, 12.5, QDate(2024, 2, 29)});
    // Three accounts whose situacao is 'd', a blank and NULL; the count at the end depends on all
    // three.
    banco.executa("insert into CONTAS (numero, nome, situacao) values (1, 'a', 'd'), "
                  "(2, 'b', ' '), (3, 'c', NULL)");

    // The query uses the #month/day/year# literal, so it goes through the dialect translation and
    // still matches the stored 2024-02-29.
    auto c = banco.consulta("select * from MOVIMENTOS where data_venc >= #02/29/2024#");
    QVERIFY(!c.fim());
    // A field is found by name regardless of case ("NUMERO" reads numero) or by position from 0.
    QCOMPARE(c.campo("NUMERO").toInt(), 7);
    QCOMPARE(c.campo(0).toInt(), 7);
    QCOMPARE(c.campo("data_venc"), QVariant(QDate(2024, 2, 29)));
    QCOMPARE(c.campo("valor").toDouble(), 12.5);
    QVERIFY(!c.campo("numero_cliente").isValid());
    // Asking for a field the query does not return throws an ErroBanco rather than giving an
    // invalid value.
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
    // The filter matches no row, so the set starts empty and positioned at its end, ready for
    // adiciona.
    ConjuntoAtualizavel rs(banco, "select * from MOVIMENTOS where numero = -9876");
    QVERIFY(rs.fim());
    rs.adiciona();
    rs.define("numero", 1);
    // Text values are parsed the Brazilian way: "1.234.567,89" is 1234567.89, and "05/03/2024" is
    // day first, 5 March. This differs from the month-first #...# literals of the dialect.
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
    // Fields that were never defined must be stored as NULL, not as zero or an empty text.
    QVERIFY(!c.campo("numero_cliente").isValid());
    QVERIFY(!c.campo("tipo_pagamento").isValid());
    // The date is stored as SQL text in ISO form, so typeof gives "text" and the concatenation
    // reads "text2024-03-05".
    QCOMPARE(banco.valor("select typeof(data_venc) || data_venc from MOVIMENTOS").toString(), "text2024-03-05");
}

void TesteDados::conjuntoRecusaValorQueNaoCabe_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QString>("descricao");
    // Each value breaks a different limit: 101 characters in VARCHAR(100), 40000 in a SMALLINT
    // (above 32767), a lone comma as a number, and 31 April as a date.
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
    // define must throw at once with this exact description. Since atualiza is never called, the
    // table stays empty.
    QCOMPARE(descricaoDe([&] { rs.define(campo, valor); }), descricao);
    QCOMPARE(banco.valor("select count(*) from MOVIMENTOS").toInt(), 0);
}

void TesteDados::conjuntoEditaSoOsCamposDefinidos() {
    Ambiente amb;
    criaBancoTeste(amb.caminho("b.dbk"), {"MOVIMENTOS"});
    Banco banco(amb.caminho("b.dbk"), senhaBanco());
    banco.executa("insert into MOVIMENTOS (numero, numero_cliente, tipo_pagamento, valor) values "
                  "(1, 7, 5, 10), (2, 8, 4, 20)");
    // The ? is bound to 2, so only the second row is selected and quantidade reports 1.
    ConjuntoAtualizavel rs(banco, "select * from MOVIMENTOS where numero = ?", {2});
    QCOMPARE(rs.quantidade(), 1);
    rs.edita();
    rs.define("valor", "150,00");
    rs.define("situacao", 0);
    rs.atualiza();
    // After atualiza the set itself reports the new value, not the one read when it was opened.
    QCOMPARE(rs.campo("valor").toDouble(), 150.0);

    auto c = banco.consulta("select numero_cliente, tipo_pagamento, valor, situacao from "
                            "MOVIMENTOS order by numero");
    // The unselected row keeps its valor of 10. In the edited row, numero_cliente and
    // tipo_pagamento keep 8 and 4, because only the two defined fields are written.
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
        // The second insert throws, so t is destroyed without confirma and the first insert is
        // undone; the count of 0 below proves it.
        GuardaTransacao t(banco);
        banco.executa("insert into MOVIMENTOS (numero) values (1)");
        banco.executa("insert into NAO_EXISTE values (1)");
        t.confirma();
    } catch (const ErroBanco& e) {
        QVERIFY(e.descricao().contains("NAO_EXISTE"));
    }
    QCOMPARE(banco.valor("select count(*) from MOVIMENTOS").toInt(), 0);
    {
        // Confirmed before leaving scope, the insert stays: the count becomes 1.
        GuardaTransacao t(banco);
        banco.executa("insert into MOVIMENTOS (numero) values (2)");
        t.confirma();
    }
    QCOMPARE(banco.valor("select count(*) from MOVIMENTOS").toInt(), 1);
}

void TesteDados::instrucoesGuardadasSeReusamSemPrenderOArquivo() {
    Ambiente amb;
    const QString arquivo = amb.caminho("b.dbk");
    criaBancoTeste(arquivo, {"CONTAS"});
    // Held by pointer so the connection can be destroyed near the end while a query made from it
    // is still alive.
    auto banco = std::make_unique<Banco>(arquivo, senhaBanco());
    // A second connection to the same file, used to show that banco holds no lock once its queries
    // are done.
    Banco outro(arquivo, senhaBanco());
    const QString insere = "insert into CONTAS (numero, nome, tipo, situacao) values (?, ?, ?, ' ')";
    const QString soma = "select count(*), sum(numero) from CONTAS where tipo = ?";
    // Runs the same query text with a different bound type each time. Results read as "count|sum",
    // e.g. one account numbered 2 gives "1|2".
    const auto somaDe = [&](int tipo) {
        auto c = banco->consulta(soma, {tipo});
        return QStringLiteral("%1|%2").arg(c.campo(0).toInt()).arg(c.campo(1).toInt());
    };
    banco->executa(insere, {1, "a", 1});
    banco->executa(insere, {2, "b", -1});
    QCOMPARE(somaDe(1), "1|1");
    QCOMPARE(somaDe(-1), "1|2");
    {
        // Two readers of one text at the same time each walk their own rows.
        const QString ordem = "select numero from CONTAS order by numero";
        auto c = banco->consulta(ordem);
        auto d = banco->consulta(ordem);
        d.proximo();
        QCOMPARE(c.campo(0).toInt(), 1);
        QCOMPARE(d.campo(0).toInt(), 2);
        // Statements of many other texts come and go meanwhile; the ones in use stay.
        for (int i = 0; i < 3 * CacheInstrucoes::Limite; ++i)
            QCOMPARE(banco->valor(QStringLiteral("select %1 + numero from CONTAS where numero = 1").arg(i)).toInt(),
                     i + 1);
        c.proximo();
        QCOMPARE(c.campo(0).toInt(), 2);
        d.proximo();
        QVERIFY(d.fim());
    }
    // A query read halfway and done with holds no read lock: another connection writes at once.
    {
        auto c = banco->consulta("select numero from CONTAS order by numero");
        QVERIFY(!c.fim());
    }
    // The write by the other connection must succeed right away after the half-read query above
    // was destroyed.
    outro.executa(insere, {3, "c", 1});
    // Accounts 1 and 3 now have type 1, so the count is 2 and the sum 4.
    QCOMPARE(somaDe(1), "2|4");
    // A statement kept from before a change of the table sees the table as it is.
    const int campos = banco->consulta("select * from CONTAS").numeroCampos();
    outro.executa("ALTER TABLE CONTAS ADD COLUMN extra INTEGER");
    QCOMPARE(banco->consulta("select * from CONTAS").numeroCampos(), campos + 1);
    // The connection may close while a query is still open.
    auto aberta = std::make_unique<Consulta>(banco->consulta("select numero from CONTAS"));
    // The connection goes first and the open query after it, and destroying them in that order
    // must not fail.
    banco.reset();
    aberta.reset();
}

void TesteDados::conexaoSincronizaAoConfirmar_data() {
    QTest::addColumn<bool>("criar");
    QTest::newRow("arquivo existente") << false;
    QTest::newRow("arquivo novo") << true;
}

// Both an existing file and one created by this connection must run with synchronous set to 3.
void TesteDados::conexaoSincronizaAoConfirmar() {
    QFETCH(bool, criar);
    Ambiente amb;
    if (!criar) criaBancoTeste(amb.caminho("b.dbk"), {"CLIENTES"});
    Banco banco(amb.caminho("b.dbk"), senhaBanco(), criar ? Banco::Modo::Criar : Banco::Modo::Abrir);
    QCOMPARE(banco.valor("PRAGMA synchronous").toInt(), 3); // EXTRA
}

void TesteDados::excluiMovimentosSoOsNumerosDadosTudoOuNada() {
    Ambiente amb;
    criaBancoTeste(amb.caminho("b.dbk"), {"MOVIMENTOS"});
    Banco banco(amb.caminho("b.dbk"), senhaBanco());
    banco.executa("insert into MOVIMENTOS (numero) values (1), (2), (3), (4), (5), (6)");
    const auto restantes = [&] {
        QStringList n;
        for (auto c = banco.consulta("select numero from MOVIMENTOS order by numero"); !c.fim(); c.proximo())
            n << c.campo(0).toString();
        return n.join(',');
    };
    // An empty list does nothing. In the second call, 9 matches no row and is passed over, and the
    // order of the numbers does not matter.
    excluiMovimentos(banco, {});
    excluiMovimentos(banco, {5, 2, 9});
    QCOMPARE(restantes(), "1,3,4,6");
    // A failure in the middle of the block leaves every row of it in place.
    banco.executa("create trigger nao_exclui before delete on MOVIMENTOS when old.numero = 4 "
                  "begin select raise(abort, 'recusado'); end");
    // The trigger aborts the delete of 4, and the whole call fails with the trigger's own text as
    // its description. Rows 1, 3 and 6 are kept too.
    QCOMPARE(descricaoDe([&] { excluiMovimentos(banco, {1, 3, 4, 6}); }), "recusado");
    QCOMPARE(restantes(), "1,3,4,6");
}

void TesteDados::existeTabelaECampoDistinguemMaiusculas() {
    Ambiente amb;
    criaBancoTeste(amb.caminho("b.dbk"), {"CLIENTES"});
    Banco banco(amb.caminho("b.dbk"), senhaBanco());
    // Only a lowercase "contas" is created, so each lookup below tells the two spellings apart.
    banco.executa("create table contas (numero SMALLINT)");
    QVERIFY(Existe_Tabela("CLIENTES", banco));
    QVERIFY(Existe_Tabela("contas", banco));
    QVERIFY(!Existe_Tabela("CONTAS", banco));
    QVERIFY(!Existe_Tabela("clientes", banco));
    QVERIFY(Existe_Campo("CLIENTES", "nome", banco));
    QVERIFY(!Existe_Campo("CLIENTES", "Nome", banco));
    // Asking for a field of a missing table throws, and the engine's message becomes the
    // description unchanged.
    QCOMPARE(descricaoDe([&] { Existe_Campo("MOVIMENTOS", "numero", banco); }), "no such table: MOVIMENTOS");
}

void TesteDados::atualizaTabelasCompletaArquivoSoComClientes() {
    Ambiente amb;
    const QString arquivo = amb.caminho("b.dbk");
    criaBancoTeste(arquivo, {"CLIENTES"});
    // The file holds only CLIENTES, so Atualiza_Tabelas must create every other system table
    // without showing any message.
    QVERIFY(Abre_banco_Dados(arquivo, {}));
    Atualiza_Tabelas(arquivo);
    QVERIFY(amb.plataforma.mensagens.isEmpty());

    QStringList esperadas;
    for (const DefTabela& t : tabelasDoSistema()) {
        esperadas << t.nome;
        // Every system table must end up with exactly the fields of its definition. MOVIMENTOS
        // must carry five indexes and each other table only ind1, with names compared after
        // sorting.
        QCOMPARE(BancoDados->campos(t.nome), t.campos);
        QStringList indices = BancoDados->indices(t.nome);
        indices.sort();
        const QStringList esperados = t.nome == "MOVIMENTOS"
                                          ? QStringList{"ind1", "ind_automatico", "ind_data_venc", "ind_em_aberto", "ind_numero"}
                                          : QStringList{"ind1"};
        QCOMPARE(indices, esperados);
    }
    // The tables come back in this exact order, with CLIENTES, which already existed, first.
    QCOMPARE(BancoDados->tabelas(), (QStringList{"CLIENTES", "CONTAS", "MOVIMENTOS", "GRUPOS", "CLIENTES_GRUPOS"}));
    // The eighteen documented fields and our own seven after them.
    QCOMPARE(nomesCampos(*BancoDados, "MOVIMENTOS").size(), 25);
    BancoDados.reset();

    // A standard client with the key reads the file; without it, it cannot.
    const QString tabelas = shellSqlcipher(arquivo, ".tables");
    for (const QString& t : esperadas)
        QVERIFY2(tabelas.contains(t), qPrintable(tabelas));
    const QString campos = shellSqlcipher(arquivo, "PRAGMA table_info(MOVIMENTOS);");
    QVERIFY(campos.contains("0|numero|INTEGER"));
    QVERIFY(campos.contains("17|usuario|SMALLINT"));
    QVERIFY(campos.contains("18|dia_venc|SMALLINT"));
    QVERIFY(campos.contains("19|linha_digitavel|VARCHAR(48)|0||0"));
    QVERIFY(campos.contains("20|codigo_pix|VARCHAR(512)|0||0"));
    QVERIFY(campos.contains("21|regra_venc|SMALLINT|0||0"));
    QVERIFY(campos.contains("22|parcela_grupo|INTEGER"));
    QVERIFY(campos.contains("23|parcela|SMALLINT"));
    QVERIFY(campos.contains("24|parcelas|SMALLINT"));
    // A movement is found by its number through the index, by any client.
    QVERIFY(shellSqlcipher(arquivo, "EXPLAIN QUERY PLAN select * from MOVIMENTOS where numero = 5;")
                .contains("MOVIMENTOS_ind_numero"));
    QVERIFY(shellSqlcipher(arquivo, ".tables", "").contains("not a database"));
}

void TesteDados::planoDaListagemUsaIndiceDeVencimentoSoComData_data() {
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("ate");
    QTest::addColumn<int>("cliente");
    QTest::addColumn<int>("ordem");
    QTest::addColumn<bool>("indice");
    // Dates are day first; a cliente of -1 leaves the filter without a client. Only the rows with
    // De or Até, or both, expect the due-date index.
    QTest::newRow("mês por vencimento") << "01/02/2024"
                                        << "29/02/2024" << -1 << 3 << true;
    QTest::newRow("mês por cadastro") << "01/02/2024"
                                      << "29/02/2024" << -1 << 0 << true;
    QTest::newRow("só De") << "01/02/2024"
                           << "" << -1 << 3 << true;
    QTest::newRow("só Até com um nome") << ""
                                        << "29/02/2024" << 2 << -1 << true;
    QTest::newRow("tudo por vencimento") << ""
                                         << "" << -1 << 3 << false;
    QTest::newRow("tudo sem ordem") << ""
                                    << "" << -1 << -1 << false;
    QTest::newRow("um nome por vencimento") << ""
                                            << "" << 2 << 3 << false;
}

// A listing bounded by due date reads the rows through the due-date index; without a bound the
// table is read in its order and sorted, as walking the index row by row is slower.
void TesteDados::planoDaListagemUsaIndiceDeVencimentoSoComData() {
    QFETCH(QString, de);
    QFETCH(QString, ate);
    QFETCH(int, cliente);
    QFETCH(int, ordem);
    QFETCH(bool, indice);
    Ambiente amb;
    criaBancoPadrao(amb, {});
    Banco banco(amb.pastaAppData() + "brelvo.dbk", senhaBanco());
    FiltroListagem f;
    f.de = de;
    f.ate = ate;
    // The client is set only for rows that give one, so -1 leaves f.cliente at its default.
    if (cliente >= 0) f.cliente = cliente;
    f.ordem = ordem;
    QStringList plano;
    // Each row of EXPLAIN QUERY PLAN has a detail column; the lines are joined so one search
    // covers the whole plan.
    for (auto c = banco.consulta("EXPLAIN QUERY PLAN " + instrucaoListagem(f)); !c.fim(); c.proximo())
        plano << c.campo(QStringLiteral("detail")).toString();
    const QString texto = plano.join(u'\n');
    QVERIFY2(texto.contains("MOVIMENTOS_ind_data_venc") == indice, qPrintable(texto));
    // Without the index, the plan must show a full scan of MOVIMENTOS rather than some other
    // index.
    if (!indice) QVERIFY2(texto.contains("SCAN TABLE MOVIMENTOS"), qPrintable(texto));
    // The text shown to the user keeps its documented words.
    QVERIFY(!textoListagem(f).contains(u'+'));
}

void TesteDados::atualizaTabelasNaoTocaArquivoCompleto() {
    Ambiente amb;
    const QString arquivo = amb.caminho("b.dbk");
    QStringList todas;
    for (const DefTabela& t : tabelasDoSistema())
        todas << t.nome;
    criaBancoTeste(arquivo, todas);
    // Taken before opening; after all three upgrade steps and closing, the file must be byte for
    // byte the same.
    const QByteArray antes = conteudo(arquivo);
    QVERIFY(Abre_banco_Dados(arquivo, {}));
    Atualiza_Tabelas(arquivo);
    Atualiza_Campos();
    Atualiza_Indices();
    BancoDados.reset();
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(conteudo(arquivo), antes);
}

void TesteDados::atualizaTabelasParaNoPrimeiroErro() {
    Ambiente amb;
    const QString arquivo = amb.caminho("b.dbk");
    criaBancoTeste(arquivo, {"CLIENTES"});
    // A lowercase "contas" made outside the program means creating CONTAS collides, since SQLite
    // compares table names without regard to case.
    shellSqlcipher(arquivo, "create table contas (numero SMALLINT);");
    QVERIFY(Abre_banco_Dados(arquivo, {}));
    Atualiza_Tabelas(arquivo);

    // One message, carrying the engine's "already exists", with no title. The upgrade stops there,
    // so GRUPOS and the tables after it are never created.
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    const auto& m = amb.plataforma.mensagens[0];
    QVERIFY2(m.texto.startsWith("Erro ao tentar criar novo banco de dados - "), qPrintable(m.texto));
    QVERIFY2(m.texto.contains("already exists"), qPrintable(m.texto));
    QCOMPARE(m.titulo, SemTitulo);
    QCOMPARE(BancoDados->tabelas(), (QStringList{"CLIENTES", "contas"}));
}

void TesteDados::atualizaCamposAcrescentaCamposPreservandoLinhas_data() {
    // A table and the fields it holds already, as an older version could leave it: each prefix of
    // the six later fields (one commit each, killed after any of them), or missing one of ours.
    QTest::addColumn<QString>("tabela");
    QTest::newRow("doze campos") << MovimentosAntigos;
    // tipos[i] is the type given to the i-th name of camposNovosMovimentos(), so the two must stay
    // in the same order. For example, k = 2 adds the first two names as DATE and VARCHAR(9).
    const QStringList tipos{"DATE", "VARCHAR(9)", "VARCHAR(20)", "VARCHAR(1)", "REAL", "SMALLINT"};
    for (int k = 1; k <= 6; ++k) {
        QString t = MovimentosAntigos;
        for (int i = 0; i < k; ++i)
            t += QStringLiteral("ALTER TABLE MOVIMENTOS ADD COLUMN %1 %2;\n")
                     .arg(camposNovosMovimentos()[i].nome, tipos[i]);
        QTest::addRow("interrompido com %d dos seis", k) << t;
    }
    QTest::newRow("dezoito campos, sem o dia do vencimento") << QString(MovimentosSemDiaVenc);
    QTest::newRow("com o dia do vencimento, sem a linha digitável") << MovimentosSemLinhaDigitavel;
    QTest::newRow("com a linha digitável, sem o código PIX, a regra do vencimento e as parcelas")
        << MovimentosSemLinhaDigitavel + "ALTER TABLE MOVIMENTOS ADD COLUMN linha_digitavel VARCHAR(48);\n";
    QTest::newRow("só sem o dia do vencimento")
        << QString(MovimentosSemDiaVenc) + "ALTER TABLE MOVIMENTOS ADD COLUMN linha_digitavel VARCHAR(48);\n";
    // The day of the due date is already there under other case. The upgrade must see it and not
    // add dia_venc again.
    QTest::newRow("dia do vencimento com outra caixa")
        << QString(MovimentosSemDiaVenc) + "ALTER TABLE MOVIMENTOS ADD COLUMN Dia_Venc SMALLINT;\n";
    QTest::newRow("com data_pagto, sem os outros cinco")
        << QString(MovimentosAntigos) + "ALTER TABLE MOVIMENTOS ADD COLUMN data_pagto DATE;\n"
                                        "ALTER TABLE MOVIMENTOS ADD COLUMN dia_venc SMALLINT;\n"
                                        "ALTER TABLE MOVIMENTOS ADD COLUMN linha_digitavel VARCHAR(48);\n";
}

void TesteDados::atualizaCamposAcrescentaCamposPreservandoLinhas() {
    QFETCH(QString, tabela);
    Ambiente amb;
    const QString arquivo = amb.caminho("velho.dbk");
    criaBancoTeste(arquivo, {"CLIENTES"});
    // The row's SQL is run by the standard client, building MOVIMENTOS and its rows outside the
    // program.
    shellSqlcipher(arquivo, tabela);
    const QString linhasAntes = shellSqlcipher(arquivo, "select * from MOVIMENTOS;");
    // Read through the program's own connection, which closes when the lambda returns, before the
    // upgrade opens the file.
    const QStringList camposAntes = [&] {
        Banco antes(arquivo, senhaBanco());
        return nomesCampos(antes, "MOVIMENTOS");
    }();

    QByteArray depoisDaPrimeira;
    // The upgrade runs twice. The second run must find nothing to do and leave the bytes as the
    // first run wrote them.
    for (int vez = 0; vez < 2; ++vez) {
        QVERIFY(Abre_banco_Dados(arquivo, {}));
        Atualiza_Tabelas(arquivo);
        Atualiza_Campos();
        Atualiza_Indices();
        BancoDados.reset();
        if (vez == 0) depoisDaPrimeira = conteudo(arquivo);
    }
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(conteudo(arquivo), depoisDaPrimeira);

    // The fields already there keep their places; the missing ones follow in the order of the
    // full layout: the six later ones, then ours (the day of the due date, the boleto's line).
    Banco banco(arquivo, senhaBanco());
    QList<DefCampo> acrescentados;
    for (const DefCampo& c : tabelaDoSistema("MOVIMENTOS").campos)
        if (!camposAntes.contains(c.nome, Qt::CaseInsensitive)) acrescentados << c;
    QVERIFY(!acrescentados.isEmpty());
    QStringList esperados = camposAntes;
    for (const DefCampo& c : acrescentados)
        esperados << c.nome;
    QCOMPARE(nomesCampos(banco, "MOVIMENTOS"), esperados);
    // Beyond the names, the appended fields must match their full definitions, types included, and
    // in layout order.
    QCOMPARE(banco.campos("MOVIMENTOS").mid(camposAntes.size()), acrescentados);

    // The old rows read as before, with Null in the new fields.
    const QString linhasDepois = shellSqlcipher(arquivo, "select * from MOVIMENTOS;");
    QStringList comNulos;
    for (const QString& l : linhasAntes.split(u'\n', Qt::SkipEmptyParts))
        comNulos << l + QString(acrescentados.size(), u'|');
    QCOMPARE(linhasDepois.split(u'\n', Qt::SkipEmptyParts), comNulos);
    QCOMPARE(banco.valor("select observacao from MOVIMENTOS where numero = 2").toString(), "it's");
    // The older file gained the indexes on the movement number, the due date and the automatic
    // mark; ind1 is untouched.
    QStringList indices = banco.indices("MOVIMENTOS");
    indices.sort();
    // No ind1 here: this MOVIMENTOS was made by plain SQL, and the upgrade adds only these four.
    QCOMPARE(indices, (QStringList{"ind_automatico", "ind_data_venc", "ind_em_aberto", "ind_numero"}));

    // A save fills every field of the layout.
    ConjuntoAtualizavel r = novoMovimento(banco);
    r.adiciona();
    r.define("numero_conta", 1);
    r.define("tipo_conta", -1);
    r.define("valor", "12,34");
    r.define("data_venc", "10/03/2025");
    r.define("documento", "NF 10");
    r.define("nosso_numero", "77");
    r.define("dia_venc", 10);
    r.define("linha_digitavel", "1");
    // gravaNovoMovimento returns the number the row got, which the check below binds to find it.
    const qint64 numero = gravaNovoMovimento(banco, r);
    // The three fields the older layouts lacked must all be saved; the integer dia_venc joins the
    // text as "10".
    QCOMPARE(banco
                 .valor("select documento || '/' || nosso_numero || '/' || dia_venc from MOVIMENTOS where numero = ?",
                        {numero})
                 .toString(),
             "NF 10/77/10");
}

void TesteDados::definePastasCriaPastasComBarraFinal() {
    Ambiente amb;
    // The data folder is given with a trailing slash. The folders set from the environment must
    // also end in "/", and the data folder must exist afterwards.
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
    // share/ is made first so the marker file can be written into it for the installed-program
    // row.
    QDir().mkpath(amb.caminho("share"));
    escreveArquivo(amb.caminho(marca), "");
    Define_Pastas();
    // With either marker present, the data folder becomes the program's own folder instead of the
    // platform's.
    QCOMPARE(Pasta_App_Data, amb.caminho("exe/"));
    QVERIFY(QFileInfo(amb.pastaAppData()).isDir());
}

void TesteDados::definePastasFalhaQuandoNaoConsegueCriar() {
    Ambiente amb;
    escreveArquivo(amb.caminho("arquivo"), "x");
    // The data folder path is taken by a regular file, so it cannot be created. Define_Pastas must
    // throw an Erro whose description contains "Quenda".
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
    // case puts at %1/x.dbk. Then Db.txt afterwards, the start of the message and the reason the
    // parameters screen shows (%1 again).
    QTest::addColumn<QByteArray>("dbTxt");
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QByteArray>("dbTxtDepois");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("motivo");
    const QString falta = "O arquivo indicado em Db.txt não existe: %1";
    // With no Db.txt, one is written naming the default brelvo.dbk with a CRLF ending and mode
    // 0600, yet no database is created. Missing-file rows set only the reason; open errors set
    // only a message.
    QTest::newRow("sem Db.txt") << QByteArray("-") << "" << QByteArray("%1brelvo.dbk\r\n") << ""
                                << falta.arg("%1brelvo.dbk");
    QTest::newRow("Db.txt em branco") << QByteArray("   \r\n") << "" << QByteArray("%1brelvo.dbk\r\n") << ""
                                      << falta.arg("%1brelvo.dbk");
    QTest::newRow("arquivo que falta") << QByteArray("%1falta.dbk\r\n") << "" << QByteArray("%1falta.dbk\r\n") << ""
                                       << falta.arg("%1falta.dbk");
    // Blanks after the path stay in Db.txt as written, but the path reported leaves them out.
    QTest::newRow("espaços depois de um arquivo que falta")
        << QByteArray("%1falta.dbk  \t\r\n") << "" << QByteArray("%1falta.dbk  \t\r\n") << ""
        << falta.arg("%1falta.dbk");
    QTest::newRow("uma pasta") << QByteArray("%1\r\n") << "" << QByteArray("%1\r\n") << ""
                               << "Db.txt indica uma pasta, não um arquivo de banco de dados: %1";
    // A device path is refused by its kind before any open is tried.
    QTest::newRow("um dispositivo") << QByteArray("/dev/null\r\n") << "" << QByteArray("/dev/null\r\n") << ""
                                    << "Db.txt indica um dispositivo, não um arquivo de banco de dados: /dev/null";
    QTest::newRow("não é banco") << QByteArray("%1x.dbk\r\n") << "texto" << QByteArray("%1x.dbk\r\n")
                                 << "Erro ao abrir banco de dados: " + NaoEhBanco << "";
    QTest::newRow("outra senha") << QByteArray("%1x.dbk\r\n") << "senha" << QByteArray("%1x.dbk\r\n")
                                 << "Erro ao abrir banco de dados: " + NaoEhBanco << "";
    // A Db.txt with no line ending is still read; a database without CLIENTES is refused with a
    // message and no reason.
    QTest::newRow("sem CLIENTES") << QByteArray("%1x.dbk") << "sem clientes" << QByteArray("%1x.dbk")
                                  << "Este não é um banco de dados válido."
                                  << "";
}

void TesteDados::localizaBancoDados() {
    QFETCH(QByteArray, dbTxt);
    QFETCH(QString, banco);
    QFETCH(QByteArray, dbTxtDepois);
    QFETCH(QString, mensagem);
    QFETCH(QString, motivo);
    Ambiente amb;
    Define_Pastas();
    const QString pasta = amb.pastaAppData();
    const QString arquivo = pasta + "x.dbk";
    // The banco column picks how x.dbk is made: plain 4096 bytes, a database under another
    // password, or one without CLIENTES.
    if (banco == "texto") escreveArquivo(arquivo, QByteArray(4096, 'x'));
    if (banco == "senha") shellSqlcipher(arquivo, "create table CLIENTES (numero INTEGER);", "outra");
    if (banco == "sem clientes") shellSqlcipher(arquivo, "create table CONTAS (numero SMALLINT);");
    // %1 becomes the data folder, which ends in "/", so "%1x.dbk" names x.dbk inside it.
    if (dbTxt != "-") escreveArquivo(pasta + "Db.txt", QString(dbTxt).replace("%1", pasta).toUtf8());
    const QByteArray antes = conteudo(arquivo);

    QVERIFY(!Localiza_BancoDados());
    QCOMPARE(QString(conteudo(pasta + "Db.txt")), QString(dbTxtDepois).replace("%1", pasta));
    const QStringList vistas = amb.plataforma.textosMensagens();
    QCOMPARE(vistas.size(), mensagem.isEmpty() ? 0 : 1);
    if (!mensagem.isEmpty()) QVERIFY2(vistas[0].startsWith(mensagem), qPrintable(vistas[0]));
    QCOMPARE(MotivoBancoRecusado, QString(motivo).replace("%1", pasta));
    // A refused database must keep its bytes. The default brelvo.dbk must never be created, even
    // when Db.txt was rewritten to name it.
    QCOMPARE(conteudo(arquivo), antes);
    QVERIFY(!QFileInfo::exists(pasta + "brelvo.dbk"));
    if (dbTxt == "-") QCOMPARE(modo(pasta + "Db.txt"), 0600);
}

void TesteDados::localizaAbreBancoValido() {
    Ambiente amb;
    Define_Pastas();
    criaBancoTeste(amb.pastaAppData() + "brelvo.dbk", {"CLIENTES"});
    // Blanks typed after the path are left out.
    escreveArquivo(amb.pastaAppData() + "Db.txt", (amb.pastaAppData() + "brelvo.dbk  \r\n").toUtf8());
    QVERIFY(Localiza_BancoDados());
    QCOMPARE(CaminhoBanco, amb.pastaAppData() + "brelvo.dbk");
    // Opening a database that holds only CLIENTES also runs the upgrade, leaving five tables and
    // the baixa field.
    QCOMPARE(BancoDados->tabelas().size(), 5);
    QVERIFY(Existe_Campo("MOVIMENTOS", "baixa", *BancoDados));
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QVERIFY(MotivoBancoRecusado.isEmpty());
}

void TesteDados::errosDoMotorDizemOQueFazer_data() {
    // situacao: what is done to the file before a write; then the start of the sentence and the
    // engine's text that ends the description.
    QTest::addColumn<QString>("situacao");
    QTest::addColumn<QString>("frase");
    QTest::addColumn<QString>("motor");
    QTest::newRow("arquivo somente para leitura") << "arquivo"
                                                  << "O banco de dados está somente para leitura"
                                                  << "(attempt to write a readonly database)";
    QTest::newRow("pasta somente para leitura") << "pasta"
                                                << "Não foi possível abrir o arquivo do banco de dados, ou criar"
                                                << "(unable to open database file)";
    QTest::newRow("em uso por outro programa") << "ocupado"
                                               << "O banco de dados está ocupado por outra janela"
                                               << "(database is locked)";
    QTest::newRow("disco cheio") << "cheio"
                                 << "Não há espaço livre no disco"
                                 << "(database or disk is full)";
    QTest::newRow("arquivo danificado") << "danificado"
                                        << "O arquivo do banco de dados está danificado"
                                        << "(database disk image is malformed)";
}

void TesteDados::errosDoMotorDizemOQueFazer() {
    QFETCH(QString, situacao);
    QFETCH(QString, frase);
    QFETCH(QString, motor);
    Ambiente amb;
    const QString pasta = amb.caminho("b");
    const QString arquivo = pasta + "/b.dbk";
    QDir().mkpath(pasta);
    criaBancoTeste(arquivo, {"MOVIMENTOS"});
    {
        Banco banco(arquivo, senhaBanco());
        // Twenty rows of 90 characters are written while the file and folder are still writable,
        // before any row changes them.
        for (int i = 0; i < 20; ++i)
            banco.executa("insert into MOVIMENTOS (numero, observacao) values (?, ?)", {i, QString(90, u'x')});
    }
    if (situacao == "arquivo") mudaModo(arquivo, 0444);
    if (situacao == "pasta") mudaModo(pasta, 0555);
    std::optional<Banco> outro;
    if (situacao == "ocupado") {
        outro.emplace(arquivo, senhaBanco());
        // BEGIN IMMEDIATE holds the file's write lock on this second connection, so the write
        // below finds the database locked.
        outro->executa("BEGIN IMMEDIATE");
    }
    if (situacao == "danificado") {
        Banco banco(arquivo, senhaBanco());
        const qint64 raiz = banco.valor("select rootpage from sqlite_master where name = 'MOVIMENTOS'").toLongLong();
        QByteArray bytes = conteudo(arquivo);
        // The offset counts pages of 1024 bytes from page 1, so the changed byte lies 300 bytes
        // into the table's root page. For root page 2 that is byte 1324; XOR with 0x33 flips bits
        // there.
        bytes[(raiz - 1) * 1024 + 300] = char(bytes[(raiz - 1) * 1024 + 300] ^ 0x33);
        escreveArquivo(arquivo, bytes);
    }
    const ComoUsuarioComum usuario(amb.caminho(""));
    // Modes 0444 and 0555 hold only for a user without root's override, so the case is skipped
    // when that user cannot be taken.
    if (!usuario.ok()) QSKIP("não foi possível passar a um usuário comum");
    Banco banco(arquivo, senhaBanco());
    const auto escreve = [&] {
        // The 3000-character text makes the write large enough to need the journal and to touch
        // the table's pages.
        banco.executa("insert into MOVIMENTOS (numero, observacao) values (99, ?)", {QString(3000, u'z')});
    };
    // The write's journal lands on a device that is always full.
    if (situacao == "cheio") QVERIFY(QFile::link("/dev/full", arquivo + "-journal"));
    const QString descricao = descricaoDe(escreve);
    QVERIFY2(descricao.startsWith(frase) && descricao.endsWith(motor), qPrintable(descricao));
}

void TesteDados::textoDoErroPeloCodigo_data() {
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("texto");
    // Extended codes are passed. The read error gets the disk sentence, and the shared-cache lock
    // gets the busy sentence, each followed by the engine's text in parentheses. A plain statement
    // error and a constraint keep the engine's text alone.
    QTest::newRow("erro de leitura") << SQLITE_IOERR_READ
                                     << "Erro do disco ao ler ou gravar o banco de dados. Verifique o disco ou a mídia "
                                        "onde está o arquivo e tente de novo. (disk I/O error)";
    QTest::newRow("tabela bloqueada") << SQLITE_LOCKED_SHAREDCACHE
                                      << "O banco de dados está ocupado por outra janela ou outro programa. Aguarde um "
                                         "pouco e tente de novo. (disk I/O error)";
    QTest::newRow("erro de instrução fica como o motor diz") << SQLITE_ERROR << "disk I/O error";
    QTest::newRow("restrição fica como o motor diz") << SQLITE_CONSTRAINT_UNIQUE << "disk I/O error";
}

void TesteDados::textoDoErroPeloCodigo() {
    QFETCH(int, codigo);
    QFETCH(QString, texto);
    QCOMPARE(textoErroMotor(codigo, "disk I/O error"), texto);
}

void TesteDados::somenteLeituraDitoNoInicio_data() {
    QTest::addColumn<QString>("situacao");
    QTest::addColumn<QString>("mensagem"); // %1: the data folder, %2: the same without its slash
    QTest::newRow("arquivo") << "arquivo"
                             << "O arquivo %1brelvo.dbk está somente para leitura; as alterações não serão gravadas.";
    // No lock file can be made there: the file is not opened at all.
    QTest::newRow("pasta") << "pasta"
                           << "O banco de dados %1brelvo.dbk não foi aberto: não foi possível criar o arquivo de "
                              "trava que impede outro programa de gravar nele ao mesmo tempo (%1brelvo.dbk.lock: "
                              "Permission denied).\n\nVerifique se a pasta %2 permite gravação e se há espaço livre "
                              "no disco, e abra o programa de novo.";
}

void TesteDados::somenteLeituraDitoNoInicio() {
    QFETCH(QString, situacao);
    QFETCH(QString, mensagem);
    Ambiente amb;
    criaBancoPadrao(amb);
    Define_Pastas();
    const QString pasta = amb.pastaAppData();
    // Db.txt names brelvo.dbk in the data folder, so Localiza_BancoDados opens that file.
    gravaArquivoDb(pasta + "Db.txt", pasta + "brelvo.dbk");
    mudaModo(situacao == "arquivo" ? pasta + "brelvo.dbk" : pasta, situacao == "arquivo" ? 0444 : 0555);
    const ComoUsuarioComum usuario(amb.caminho(""));
    if (!usuario.ok()) QSKIP("não foi possível passar a um usuário comum");
    // A read-only file still opens, with one warning. A read-only folder stops the open, because
    // the lock file beside the database cannot be made.
    QCOMPARE(Localiza_BancoDados(), situacao == "arquivo");
    QCOMPARE(amb.plataforma.textosMensagens(),
             QStringList{QString(mensagem).replace("%1", pasta).replace("%2", pasta.chopped(1))});
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo("Brelvo"));
}

void TesteDados::senhaDaConfiguracao_data() {
    // linha: the password's line as typed into the settings file ("" for none); then the
    // password read, or the start of the refusal.
    QTest::addColumn<QByteArray>("linha");
    QTest::addColumn<QString>("senha");
    QTest::addColumn<QString>("recusa");
    QTest::newRow("sem a chave: a senha fixa") << QByteArray() << "xTwb274eeu"
                                               << "";
    QTest::newRow("simples") << QByteArray("Opc_SenhaBanco=abc 123") << "abc 123"
                             << "";
    QTest::newRow("entre aspas, com ; e ,") << QByteArray("Opc_SenhaBanco=\"a;b,c\"") << "a;b,c"
                                            << "";
    QTest::newRow("aspa e barra escritas") << QByteArray("Opc_SenhaBanco=\"x\\\"y\\\\z \"") << "x\"y\\z "
                                           << "";
    // A password that is empty, or only blanks even inside quotes, is refused. So is any ; or ,
    // outside quotes.
    QTest::newRow("em branco") << QByteArray("Opc_SenhaBanco=") << ""
                               << "A senha do banco de dados está em branco";
    QTest::newRow("só espaços entre aspas") << QByteArray("Opc_SenhaBanco=\"  \"") << ""
                                            << "A senha do banco de dados está em branco";
    QTest::newRow("ponto e vírgula") << QByteArray("Opc_SenhaBanco=ab;cd") << ""
                                     << "A senha do banco de dados tem \";\" ou \",\" fora de aspas";
    QTest::newRow("vírgula") << QByteArray("Opc_SenhaBanco=ab,cd") << ""
                             << "A senha do banco de dados tem \";\" ou \",\" fora de aspas";
}

void TesteDados::senhaDaConfiguracao() {
    QFETCH(QByteArray, linha);
    QFETCH(QString, senha);
    QFETCH(QString, recusa);
    Ambiente amb;
    // The file is made under the password read, when it is one.
    if (!recusa.isEmpty()) criaBancoPadrao(amb);
    escreveArquivo(amb.caminho("config/zuz3.ini"), "[config]\nOpc_dtVenc=0\n" + linha + "\n");
    if (recusa.isEmpty()) criaBancoPadrao(amb);
    QString lida;
    QString erro;
    try {
        lida = senhaBanco();
    } catch (const Erro& e) {
        erro = e.descricao();
    }
    QCOMPARE(lida, senha);
    QVERIFY2(recusa.isEmpty() ? erro.isEmpty() : erro.startsWith(recusa), qPrintable(erro));
    // The refusal must name the settings file it came from, by its full path.
    if (!recusa.isEmpty()) QVERIFY2(erro.contains(amb.caminho("config/zuz3.ini")), qPrintable(erro));
    // The program refuses to open a database with it, saying why.
    Define_Pastas();
    // With a refused password the database is not opened, and the one message shown is the
    // open-error prefix followed by the refusal.
    QCOMPARE(Localiza_BancoDados(), recusa.isEmpty());
    if (!recusa.isEmpty())
        QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Erro ao abrir banco de dados: " + erro});
}

void TesteDados::configuracaoNovaSoDoUsuario() {
    Ambiente amb;
    // Writing a setting when no settings file exists creates it with mode 0600.
    SaveSetting("zuz3", "config", "Opc_dtVenc", "1");
    QCOMPARE(modo(amb.caminho("config/zuz3.ini")), 0600);
}

void TesteDados::criadorDoBanco_data() {
    QTest::addColumn<QByteArray>("linha");
    QTest::addColumn<int>("saida");
    QTest::addColumn<QString>("texto");
    // The default password creates the file and exits with 0. A refused password exits with 1 and
    // creates nothing.
    QTest::newRow("senha padrão") << QByteArray() << 0 << "Banco de dados criado: ";
    QTest::newRow("senha em branco") << QByteArray("Opc_SenhaBanco=") << 1
                                     << "Erro ao criar o banco de dados: A senha do banco de dados está em branco";
    QTest::newRow("senha com vírgula") << QByteArray("Opc_SenhaBanco=a,b") << 1
                                       << "Erro ao criar o banco de dados: A senha do banco de dados tem";
}

void TesteDados::criadorDoBanco() {
    QFETCH(QByteArray, linha);
    QFETCH(int, saida);
    QFETCH(QString, texto);
    Ambiente amb;
    escreveArquivo(amb.caminho("config/zuz3.ini"), "[config]\n" + linha + "\n");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // XDG_CONFIG_HOME points at the test's config folder, so the child process reads the zuz3.ini
    // written just above.
    env.insert("XDG_CONFIG_HOME", amb.caminho("config"));
    p.setProcessEnvironment(env);
    const QString arquivo = amb.caminho("novo.dbk");
    p.start(CRIABANCO, {arquivo});
    QVERIFY(p.waitForFinished(20000));
    // Standard output and error are joined, so the expected start must be at the front of
    // whichever stream carries it, with output first.
    const QString dito = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    QCOMPARE(p.exitCode(), saida);
    QVERIFY2(dito.startsWith(texto), qPrintable(dito));
    QCOMPARE(QFileInfo::exists(arquivo), saida == 0);
    if (saida == 0) {
        // A created database has mode 0600 and can be read by the standard client under the key,
        // where CLIENTES must be listed.
        QCOMPARE(modo(arquivo), 0600);
        QVERIFY(shellSqlcipher(arquivo, ".tables").contains("CLIENTES"));
    }
}

// QTEST_GUILESS_MAIN gives the tests a QCoreApplication without a GUI.
QTEST_GUILESS_MAIN(TesteDados)
#include "tst_dados.moc"
