// New, Save and Delete on the main screen.

#include "TelaMovimentos.h"

#include "app/Globais.h"
#include "data/Banco.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

const QStringList Cadastros{
    "insert into CONTAS values (1, 'Salário', 1, ' '), (2, 'Aluguel', 2, ' '), (3, 'Estranha', 3, ' ')",
    "insert into CLIENTES values (1, 'João', 1, ' '), (7, 'Maria', 1, ' ')",
};

QStringList comMovimentos() {
    return Cadastros +
           QStringList{
               "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, data_cad, "
               "data_venc, tipo_pagamento, situacao, criar_automatico, usuario) values "
               "(1, 1, 1, 7, 'um', 100, '2024-01-01', '2024-01-10', 5, 1, 0, 0), "
               "(2, 2, -1, 1, 'dois', 30, '2024-01-01', '2024-01-20', 1, 2, 0, 0), "
               "(3, 1, 1, 1, 'três', 5, '2024-01-01', '2024-01-30', 1, 2, 0, 0)"};
}

qint64 quantos() {
    return BancoDados->valor("select count(*) from MOVIMENTOS").toLongLong();
}

// Fills the panel of a new movement: account line, amount, due date.
void preenche(TelaMovimentos& t, int conta, const QString& valor, const QString& vencimento) {
    t.aperta("cmdMovNovo");
    t.c<QComboBox>("cmbContas")->setCurrentIndex(conta);
    t.c<QLineEdit>("txtValor")->setText(valor);
    t.c<QLineEdit>("txtDataVencimento")->setText(vencimento);
}

} // namespace

class TesteEdicao : public QObject {
    Q_OBJECT

private slots:
    void primeiroMovimentoRecebeNumeroUm();
    void vencimentoPorMesEAno_data();
    void vencimentoPorMesEAno();
    void salvarRecusa_data();
    void salvarRecusa();
    void debitoNovoBaixaOTotal();
    void edicaoMudaOTotalPelaDiferenca();
    void registroQueSumiu();
    void atualizacaoMantemNomeETipoNaoEscolhidos();
    void exclusaoDeUmMovimento();
    void exclusaoEmBloco();
    void exclusaoRespondidaNao();
    void exclusaoSemLinhaAtualNaoFazNada();
};

void TesteEdicao::primeiroMovimentoRecebeNumeroUm() {
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    t.lista();
    preenche(t, 1, "1234,5", "05/03/2024");
    QVERIFY(t.tela.incluindo);
    t.c<QComboBox>("cmbCliente")->setCurrentIndex(2);
    t.c<QComboBox>("cmbTipoPagamento")->setCurrentIndex(6);
    t.c<QLineEdit>("txtObservacao")->setText("it's <b>");
    t.aperta("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());

    auto c = BancoDados->consulta("select * from MOVIMENTOS");
    QCOMPARE(c.campo("numero").toInt(), 1);
    QCOMPARE(c.campo("numero_conta").toInt(), 1);
    QCOMPARE(c.campo("tipo_conta").toInt(), 1);
    QCOMPARE(c.campo("numero_cliente").toInt(), 7);
    QCOMPARE(c.campo("observacao").toString(), "it's <b>");
    QCOMPARE(c.campo("valor").toDouble(), 1234.5);
    QCOMPARE(c.campo("data_venc").toDate(), QDate(2024, 3, 5));
    QCOMPARE(c.campo("data_cad").toDate(), QDate(2026, 12, 12));
    QCOMPARE(c.campo("tipo_pagamento").toInt(), 999);
    QCOMPARE(c.campo("situacao").toInt(), 0);
    QCOMPARE(c.campo("criar_automatico").toInt(), 0);
    QCOMPARE(c.campo("usuario").toInt(), 0);
    QVERIFY(!c.campo("documento").isValid());

    QCOMPARE(t.linhas(), 2);
    const QStringList linha{"1",     "Salário", "Maria", "05/03/2024", "1.234,50", "it's <b>", "12/12/2026",
                            "Outro", "1",       "7",     "999",        "0",        "",         ""};
    for (int coluna = 0; coluna < Coluna::Total; ++coluna)
        QCOMPARE(t.celula(1, coluna), linha[coluna]);
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "1.234,50");
    QVERIFY(!t.c<QWidget>("cmbContas")->isEnabled());
    QVERIFY(!t.c<QWidget>("cmdMovSalvar")->isEnabled());
    QVERIFY(!t.tela.incluindo);
    QCOMPARE(t.c<QComboBox>("cmbContas")->currentIndex(), -1);

    preenche(t, 2, "10", "06/03/2024");
    t.aperta("cmdMovSalvar");
    QCOMPARE(BancoDados->valor("select max(numero) from MOVIMENTOS").toInt(), 2);
    QCOMPARE(t.celula(2, Coluna::Numero), "2");
}

