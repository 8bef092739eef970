// The listing into the grid: query text, cells and colours, the total, clicks, the automatic
// mark and the amount box.

#include "TelaMovimentos.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "movements/ModeloGrade.h"
#include "screens/frmMovimentos.h"
#include "settings/Configuracao.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// Shared seed rows: three accounts, the third marked 'd', two names, the second marked 'd', and
// four movements. The movements carry odd values that celulasECores checks cell by cell: a NULL
// account type, unknown payment and situation codes (999), a NULL amount, a NULL name and a NULL
// register date.
const QStringList Movimentos{
    "insert into CONTAS values (1, 'Salário', 1, ' '), (2, 'Aluguel', 2, ' '), (3, 'Antiga', 2, 'd')",
    "insert into CLIENTES values (1, 'João', 1, ' '), (2, 'Maria', 1, 'd')",
    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, "
    "data_cad, data_venc, tipo_pagamento, situacao, criar_automatico) values "
    "(1, 1, 1, 1, 'salário', 1234.5, '2024-02-01', '2024-02-10', 5, 1, 1), "
    "(2, 2, -1, NULL, 'aluguel', 1234.5, '2024-02-02', '2024-02-20', 999, 0, 0), "
    "(3, 3, -1, 2, NULL, 100, NULL, '2024-03-05', 6, 999, 0), "
    "(4, 1, NULL, 1, 'x', NULL, '2024-01-01', '2024-01-15', NULL, NULL, 0)",
};

// Gives TelaMovimentos default arguments: the shared seed rows, and "0" as the due-date mode.
// cliqueNoModoMesEAno passes "1" instead, which hides the due-date box and shows the month and
// year pickers.
class Tela : public TelaMovimentos {
public:
    explicit Tela(Ambiente& amb, const QStringList& comandos = Movimentos, const char* dtVenc = "0")
        : TelaMovimentos(amb, comandos, dtVenc) {}
};

// Five movements whose rows (sorted by due date) are their numbers: movement n has account 1
// (credit) when n is odd and 2 (debit) when even, amount n * 10 and observation "m<n>".
QStringList cinco() {
    // Keeps only the account and name inserts of the seed, so the five movements below are the
    // only ones listed.
    QStringList comandos = Movimentos.mid(0, 2);
    // For n = 2 this inserts account 2, type -1, amount 20 and due date '2024-01-02'. The single
    // digit after '2024-01-0' only forms a valid date while n stays below 10.
    for (int n = 1; n <= 5; ++n)
        comandos << QStringLiteral("insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, observacao, "
                                   "data_cad, data_venc) values (%1, %2, %3, %4, 'm%1', '2024-01-01', '2024-01-0%1')")
                        .arg(n)
                        .arg(n % 2 ? 1 : 2)
                        .arg(n % 2 ? 1 : -1)
                        .arg(n * 10);
    return comandos;
}

// linha counts grid rows with the header as row 0, as t.celula does, so the model index row is
// linha - 1. Grid row 1 is model row 0.
QColor corDoValor(const frmMovimentos& tela, int linha) {
    return tela.modelo()->index(linha - 1, Coluna::Valor).data(Qt::ForegroundRole).value<QBrush>().color();
}

} // namespace

// Each slot builds its own Ambiente and Tela, seeded by the commands it passes in.
class TesteGrade : public QObject {
    Q_OBJECT

private slots:
    void listaComOFiltroDaTela();
    void ordemDaListagemDeTudo_data();
    void ordemDaListagemDeTudo();
    void datasInvalidasParamALista_data();
    void datasInvalidasParamALista();
    void anoCurtoEhCompletadoNaCaixa();
    void celulasECores();
    void camposGuardadosDeOutraFormaSaoMostradosIgual();
    void mudarUmaCelulaGuardaAsOutras();
    void cabecalhoELargurasDasColunas();
    void totalEAlargamento_data();
    void totalEAlargamento();
    void listagemVaziaMostraZeroEmVermelho();
    void somenteAutomaticosLimpaOFiltro();
    void cliqueCarregaOPainel();
    void cliqueNoModoMesEAno();
    void mudarALinhaAtualCarregaOPainel_data();
    void mudarALinhaAtualCarregaOPainel();
    void listagemNaoDeixaMovimentoCarregado();
    void focoNaGradeNaoTrocaOQueFoiDigitado();
    void cliqueSemLinhaAtualNaoFazNada();
    void duploCliqueAlternaAutomatico();
    void duploCliqueGuardaOQueFoiDigitado();
    void duploCliqueSemLinhaAtualNaoAtualiza();
    void erroNaConsultaEhMostrado();
    void contaDoPainelMostraOSinal();
    void caixaDeValorFiltraTeclas();
    void modeloPassaNoTestador();
    void desativadosAparecemESaoMantidos();
    void recargaDosSeletoresMantemAEscolha();
    void seletoresOrdenadosEBuscaSemAcentos();
};

// Checks the SQL built from the filter fields. Dates typed as day/month/year are sent as
// #month/day/year#, each chosen picker becomes an equality term, and sort option 1 sorts by
// numero_conta.
void TesteGrade::listaComOFiltroDaTela() {
    Ambiente amb;
    Tela t(amb);
    t.c<QLineEdit>("txtDe")->setText("01/02/2024");
    t.c<QLineEdit>("txtAte")->setText("29/02/2024");
    t.escolhe("cmbContas2", "Aluguel");
    // Situation index 6 becomes situacao = 999 in the query below.
    t.c<QComboBox>("cmbSituacao2")->setCurrentIndex(6);
    t.c<QRadioButton>("optClassificar", 1)->setChecked(true);
    t.lista();
    QCOMPARE(t.tela.ultimaConsulta,
             "select * from MOVIMENTOS  where data_venc >= #02/01/2024# and data_venc <= #02/29/2024# "
             "and numero_conta = 2 and situacao = 999 order by numero_conta");
    // One row is the header alone: movement 2 has account 2 and a February due date, but its
    // situation is 0, and movement 3 is in March.
    QCOMPARE(t.tela.modelo()->linhas(), 1);

    // The blank first line of a picker is no filter.
    t.c<QComboBox>("cmbContas2")->setCurrentIndex(0);
    t.c<QComboBox>("cmbSituacao2")->setCurrentIndex(0);
    t.lista();
    QCOMPARE(t.tela.ultimaConsulta,
             "select * from MOVIMENTOS  where data_venc >= #02/01/2024# and data_venc <= #02/29/2024# "
             "order by numero_conta");
    // The header plus movements 1 and 2, whose due dates fall in February. Movement 3 falls in
    // March and movement 4 in January, outside the range.
    QCOMPARE(t.tela.modelo()->linhas(), 3);
    QVERIFY(amb.plataforma.mensagens.isEmpty());
}

