// The automatic generation: its guard, the month asked for, the copies and the failure path.

#include "TelaMovimentos.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "movements/Geracao.h"
#include "movements/Movimentos.h"
#include "movements/RegraVencimento.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

const QStringList Automaticos{
    "insert into CONTAS values (1, 'Salário', 1, ' '), (2, 'Aluguel', 2, ' ')",
    "insert into CLIENTES values (1, 'João', 1, ' ')",
    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, data_cad, "
    "data_venc, tipo_pagamento, situacao, criar_automatico, usuario) values "
    "(1, 1, 1, 1, 'salário', 5432.1, '2024-01-01', '2026-11-10', 4, 2, 1, 0), "
    "(2, 2, -1, NULL, 'it''s', 1800, '2024-01-01', '2026-11-30', NULL, 1, 1, 0), "
    "(5, 2, -1, 1, 'comum', 10, '2024-01-01', '2026-11-05', 1, 1, 0, 0)",
};

// The screen listing only the automatic movements, ready to generate.
class Geracao : public TelaMovimentos {
public:
    explicit Geracao(Ambiente& amb, const QStringList& comandos = Automaticos) : TelaMovimentos(amb, comandos) {
        c<QCheckBox>("chkSoAutomaticos")->click();
        lista();
    }
};

// The rows of MOVIMENTOS, in number order, as text.
QStringList linhas() {
    QStringList saida;
    auto c = BancoDados->consulta("select numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, "
                                  "data_cad, data_venc, tipo_pagamento, situacao, criar_automatico, usuario "
                                  "from MOVIMENTOS order by numero");
    for (; !c.fim(); c.proximo()) {
        QStringList campos;
        for (int i = 0; i < c.numeroCampos(); ++i) {
            const QVariant v = c.campo(i);
            campos << (!v.isValid()                     ? "NULL"
                       : v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                                                        : v.toString());
        }
        saida << campos.join('|');
    }
    return saida;
}

} // namespace

class TesteGeracao : public QObject {
    Q_OBJECT

private slots:
    void mesProposto_data();
    void mesProposto();
    void leMesAno_data();
    void leMesAno();
    void vencimentoDaCopia_data();
    void vencimentoDaCopia();
    void diaPretendidoVoltaDepoisDeMesCurto_data();
    void diaPretendidoVoltaDepoisDeMesCurto();

    void guardaExigeListagemSoDeAutomaticos_data();
    void guardaExigeListagemSoDeAutomaticos();
    void respostaVaziaNaoFazNada();
    void respostaRecusada_data();
    void respostaRecusada();
    void geraCopiasEPassaAMarca();
    void segundaGeracaoPerguntaComAContagem();
    void mesAtualPergunta();
    void falhaNoMeioDesfazTudo();
    void copiasSaemComoAntes_data();
    void copiasSaemComoAntes();
    void painelDaOrigemNaoVoltaAMarca();
    void quintoEUltimoDiaUtil_data();
    void quintoEUltimoDiaUtil();
    void regraNoMes_data();
    void regraNoMes();
    void codigosDasRegras();
    void copiasSeguemARegra_data();
    void copiasSeguemARegra();
    void regraEscolhidaNoPainel();
};

void TesteGeracao::mesProposto_data() {
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<QString>("proposta");
    QTest::newRow("dezembro") << QDate(2026, 12, 12) << "01/2027";
    QTest::newRow("abril") << QDate(2025, 3, 31) << "04/2025";
}

void TesteGeracao::mesProposto() {
    QFETCH(QDate, hoje);
    QFETCH(QString, proposta);
    QCOMPARE(::mesProposto(hoje), proposta);
}

void TesteGeracao::leMesAno_data() {
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("ano");
    QTest::newRow("05/2025") << "05/2025" << 5 << 2025;
    QTest::newRow("05-2025: o separador não é olhado") << "05-2025" << 5 << 2025;
    QTest::newRow("5/2025 tem 6 caracteres") << "5/2025" << 0 << 0;
    QTest::newRow("letras") << "ab/2025" << 0 << 0;
    QTest::newRow("mês 13") << "13/2025" << 0 << 0;
    QTest::newRow("ano zero") << "05/0000" << 5 << 0;
    QTest::newRow("ano negativo") << "12/-202" << 12 << -202;
    QTest::newRow("mês com vírgula") << "1,/2027" << 0 << 0;
    QTest::newRow("ano com expoente") << "01/2e03" << 0 << 0;
}

void TesteGeracao::leMesAno() {
    QFETCH(QString, resposta);
    QFETCH(int, mes);
    QFETCH(int, ano);
    const auto lido = ::leMesAno(resposta);
    QCOMPARE(lido.has_value(), mes != 0);
    if (lido) {
        QCOMPARE(lido->mes, mes);
        QCOMPARE(lido->ano, ano);
    }
}