void TesteEdicao::vencimentoPorMesEAno_data() {
    QTest::addColumn<QString>("ano");
    QTest::addColumn<QDate>("vencimento");
    QTest::newRow("25") << "25" << QDate(2025, 3, 15);
    QTest::newRow("33") << "33" << QDate(2033, 3, 15);
    QTest::newRow("95") << "95" << QDate(1995, 3, 15);
}

void TesteEdicao::vencimentoPorMesEAno() {
    QFETCH(QString, ano);
    QFETCH(QDate, vencimento);
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros, "1");
    t.aperta("cmdMovNovo");
    t.c<QComboBox>("cmbContas")->setCurrentIndex(1);
    t.c<QLineEdit>("txtValor")->setText("10");
    t.c<QComboBox>("cmbMes")->setCurrentIndex(3);
    auto* anos = t.c<QComboBox>("cmbAno");
    anos->setCurrentIndex(anos->findText(ano));
    t.aperta("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(BancoDados->valor("select data_venc from MOVIMENTOS").toDate(), vencimento);
    QCOMPARE(t.celula(1, Coluna::Vencimento), vencimento.toString("dd/MM/yyyy"));
}

void TesteEdicao::salvarRecusa_data() {
    QTest::addColumn<int>("conta");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("vencimento");
    QTest::addColumn<QString>("cadastro");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("sem conta") << 0 << "10"
                               << "01/02/2024"
                               << ""
                               << "Informar pelo menos os 3 campos obrigatórios - Conta, data vencimento e valor.";
    QTest::newRow("sem valor") << 1 << ""
                               << "01/02/2024"
                               << ""
                               << "Informar pelo menos os 3 campos obrigatórios - Conta, data vencimento e valor.";
    QTest::newRow("sem vencimento, só o mês")
        << 1 << "10"
        << ""
        << ""
        << "Informar pelo menos os 3 campos obrigatórios - Conta, data vencimento e valor.";
    QTest::newRow("vencimento inválido") << 1 << "10"
                                         << "31/04/2024"
                                         << ""
                                         << "Data vencimento inválida";
    QTest::newRow("cadastro inválido") << 1 << "10"
                                       << "01/02/2024"
                                       << "30/02/2024"
                                       << "Data cadastro inválida";
    QTest::newRow("conta sem sinal") << 3 << "10"
                                     << "01/02/2024"
                                     << ""
                                     << "Conta inválida, não é nem de crédio nem débito.";
    QTest::newRow("vírgula colada sozinha") << 1 << ","
                                            << "01/02/2024"
                                            << ""
                                            << "Valor inválido: informe um número, por exemplo 1.234,56.";
}

void TesteEdicao::salvarRecusa() {
    QFETCH(int, conta);
    QFETCH(QString, valor);
    QFETCH(QString, vencimento);
    QFETCH(QString, cadastro);
    QFETCH(QString, mensagem);
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    preenche(t, conta, valor, vencimento);
    t.c<QComboBox>("cmbMes")->setCurrentIndex(3);
    if (!cadastro.isEmpty()) t.c<QLineEdit>("txtDtCadastro")->setText(cadastro);
    t.aperta("cmdMovSalvar");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{mensagem});
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo("Brelvo"));
    QCOMPARE(quantos(), 0);
    QCOMPARE(t.linhas(), 1);
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), valor);
    QVERIFY(t.c<QWidget>("cmdMovSalvar")->isEnabled());
    QVERIFY(t.tela.incluindo);
}

void TesteEdicao::debitoNovoBaixaOTotal() {
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.lista();
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "75,00");
    preenche(t, 2, "100", "01/02/2024");
    t.aperta("cmdMovSalvar");
    QCOMPARE(t.celula(4, Coluna::Valor), "-100,00");
    QCOMPARE(t.tela.modelo()->index(3, Coluna::Valor).data(Qt::ForegroundRole).value<QBrush>().color(),
             QColor(255, 0, 0));
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "-25,00");
    QCOMPARE(t.c<QLabel>("lblTotal")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(t.tela.linhaAtual(), 4);
    QCOMPARE(BancoDados->valor("select tipo_conta from MOVIMENTOS where numero = 4").toInt(), -1);
}