void TesteGrade::ordemDaListagemDeTudo_data() {
    QTest::addColumn<int>("ordem");       // the sort option clicked
    QTest::addColumn<QString>("mudanca"); // run on the fixture before listing
    // Same order as the optClassificar options 0 to 3, so each row's name is the field that option
    // sorts by.
    const char* const campos[] = {"data_cad", "numero_conta", "numero_cliente", "data_venc"};
    for (int ordem = 0; ordem < 4; ++ordem) {
        QTest::addRow("%s", campos[ordem]) << ordem << QString();
        // Forms that the engine sorts otherwise than their grid text: the listing lets it sort.
        QTest::addRow("%s, data com hora", campos[ordem])
            << ordem
            << "update MOVIMENTOS set data_venc = '2024-03-01 08:00', data_cad = '2024-01-05 08:00' "
               "where numero = 2";
        // Stores the account and name keys of movement 2 as blobs rather than integers.
        QTest::addRow("%s, chave em bytes", campos[ordem])
            << ordem << "update MOVIMENTOS set numero_conta = x'31', numero_cliente = x'32' where numero = 2";
    }
}

// A listing of everything is sorted by the program, not the engine: the rows must come in the
// engine's order, equal values in the table's order and blanks first.
void TesteGrade::ordemDaListagemDeTudo() {
    QFETCH(int, ordem);
    QFETCH(QString, mudanca);
    // Stored in an order unlike their numbers, with equal values in every sort field.
    QStringList comandos = Movimentos.mid(0, 2);
    // Movement 6 is absent, so numbers are not row counts. Movements 3 and 4 share a NULL register
    // date; 7, 3, 5 and 4 share one due date; 9 and 8 have none.
    comandos << "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, valor, data_cad, "
                "data_venc) values "
                "(7, 2, -1, NULL, 7, '2024-01-05', '2024-03-01'), (3, 1, 1, 1, 3, NULL, '2024-03-01'), "
                "(9, NULL, 1, 2, 9, '2024-01-05', NULL), (1, 2, -1, 1, 1, '2024-01-01', '2024-02-01'), "
                "(5, 1, 1, 2, 5, '2024-01-05', '2024-03-01'), (2, 2, -1, NULL, 2, '2023-12-31', '2023-12-31'), "
                "(8, 1, 1, 1, 8, '2024-01-05', NULL), (4, NULL, 1, NULL, 4, NULL, '2024-03-01')";
    // The row's change runs after the inserts, as part of the seed.
    if (!mudanca.isEmpty()) comandos << mudanca;
    Ambiente amb;
    Tela t(amb, comandos);
    // A real mouse click goes through the same path as a user; the check below confirms the click
    // landed on the option.
    QTest::mouseClick(t.c<QRadioButton>("optClassificar", ordem), Qt::LeftButton);
    QVERIFY(t.c<QRadioButton>("optClassificar", ordem)->isChecked());
    t.lista();

    const char* const campos[] = {"data_cad", "numero_conta", "numero_cliente", "data_venc"};
    QStringList esperado, listado;
    // The reference order comes from the engine itself, sorting by the same field.
    for (auto c = BancoDados->consulta(QStringLiteral("select numero from MOVIMENTOS order by ") + campos[ordem]);
         !c.fim(); c.proximo())
        esperado << c.campo(0).toString();
    // Row 0 is the header, so the data rows run from 1 up to, but not including, t.linhas().
    for (int linha = 1; linha < t.linhas(); ++linha)
        listado << t.celula(linha, Coluna::Numero);
    QCOMPARE(listado, esperado);
    // Whatever the order, the label shows the model's sum in its display format.
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), t.tela.modelo()->soma().formata());
}

void TesteGrade::datasInvalidasParamALista_data() {
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("ate");
    QTest::addColumn<QString>("mensagem");
    // Both are impossible dates: April has 30 days and 2023 is no leap year. The box left empty
    // raises no message of its own.
    QTest::newRow("de") << "31/04/2024"
                        << ""
                        << "Data De inválida";
    QTest::newRow("até") << ""
                         << "29/02/2023"
                         << "Data Até incorreta.";
}

void TesteGrade::datasInvalidasParamALista() {
    QFETCH(QString, de);
    QFETCH(QString, ate);
    QFETCH(QString, mensagem);
    Ambiente amb;
    Tela t(amb);
    // The first listing succeeds and sets the total. The rejected listing below empties the grid
    // down to its header row but leaves that total label unchanged.
    t.lista();
    const QString total = t.c<QLabel>("lblTotal")->text();
    t.c<QLineEdit>("txtDe")->setText(de);
    t.c<QLineEdit>("txtAte")->setText(ate);
    t.lista();
    // Exactly one message, titled Brelvo.
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{mensagem});
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo("Brelvo"));
    QCOMPARE(t.tela.modelo()->linhas(), 1);
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), total);
}

void TesteGrade::anoCurtoEhCompletadoNaCaixa() {
    Ambiente amb;
    Tela t(amb);
    // Six digits fill the day, the month and a two-digit year; the two blanks in the mask are
    // where the year's last digits would go.
    QTest::keyClicks(t.c<QLineEdit>("txtDe"), "050324");
    QCOMPARE(t.c<QLineEdit>("txtDe")->displayText(), "05/03/24  ");
    t.lista();
    // Listing widens the year 24 to 2024, both in the box and in the query's #month/day/year#
    // term.
    QCOMPARE(t.c<QLineEdit>("txtDe")->displayText(), "05/03/2024");
    QVERIFY(t.tela.ultimaConsulta.contains("data_venc >= #03/05/2024#"));
}