void TesteGeracao::vencimentoDaCopia_data() {
    QTest::addColumn<QDate>("origem");
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("ano");
    QTest::addColumn<QString>("copia");
    QTest::newRow("dia 10") << QDate(2025, 1, 10) << 6 << 2025 << "10/06/2025";
    QTest::newRow("31 para abril") << QDate(2025, 3, 31) << 4 << 2025 << "30/04/2025";
    QTest::newRow("29 para fevereiro comum") << QDate(2025, 1, 29) << 2 << 2027 << "28/02/2027";
    QTest::newRow("30 para fevereiro") << QDate(2025, 1, 30) << 2 << 2027 << "28/02/2027";
    QTest::newRow("31 para fevereiro bissexto") << QDate(2025, 1, 31) << 2 << 2028 << "29/02/2028";
}

void TesteGeracao::vencimentoDaCopia() {
    QFETCH(QDate, origem);
    QFETCH(int, mes);
    QFETCH(int, ano);
    QFETCH(QString, copia);
    QCOMPARE(vencimentoGerado(origem, {mes, ano}), copia);
}

// One automatic movement generated month after month through 2028 (a leap year): each copy
// falls due on its intended day, or on the month's last day when the month is shorter.
void TesteGeracao::diaPretendidoVoltaDepoisDeMesCurto_data() {
    QTest::addColumn<QString>("vencimento");
    QTest::addColumn<QString>("dia");
    QTest::addColumn<QList<int>>("dias");
    const QList<int> trintaEUm{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    QTest::newRow("31") << "2027-12-31"
                        << "31" << trintaEUm;
    QTest::newRow("30") << "2027-12-30"
                        << "30" << QList<int>{30, 29, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
    // A copy made into a short month still holds the 31st.
    QTest::newRow("copia de fevereiro") << "2027-02-28"
                                        << "31" << trintaEUm;
    // A source from before the field (or another program) falls due on its own due date's day.
    QTest::newRow("sem o dia, de fevereiro") << "2027-02-28"
                                             << "NULL" << QList<int>(12, 28);
    QTest::newRow("sem o dia, 31") << "2027-12-31"
                                   << "NULL" << trintaEUm;
}

void TesteGeracao::diaPretendidoVoltaDepoisDeMesCurto() {
    QFETCH(QString, vencimento);
    QFETCH(QString, dia);
    QFETCH(QList<int>, dias);
    Ambiente amb;
    Geracao t(amb, {"insert into CONTAS values (2, 'Aluguel', 2, ' ')",
                    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, "
                    "data_cad, data_venc, tipo_pagamento, situacao, criar_automatico, usuario, dia_venc) values "
                    "(1, 2, -1, 0, 'aluguel', 1500, '2024-01-01', '" +
                        vencimento + "', 5, 1, 1, 0, " + dia + ")"});
    for (int mes = 1; mes <= 12; ++mes) {
        t.lista();
        amb.plataforma.entradas.enqueue(QString("%1/2028").arg(mes, 2, 10, QChar('0')));
        t.aperta("cmdGerarAutomaticos");
        QCOMPARE(amb.plataforma.textosMensagens().last(), "Foram criados  1 movimentos.");
        auto c = BancoDados->consulta("select data_venc, dia_venc from MOVIMENTOS where criar_automatico = 1");
        QCOMPARE(c.campo(0).toDate(), QDate(2028, mes, dias[mes - 1]));
        QCOMPARE(c.campo(1).toInt(), dia == "NULL" ? dias[0] : dia.toInt());
    }
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS").toInt(), 13);
}

void TesteGeracao::guardaExigeListagemSoDeAutomaticos_data() {
    QTest::addColumn<bool>("marcar");
    QTest::addColumn<QString>("filtro");
    QTest::newRow("sem a caixa marcada") << false << "auto";
    QTest::newRow("com um comum listado") << true << "todos";
    QTest::newRow("grade vazia") << true << "nada";
}

void TesteGeracao::guardaExigeListagemSoDeAutomaticos() {
    QFETCH(bool, marcar);
    QFETCH(QString, filtro);
    Ambiente amb;
    TelaMovimentos t(amb, Automaticos);
    if (filtro == "auto") {
        t.c<QCheckBox>("chkSoAutomaticos")->click();
        t.lista();
        t.c<QCheckBox>("chkSoAutomaticos")->click();
    } else if (filtro == "todos") {
        t.lista();
    }
    if (marcar != t.c<QCheckBox>("chkSoAutomaticos")->isChecked())
        t.c<QCheckBox>("chkSoAutomaticos")->setChecked(marcar);
    const QStringList antes = linhas();
    t.aperta("cmdGerarAutomaticos");
    QCOMPARE(
        amb.plataforma.textosMensagens(),
        QStringList{"Antes de gerar movimentos automáticos,\rmande listar os Só os Automáticos para ter certeza."});
    QVERIFY(amb.plataforma.prompts.isEmpty());
    QCOMPARE(linhas(), antes);
}

void TesteGeracao::respostaVaziaNaoFazNada() {
    Ambiente amb;
    Geracao t(amb);
    const QStringList antes = linhas();
    amb.plataforma.entradas.enqueue("");
    t.aperta("cmdGerarAutomaticos");
    QCOMPARE(amb.plataforma.prompts,
             QStringList{"Informe o número do mes/ano para o qual gerar os movimentos. No formato:  MM/AAAA|01/2027"});
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(linhas(), antes);
}

void TesteGeracao::respostaRecusada_data() {
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("5/2025") << "5/2025"
                            << "Formato informado incorreto, informe na forma mm/aaaa - ex: 05/2008 ";
    QTest::newRow("mês passado") << "11/2026"
                                 << "Não foi gerado, mes anterior ao mes atual.";
    QTest::newRow("ano passado") << "12/2025"
                                 << "Não foi gerado, mes anterior ao mes atual.";
    QTest::newRow("ano zero") << "05/0000"
                              << "Não foi gerado, mes anterior ao mes atual.";
    QTest::newRow("ano negativo") << "12/-202"
                                  << "Não foi gerado, mes anterior ao mes atual.";
    QTest::newRow("ano que não é inteiro") << "01/2e03"
                                           << "Formato informado incorreto, informe na forma mm/aaaa - ex: 05/2008 ";
}

void TesteGeracao::respostaRecusada() {
    QFETCH(QString, resposta);
    QFETCH(QString, mensagem);
    Ambiente amb;
    Geracao t(amb);
    const QStringList antes = linhas();
    amb.plataforma.entradas.enqueue(resposta);
    t.aperta("cmdGerarAutomaticos");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{mensagem});
    QCOMPARE(linhas(), antes);
    QVERIFY(!amb.plataforma.ocupado);
}

void TesteGeracao::geraCopiasEPassaAMarca() {
    Ambiente amb;
    Geracao t(amb);
    t.c<QLineEdit>("txtDe")->setText("01/01/2020");
    amb.plataforma.entradas.enqueue("02-2027");
    t.aperta("cmdGerarAutomaticos");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Foram criados  2 movimentos."});
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo("Brelvo"));
    QCOMPARE(linhas(), (QStringList{
                           "1|1|1|1|salário|5432.1|2024-01-01|2026-11-10|4|2|0|0",
                           "2|2|-1|NULL|it's|1800|2024-01-01|2026-11-30|NULL|1|0|0",
                           "5|2|-1|1|comum|10|2024-01-01|2026-11-05|1|1|0|0",
                           "6|1|1|1|salário|5432.1|2026-12-12|2027-02-10|4|0|1|0",
                           "7|2|-1|NULL|it's|1800|2026-12-12|2027-02-28|NULL|0|1|0",
                       }));
    QCOMPARE(t.linhas(), 1);
    QCOMPARE(t.c<QLineEdit>("txtDe")->displayText(), "  /  /    ");
    // The emptied grid adds up to nothing.
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "0,00");
    QVERIFY(!amb.plataforma.ocupado);

    t.lista();
    QCOMPARE(t.linhas(), 3);
    QCOMPARE(t.celula(1, Coluna::Numero), "6");
}

