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
#include <QScrollBar>
#include <QTest>
#include <QWindow>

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
    static const char* const nomes[] = {" ", "Salário", "Aluguel", "Estranha"};
    t.escolhe("cmbContas", QString::fromUtf8(nomes[conta]));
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
    void exclusaoEmBlocoDeixaAGradeComoUmaListagem();
    void exclusaoRespondidaNao();
    void exclusaoSemLinhaAtualNaoFazNada();
    void exclusaoDasLinhasSelecionadas_data();
    void exclusaoDasLinhasSelecionadas();
    void novaLinhaAparecendoNaGrade();
    void todasAsColunasComABarraVertical_data();
    void todasAsColunasComABarraVertical();
    void exemploDaMensagemDeValorPodeSerDigitado();
    void documentoNossoNumeroEPagamento();
    void fecharAJanelaPerguntaComoSair();
    void edicaoGravaSoOQueMudou();
    void movimentoAlteradoDepoisDeCarregadoEhRecarregado();
    void enterDepoisDeSalvarComOMouse_data();
    void enterDepoisDeSalvarComOMouse();
    void mesEAnoMantemOVencimento_data();
    void mesEAnoMantemOVencimento();
    void alteracoesPendentesPerguntam_data();
    void alteracoesPendentesPerguntam();
    void salvarRecusadoNaPerguntaNaoSai();
    void arrastoNaoTrocaOMovimentoPendente();
};

void TesteEdicao::primeiroMovimentoRecebeNumeroUm() {
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    t.lista();
    preenche(t, 1, "1234,5", "05/03/2024");
    QVERIFY(t.tela.incluindo);
    t.c<QComboBox>("cmbCliente")->setCurrentIndex(2);
    t.c<QComboBox>("cmbTipoPagamento")->setCurrentIndex(7);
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
                            "Outro", "1",       "7",     "999",        "0",        " ",        ""};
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
    t.escolhe("cmbContas", "Salário");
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
                                            << "Valor inválido: informe um número, por exemplo 1234,56.";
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
                                               << "Valor inválido: informe um número, por exemplo 1234,56.";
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
    // An emptied registration date is not written either.
    t.c<QLineEdit>("txtDtCadastro")->clear();
    t.clicaBotao("cmdMovSalvar");
    auto c = BancoDados->consulta(
        "select numero_cliente, tipo_pagamento, situacao, data_cad from MOVIMENTOS where numero = 1");
    QCOMPARE(c.campo(0).toInt(), 7);
    QCOMPARE(c.campo(1).toInt(), 5);
    QCOMPARE(c.campo(2).toInt(), 0);
    QCOMPARE(c.campo(3).toDate(), QDate(2024, 1, 1));
    // The grid shows what the file holds, not the blank pickers and box.
    QCOMPARE(t.celula(1, Coluna::CodNome), "7");
    QCOMPARE(t.celula(1, Coluna::Nome), "Maria");
    QCOMPARE(t.celula(1, Coluna::TipoPagamento), "Boleto");
    QCOMPARE(t.celula(1, Coluna::Cadastro), "01/01/2024");
    QCOMPARE(t.celula(1, Coluna::CodSituacao), "0");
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
    QCOMPARE(amb.plataforma.mensagens[0].padrao, Resposta::Nao);
    QCOMPARE(quantos(), 2);
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS where numero = 2").toInt(), 0);
    QCOMPARE(t.linhas(), 3);
    QCOMPARE(t.celula(2, Coluna::Numero), "3");
    // The total loses the deleted debit.
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "105,00");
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

// What the grid shows: every cell of every row, and the total.
QStringList conteudoDaGrade(TelaMovimentos& t) {
    QStringList linhas;
    for (int l = 1; l < t.linhas(); ++l) {
        QStringList celulas;
        for (int c = 0; c < Coluna::Total; ++c)
            celulas << t.celula(l, c);
        linhas << celulas.join(u'|');
    }
    return linhas << t.c<QLabel>("lblTotal")->text();
}