void TesteGrade::celulasECores() {
    Ambiente amb;
    Tela t(amb);
    t.lista();
    // Sorted by due date: 4, 1, 2, 3.
    QCOMPARE(t.tela.modelo()->linhas(), 5);
    // Movement 4: a NULL amount shows 0,00 with no sign, and NULL payment and situation codes show
    // 0 with blank texts.
    const QStringList semTipo{"4", "Salário", "João", "15/01/2024", "0,00", "x", "01/01/2024",
                              "",  "1",       "1",    "0",          "0",    "",  ""};
    // Movement 1: a credit's amount is unsigned; payment 5 reads "Boleto", situation 1 reads "Em
    // Aberto" and the automatic flag reads "X".
    const QStringList credito{"1",      "Salário", "João", "10/02/2024", "1.234,50", "salário",   "01/02/2024",
                              "Boleto", "1",       "1",    "5",          "1",        "Em Aberto", "X"};
    // Movement 2: type -1 puts a minus before the amount. The NULL name gives an empty name and
    // key 0, situation 0 shows one space, and payment 999 reads "Outro".
    const QStringList debito{"2",     "Aluguel", "",  "20/02/2024", "-1.234,50", "aluguel", "02/02/2024",
                             "Outro", "2",       "0", "999",        "0",         " ",       ""};
    // A deactivated account or name is still shown, marked.
    const QStringList desativada{"3",
                                 "Antiga (desativada)",
                                 "Maria (desativado)",
                                 "05/03/2024",
                                 "-100,00",
                                 "",
                                 "  /  /    ",
                                 "",
                                 "3",
                                 "2",
                                 "6",
                                 "999",
                                 "Outra",
                                 ""};
    const QList<QStringList> esperadas{semTipo, credito, debito, desativada};
    // Coluna::Total is the column count, so every column of the four data rows is compared.
    for (int linha = 1; linha <= 4; ++linha)
        for (int coluna = 0; coluna < Coluna::Total; ++coluna)
            QCOMPARE(t.celula(linha, coluna), esperadas[linha - 1][coluna]);
    // Rows 1 and 2 are movement 4 (NULL type) and movement 1 (credit), both blue; rows 3 and 4 are
    // the two debits, red.
    QCOMPARE(corDoValor(t.tela, 1), QColor(0, 0, 255));
    QCOMPARE(corDoValor(t.tela, 2), QColor(0, 0, 255));
    QCOMPARE(corDoValor(t.tela, 3), QColor(255, 0, 0));
    QCOMPARE(corDoValor(t.tela, 4), QColor(255, 0, 0));
    // 0 + 1.234,50 - 1.234,50 - 100,00 = -100,00; a negative total is red, with its tooltip set to
    // the same text.
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "-100,00");
    QCOMPARE(t.c<QLabel>("lblTotal")->toolTip(), "-100,00");
    QCOMPARE(t.c<QLabel>("lblTotal")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // After a listing the panel is clear and Save and Delete are off.
    QVERIFY(!t.c<QPushButton>("cmdMovSalvar")->isEnabled());
    QVERIFY(!t.c<QPushButton>("cmdMovExcluir")->isEnabled());
    // The current row is left on the last data row, 4, yet nothing is loaded into the panel.
    QCOMPARE(t.tela.linhaAtual(), 4);
}

void TesteGrade::camposGuardadosDeOutraFormaSaoMostradosIgual() {
    // Another program may store numbers as text or reals and dates in other forms; each cell
    // shows what the field's text gives.
    Ambiente amb;
    // Movement 9 stores its keys and codes as text or reals, 'ontem' as its register date and a
    // due date with a time. Movement 8 stores an impossible day in its register date.
    Tela t(amb, Movimentos.mid(0, 2) +
                    QStringList{"insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, "
                                "observacao, valor, data_cad, data_venc, tipo_pagamento, situacao, criar_automatico) "
                                "values ('9', '1', 1, 1.0, 42, '10', 'ontem', '2024-02-10 08:30', 5.0, '1', '1'), "
                                "(8, 2, -1, 1, 'ação', 5, '2024-02-30', '2024-02-11', 1, 1, 0)"});
    t.lista();
    QCOMPARE(t.tela.modelo()->linhas(), 3);
    // Text keys show as plain numbers, '10' shows as 10,00, the due date's time is dropped, and
    // 'ontem' is shown as stored.
    const QStringList texto{"9",      "Salário", "João", "10/02/2024", "10,00", "42",        "ontem",
                            "Boleto", "1",       "1",    "5",          "1",     "Em Aberto", "X"};
    // '2024-02-30' is not turned into a grid date and shows as stored. Payment 1 reads "Dinheiro".
    const QStringList dataInvalida{"8",        "Aluguel", "João", "11/02/2024", "-5,00", "ação",      "2024-02-30",
                                   "Dinheiro", "2",       "1",    "1",          "1",     "Em Aberto", ""};
    for (int coluna = 0; coluna < Coluna::Total; ++coluna) {
        QCOMPARE(t.celula(1, coluna), texto[coluna]);
        QCOMPARE(t.celula(2, coluna), dataInvalida[coluna]);
    }
    // Movement 8, type -1 with an integer amount of 5, is red like any debit.
    QCOMPARE(corDoValor(t.tela, 2), QColor(255, 0, 0));
}

void TesteGrade::mudarUmaCelulaGuardaAsOutras() {
    Ambiente amb;
    Tela t(amb);
    t.lista();
    QStringList antes;
    for (int coluna = 0; coluna < Coluna::Total; ++coluna)
        antes << t.celula(3, coluna);
    // defineTexto and defineVermelho take grid rows counted with the header as 0, the same rows
    // t.celula reads. Grid row 3 is movement 2, a debit.
    t.tela.modelo()->defineTexto(3, Coluna::Observacao, "nova");
    // Turning red off changes only the colour: the minus sign in the amount text stays, as the
    // comparison below shows.
    t.tela.modelo()->defineVermelho(3, false);
    antes[Coluna::Observacao] = "nova";
    for (int coluna = 0; coluna < Coluna::Total; ++coluna)
        QCOMPARE(t.celula(3, coluna), antes[coluna]);
    QCOMPARE(corDoValor(t.tela, 3), QColor(0, 0, 255));
    // Setting red on a credit row keeps its unsigned text, so colour and text move independently
    // both ways.
    t.tela.modelo()->defineVermelho(2, true);
    QCOMPARE(corDoValor(t.tela, 2), QColor(255, 0, 0));
    QCOMPARE(t.celula(2, Coluna::Valor), "1.234,50");
}