void TesteGeracao::segundaGeracaoPerguntaComAContagem() {
    Ambiente amb;
    Geracao t(amb);
    amb.plataforma.entradas.enqueue("01/2027");
    t.aperta("cmdGerarAutomaticos");
    t.lista();
    const QStringList depoisDaPrimeira = linhas();

    amb.plataforma.mensagens.clear();
    amb.plataforma.entradas.enqueue("01/2027");
    amb.plataforma.respostas.enqueue(Resposta::Nao);
    t.aperta("cmdGerarAutomaticos");
    QCOMPARE(amb.plataforma.textosMensagens(),
             QStringList{"Já existem 2 movimentos automáticos para o mes informado. Deseja continuar?"});
    QCOMPARE(linhas(), depoisDaPrimeira);

    amb.plataforma.mensagens.clear();
    amb.plataforma.entradas.enqueue("01/2027");
    amb.plataforma.respostas.enqueue(Resposta::Sim);
    t.aperta("cmdGerarAutomaticos");
    QCOMPARE(amb.plataforma.textosMensagens().last(), "Foram criados  2 movimentos.");
    QCOMPARE(linhas().size(), 7);
}

void TesteGeracao::mesAtualPergunta() {
    Ambiente amb;
    Geracao t(amb);
    const QStringList antes = linhas();
    amb.plataforma.entradas.enqueue("12/2026");
    amb.plataforma.respostas.enqueue(Resposta::Nao);
    t.aperta("cmdGerarAutomaticos");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Tem certez que quer gerar para o mes atual ?"});
    QCOMPARE(linhas(), antes);
}

