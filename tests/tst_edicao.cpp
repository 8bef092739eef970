// New, Save and Delete on the main screen.

#include "TelaMovimentos.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "screens/CaixaData.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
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
    void diaDoVencimentoSegueAData();
    void salvarRecusa_data();
    void salvarRecusa();
    void valorMaximoVoltaExato();
    void totalDeValoresEnormesNaoDaAVolta();
    void vencimentoDigitadoEhCompletado_data();
    void vencimentoDigitadoEhCompletado();
    void teclasDeEdicaoNaoSaoFiltradas_data();
    void teclasDeEdicaoNaoSaoFiltradas();
    void teclasMortasPassamPelaRegra_data();
    void teclasMortasPassamPelaRegra();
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
    QCOMPARE(BancoDados->valor("select dia_venc from MOVIMENTOS").toInt(), 15);
    QCOMPARE(t.celula(1, Coluna::Vencimento), vencimento.toString("dd/MM/yyyy"));
}

// The day a movement is meant to fall due is the day of the date typed, and an edit that
// leaves the date alone keeps it (a 31st generated into February).
void TesteEdicao::diaDoVencimentoSegueAData() {
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros + QStringList{"insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, "
                                                  "data_venc, criar_automatico, dia_venc) values "
                                                  "(1, 2, -1, 1500, '2027-02-28', 1, 31)"});
    const auto dia = [](int numero) {
        return BancoDados->valor("select dia_venc from MOVIMENTOS where numero = ?", {numero}).toInt();
    };
    t.lista();
    t.clica(1);
    t.c<QLineEdit>("txtObservacao")->setText("aluguel");
    t.aperta("cmdMovSalvar");
    QCOMPARE(dia(1), 31);

    t.clica(1);
    t.c<QLineEdit>("txtDataVencimento")->setText("27/02/2027");
    t.aperta("cmdMovSalvar");
    QCOMPARE(dia(1), 27);

    preenche(t, 1, "10", "30/01/2024");
    t.aperta("cmdMovSalvar");
    QCOMPARE(dia(2), 30);
    QVERIFY(amb.plataforma.mensagens.isEmpty());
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
    // What typing refuses is refused when pasted too.
    QTest::newRow("menos colado numa conta de crédito")
        << 1 << "-5"
        << "01/02/2024"
        << ""
        << "Informe o valor sem sinal: o sinal vem da conta, de crédito ou de débito.";
    QTest::newRow("três casas coladas")
        << 1 << "12,345"
        << "01/02/2024"
        << ""
        << "Valor com mais de duas casas decimais: informe até os centavos, por exemplo 12,34.";
    QTest::newRow("algarismos largos colados") << 2 << QString::fromUtf8("１２") << "01/02/2024"
                                               << ""
                                               << "Valor inválido: informe um número, por exemplo 1.234,56.";
    QTest::newRow("acima do máximo") << 1 << "1.000.000.000.000"
                                     << "01/02/2024"
                                     << ""
                                     << "Valor acima do máximo aceito, 999.999.999.999,99.";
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

void TesteEdicao::valorMaximoVoltaExato() {
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    preenche(t, 2, "999.999.999.999,99", "01/02/2024");
    t.aperta("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(t.celula(1, Coluna::Valor), "-999.999.999.999,99");
    t.lista();
    QCOMPARE(t.celula(1, Coluna::Valor), "-999.999.999.999,99");
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "-999.999.999.999,99");
    t.clica(1);
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "999.999.999.999,99");
}