void TesteGrade::cabecalhoELargurasDasColunas() {
    Ambiente amb;
    Tela t(amb);
    t.lista();
    auto* grade = t.c<QTableView>("flxMovi");
    // Observação (-1) takes the width the others leave.
    const QList<int> larguras{0, 133, 133, 66, 66, -1, 66, 100, 0, 0, 0, 0, 100, 20};
    for (int c = 0; c < Coluna::Total; ++c) {
        // A designed width of 0 means a hidden column. Vencimento is left out of the exact width
        // check because it may grow.
        const bool oculta = larguras[c] == 0;
        QCOMPARE(grade->isColumnHidden(c), oculta);
        if (larguras[c] > 0 && c != Coluna::Vencimento) QCOMPARE(grade->columnWidth(c), larguras[c]);
        const QVariant fundo = t.tela.modelo()->headerData(c, Qt::Horizontal, Qt::BackgroundRole);
        // Only columns with header text get the header background and the bold font.
        QCOMPARE(fundo.isValid(), !ModeloGrade::cabecalho(c).isEmpty());
        if (fundo.isValid()) {
            QCOMPARE(fundo.value<QBrush>().color(), QColor(210, 210, 230));
            QVERIFY(t.tela.modelo()->headerData(c, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        }
    }
    // Header texts are read through celula at row 0, like data cells.
    QCOMPARE(t.celula(0, Coluna::Vencimento), "data venc.");
    QCOMPARE(t.celula(0, Coluna::Automatico), "A");
    // The due dates keep their designed width, wider only where an overdue one in bold needs it.
    const QModelIndex vencida = t.tela.modelo()->index(0, Coluna::Vencimento);
    QVERIFY(vencida.data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(grade->columnWidth(Coluna::Vencimento) >= 66);
    // The column must hold the bold overdue date's size hint, less one pixel.
    QVERIFY(grade->columnWidth(Coluna::Vencimento) >= grade->sizeHintForIndex(vencida).width() - 1);
}

void TesteGrade::totalEAlargamento_data() {
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("total");
    QTest::addColumn<int>("largura"); // the designed width, a minimum
    // Totals of ten characters fit the designed 63 pixels. From twelve characters the label must
    // reach 80 and start at x 0 in its frame, as the body checks.
    QTest::newRow("10 caracteres não alarga") << "123456.78" << 1 << "123.456,78" << 63;
    QTest::newRow("débito de 10 caracteres") << "99999.99" << -1 << "-99.999,99" << 63;
    QTest::newRow("12 caracteres alarga") << "1234567.89" << 1 << "1.234.567,89" << 80;
    QTest::newRow("débito de 14 caracteres") << "12345678.90" << -1 << "-12.345.678,90" << 80;
    // Nineteen characters once the sign and separators are added.
    QTest::newRow("maior valor aceito") << "999999999999.99" << -1 << "-999.999.999.999,99" << 80;
}

// The total and the amount column show every sign and digit, at their designed widths or more.
void TesteGrade::totalEAlargamento() {
    QFETCH(QString, valor);
    QFETCH(int, tipo);
    QFETCH(QString, total);
    QFETCH(int, largura);
    Ambiente amb;
    // The only seed row is one movement with no account or name; tipo alone sets the sign.
    Tela t(amb, {QStringLiteral("insert into MOVIMENTOS (numero, tipo_conta, valor, data_venc) values (1, %1, %2, "
                                "'2024-01-01')")
                     .arg(tipo)
                     .arg(valor)});
    t.lista();
    auto* rotulo = t.c<QLabel>("lblTotal");
    QCOMPARE(rotulo->text(), total);
    // A positive type gives blue; -1 gives red.
    QCOMPARE(rotulo->palette().color(QPalette::WindowText), tipo > 0 ? QColor(0, 0, 255) : QColor(255, 0, 0));
    QVERIFY(rotulo->width() >= largura);
    // The label may not clip its text, and it must lie wholly inside fraTotal.
    QVERIFY2(rotulo->width() >= rotulo->sizeHint().width(), "o total aparece cortado");
    QVERIFY(t.c<QWidget>("fraTotal")->width() >= rotulo->geometry().right() + 1);
    // When the label is widened it is moved to the frame's left edge.
    if (largura == 80) QCOMPARE(rotulo->x(), 0);

    auto* grade = t.grade();
    QCOMPARE(t.celula(1, Coluna::Valor), total);
    QVERIFY(grade->columnWidth(Coluna::Valor) >= 66);
    // What the view needs to draw the cell whole, plus its grid line.
    const int precisa = grade->sizeHintForIndex(t.tela.modelo()->index(0, Coluna::Valor)).width() + 1;
    QVERIFY2(grade->columnWidth(Coluna::Valor) >= precisa, "o valor aparece cortado");
}

void TesteGrade::listagemVaziaMostraZeroEmVermelho() {
    Ambiente amb;
    // An empty command list leaves the tables with no rows at all.
    Tela t(amb, {});
    t.lista();
    QCOMPARE(t.tela.modelo()->linhas(), 1);
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), "0,00");
    // A zero total is red, while a zero-amount cell, as in celulasECores, is blue.
    QCOMPARE(t.c<QLabel>("lblTotal")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // With no data rows, the current row is the header, 0.
    QCOMPARE(t.tela.linhaAtual(), 0);
}

void TesteGrade::somenteAutomaticosLimpaOFiltro() {
    Ambiente amb;
    Tela t(amb);
    t.c<QPushButton>("cmdMes")->click();
    t.escolhe("cmbContas2", "Salário");
    // Ticking the box clears both date boxes and the account filter; the filter's index becomes
    // -1, not the blank line at 0.
    t.c<QCheckBox>("chkSoAutomaticos")->click();
    QCOMPARE(t.c<QLineEdit>("txtDe")->displayText(), "  /  /    ");
    QCOMPARE(t.c<QLineEdit>("txtAte")->displayText(), "  /  /    ");
    QCOMPARE(t.c<QComboBox>("cmbContas2")->currentIndex(), -1);
    t.lista();
    // Only the automatic term is left, sorted by due date, the default option.
    QCOMPARE(t.tela.ultimaConsulta, "select * from MOVIMENTOS  where criar_automatico = 1 order by data_venc");
    // The header plus movement 1, the only one with criar_automatico = 1.
    QCOMPARE(t.tela.modelo()->linhas(), 2);
    // Unticking it leaves the filter alone.
    t.c<QPushButton>("cmdHoje")->click();
    t.c<QCheckBox>("chkSoAutomaticos")->click();
    QCOMPARE(t.c<QLineEdit>("txtDe")->displayText(), "12/12/2026");
}

void TesteGrade::cliqueCarregaOPainel() {
    Ambiente amb;
    Tela t(amb);
    t.lista();
    t.clica(3); // the debit of 1.234,50
    QCOMPARE(t.c<QComboBox>("cmbContas")->currentText(), "Aluguel");
    // The NULL name selects index 0, the blank line; situation 0 also selects index 0.
    QCOMPARE(t.c<QComboBox>("cmbCliente")->currentIndex(), 0);
    QCOMPARE(t.c<QComboBox>("cmbTipoPagamento")->currentText(), "Outro");
    QCOMPARE(t.c<QComboBox>("cmbSituacao")->currentIndex(), 0);
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "1.234,50");
    // valor_anterior holds the signed amount, -123450 cents for this debit, while the box shows it
    // unsigned.
    QCOMPARE(t.tela.valor_anterior, Dinheiro::deCentavos(-123450));
    QCOMPARE(t.c<QLineEdit>("txtObservacao")->text(), "aluguel");
    QCOMPARE(t.c<QLineEdit>("txtDataVencimento")->displayText(), "20/02/2024");
    QCOMPARE(t.c<QLineEdit>("txtDtCadastro")->displayText(), "02/02/2024");
    QVERIFY(!t.c<QCheckBox>("chkGerarAutomatico")->isChecked());
    // A debit account shows imgMenos and hides imgMais.
    QVERIFY(!t.c<QLabel>("imgMenos")->isHidden());
    QVERIFY(t.c<QLabel>("imgMais")->isHidden());
    QVERIFY(t.c<QWidget>("cmbContas")->isEnabled());
    // Loading a listed movement is editing, not inclusion: Save waits for a change while Delete is
    // on.
    QVERIFY(!t.tela.incluindo);
    QVERIFY(!t.c<QPushButton>("cmdMovSalvar")->isEnabled());
    QVERIFY(t.c<QPushButton>("cmdMovExcluir")->isEnabled());

    // Grid row 2 is movement 1: automatic, with name João.
    t.clica(2);
    QVERIFY(t.c<QCheckBox>("chkGerarAutomatico")->isChecked());
    QCOMPARE(t.c<QComboBox>("cmbCliente")->currentText(), "João");
    // Typing into the panel marks unsaved changes.
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
    QVERIFY(t.c<QPushButton>("cmdMovSalvar")->isEnabled());
}

void TesteGrade::cliqueNoModoMesEAno() {
    Ambiente amb;
    // "1" as the due-date mode hides txtDataVencimento and shows the month and year pickers.
    Tela t(amb, Movimentos, "1");
    QVERIFY(t.c<QWidget>("txtDataVencimento")->isHidden());
    QVERIFY(!t.c<QWidget>("cmbAno")->isHidden());
    t.lista();
    t.clica(2);
    // Movement 1's due date, in February 2024, loads as month "2" and two-digit year "24".
    QCOMPARE(t.c<QComboBox>("cmbMes")->currentText(), "2");
    QCOMPARE(t.c<QComboBox>("cmbAno")->currentText(), "24");
}

void TesteGrade::mudarALinhaAtualCarregaOPainel_data() {
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("tecla"); // a key with its modifiers; 0: a drag from the row after the start
    QTest::addColumn<int>("fim");
    QTest::newRow("seta para baixo") << 2 << int(Qt::Key_Down) << 3;
    QTest::newRow("seta para cima") << 3 << int(Qt::Key_Up) << 2;
    // With five rows, Page Down from row 1 reaches row 5, and Page Up from row 4 reaches row 1.
    QTest::newRow("page down") << 1 << int(Qt::Key_PageDown) << 5;
    QTest::newRow("page up") << 4 << int(Qt::Key_PageUp) << 1;
    QTest::newRow("ctrl+home") << 3 << (Qt::CTRL | Qt::Key_Home).toCombined() << 1;
    QTest::newRow("ctrl+end") << 2 << (Qt::CTRL | Qt::Key_End).toCombined() << 5;
    // A drag starts one row past the start, in the direction of the end: for this case it runs
    // from row 2 to row 4.
    QTest::newRow("arrasto para baixo") << 1 << 0 << 4;
    QTest::newRow("arrasto para cima") << 5 << 0 << 2;
}

// Whatever moves the current row loads it, so Save writes the movement the panel shows.
void TesteGrade::mudarALinhaAtualCarregaOPainel() {
    QFETCH(int, inicio);
    QFETCH(int, tecla);
    QFETCH(int, fim);
    Ambiente amb;
    Tela t(amb, cinco());
    t.lista();
    // The start row is loaded first, so the panel holds another movement before the row moves.
    t.clica(inicio);
    QCOMPARE(t.c<QLineEdit>("txtObservacao")->text(), QStringLiteral("m%1").arg(inicio));
    if (tecla)
        QTest::keyClick(t.grade(), QKeyCombination::fromCombined(tecla).key(),
                        QKeyCombination::fromCombined(tecla).keyboardModifiers());
    else
        t.arrasta(inicio + (fim > inicio ? 1 : -1), fim);
    QCOMPARE(t.tela.linhaAtual(), fim);
    QCOMPARE(t.c<QLineEdit>("txtObservacao")->text(), QStringLiteral("m%1").arg(fim));
    QCOMPARE(t.c<QComboBox>("cmbContas")->currentText(), fim % 2 ? "Salário" : "Aluguel");
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), QStringLiteral("%1,00").arg(fim * 10));
    // For fim 3 this is a credit of 3000 cents; for fim 4 a debit of -4000.
    QCOMPARE(t.tela.valor_anterior, Dinheiro::deCentavos((fim % 2 ? 1000 : -1000) * fim));
    QVERIFY(!t.c<QPushButton>("cmdMovSalvar")->isEnabled());

    // A typed change followed by Save must write only the movement of the end row.
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
    t.clicaBotao("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    // Formats one stored movement as "account amount observation". The double prints as 30, not
    // 30.00.
    const auto movimento = [](int n) {
        auto c = BancoDados->consulta(
            QStringLiteral("select numero_conta, valor, observacao from MOVIMENTOS where numero = %1").arg(n));
        return QStringLiteral("%1 %2 %3").arg(c.campo(0).toInt()).arg(c.campo(1).toDouble()).arg(c.campo(2).toString());
    };
    // For fim 4 this expects "2 40 m4!".
    QCOMPARE(movimento(fim), QStringLiteral("%1 %2 m%3!").arg(fim % 2 ? 1 : 2).arg(fim * 10).arg(fim));
    // The start row's movement is unchanged.
    QCOMPARE(movimento(inicio), QStringLiteral("%1 %2 m%3").arg(inicio % 2 ? 1 : 2).arg(inicio * 10).arg(inicio));
    // The grid cell shows the saved text.
    QCOMPARE(t.celula(fim, Coluna::Observacao), QStringLiteral("m%1!").arg(fim));
}