void TesteGeracao::falhaNoMeioDesfazTudo() {
    Ambiente amb;
    Geracao t(amb, Automaticos + QStringList{"create trigger falha before insert on MOVIMENTOS when new.numero = 7 "
                                             "begin select raise(abort, 'disco cheio'); end"});
    const QStringList antes = linhas();
    amb.plataforma.entradas.enqueue("03/2027");
    t.aperta("cmdGerarAutomaticos");
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    QCOMPARE(amb.plataforma.mensagens[0].texto,
             "erro: disco cheio q=INSERT into MOVIMENTOS (numero,numero_conta,tipo_conta,numero_cliente,observacao,"
             "valor,data_cad,data_venc,tipo_pagamento,situacao,criar_automatico,usuario) values "
             "(7,2,-1,,'it's',1800,#12/12/2026#,#03/30/2027#,,0,9,0)");
    QCOMPARE(amb.plataforma.mensagens[0].titulo, SemTitulo);
    QCOMPARE(linhas(), antes);
    QVERIFY(!amb.plataforma.ocupado);
    QCOMPARE(t.linhas(), 3);
}

// Every kind of source, inserted out of number order so that the table's order and the
// numbers' differ: a 31st, a 28 February meant for the 31st, a Null day, a month-and-year
// source (the 1st, no day), days out of range, an amount kept as text, quotes and a Null
// observation; beside them a common movement and one left marked 9 by an interrupted run.
const QStringList TodasAsOrigens{
    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, data_cad, "
    "data_venc, tipo_pagamento, situacao, criar_automatico, usuario, dia_venc) values "
    "(13, 2, -1, 1, 'mês e ano', 0.1, '2024-01-01', '2025-04-01', 2, 3, 1, 0, NULL), "
    "(10, 1, 1, 1, 'dia 31', 100.25, '2024-01-01', '2025-01-31', 4, 2, 1, 0, 31), "
    "(3, 1, 1, 1, 'comum', 5, '2024-01-01', '2025-01-10', 1, 1, 0, 0, 10), "
    "(15, 1, 1, 1, 'dia 0', 12, '2024-01-01', '2025-05-09', 1, 1, 1, 0, 0), "
    "(11, 2, -1, NULL, 'it''s \"fev\"', 1800, '2024-01-01', '2025-02-28', NULL, 1, 1, 0, 31), "
    "(20, 2, -1, 1, 'restante', 3, '2024-01-01', '2025-06-30', 1, 0, 9, 0, 30), "
    "(12, 1, 1, 1, NULL, 7.5, NULL, '2025-03-15', 1, 0, 1, 0, NULL), "
    "(16, 1, 1, 2, 'texto no valor', '12,5', '2024-01-01', '2025-07-05', 1, 1, 1, 0, 5), "
    "(14, 1, 1, 1, 'dia fora', 12, '2024-01-01', '2025-05-20', 1, 1, 1, 7, 45)"};

// Each row in table order with its storage class, so that a text where a number was is seen.
QStringList linhasComTipos(Banco& banco) {
    QStringList saida;
    for (auto c = banco.consulta("select quote(numero), quote(numero_conta), quote(tipo_conta), "
                                 "quote(numero_cliente), quote(observacao), quote(valor), quote(data_cad), "
                                 "quote(data_venc), quote(tipo_pagamento), quote(situacao), quote(criar_automatico), "
                                 "quote(usuario), quote(dia_venc) from MOVIMENTOS order by rowid");
         !c.fim(); c.proximo()) {
        QStringList campos;
        for (int i = 0; i < c.numeroCampos(); ++i)
            campos << c.campo(i).toString();
        saida << campos.join('|');
    }
    return saida;
}