// A block delete takes its rows out of the grid without listing again, and the grid ends as a
// new listing shows the file: a number that two rows share takes both, a row changed since the
// listing goes too, the rest keep their order and the total follows.
void TesteEdicao::exclusaoEmBlocoDeixaAGradeComoUmaListagem() {
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros +
                              QStringList{"insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, "
                                          "observacao, valor, data_cad, data_venc, tipo_pagamento, situacao, "
                                          "criar_automatico, usuario) values "
                                          "(1, 1, 1, 7, 'um', 100, '2024-01-01', '2024-01-01', 5, 1, 0, 0), "
                                          "(2, 2, -1, 1, 'dois', 30, '2024-01-01', '2024-01-02', 1, 2, 0, 0), "
                                          "(3, 1, 1, 1, 'três', 5, '2024-01-01', '2024-01-03', 1, 2, 1, 0), "
                                          "(4, 2, -1, 7, 'quatro', 7.5, '2024-01-01', '2024-01-04', 1, 1, 0, 0), "
                                          "(5, 1, 1, 1, 'cinco', 11, '2024-01-01', '2024-01-05', 1, 2, 0, 0), "
                                          "(5, 2, -1, 1, 'cinco outra', 13, '2024-01-01', '2024-01-06', 1, 2, 0, 0), "
                                          "(6, 1, 1, 7, 'seis', 17, '2024-01-01', '2024-01-07', 5, 1, 0, 0), "
                                          "(7, 2, -1, 1, 'sete', 19, '2024-01-01', '2024-01-08', 1, 2, 0, 0), "
                                          "(8, 1, 1, 1, 'oito', 23, '2024-01-01', '2024-01-09', 1, 2, 0, 0)"});
    t.lista();
    // Row 2 is changed and saved: the grid keeps it as texts from then on.
    t.clica(2);
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(t.celula(2, Coluna::Observacao), "dois!");

    // Rows 2, 5 (one of the two rows numbered 5), and 7 to 8, picked with the mouse.
    t.clica(2);
    QTest::mouseClick(t.grade()->viewport(), Qt::LeftButton, Qt::ControlModifier, t.ponto(5));
    QTest::mouseClick(t.grade()->viewport(), Qt::LeftButton, Qt::ControlModifier, t.ponto(7));
    QTest::mouseClick(t.grade()->viewport(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, t.ponto(8));
    amb.plataforma.respostas.enqueue(Resposta::Sim);
    t.grade()->setFocus();
    // Delete as X11 delivers it, with the text 0x7f.
    QTest::sendKeyEvent(QTest::Click, t.grade(), Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    QCOMPARE(amb.plataforma.textosMensagens(),
             QStringList{"Tem certez que quer excluir  4 movimentos(s) selecionado(s) ?"});
    QCOMPARE(quantos(), 4);

    const QStringList depois = conteudoDaGrade(t);
    QCOMPARE(t.tela.linhaAtual(), 0);
    QVERIFY(!t.c<QWidget>("cmdMovExcluir")->isEnabled());
    QVERIFY(!t.c<QWidget>("cmbContas")->isEnabled());
    t.lista();
    QCOMPARE(depois, conteudoDaGrade(t));
    QCOMPARE(t.linhas(), 5);
    QCOMPARE(t.celula(1, Coluna::Numero), "1");
    QCOMPARE(t.celula(4, Coluna::Numero), "8");
}

// No deletes nothing and leaves the panel, with what the user was typing, as it was.
void TesteEdicao::exclusaoRespondidaNao() {
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.lista();
    t.clica(1);
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
    amb.plataforma.respostas.enqueue(Resposta::Nao);
    t.clicaBotao("cmdMovExcluir");
    QCOMPARE(quantos(), 3);
    QCOMPARE(t.linhas(), 4);
    QCOMPARE(t.c<QLineEdit>("txtObservacao")->text(), "um!");
    QVERIFY(t.c<QWidget>("cmbContas")->isEnabled());
    QVERIFY(t.c<QWidget>("cmdMovSalvar")->isEnabled());
    QVERIFY(t.c<QWidget>("cmdMovExcluir")->isEnabled());
    QCOMPARE(t.tela.linhaAtual(), 1);
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(BancoDados->valor("select observacao from MOVIMENTOS where numero = 1").toString(), "um!");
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

void TesteEdicao::exclusaoDasLinhasSelecionadas_data() {
    QTest::addColumn<QString>("gesto");
    QTest::addColumn<QList<qint64>>("excluidos");
    QTest::newRow("ctrl+a depois de um clique") << "ctrl+a" << QList<qint64>{1, 2, 3, 4};
    QTest::newRow("shift-clique para cima") << "shift" << QList<qint64>{1, 2, 3};
    QTest::newRow("ctrl-clique junta uma linha") << "ctrl" << QList<qint64>{1, 3};
    QTest::newRow("ctrl-clique tira uma linha") << "ctrl tira" << QList<qint64>{1, 4};
    QTest::newRow("arrasto") << "arrasto" << QList<qint64>{2, 3, 4};
    QTest::newRow("seta com shift") << "shift+seta" << QList<qint64>{3, 4};
}

// The question counts, and the delete removes, the rows the user sees selected.
void TesteEdicao::exclusaoDasLinhasSelecionadas() {
    QFETCH(QString, gesto);
    QFETCH(QList<qint64>, excluidos);
    Ambiente amb;
    TelaMovimentos t(
        amb, comMovimentos() +
                 QStringList{
                     "insert into MOVIMENTOS (numero, tipo_conta, valor, data_venc) values (4, 1, 1, '2024-02-01')"});
    t.lista();
    if (gesto == "ctrl+a") {
        t.clica(2);
        QTest::keyClick(t.grade(), Qt::Key_A, Qt::ControlModifier);
    } else if (gesto == "shift") {
        t.clica(3, 1);
    } else if (gesto == "ctrl") {
        t.clica(3, 1, Qt::ControlModifier);
    } else if (gesto == "ctrl tira") {
        t.clica(1);
        for (const int linha : {2, 4, 2})
            QTest::mouseClick(t.grade()->viewport(), Qt::LeftButton, Qt::ControlModifier, t.ponto(linha));
    } else if (gesto == "arrasto") {
        t.arrasta(2, 4);
    } else {
        t.clica(3);
        QTest::keyClick(t.grade(), Qt::Key_Down, Qt::ShiftModifier);
    }
    amb.plataforma.respostas.enqueue(Resposta::Sim);
    t.clicaBotao("cmdMovExcluir");
    QCOMPARE(
        amb.plataforma.textosMensagens(),
        QStringList{
            QStringLiteral("Tem certez que quer excluir  %1 movimentos(s) selecionado(s) ?").arg(excluidos.size())});
    QList<qint64> restantes{1, 2, 3, 4};
    for (const qint64 n : excluidos)
        restantes.removeOne(n);
    QList<qint64> noBanco;
    for (auto c = BancoDados->consulta("select numero from MOVIMENTOS order by numero"); !c.fim(); c.proximo())
        noBanco << c.campo(0).toLongLong();
    QCOMPARE(noBanco, restantes);
    // The grid loses exactly the deleted rows.
    QCOMPARE(t.linhas(), int(restantes.size()) + 1);
    QVERIFY(!t.c<QWidget>("cmdMovExcluir")->isEnabled());
}

// A saved new movement is scrolled into view, and its amount is shown whole.
void TesteEdicao::novaLinhaAparecendoNaGrade() {
    Ambiente amb;
    QStringList comandos = Cadastros;
    for (int n = 1; n <= 40; ++n)
        comandos << QStringLiteral("insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, data_venc) "
                                   "values (%1, 1, 1, 1, '2024-01-01')")
                        .arg(n);
    TelaMovimentos t(amb, comandos);
    t.mostra();
    t.lista();
    QCoreApplication::processEvents(); // the view lays the listing out, as it does before the user acts
    auto* grade = t.grade();
    QVERIFY(grade->verticalScrollBar()->maximum() > 0);
    QCOMPARE(grade->verticalScrollBar()->value(), 0);
    preenche(t, 2, "999999999999,99", "01/02/2024");
    t.clicaBotao("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(t.linhas(), 42);
    const QModelIndex nova = t.tela.modelo()->index(40, Coluna::Valor);
    QCOMPARE(nova.data().toString(), "-999.999.999.999,99");
    QVERIFY2(grade->viewport()->rect().contains(grade->visualRect(nova)), "a nova linha ficou fora da vista");
    QVERIFY2(grade->columnWidth(Coluna::Valor) >= grade->sizeHintForIndex(nova).width() + 1, "o valor aparece cortado");
}

void TesteEdicao::todasAsColunasComABarraVertical_data() {
    QTest::addColumn<int>("listados");
    QTest::newRow("a barra aparece com a nova linha") << 17;
    QTest::newRow("a barra já estava") << 30;
}

// At the screen's size every column, the automatic mark's included, is in view beside the vertical
// scroll bar, with no horizontal one; a new row at the end is wholly in view.
void TesteEdicao::todasAsColunasComABarraVertical() {
    QFETCH(int, listados);
    Ambiente amb;
    QStringList comandos = Cadastros;
    for (int n = 1; n <= listados; ++n)
        comandos << QStringLiteral("insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, data_venc, "
                                   "situacao, criar_automatico) values (%1, 1, 1, 1, '2024-01-01', 4, 1)")
                        .arg(n);
    TelaMovimentos t(amb, comandos);
    t.mostra();
    t.lista();
    QCoreApplication::processEvents(); // the view lays the listing out, as it does before the user acts
    auto* grade = t.grade();
    preenche(t, 1, "10", "01/02/2024");
    t.c<QCheckBox>("chkGerarAutomatico")->setChecked(true);
    t.clicaBotao("cmdMovSalvar");
    QCoreApplication::processEvents();
    QVERIFY(grade->verticalScrollBar()->isVisible());
    QVERIFY(!grade->horizontalScrollBar()->isVisible());
    const QRect vista = grade->viewport()->rect();
    const QModelIndex nova = t.tela.modelo()->index(listados, Coluna::Automatico);
    QCOMPARE(nova.data().toString(), "X");
    QVERIFY2(vista.contains(grade->visualRect(nova)), "a nova linha não está inteira na vista");
    for (int coluna = Coluna::Conta; coluna < Coluna::Total; ++coluna) {
        if (grade->isColumnHidden(coluna)) continue;
        const QRect celula = grade->visualRect(nova.siblingAtColumn(coluna));
        QVERIFY2(vista.contains(celula), qPrintable(ModeloGrade::cabecalho(coluna)));
        QVERIFY2(celula.width() >= grade->sizeHintForIndex(nova.siblingAtColumn(coluna)).width() - 1,
                 qPrintable(ModeloGrade::cabecalho(coluna)));
    }
    // The double click on "A" reaches the new row's mark.
    t.duploClique(listados + 1, Coluna::Automatico);
    QCOMPARE(
        BancoDados->valor("select criar_automatico from MOVIMENTOS where numero = " + QString::number(listados + 1))
            .toInt(),
        0);
}

// The example the refusal of a pasted amount gives is one the amount box takes, typed key by key.
void TesteEdicao::exemploDaMensagemDeValorPodeSerDigitado() {
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    t.mostra();
    preenche(t, 1, "", "01/02/2024");
    auto* valor = t.c<QLineEdit>("txtValor");
    valor->setText("dez reais"); // pasted
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    const QString mensagem = amb.plataforma.mensagens[0].texto;
    const qsizetype inicio = mensagem.indexOf("por exemplo ");
    QVERIFY2(inicio >= 0 && mensagem.endsWith('.'), qPrintable(mensagem));
    const QString exemplo = mensagem.mid(inicio + 12).chopped(1);
    valor->clear();
    valor->setFocus();
    QTest::keyClicks(valor, exemplo);
    QCOMPARE(valor->text(), exemplo);
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    QCOMPARE(quantos(), 1);
}

// The document, bank number and payment date boxes are stored, loaded, cleared and enabled like
// the rest of the panel.
void TesteEdicao::documentoNossoNumeroEPagamento() {
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.mostra();
    t.lista();
    auto* documento = t.c<QLineEdit>("txtDocumento");
    auto* nossoNumero = t.c<QLineEdit>("txtNossoNumero");
    auto* pagamento = t.c<QLineEdit>("txtDataPagamento");
    const QList<QLineEdit*> caixas{documento, nossoNumero, pagamento};
    for (QLineEdit* caixa : caixas)
        QVERIFY(!caixa->isEnabled());

    preenche(t, 1, "10", "01/02/2024");
    for (QLineEdit* caixa : caixas)
        QVERIFY(caixa->isEnabled());
    QTest::keyClicks(documento, "NF-12345678901234567890"); // 23 typed, 20 kept
    QTest::keyClicks(nossoNumero, "1234567890");            // 10 typed, 9 kept
    QTest::keyClicks(pagamento, "31042024");
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Data pagamento inválida"});
    pagamento->clear();
    QTest::keyClicks(pagamento, "05032024");
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    auto c = BancoDados->consulta("select documento, nosso_numero, data_pagto from MOVIMENTOS where numero = 4");
    QCOMPARE(c.campo(0).toString(), "NF-12345678901234567");
    QCOMPARE(c.campo(1).toString(), "123456789");
    QCOMPARE(c.campo(2).toDate(), QDate(2024, 3, 5));
    for (QLineEdit* caixa : caixas)
        QVERIFY(!caixa->isEnabled());
    QCOMPARE(documento->text(), "");

    // A click loads them; another movement shows its own (empty) ones.
    t.clica(4);
    QCOMPARE(documento->text(), "NF-12345678901234567");
    QCOMPARE(nossoNumero->text(), "123456789");
    QCOMPARE(pagamento->displayText(), "05/03/2024");
    QVERIFY(pagamento->isEnabled());
    QVERIFY(!t.c<QWidget>("cmdMovSalvar")->isEnabled());
    t.clica(1);
    QCOMPARE(documento->text(), "");
    QCOMPARE(pagamento->displayText(), "  /  /    ");

    // An update writes them, an emptied box as Null.
    t.clica(4);
    documento->clear();
    nossoNumero->setSelection(0, 9);
    QTest::keyClicks(nossoNumero, "77");
    t.clicaBotao("cmdMovSalvar");
    auto d = BancoDados->consulta("select documento, nosso_numero, data_pagto from MOVIMENTOS where numero = 4");
    QVERIFY(d.campo(0).isNull());
    QCOMPARE(d.campo(1).toString(), "77");
    QCOMPARE(d.campo(2).toDate(), QDate(2024, 3, 5));

    // New clears them.
    t.clica(4);
    t.clicaBotao("cmdMovNovo");
    for (QLineEdit* caixa : caixas)
        QCOMPARE(caixa->displayText(), caixa == pagamento ? "  /  /    " : "");
}

// The window's close box asks the question of Sair while there are unsaved changes.
void TesteEdicao::fecharAJanelaPerguntaComoSair() {
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.mostra();
    t.lista();
    t.clica(1);
    // Closed through the window system, as the close box and Alt+F4 do.
    QVERIFY(t.tela.windowHandle()->close());
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QVERIFY(!t.tela.isVisible());

    t.mostra();
    t.clica(1);
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
    amb.plataforma.respostas.enqueue(Resposta::Nao);
    QVERIFY(!t.tela.windowHandle()->close());
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Deseja sair sem salvar ?"});
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo("Brelvo"));
    QCOMPARE(amb.plataforma.mensagens[0].botoes, Botoes::SimNao);
    QCOMPARE(amb.plataforma.mensagens[0].padrao, Resposta::Nao);
    QVERIFY(t.tela.isVisible());
    QCOMPARE(t.c<QLineEdit>("txtObservacao")->text(), "um!");
    amb.plataforma.respostas.enqueue(Resposta::Sim);
    QVERIFY(t.tela.windowHandle()->close());
    QVERIFY(!t.tela.isVisible());
    QCOMPARE(BancoDados->valor("select observacao from MOVIMENTOS where numero = 1").toString(), "um");
}

// The file changed after the listing: the panel shows the listed amount, and a save that
// changes only the observation keeps the stored amount, which the grid then shows.
void TesteEdicao::edicaoGravaSoOQueMudou() {
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.lista();
    BancoDados->executa("update MOVIMENTOS set valor = 120, situacao = 3 where numero = 1");
    t.clica(1);
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "100,00");
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
    t.clicaBotao("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    auto c = BancoDados->consulta("select observacao, valor, situacao from MOVIMENTOS where numero = 1");
    QCOMPARE(c.campo(0).toString(), "um!");
    QCOMPARE(c.campo(1).toDouble(), 120.0);
    QCOMPARE(c.campo(2).toInt(), 3);
    QCOMPARE(t.celula(1, Coluna::Valor), "120,00");
    QCOMPARE(t.celula(1, Coluna::Situacao), "Cancelado");
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "95,00");
}

// A movement changed in the file while it sits in the panel is reloaded, not overwritten.
void TesteEdicao::movimentoAlteradoDepoisDeCarregadoEhRecarregado() {
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.lista();
    t.clica(1);
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
    BancoDados->executa("update MOVIMENTOS set criar_automatico = 1, valor = 120 where numero = 1");
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(amb.plataforma.textosMensagens(),
             QStringList{"Este movimento foi alterado depois de carregado; ele será recarregado."});
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo("Brelvo"));
    auto c = BancoDados->consulta("select observacao, valor, criar_automatico from MOVIMENTOS where numero = 1");
    QCOMPARE(c.campo(0).toString(), "um");
    QCOMPARE(c.campo(1).toDouble(), 120.0);
    QCOMPARE(c.campo(2).toInt(), 1);
    QCOMPARE(t.c<QLineEdit>("txtObservacao")->text(), "um");
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "120,00");
    QVERIFY(t.c<QCheckBox>("chkGerarAutomatico")->isChecked());
    QVERIFY(!t.c<QWidget>("cmdMovSalvar")->isEnabled());
    QCOMPARE(t.celula(1, Coluna::Valor), "120,00");
    QCOMPARE(t.celula(1, Coluna::Automatico), "X");
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "95,00");
    // Saved again, the change goes in.
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(BancoDados->valor("select observacao from MOVIMENTOS where numero = 1").toString(), "um!");
    QCOMPARE(BancoDados->valor("select criar_automatico from MOVIMENTOS where numero = 1").toInt(), 1);
}