// After a listing no movement is loaded: nothing the user does writes over a listed row until a
// click or New.
void TesteGrade::listagemNaoDeixaMovimentoCarregado() {
    Ambiente amb;
    Tela t(amb, cinco());
    t.lista();
    t.clica(2);
    // cmdOK lists again, which leaves the panel without a movement.
    t.clicaBotao("cmdOK");
    // As in celulasECores, the current row ends on the last row while the panel fields stay
    // disabled.
    QCOMPARE(t.tela.linhaAtual(), 5);
    for (const char* campo : {"cmbContas", "txtValor", "txtObservacao", "txtDocumento"})
        QVERIFY2(!t.c<QWidget>(campo)->isEnabled(), campo);
    QVERIFY(!t.tela.incluindo);
    // Typing goes into a disabled box, so Save finds nothing to write over a listed row.
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "por cima");
    t.clicaBotao("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    // 'm' || numero matches each fixture observation, so a count of 5 means none was changed.
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS where observacao = 'm' || numero").toInt(), 5);

    // New after a listing adds a movement and leaves the listed ones alone.
    t.clicaBotao("cmdMovNovo");
    t.escolhe("cmbContas", "Salário");
    QTest::keyClicks(t.c<QLineEdit>("txtValor"), "7");
    // Eight digits fill the day, month and four-digit year of the mask.
    QTest::keyClicks(t.c<QLineEdit>("txtDataVencimento"), "01022024");
    t.clicaBotao("cmdMovSalvar");
    // Six movements now exist, and the five listed ones are intact.
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS").toInt(), 6);
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS where observacao = 'm' || numero").toInt(), 5);
}