void TesteGeracao::copiasSaemComoAntes_data() {
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("ano");
    QTest::addColumn<QStringList>("copias");
    QTest::newRow("fevereiro bissexto")
        << 2 << 2028
        << QStringList{"21|2|-1|1|'mês e ano'|0.1|'2026-12-12'|'2028-02-01'|2|0|1|0|1",
                       "22|1|1|1|'dia 31'|100.25|'2026-12-12'|'2028-02-29'|4|0|1|0|31",
                       "23|1|1|1|'dia 0'|12.0|'2026-12-12'|'2028-02-09'|1|0|1|0|9",
                       "24|2|-1|NULL|'it''s \"fev\"'|1800.0|'2026-12-12'|'2028-02-29'|NULL|0|1|0|31",
                       "25|1|1|1|NULL|7.5|'2026-12-12'|'2028-02-15'|1|0|1|0|15",
                       "26|1|1|2|'texto no valor'|'12,5'|'2026-12-12'|'2028-02-05'|1|0|1|0|5",
                       "27|1|1|1|'dia fora'|12.0|'2026-12-12'|'2028-02-20'|1|0|1|0|20"};
    QTest::newRow("abril") << 4 << 2027
                           << QStringList{"21|2|-1|1|'mês e ano'|0.1|'2026-12-12'|'2027-04-01'|2|0|1|0|1",
                                          "22|1|1|1|'dia 31'|100.25|'2026-12-12'|'2027-04-30'|4|0|1|0|31",
                                          "23|1|1|1|'dia 0'|12.0|'2026-12-12'|'2027-04-09'|1|0|1|0|9",
                                          "24|2|-1|NULL|'it''s \"fev\"'|1800.0|'2026-12-12'|'2027-04-30'|NULL|0|1|0|31",
                                          "25|1|1|1|NULL|7.5|'2026-12-12'|'2027-04-15'|1|0|1|0|15",
                                          "26|1|1|2|'texto no valor'|'12,5'|'2026-12-12'|'2027-04-05'|1|0|1|0|5",
                                          "27|1|1|1|'dia fora'|12.0|'2026-12-12'|'2027-04-20'|1|0|1|0|20"};
}

// The copies, their numbers, days and marks are those the generation has always written.
void TesteGeracao::copiasSaemComoAntes() {
    QFETCH(int, mes);
    QFETCH(int, ano);
    QFETCH(QStringList, copias);
    Ambiente amb;
    criaBancoPadrao(amb, TodasAsOrigens);
    Banco banco(amb.pastaAppData() + "brelvo.dbk", senhaBanco());
    const MesAno alvo{mes, ano};
    QCOMPARE(geraCopiasAutomaticas(banco, alvo, QDate(2026, 12, 12), automaticosNoMes(banco, alvo)),
             std::optional<int>(7));
    // The sources lose their mark, the row left at 9 gets it back, the rest stays as it was.
    const QStringList fontes{"13|2|-1|1|'mês e ano'|0.1|'2024-01-01'|'2025-04-01'|2|3|0|0|NULL",
                             "10|1|1|1|'dia 31'|100.25|'2024-01-01'|'2025-01-31'|4|2|0|0|31",
                             "3|1|1|1|'comum'|5.0|'2024-01-01'|'2025-01-10'|1|1|0|0|10",
                             "15|1|1|1|'dia 0'|12.0|'2024-01-01'|'2025-05-09'|1|1|0|0|0",
                             "11|2|-1|NULL|'it''s \"fev\"'|1800.0|'2024-01-01'|'2025-02-28'|NULL|1|0|0|31",
                             "20|2|-1|1|'restante'|3.0|'2024-01-01'|'2025-06-30'|1|0|1|0|30",
                             "12|1|1|1|NULL|7.5|NULL|'2025-03-15'|1|0|0|0|NULL",
                             "16|1|1|2|'texto no valor'|'12,5'|'2024-01-01'|'2025-07-05'|1|1|0|0|5",
                             "14|1|1|1|'dia fora'|12.0|'2024-01-01'|'2025-05-20'|1|1|0|7|45"};
    QCOMPARE(linhasComTipos(banco), fontes + copias);
}

// The rent loaded in the panel, then generated: the panel no longer holds the source, so a
// save cannot give it back its mark, and the next month gets one rent.
void TesteGeracao::painelDaOrigemNaoVoltaAMarca() {
    Ambiente amb;
    Geracao t(amb);
    t.clica(2);
    QVERIFY(t.c<QCheckBox>("chkGerarAutomatico")->isChecked());
    amb.plataforma.entradas.enqueue("01/2027");
    t.clicaBotao("cmdGerarAutomaticos");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Foram criados  2 movimentos."});
    auto* observacao = t.c<QLineEdit>("txtObservacao");
    QTest::keyClicks(observacao, " de janeiro");
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(BancoDados->valor("select criar_automatico from MOVIMENTOS where numero = 2").toInt(), 0);
    QCOMPARE(BancoDados->valor("select observacao from MOVIMENTOS where numero = 2").toString(), "it's");
    QVERIFY(!observacao->isEnabled());
    QCOMPARE(observacao->text(), "");
    QVERIFY(!t.c<QCheckBox>("chkGerarAutomatico")->isChecked());

    t.lista();
    amb.plataforma.entradas.enqueue("02/2027");
    t.clicaBotao("cmdGerarAutomaticos");
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS where numero_conta = 2 and data_venc = '2027-02-28'")
                 .toInt(),
             1);
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS where criar_automatico = 1").toInt(), 2);
}