// Amounts far above the limit, written by another program, still add up; the save then moves
// the total from the label's long text.
void TesteEdicao::totalDeValoresEnormesNaoDaAVolta() {
    Ambiente amb;
    TelaMovimentos t(
        amb, Cadastros + QStringList{"insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, data_venc) "
                                     "values (1, 1, 1, 10, '2024-01-01')",
                                     "with recursive n(i) as (select 2 union all select i + 1 from n where i < 101) "
                                     "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, data_venc) "
                                     "select i, 1, 1, 999999999999999.0, '2024-01-02' from n"});
    t.lista();
    QCOMPARE(t.linhas(), 102);
    QCOMPARE(t.celula(2, Coluna::Valor), "999.999.999.999.999,00");
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "99.999.999.999.999.910,00");
    QCOMPARE(t.c<QLabel>("lblTotal")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    t.clica(1);
    t.c<QLineEdit>("txtValor")->setText("11");
    t.aperta("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "99.999.999.999.999.911,00");
}

void TesteEdicao::vencimentoDigitadoEhCompletado_data() {
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QDate>("vencimento");
    QTest::newRow("dia e mês de um algarismo") << "5/3/2024" << QDate(2024, 3, 5);
    QTest::newRow("tudo curto") << "5/3/24" << QDate(2024, 3, 5);
    QTest::newRow("ano 26 é 2026") << "15/12/26" << QDate(2026, 12, 15);
    QTest::newRow("ano 50 é 2050") << "010150" << QDate(2050, 1, 1);
    QTest::newRow("ano 51 é 1951") << "01/01/51" << QDate(1951, 1, 1);
}

void TesteEdicao::vencimentoDigitadoEhCompletado() {
    QFETCH(QString, digitado);
    QFETCH(QDate, vencimento);
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    preenche(t, 1, "10", "");
    auto* caixa = t.c<QLineEdit>("txtDataVencimento");
    caixa->setFocus();
    caixa->setCursorPosition(0);
    QTest::keyClicks(caixa, digitado);
    t.aperta("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(BancoDados->valor("select data_venc from MOVIMENTOS").toDate(), vencimento);
    QCOMPARE(t.celula(1, Coluna::Vencimento), vencimento.toString("dd/MM/yyyy"));
}

// Keys as X11 delivers them to the amount box: Delete carries the text 0x7f, Backspace 0x08,
// Ctrl+A 0x01.
void TesteEdicao::teclasDeEdicaoNaoSaoFiltradas_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("depois");
    QTest::addColumn<int>("cursorDepois");
    QTest::newRow("Delete") << int(Qt::Key_Delete) << "\x7f" << 0 << 0 << "25" << 0;
    QTest::newRow("Delete no meio") << int(Qt::Key_Delete) << "\x7f" << 0 << 1 << "15" << 1;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << 0 << 3 << "12" << 2;
    QTest::newRow("Home") << int(Qt::Key_Home) << "" << 0 << 3 << "125" << 0;
    QTest::newRow("End") << int(Qt::Key_End) << "" << 0 << 0 << "125" << 3;
    QTest::newRow("seta à esquerda") << int(Qt::Key_Left) << "" << 0 << 2 << "125" << 1;
    QTest::newRow("seta à direita") << int(Qt::Key_Right) << "" << 0 << 2 << "125" << 3;
    QTest::newRow("Ctrl+A seleciona") << int(Qt::Key_A) << "\x01" << int(Qt::ControlModifier) << 3 << "125" << 3;
    QTest::newRow("letra") << int(Qt::Key_A) << "a" << 0 << 3 << "125" << 3;
    QTest::newRow("menos") << int(Qt::Key_Minus) << "-" << 0 << 0 << "125" << 0;
    QTest::newRow("algarismo") << int(Qt::Key_7) << "7" << 0 << 1 << "1725" << 2;
}

void TesteEdicao::teclasDeEdicaoNaoSaoFiltradas() {
    QFETCH(int, tecla);
    QFETCH(QString, texto);
    QFETCH(int, modificadores);
    QFETCH(int, cursor);
    QFETCH(QString, depois);
    QFETCH(int, cursorDepois);
    CaixaValor valor;
    valor.setText("125");
    valor.setCursorPosition(cursor);
    const auto mods = Qt::KeyboardModifiers(modificadores);
    QKeyEvent aperta(QEvent::KeyPress, tecla, mods, texto);
    QKeyEvent solta(QEvent::KeyRelease, tecla, mods, texto);
    QApplication::sendEvent(&valor, &aperta);
    QApplication::sendEvent(&valor, &solta);
    QCOMPARE(valor.text(), depois);
    QCOMPARE(valor.cursorPosition(), cursorDepois);
    if (mods & Qt::ControlModifier) QCOMPARE(valor.selectedText(), "125");
}

// Dead keys and other input methods deliver a composed character as a commit string.
void TesteEdicao::teclasMortasPassamPelaRegra_data() {
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("composto");
    QTest::addColumn<QString>("depois");
    QTest::newRow("é recusado") << "12" << QString::fromUtf8("é") << "12";
    QTest::newRow("til recusado") << "12" << QString::fromUtf8("ã") << "12";
    QTest::newRow("algarismo largo recusado") << "12" << QString::fromUtf8("５") << "12";
    QTest::newRow("algarismo passa") << "12"
                                     << "5"
                                     << "125";
    QTest::newRow("primeira vírgula passa") << "12"
                                            << ","
                                            << "12,";
    QTest::newRow("segunda vírgula recusada") << "12,5"
                                              << ","
                                              << "12,5";
    QTest::newRow("algarismos com letra recusados") << "12"
                                                    << "3a"
                                                    << "12";
}

void TesteEdicao::teclasMortasPassamPelaRegra() {
    QFETCH(QString, antes);
    QFETCH(QString, composto);
    QFETCH(QString, depois);
    CaixaValor valor;
    valor.setText(antes);
    // The dead key shows its accent while composing; the next key commits the character.
    QInputMethodEvent acento(QString::fromUtf8("´"), {});
    QApplication::sendEvent(&valor, &acento);
    QInputMethodEvent fim;
    fim.setCommitString(composto);
    QApplication::sendEvent(&valor, &fim);
    QCOMPARE(valor.text(), depois);
    QCOMPARE(valor.displayText(), depois);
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