// Reaching the grid with Tab chooses no row: what was typed after New stays in the panel and is
// saved as a new movement.
void TesteGrade::focoNaGradeNaoTrocaOQueFoiDigitado() {
    Ambiente amb;
    Tela t(amb, cinco());
    t.lista();
    // The window is shown so that focus and Tab work.
    t.mostra();
    t.clicaBotao("cmdMovNovo");
    t.escolhe("cmbContas", "Salário");
    QTest::keyClicks(t.c<QLineEdit>("txtValor"), "7");
    QTest::keyClicks(t.c<QLineEdit>("txtDataVencimento"), "01022024");
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "novo");
    // Tab moves focus through the form until it reaches the grid; 100 presses bound the loop if it
    // never gets there.
    for (int i = 0; i < 100 && !t.grade()->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(t.grade()->hasFocus());
    // Focus on the grid neither loads a row into the panel nor clears the pending change.
    QCOMPARE(t.c<QLineEdit>("txtObservacao")->text(), QStringLiteral("novo"));
    QVERIFY(t.c<QPushButton>("cmdMovSalvar")->isEnabled());
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS").toInt(), 6);
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS where observacao = 'm' || numero").toInt(), 5);
}

void TesteGrade::cliqueSemLinhaAtualNaoFazNada() {
    Ambiente amb;
    Tela t(amb);
    t.lista();
    // Row 0 is the header. The click handler is called directly with it, and must enable neither
    // the panel nor Delete.
    t.tela.defineLinhaAtual(0);
    t.tela.flxMovi_Click();
    QVERIFY(!t.c<QWidget>("cmbContas")->isEnabled());
    QVERIFY(!t.c<QPushButton>("cmdMovExcluir")->isEnabled());
}

void TesteGrade::duploCliqueAlternaAutomatico() {
    Ambiente amb;
    Tela t(amb);
    t.lista();
    const auto automatico = [] {
        return BancoDados->valor("select criar_automatico from MOVIMENTOS where numero = 1").toInt();
    };
    // Grid row 2 is movement 1, stored with criar_automatico 1. A double click on the Automatico
    // column flips it in the table at once.
    t.duploClique(2, Coluna::Automatico);
    QCOMPARE(automatico(), 0);
    // A mark switched off by the toggle shows one space, while the unset mark on a freshly listed
    // row shows empty, as in celulasECores.
    QCOMPARE(t.celula(2, Coluna::Automatico), " ");
    QVERIFY(!t.c<QCheckBox>("chkGerarAutomatico")->isChecked());
    // The mark is stored already: nothing is left to save, and Sair does not ask.
    QVERIFY(!t.c<QPushButton>("cmdMovSalvar")->isEnabled());
    t.duploClique(2, Coluna::Automatico);
    QCOMPARE(automatico(), 1);
    QCOMPARE(t.celula(2, Coluna::Automatico), "X");
    QVERIFY(t.c<QCheckBox>("chkGerarAutomatico")->isChecked());
    // Anywhere else nothing changes.
    t.duploClique(2, Coluna::Observacao);
    QCOMPARE(automatico(), 1);
    // With nothing pending, Sair closes without a message; encerramentos counts that one close.
    t.clicaBotao("cmdSair");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(amb.plataforma.encerramentos, 1);
}

// A change typed before the double click stays to be saved, beside the stored mark.
void TesteGrade::duploCliqueGuardaOQueFoiDigitado() {
    Ambiente amb;
    Tela t(amb);
    t.lista();
    // Row 2 is loaded and edited before the toggle, so the panel holds an unsaved change.
    t.clica(2);
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
    t.duploClique(2, Coluna::Automatico);
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QVERIFY(t.c<QPushButton>("cmdMovSalvar")->isEnabled());
    // The checkbox follows the stored mark, now off.
    QVERIFY(!t.c<QCheckBox>("chkGerarAutomatico")->isChecked());
    t.clicaBotao("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    auto c = BancoDados->consulta("select observacao, criar_automatico from MOVIMENTOS where numero = 1");
    QCOMPARE(c.campo(0).toString(), t.celula(2, Coluna::Observacao));
    QVERIFY(c.campo(0).toString().endsWith('!'));
    // Save writes the typed observation and keeps the toggled 0. The cell then reads "" once the
    // row is rewritten after the save.
    QCOMPARE(c.campo(1).toInt(), 0);
    QCOMPARE(t.celula(2, Coluna::Automatico), "");
}

void TesteGrade::duploCliqueSemLinhaAtualNaoAtualiza() {
    Ambiente amb;
    Tela t(amb);
    t.lista();
    t.tela.defineLinhaAtual(0);
    // This trigger makes any UPDATE on MOVIMENTOS fail with an error. An empty message list
    // therefore shows no update was attempted.
    BancoDados->executa("create trigger nenhum before update on MOVIMENTOS begin select raise(fail, 'atualizou'); end");
    t.tela.flxMovi_DblClick(Coluna::Automatico);
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    // The header cell keeps "A".
    QCOMPARE(t.celula(0, Coluna::Automatico), "A");
}

void TesteGrade::erroNaConsultaEhMostrado() {
    Ambiente amb;
    Tela t(amb);
    // Without the table, the listing's query fails. The engine's error text is shown with "Erro: "
    // in front.
    BancoDados->executa("drop table MOVIMENTOS");
    t.lista();
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Erro: no such table: MOVIMENTOS"});
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo("Brelvo"));
}