// The salary's day and the month's closing, for every month of two years: Carnival (16-17/02/2026,
// 08-09/02/2027), Good Friday, Corpus Christi (04/06/2026, 27/05/2027) and the fixed holidays.
void TesteGeracao::quintoEUltimoDiaUtil_data() {
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("ano");
    QTest::addColumn<QString>("quinto");
    QTest::addColumn<QString>("ultimo");
    const char* const esperados[][2] = {
        {"08/01/2026", "30/01/2026"}, {"06/02/2026", "27/02/2026"}, {"06/03/2026", "31/03/2026"},
        {"08/04/2026", "30/04/2026"}, {"08/05/2026", "29/05/2026"}, {"08/06/2026", "30/06/2026"},
        {"07/07/2026", "31/07/2026"}, {"07/08/2026", "31/08/2026"}, {"08/09/2026", "30/09/2026"},
        {"07/10/2026", "30/10/2026"}, {"09/11/2026", "30/11/2026"}, {"07/12/2026", "31/12/2026"},
        {"08/01/2027", "29/01/2027"}, {"05/02/2027", "26/02/2027"}, {"05/03/2027", "31/03/2027"},
        {"07/04/2027", "30/04/2027"}, {"07/05/2027", "31/05/2027"}, {"07/06/2027", "30/06/2027"},
        {"07/07/2027", "30/07/2027"}, {"06/08/2027", "31/08/2027"}, {"08/09/2027", "30/09/2027"},
        {"07/10/2027", "29/10/2027"}, {"08/11/2027", "30/11/2027"}, {"07/12/2027", "31/12/2027"}};
    for (int i = 0; i < 24; ++i) {
        const int mes = i % 12 + 1;
        const int ano = 2026 + i / 12;
        QTest::addRow("%02d/%d", mes, ano) << mes << ano << esperados[i][0] << esperados[i][1];
    }
}

void TesteGeracao::quintoEUltimoDiaUtil() {
    QFETCH(int, mes);
    QFETCH(int, ano);
    QFETCH(QString, quinto);
    QFETCH(QString, ultimo);
    const auto data = [](const QDate& d) { return d.toString("dd/MM/yyyy"); };
    // The intended day plays no part in these rules.
    for (const int dia : {1, 31}) {
        QCOMPARE(data(vencimentoPelaRegra({TipoRegraVenc::DiaUtil, 5}, dia, {mes, ano})), quinto);
        QCOMPARE(data(vencimentoPelaRegra({TipoRegraVenc::UltimoDiaUtil}, dia, {mes, ano})), ultimo);
    }
}

void TesteGeracao::regraNoMes_data() {
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("dia");
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("ano");
    QTest::addColumn<QString>("feriados");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("mesmo dia 31 em abril") << 0 << 31 << 4 << 2027 << ""
                                           << "30/04/2027";
    QTest::newRow("mesmo dia num domingo") << 0 << 7 << 6 << 2026 << ""
                                           << "07/06/2026";
    QTest::newRow("último dia, fevereiro") << 1 << 10 << 2 << 2027 << ""
                                           << "28/02/2027";
    QTest::newRow("último dia, bissexto") << 1 << 10 << 2 << 2028 << ""
                                          << "29/02/2028";
    QTest::newRow("último útil, sábado") << 2 << 10 << 1 << 2026 << ""
                                         << "30/01/2026";
    QTest::newRow("último útil, feriado local") << 2 << 10 << 6 << 2026 << "30/06"
                                                << "29/06/2026";
    QTest::newRow("1º útil depois do ano-novo") << 101 << 10 << 1 << 2027 << ""
                                                << "04/01/2027";
    QTest::newRow("6º útil passa o Carnaval") << 106 << 10 << 2 << 2027 << ""
                                              << "10/02/2027";
    QTest::newRow("5º útil com feriado local") << 105 << 10 << 1 << 2026 << "06/01/2026"
                                               << "09/01/2026";
    QTest::newRow("23º útil além do mês é o último") << 123 << 10 << 2 << 2026 << ""
                                                     << "27/02/2026";
    QTest::newRow("seguinte no Carnaval") << 3 << 16 << 2 << 2026 << ""
                                          << "18/02/2026";
    QTest::newRow("seguinte em dia útil") << 3 << 18 << 2 << 2026 << ""
                                          << "18/02/2026";
    QTest::newRow("seguinte num sábado") << 3 << 6 << 6 << 2026 << ""
                                         << "08/06/2026";
    QTest::newRow("seguinte fica no mês") << 3 << 31 << 1 << 2026 << ""
                                          << "30/01/2026";
    QTest::newRow("seguinte de 31 em abril") << 3 << 31 << 4 << 2027 << ""
                                             << "30/04/2027";
    QTest::newRow("anterior em Corpus Christi") << 4 << 4 << 6 << 2026 << ""
                                                << "03/06/2026";
    QTest::newRow("anterior num domingo") << 4 << 7 << 6 << 2026 << ""
                                          << "05/06/2026";
    QTest::newRow("anterior fica no mês") << 4 << 1 << 11 << 2026 << ""
                                          << "03/11/2026";
    QTest::newRow("código desconhecido é mesmo dia") << 57 << 31 << 2 << 2026 << ""
                                                     << "28/02/2026";
}