void TesteEdicao::edicaoMudaOTotalPelaDiferenca() {
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.lista();
    t.clica(1);
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "100,00");
    t.c<QLineEdit>("txtValor")->setText("150");
    t.aperta("cmdMovSalvar");
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "125,00");
    QCOMPARE(t.celula(1, Coluna::Valor), "150,00");
    QCOMPARE(BancoDados->valor("select valor from MOVIMENTOS where numero = 1").toDouble(), 150.0);
    QCOMPARE(t.linhas(), 4);

    // A debit loaded and raised: the total falls by the difference.
    t.clica(2);
    t.c<QLineEdit>("txtValor")->setText("200");
    t.aperta("cmdMovSalvar");
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "-45,00");
    QCOMPARE(t.c<QLabel>("lblTotal")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

void TesteEdicao::registroQueSumiu() {
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.lista();
    t.clica(1);
    BancoDados->executa("delete from MOVIMENTOS where numero = 1");
    t.c<QLineEdit>("txtObservacao")->setText("mudou");
    t.aperta("cmdMovSalvar");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Registro não encontrado."});
    QCOMPARE(quantos(), 2);
    QCOMPARE(t.celula(1, Coluna::Observacao), "um");
    QCOMPARE(t.c<QLineEdit>("txtObservacao")->text(), "mudou");
    QVERIFY(t.c<QWidget>("cmdMovSalvar")->isEnabled());
}

void TesteEdicao::atualizacaoMantemNomeETipoNaoEscolhidos() {
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.lista();
    t.clica(1);
    t.c<QComboBox>("cmbCliente")->setCurrentIndex(-1);
    t.c<QComboBox>("cmbTipoPagamento")->setCurrentIndex(-1);
    t.c<QComboBox>("cmbSituacao")->setCurrentIndex(-1);
    t.aperta("cmdMovSalvar");
    auto c = BancoDados->consulta("select numero_cliente, tipo_pagamento, situacao from MOVIMENTOS where numero = 1");
    QCOMPARE(c.campo(0).toInt(), 7);
    QCOMPARE(c.campo(1).toInt(), 5);
    QCOMPARE(c.campo(2).toInt(), 0);
    QCOMPARE(t.celula(1, Coluna::CodNome), "0");
    QCOMPARE(t.celula(1, Coluna::Nome), "");
}

void TesteEdicao::exclusaoDeUmMovimento() {
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.lista();
    t.clica(2);
    amb.plataforma.respostas.enqueue(Resposta::Sim);
    t.aperta("cmdMovExcluir");
    QCOMPARE(amb.plataforma.textosMensagens(),
             QStringList{"Tem certez que quer excluir  1 movimentos(s) selecionado(s) ?"});
    QCOMPARE(amb.plataforma.mensagens[0].botoes, Botoes::SimNao);
    QCOMPARE(quantos(), 2);
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS where numero = 2").toInt(), 0);
    QCOMPARE(t.linhas(), 3);
    QCOMPARE(t.celula(2, Coluna::Numero), "3");
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "75,00");
    QCOMPARE(t.tela.linhaAtual(), 0);
    QVERIFY(!t.c<QWidget>("cmdMovExcluir")->isEnabled());
}

void TesteEdicao::exclusaoEmBloco() {
    Ambiente amb;
    TelaMovimentos t(
        amb, comMovimentos() +
                 QStringList{
                     "insert into MOVIMENTOS (numero, tipo_conta, valor, data_venc) values (4, 1, 1, '2024-02-01')"});
    t.lista();
    t.clica(3, 1);
    amb.plataforma.respostas.enqueue(Resposta::Sim);
    t.aperta("cmdMovExcluir");
    QCOMPARE(amb.plataforma.textosMensagens(),
             QStringList{"Tem certez que quer excluir  3 movimentos(s) selecionado(s) ?"});
    QCOMPARE(quantos(), 1);
    QCOMPARE(t.linhas(), 2);
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "1,00");
}

void TesteEdicao::exclusaoRespondidaNao() {
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.lista();
    t.clica(1);
    amb.plataforma.respostas.enqueue(Resposta::Nao);
    t.aperta("cmdMovExcluir");
    QCOMPARE(quantos(), 3);
    QCOMPARE(t.linhas(), 4);
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "");
    QVERIFY(!t.c<QWidget>("cmbContas")->isEnabled());
    QVERIFY(!t.c<QWidget>("cmdMovSalvar")->isEnabled());
    QVERIFY(!t.c<QWidget>("cmdMovExcluir")->isEnabled());
    QVERIFY(!t.tela.incluindo);
}

void TesteEdicao::exclusaoSemLinhaAtualNaoFazNada() {
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.lista();
    t.clica(1);
    t.aperta("cmdMovNovo");
    QVERIFY(!t.c<QWidget>("cmdMovExcluir")->isEnabled());
    t.tela.cmdMovExcluir_Click();
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(quantos(), 3);
}

QTEST_MAIN(TesteEdicao)
#include "tst_edicao.moc"