void TesteGrade::contaDoPainelMostraOSinal() {
    Ambiente amb;
    // Account 4 has type 3, which is neither of the types the fixture accounts use.
    Tela t(amb, Movimentos + QStringList{"insert into CONTAS values (4, 'Estranha', 3, ' ')"});
    auto* contas = t.c<QComboBox>("cmbContas");
    auto* mais = t.c<QLabel>("imgMais");
    auto* menos = t.c<QLabel>("imgMenos");
    // Each case gives the picker line, whether the plus shows and whether the minus shows. For "",
    // findText finds no line, so index -1 leaves the picker without a choice.
    const QList<std::tuple<QString, bool, bool>> casos{{"Salário", true, false},
                                                       {"Aluguel", false, true},
                                                       {"Estranha", false, false},
                                                       {" ", false, false},
                                                       {"", false, false}};
    for (const auto& [linha, vemMais, vemMenos] : casos) {
        contas->setCurrentIndex(contas->findText(linha));
        QCOMPARE(!mais->isHidden(), vemMais);
        QCOMPARE(!menos->isHidden(), vemMenos);
    }
    // Changing the account through the picker counts as an edit and enables Save.
    QVERIFY(t.c<QPushButton>("cmdMovSalvar")->isEnabled());
}

void TesteGrade::caixaDeValorFiltraTeclas() {
    Ambiente amb;
    Tela t(amb);
    auto* valor = t.c<QLineEdit>("txtValor");
    // Enabled by hand, because no movement is loaded.
    valor->setEnabled(true);
    // The letter, the dot after the comma, the second comma and the minus are dropped, leaving
    // "12,5".
    QTest::keyClicks(valor, "1a2,.5,-");
    QCOMPARE(valor->text(), "12,5");
    QTest::keyClick(valor, Qt::Key_Backspace);
    QCOMPARE(valor->text(), "12,");
    // Text set with a thousands dot and a comma still refuses a second comma typed at the end.
    valor->setText("1.234,50");
    QTest::keyClick(valor, Qt::Key_End);
    QTest::keyClicks(valor, ",");
    QCOMPARE(valor->text(), "1.234,50");
}