void TesteGeracao::regraNoMes() {
    QFETCH(int, codigo);
    QFETCH(int, dia);
    QFETCH(int, mes);
    QFETCH(int, ano);
    QFETCH(QString, feriados);
    QFETCH(QString, esperado);
    const RegraVencimento regra = regraDoCodigo(codigo == 0 ? QVariant() : QVariant(codigo));
    QCOMPARE(vencimentoPelaRegra(regra, dia, {mes, ano}, leFeriados(feriados).feriados).toString("dd/MM/yyyy"),
             esperado);
}

// Each choice of the list is stored and read back as itself; the same day is stored as Null.
void TesteGeracao::codigosDasRegras() {
    const QStringList textos = textosRegras();
    QCOMPARE(textos.size(), 28);
    QCOMPARE(textos[7], "5º dia útil do mês");
    QSet<int> codigos;
    for (int posicao = 0; posicao < textos.size(); ++posicao) {
        const QVariant codigo = codigoRegra(regraDaPosicao(posicao));
        QCOMPARE(posicao == 0, codigo.isNull());
        codigos << codigo.toInt();
        QCOMPARE(posicaoDaRegra(regraDoCodigo(codigo)), posicao);
    }
    QCOMPARE(codigos.size(), textos.size());
    for (const QVariant& lixo : {QVariant(0), QVariant(100), QVariant(124), QVariant(-3), QVariant("x")})
        QCOMPARE(regraDoCodigo(lixo), RegraVencimento{});
}

// One source per rule, copied into June 2026 (Corpus Christi on Thursday the 4th, the 30th a
// local holiday). The copies take the rule's day and keep the rule and the intended day; the
// sources keep their rule. A source whose day is kept as text sends the whole generation one
// source at a time, which must give the same dates.
void TesteGeracao::copiasSeguemARegra_data() {
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QStringList>("copiaExtra");
    QTest::newRow("em conjunto") << QStringList() << QStringList();
    QTest::newRow("uma a uma") << QStringList{"insert into MOVIMENTOS (numero, numero_conta, tipo_conta, "
                                              "observacao, valor, data_venc, criar_automatico, dia_venc) "
                                              "values (9, 1, 1, 'dia em texto', 1, '2026-01-12', 1, 'doze')"}
                               << QStringList{"19|dia em texto|2026-06-12|12|NULL"};
}