void TesteEdicao::enterDepoisDeSalvarComOMouse_data() {
    QTest::addColumn<bool>("novo");
    QTest::newRow("movimento editado") << false;
    QTest::newRow("movimento novo") << true;
}

// Saving disables the panel; Enter then presses New, never Delete or Sair.
void TesteEdicao::enterDepoisDeSalvarComOMouse() {
    QFETCH(bool, novo);
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.lista();
    if (novo) {
        t.clicaBotao("cmdMovNovo");
        t.c<QComboBox>("cmbContas")->setCurrentIndex(1);
        QTest::keyClicks(t.c<QLineEdit>("txtValor"), "10");
        QTest::keyClicks(t.c<QLineEdit>("txtDataVencimento"), "01022024");
    } else {
        t.clica(2);
        QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
    }
    t.clicaBotao("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QWidget* foco = QApplication::focusWidget();
    QVERIFY(foco);
    QCOMPARE(foco->objectName(), "cmdMovNovo");
    QTest::keyClick(foco, Qt::Key_Return);
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(amb.plataforma.encerramentos, 0);
    QCOMPARE(quantos(), novo ? 4 : 3);
    QVERIFY(t.tela.incluindo);
}

void TesteEdicao::mesEAnoMantemOVencimento_data() {
    QTest::addColumn<int>("mes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<QDate>("vencimento");
    QTest::addColumn<int>("dia");
    QTest::newRow("só a observação") << 0 << "" << QDate(2026, 12, 5) << 5;
    QTest::newRow("mês e ano escolhidos de novo iguais") << 12 << "26" << QDate(2026, 12, 5) << 5;
    QTest::newRow("outro mês") << 1 << "" << QDate(2026, 1, 15) << 15;
    QTest::newRow("outro ano") << 0 << "27" << QDate(2027, 12, 15) << 15;
}

// In month-and-year mode an edit keeps the stored due date unless the month or year changes.
void TesteEdicao::mesEAnoMantemOVencimento() {
    QFETCH(int, mes);
    QFETCH(QString, ano);
    QFETCH(QDate, vencimento);
    QFETCH(int, dia);
    Ambiente amb;
    TelaMovimentos t(amb,
                     Cadastros + QStringList{"insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, "
                                             "data_venc, dia_venc, observacao) values "
                                             "(1, 2, -1, 1500, '2026-12-05', 5, 'aluguel')"},
                     "1");
    t.lista();
    t.clica(1);
    auto* meses = t.c<QComboBox>("cmbMes");
    auto* anos = t.c<QComboBox>("cmbAno");
    QCOMPARE(meses->currentText(), "12");
    QCOMPARE(anos->currentText(), "26");
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
    if (mes > 0) meses->setCurrentIndex(mes);
    if (!ano.isEmpty()) anos->setCurrentIndex(anos->findText(ano));
    t.clicaBotao("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    auto c = BancoDados->consulta("select data_venc, dia_venc, observacao from MOVIMENTOS where numero = 1");
    QCOMPARE(c.campo(0).toDate(), vencimento);
    QCOMPARE(c.campo(1).toInt(), dia);
    QCOMPARE(c.campo(2).toString(), "aluguel!");
    QCOMPARE(t.celula(1, Coluna::Vencimento), vencimento.toString("dd/MM/yyyy"));
}

void TesteEdicao::alteracoesPendentesPerguntam_data() {
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<int>("resposta_");
    const QList<std::pair<const char*, Resposta>> respostas{
        {"Salvar", Resposta::Salvar}, {"Descartar", Resposta::Descartar}, {"Cancelar", Resposta::Cancelar}};
    for (const char* caminho : {"clique", "seta", "tab e seta", "novo", "listar", "gerar"})
        for (const auto& [nome, resposta] : respostas)
            QTest::addRow("%s, %s", caminho, nome) << QString::fromLatin1(caminho) << int(resposta);
}

// Unsaved changes in the panel are never thrown away without a word: each way out asks.
void TesteEdicao::alteracoesPendentesPerguntam() {
    QFETCH(QString, caminho);
    QFETCH(int, resposta_);
    const auto resposta = Resposta(resposta_);
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.lista();
    t.clica(1);
    auto* observacao = t.c<QLineEdit>("txtObservacao");
    QTest::keyClicks(observacao, "!");
    amb.plataforma.respostas.enqueue(resposta);
    if (caminho == "clique") {
        t.clica(2);
    } else if (caminho == "seta") {
        t.clica(1);
        QTest::keyClick(t.grade(), Qt::Key_Down);
    } else if (caminho == "tab e seta") {
        observacao->setFocus();
        for (int i = 0; i < 80 && QApplication::focusWidget() != t.grade(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t.grade());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    } else if (caminho == "novo") {
        t.clicaBotao("cmdMovNovo");
    } else if (caminho == "listar") {
        t.clicaBotao("cmdOK");
    } else {
        t.clicaBotao("cmdGerarAutomaticos");
    }
    QVERIFY(!amb.plataforma.mensagens.isEmpty());
    QCOMPARE(amb.plataforma.mensagens[0].texto, "Salvar as alterações do movimento?");
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo("Brelvo"));
    QCOMPARE(amb.plataforma.mensagens[0].botoes, Botoes::SalvarDescartarCancelar);
    QCOMPARE(amb.plataforma.mensagens[0].padrao, Resposta::Salvar);
    QVERIFY(amb.plataforma.respostas.isEmpty());
    const QString gravada = BancoDados->valor("select observacao from MOVIMENTOS where numero = 1").toString();
    QCOMPARE(gravada, resposta == Resposta::Salvar ? "um!" : "um");

    if (resposta == Resposta::Cancelar) {
        QCOMPARE(amb.plataforma.mensagens.size(), 1);
        QCOMPARE(observacao->text(), "um!");
        QVERIFY(t.c<QWidget>("cmdMovSalvar")->isEnabled());
        QVERIFY(!t.tela.incluindo);
        QCOMPARE(t.tela.linhaAtual(), 1);
        QCOMPARE(t.tela.linhasSelecionadas(), QList<int>{1});
        QCOMPARE(t.linhas(), 4);
        return;
    }
    // The command went on.
    QVERIFY(!t.c<QWidget>("cmdMovSalvar")->isEnabled() || caminho == "novo");
    if (caminho == "clique" || caminho == "seta" || caminho == "tab e seta") {
        QCOMPARE(observacao->text(), "dois");
        QCOMPARE(t.tela.linhaAtual(), 2);
        QCOMPARE(t.tela.linhasSelecionadas(), QList<int>{2});
        QCOMPARE(QApplication::focusWidget(), t.grade());
    } else if (caminho == "novo") {
        QVERIFY(t.tela.incluindo);
        QCOMPARE(observacao->text(), "");
    } else if (caminho == "listar") {
        QVERIFY(!observacao->isEnabled());
        QCOMPARE(t.celula(1, Coluna::Observacao), gravada);
    } else {
        QCOMPARE(amb.plataforma.mensagens.last().texto,
                 "Antes de gerar movimentos automáticos,\rmande listar os Só os Automáticos para ter certeza.");
    }
}

// Salvar with a panel the save refuses: the refusal is shown and nothing moves.
void TesteEdicao::salvarRecusadoNaPerguntaNaoSai() {
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.lista();
    t.clica(1);
    t.c<QLineEdit>("txtValor")->clear();
    amb.plataforma.respostas.enqueue(Resposta::Salvar);
    t.clica(3);
    QCOMPARE(amb.plataforma.textosMensagens(),
             (QStringList{"Salvar as alterações do movimento?",
                          "Informar pelo menos os 3 campos obrigatórios - Conta, data vencimento e valor."}));
    QCOMPARE(t.tela.linhaAtual(), 1);
    QCOMPARE(t.c<QLineEdit>("txtObservacao")->text(), "um");
    QVERIFY(t.c<QWidget>("cmdMovSalvar")->isEnabled());
    QCOMPARE(BancoDados->valor("select valor from MOVIMENTOS where numero = 1").toDouble(), 100.0);
}

// A drag only selects while the panel holds unsaved changes; Save still writes the movement
// the panel holds, and that movement's row shows it.
void TesteEdicao::arrastoNaoTrocaOMovimentoPendente() {
    Ambiente amb;
    TelaMovimentos t(amb, comMovimentos());
    t.lista();
    t.clica(1);
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
    t.arrasta(1, 3);
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(t.c<QLineEdit>("txtObservacao")->text(), "um!");
    QCOMPARE(t.tela.linhasSelecionadas(), (QList<int>{1, 2, 3}));
    // Back to the held row by the keyboard asks nothing either.
    QTest::keyClick(t.grade(), Qt::Key_Home, Qt::ControlModifier);
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(t.tela.linhaAtual(), 1);
    t.clicaBotao("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(BancoDados->valor("select observacao from MOVIMENTOS where numero = 1").toString(), "um!");
    QCOMPARE(BancoDados->valor("select observacao from MOVIMENTOS where numero = 3").toString(), "três");
    QCOMPARE(t.celula(1, Coluna::Observacao), "um!");
    QCOMPARE(t.celula(3, Coluna::Observacao), "três");
}

QTEST_MAIN(TesteEdicao)
#include "tst_edicao.moc"