void TesteGrade::modeloPassaNoTestador() {
    Ambiente amb;
    Tela t(amb);
    // The tester watches the model from before the first listing, so it checks the listing, the
    // appended row, the edit, the removal and the clearing.
    QAbstractItemModelTester testador(t.tela.modelo(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    t.lista();
    const int nova = t.tela.modelo()->acrescentaLinha();
    t.tela.modelo()->defineTexto(nova, Coluna::Valor, "1,00");
    t.tela.modelo()->removeLinha(1);
    t.tela.Limpa_grid();
}

// A movement whose account and name were deactivated shows them marked in the grid, the panel and
// the report, and an edit keeps them; the pickers offer neither for a new choice.
void TesteGrade::desativadosAparecemESaoMantidos() {
    Ambiente amb;
    Tela t(amb);
    // Deactivated lines are absent from both account pickers and both name pickers.
    for (const char* seletor : {"cmbContas", "cmbContas2"})
        QCOMPARE(t.c<QComboBox>(seletor)->findText("Antiga", Qt::MatchStartsWith), -1);
    for (const char* seletor : {"cmbCliente", "cmbCliente2"})
        QCOMPARE(t.c<QComboBox>(seletor)->findText("Maria", Qt::MatchStartsWith), -1);
    t.lista();
    // Grid row 4 is movement 3.
    QCOMPARE(t.celula(4, Coluna::Numero), "3");
    QCOMPARE(t.celula(4, Coluna::Conta), "Antiga (desativada)");
    QCOMPARE(t.celula(4, Coluna::Nome), "Maria (desativado)");

    auto* contas = t.c<QComboBox>("cmbContas");
    auto* nomes = t.c<QComboBox>("cmbCliente");
    // The count is taken before the load, to show later that the marked line is removed again.
    const int linhasContas = contas->count();
    // Loading the movement adds its marked account and name to the panel pickers.
    t.clica(4);
    QCOMPARE(contas->currentText(), "Antiga (desativada)");
    QCOMPARE(nomes->currentText(), "Maria (desativado)");
    QVERIFY(!t.c<QLabel>("imgMenos")->isHidden());
    QVERIFY(!t.c<QPushButton>("cmdMovSalvar")->isEnabled());
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "pago");
    t.clicaBotao("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    auto c = BancoDados->consulta("select numero_conta, numero_cliente, observacao from MOVIMENTOS where numero = 3");
    // Save keeps keys 3 and 2 even though neither can be chosen in the pickers.
    QCOMPARE(c.campo(0).toInt(), 3);
    QCOMPARE(c.campo(1).toInt(), 2);
    QCOMPARE(c.campo(2).toString(), "pago");
    QCOMPARE(t.celula(4, Coluna::Conta), "Antiga (desativada)");
    QCOMPARE(t.celula(4, Coluna::Nome), "Maria (desativado)");

    // Another movement loaded: the marked lines are gone from the pickers.
    t.clica(4);
    t.clica(1);
    QCOMPARE(contas->count(), linhasContas);
    QCOMPARE(contas->findText("Antiga (desativada)"), -1);
    QCOMPARE(nomes->findText("Maria (desativado)"), -1);
    QCOMPARE(contas->currentText(), "Salário");

    // The platform stub records each file it opens; the report is the only one.
    t.aperta("cmdRelatorio");
    QCOMPARE(amb.plataforma.arquivosAbertos.size(), 1);
    QFile relatorio(amb.plataforma.arquivosAbertos[0]);
    QVERIFY(relatorio.open(QIODevice::ReadOnly));
    const QByteArray pagina = relatorio.readAll();
    // The page holds the marked names in cells of class dados1.
    QVERIFY(pagina.contains("<td class='dados1'>Antiga (desativada)</td>"));
    QVERIFY(pagina.contains("<td class='dados1'>Maria (desativado)</td>"));
}

// Closing a register refills the pickers: the panel and the filter keep their choices by key,
// as no change of the user's, and Save writes them.
void TesteGrade::recargaDosSeletoresMantemAEscolha() {
    Ambiente amb;
    Tela t(amb);
    t.lista();
    t.escolhe("cmbContas2", "Aluguel");
    t.escolhe("cmbCliente2", "João");
    // Grid row 2 is movement 1.
    t.clica(2); // movement 1: Salário, João
    // New lines that sort first move every line down.
    const auto fechaORegistro = [](const char* comando) {
        // Queued to run once the register's modal dialog is up: it changes the data and closes the
        // dialog, so the aperta call returns and the pickers refill.
        QTimer::singleShot(0, [comando] {
            BancoDados->executa(comando);
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
    };
    fechaORegistro("insert into CONTAS values (4, 'Abacate', 2, ' ')");
    t.aperta("cmdContas");
    fechaORegistro("insert into CLIENTES values (3, 'Ana', 1, ' ')");
    t.aperta("cmdNomes");
    // The panel and filter choices are kept by key, even though the new lines shift every
    // position.
    QCOMPARE(t.c<QComboBox>("cmbContas")->currentText(), "Salário");
    QCOMPARE(t.c<QComboBox>("cmbCliente")->currentText(), "João");
    QCOMPARE(t.c<QComboBox>("cmbContas2")->currentText(), "Aluguel");
    QCOMPARE(t.c<QComboBox>("cmbCliente2")->currentText(), "João");
    QVERIFY(!t.c<QLabel>("imgMais")->isHidden());
    QVERIFY(t.c<QLabel>("imgMenos")->isHidden());
    // A refill is not a user change, so Save stays off.
    QVERIFY(!t.c<QPushButton>("cmdMovSalvar")->isEnabled());
    // "Abacate" sorts directly after the blank line at index 0.
    QCOMPARE(t.c<QComboBox>("cmbContas")->findText("Abacate"), 1);

    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
    t.clicaBotao("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    auto c = BancoDados->consulta("select numero_conta, numero_cliente, tipo_conta from MOVIMENTOS where numero = 1");
    // Save writes the kept keys and the account type of account 1.
    QCOMPARE(c.campo(0).toInt(), 1);
    QCOMPARE(c.campo(1).toInt(), 1);
    QCOMPARE(c.campo(2).toInt(), 1);
    QCOMPARE(t.celula(2, Coluna::Conta), "Salário");
    QCOMPARE(t.celula(2, Coluna::Nome), "João");

    // Renamed in the registers: every row shows the new names, the one just saved too.
    fechaORegistro("update CONTAS set nome = 'Salários' where numero = 1");
    t.aperta("cmdContas");
    fechaORegistro("update CLIENTES set nome = 'João Silva' where numero = 1");
    t.aperta("cmdNomes");
    // Seed movements 1 and 4 both use account 1, so more than one row must be renamed; name 1
    // appears too.
    int comConta = 0, comNome = 0;
    for (int linha = 1; linha < t.tela.modelo()->linhas(); ++linha) {
        if (t.celula(linha, Coluna::CodConta) == "1") {
            QCOMPARE(t.celula(linha, Coluna::Conta), "Salários");
            ++comConta;
        }
        if (t.celula(linha, Coluna::CodNome) == "1") {
            QCOMPARE(t.celula(linha, Coluna::Nome), "João Silva");
            ++comNome;
        }
    }
    QVERIFY(comConta > 1);
    QVERIFY(comNome > 0);
}

// The pickers list names in Portuguese order, and typing finds a name without its accents.
void TesteGrade::seletoresOrdenadosEBuscaSemAcentos() {
    Ambiente amb;
    Tela t(amb, {"insert into CONTAS values (1, 'Zebra', 2, ' '), (2, 'Água', 2, ' '), (3, 'Abacate', 2, ' '), "
                 "(4, 'agenda', 2, ' '), (5, 'Éden', 1, ' '), (6, 'Banco', 1, ' ')",
                 "insert into CLIENTES values (1, 'Bruno', 1, ' '), (2, 'Ângela', 1, ' ')"});
    // Portuguese order ignores case and accents: "agenda" and "Água" come after "Abacate" and
    // before "Banco". The blank line comes first and has key 0.
    const QStringList ordem{" ", "Abacate", "agenda", "Água", "Banco", "Éden", "Zebra"};
    for (const char* nome : {"cmbContas", "cmbContas2"}) {
        auto* seletor = t.c<QComboBox>(nome);
        QStringList textos;
        for (int i = 0; i < seletor->count(); ++i)
            textos << seletor->itemText(i);
        QCOMPARE(textos, ordem);
        QCOMPARE(seletor->itemData(0).toInt(), 0);
    }
    t.mostra();
    t.clicaBotao("cmdMovNovo");
    auto* contas = t.c<QComboBox>("cmbContas");
    // New puts focus on the account picker.
    QVERIFY(contas->hasFocus());
    // "agu" finds "Água" without its accent, and its type 2 shows the minus.
    QTest::keyClicks(contas, "agu");
    QCOMPARE(contas->currentText(), "Água");
    QVERIFY(!t.c<QLabel>("imgMenos")->isHidden());
    auto* filtro = t.c<QComboBox>("cmbContas2");
    filtro->setFocus();
    QTest::keyClicks(filtro, "ed");
    QCOMPARE(filtro->currentText(), "Éden");
    // In the open list too.
    auto* nomes = t.c<QComboBox>("cmbCliente2");
    nomes->setFocus();
    nomes->showPopup();
    // The keys go to the open list's view, and Return picks "Ângela".
    QTest::keyClicks(nomes->view(), "an");
    QTest::keyClick(nomes->view(), Qt::Key_Return);
    QCOMPARE(nomes->currentText(), "Ângela");
}

// QTEST_MAIN builds the main function with a QApplication, which the widgets need.
QTEST_MAIN(TesteGrade)
#include "tst_grade.moc"