void TesteGeracao::copiasSeguemARegra() {
    QFETCH(QStringList, extra);
    QFETCH(QStringList, copiaExtra);
    Ambiente amb;
    criaBancoPadrao(
        amb, QStringList{"insert into MOVIMENTOS (numero, numero_conta, tipo_conta, observacao, valor, data_venc, "
                         "criar_automatico, dia_venc, regra_venc) values "
                         "(1, 1, 1, 'mesmo dia', 1, '2026-01-31', 1, 31, NULL), "
                         "(2, 1, 1, 'último', 1, '2026-01-10', 1, 10, 1), "
                         "(3, 1, 1, 'último útil', 1, '2026-01-10', 1, 10, 2), "
                         "(4, 1, 1, 'quinto útil', 1, '2026-01-10', 1, 10, 105), "
                         "(5, 1, 1, 'seguinte', 1, '2026-01-04', 1, 4, 3), "
                         "(6, 1, 1, 'anterior', 1, '2026-01-04', 1, 4, 4), "
                         "(7, 1, 1, 'sábado seguinte', 1, '2026-01-06', 1, 6, 3), "
                         "(8, 1, 1, 'domingo anterior', 1, '2026-01-07', 1, 7, 4), "
                         "(10, 1, 1, 'comum', 1, '2026-01-10', 0, 10, 105)"} +
                 extra);
    Banco banco(amb.pastaAppData() + "brelvo.dbk", senhaBanco());
    const MesAno junho{6, 2026};
    QCOMPARE(geraCopiasAutomaticas(banco, junho, QDate(2026, 5, 20), 0, leFeriados("30/06").feriados),
             std::optional<int>(8 + int(copiaExtra.size())));
    QStringList copias;
    for (auto c = banco.consulta("select numero, observacao, data_venc, dia_venc, regra_venc from MOVIMENTOS "
                                 "where numero > 10 and criar_automatico = 1 order by numero");
         !c.fim(); c.proximo())
        copias << QStringList{c.campo(0).toString(), c.campo(1).toString(), c.campo(2).toDate().toString(Qt::ISODate),
                              c.campo(3).toString(), c.campo(4).isNull() ? "NULL" : c.campo(4).toString()}
                      .join('|');
    QCOMPARE(copias, (QStringList{"11|mesmo dia|2026-06-30|31|NULL", "12|último|2026-06-30|10|1",
                                  "13|último útil|2026-06-29|10|2", "14|quinto útil|2026-06-08|10|105",
                                  "15|seguinte|2026-06-05|4|3", "16|anterior|2026-06-03|4|4",
                                  "17|sábado seguinte|2026-06-08|6|3", "18|domingo anterior|2026-06-05|7|4"} +
                      copiaExtra));
    QCOMPARE(banco.valor("select count(*) from MOVIMENTOS where numero <= 10 and criar_automatico <> 0").toInt(), 0);
    QCOMPARE(banco
                 .valor("select group_concat(ifnull(regra_venc, '-')) from (select regra_venc from MOVIMENTOS "
                        "where observacao <> 'dia em texto' order by numero limit 9)")
                 .toString(),
             "-,1,2,105,3,4,3,4,105");
    // The copies are the month's automatic movements: a second run is asked about.
    QCOMPARE(automaticosNoMes(banco, junho), 8 + copiaExtra.size());
}

// The rule is chosen with the keys once Auto. is ticked, saved, shown again with the movement,
// and followed by the next generation; a new movement starts without it.
void TesteGeracao::regraEscolhidaNoPainel() {
    Ambiente amb;
    Geracao t(amb);
    t.clica(1);
    auto* automatico = t.c<QCheckBox>("chkGerarAutomatico");
    auto* regra = t.c<QComboBox>("cmbRegraVenc");
    QVERIFY(automatico->isChecked());
    QVERIFY(regra->isEnabled());
    QCOMPARE(regra->currentText(), "mesmo dia");
    QTest::mouseClick(automatico, Qt::LeftButton);
    QVERIFY(!automatico->isChecked());
    QVERIFY(!regra->isEnabled());
    QTest::mouseClick(automatico, Qt::LeftButton);
    QVERIFY(regra->isEnabled());
    regra->setFocus();
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(regra, Qt::Key_Down);
    QCOMPARE(regra->currentText(), "5º dia útil do mês");
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(BancoDados->valor("select regra_venc from MOVIMENTOS where numero = 1").toInt(), 105);
    QCOMPARE(BancoDados->valor("select criar_automatico from MOVIMENTOS where numero = 1").toInt(), 1);
    QVERIFY(!regra->isEnabled());

    t.clica(1);
    QCOMPARE(regra->currentText(), "5º dia útil do mês");
    QVERIFY(!t.c<QPushButton>("cmdMovSalvar")->isEnabled());
    t.clicaBotao("cmdMovNovo");
    QCOMPARE(regra->currentIndex(), 0);
    QVERIFY(!regra->isEnabled());

    t.lista();
    amb.plataforma.entradas.enqueue("06/2027");
    t.clicaBotao("cmdGerarAutomaticos");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Foram criados  2 movimentos."});
    // Corpus Christi is on Thursday 27/05; June's 5th business day is Monday the 7th.
    auto c = BancoDados->consulta("select data_venc, regra_venc from MOVIMENTOS where numero > 5 order by numero");
    QCOMPARE(c.campo(0).toDate(), QDate(2027, 6, 7));
    QCOMPARE(c.campo(1).toInt(), 105);
    c.proximo();
    QCOMPARE(c.campo(0).toDate(), QDate(2027, 6, 30));
    QVERIFY(c.campo(1).isNull());
}

QTEST_MAIN(TesteGeracao)
#include "tst_geracao.moc"
