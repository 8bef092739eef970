// What is due: the line beside the total, its click and menu entry, the open-only filter, the
// grid's due dates, the reminder at start and the settings of the parameters screen.

#include "TelaMovimentos.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "movements/ModeloGrade.h"
#include "movements/Vencimentos.h"
#include "platform/PlataformaQt.h"
#include "screens/CaixaData.h"
#include "screens/RotuloElidido.h"
#include "screens/frmParametros.h"
#include "settings/Configuracao.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

// Today is Monday 08/06/2026; Corpus Christi was Thursday 04/06.
const QDate Hoje(2026, 6, 8);

// Movement n: account 2 (debit, a payable) or 1 (credit, a receivable), due date, amount, what
// was paid, situation.
const QStringList Fixture{
    "insert into CONTAS values (1, 'Salário', 1, ' '), (2, 'Aluguel', 2, ' ')",
    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, valor_baixado, data_pagto, data_cad, "
    "data_venc, situacao, criar_automatico) values "
    "(1, 2, -1, 100, NULL, NULL, '2026-01-01', '2026-06-05', 1, 0), "             // Friday: overdue
    "(2, 2, -1, 200, NULL, NULL, '2026-01-01', '2026-06-06', 0, 0), "             // Saturday: due today
    "(3, 2, -1, 300.5, 100.25, '2026-06-01', '2026-01-01', '2026-06-04', 5, 0), " // holiday, part paid
    "(4, 2, -1, 50, NULL, NULL, '2026-01-01', '2026-06-10', NULL, 1), "           // automatic
    "(5, 2, -1, 70, NULL, NULL, '2026-01-01', '2026-06-20', 1, 0), "              // later
    "(6, 2, -1, 999, 999, '2026-06-01', '2026-01-01', '2026-06-01', 2, 1), "      // paid
    "(7, 2, -1, 10, NULL, NULL, '2026-01-01', '2026-05-01', 3, 0), "              // cancelled
    "(8, 1, 1, 500, NULL, NULL, '2026-01-01', '2026-05-29', 1, 0), "              // receivable, overdue
    "(9, 1, 1, 40, NULL, NULL, '2026-01-01', '2026-06-13', 1, 0), "               // Saturday 13/06
    "(10, 2, -1, 30, NULL, NULL, '2026-01-01', '2026-06-12', 1, 0)",              // Friday 12/06
};

// Wraps the movements screen for these tests: the grid helpers count rows from 1 and compare by
// movement number, so the checks hold whatever order or filter put a row where it is.
class Tela : public TelaMovimentos {
public:
    // Each string is an SQL statement run on the fresh database; tests that need other movements
    // pass Fixture[0] first so the two accounts still exist.
    Tela(Ambiente& amb, const QStringList& comandos = Fixture) : TelaMovimentos(amb, comandos) {}
    // Reads the label's whole text rather than what it displays, so comparisons do not depend on
    // how wide the window happens to be.
    QString linha() { return c<RotuloElidido>("lblVencimentos")->textoCompleto(); }
    // The movement numbers of the grid's rows, top to bottom.
    QList<int> numeros() {
        // Row 0 is skipped, so an empty listing gives an empty list.
        QList<int> n;
        for (int r = 1; r < linhas(); ++r)
            n << celula(r, Coluna::Numero).toInt();
        return n;
    }
    // Linear search by movement number; 0 means not found, since row 0 is never scanned.
    int linhaDo(int numero) {
        for (int r = 1; r < linhas(); ++r)
            if (celula(r, Coluna::Numero).toInt() == numero) return r;
        return 0;
    }
    // The model row is the grid row minus one, so an unknown number asks for row -1, an invalid
    // index whose data is an empty QVariant. The role picks what is read, such as the font or the
    // tool tip.
    QVariant prazo(int numero, int papel) {
        return tela.modelo()->index(linhaDo(numero) - 1, Coluna::Vencimento).data(papel);
    }
};

// Must run before a Tela is built: the line read right after construction already reflects the
// day, the window in days and the holidays saved here.
void preparaDia(Ambiente& amb, int dias, const QString& feriados = QString()) {
    amb.plataforma.dataHoje = Hoje;
    SaveSetting("zuz3", "config", "Opc_DiasAviso", QString::number(dias));
    SaveSetting("zuz3", "config", "Opc_Feriados", feriados);
}

// A stand-in for the desktop's notification service: it keeps what it is asked to show.
class ServicoNotificacoes : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One entry per Notify call, in arrival order; the test compares the whole list.
    QStringList recebidas; // summary + "|" + body

public slots:
    // The parameters follow the desktop notification Notify method: application name, id to
    // replace, icon, summary, body, actions, hints and timeout. Only summary and body are kept,
    // and the returned id is the running count. Q_SCRIPTABLE is what lets ExportScriptableSlots
    // publish this slot.
    Q_SCRIPTABLE uint Notify(const QString&, uint, const QString&, const QString& titulo, const QString& texto,
                             const QStringList&, const QVariantMap&, int) {
        recebidas << titulo + u'|' + texto;
        return uint(recebidas.size());
    }
};

} // namespace

// Each slot ending in _data supplies the rows for the QtTest slot of the same name, which QFETCHes
// them.
class TesteVencimentos : public QObject {
    Q_OBJECT

private slots:
    void dicasEAvisos_data();
    void dicasEAvisos();
    void linhaECliqueListamOMesmo_data();
    void linhaECliqueListamOMesmo();
    void menuListaComoOClique();
    void nadaAVencer();
    void resumoLeDatasGuardadasDeOutraForma_data();
    void resumoLeDatasGuardadasDeOutraForma();
    void resumoLeSoOIndiceDosAbertos();
    void linhaLongaNaoAlargaAJanela();
    void somenteEmAbertoComOutrosFiltros_data();
    void somenteEmAbertoComOutrosFiltros();
    void gradeMostraOsPrazos();
    void salvarNoPainelAtualizaALinhaEAGrade();
    void excluirAtualizaALinha();
    void gerarAtualizaALinha();
    void viradaDoDiaAtualizaALinha();
    void avisoAoIniciar_data();
    void avisoAoIniciar();
    void notificacaoPeloBarramento();
    void parametrosGravamEAtualizam();
    void feriadoIlegivelEhAvisadoAoGravar();
};

// Overdue days count from the stored date, while days to come count to the business day a date
// moves to: Sunday 07/06 moves to Monday 08/06 and reads "Vence hoje", Saturday 13/06 moves to
// Monday 15/06, seven days on, so a five-day window leaves it out.
void TesteVencimentos::dicasEAvisos_data() {
    QTest::addColumn<QDate>("vencimento");
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<int>("dias");
    QTest::addColumn<QString>("dica");
    // Tuesday 09/06/2026: Monday was a business day.
    QTest::newRow("um dia") << QDate(2026, 6, 8) << QDate(2026, 6, 9) << 7 << "Vencida há 1 dia";
    QTest::newRow("dias desde o vencimento") << QDate(2026, 6, 4) << Hoje << 7 << "Vencida há 4 dias";
    QTest::newRow("domingo vence na segunda") << QDate(2026, 6, 7) << Hoje << 0 << "Vence hoje";
    QTest::newRow("amanhã") << QDate(2026, 6, 9) << Hoje << 7 << "Vence em 1 dia";
    QTest::newRow("conta até o dia efetivo") << QDate(2026, 6, 13) << Hoje << 7 << "Vence em 7 dias";
    QTest::newRow("além da janela") << QDate(2026, 6, 13) << Hoje << 5 << "";
    QTest::newRow("sem data") << QDate() << Hoje << 7 << "";
}

// The warning texts do not depend on the row and are rechecked with each one: singular and plural
// by count, and both counts zero give an empty string.
void TesteVencimentos::dicasEAvisos() {
    QFETCH(QDate, vencimento);
    QFETCH(QDate, hoje);
    QFETCH(int, dias);
    QFETCH(QString, dica);
    QCOMPARE(dicaPrazo(vencimento, hoje, dias, {}), dica);
    QCOMPARE(textoAvisoVencimentos(1, 0), "1 conta vencida");
    QCOMPARE(textoAvisoVencimentos(3, 1), "3 contas vencidas, 1 vence hoje");
    QCOMPARE(textoAvisoVencimentos(0, 2), "2 contas vencem hoje");
    QCOMPARE(textoAvisoVencimentos(0, 0), "");
}

// Amounts are what is still open, value minus what was paid. With 7 days: overdue payables 1 (100)
// and 3 (300,50 − 100,25 = 200,25) give 300,25; in the window 2 (200, Saturday moved to today), 4
// (50) and 10 (30) give 280,00, while 5 (20/06) stays out.
void TesteVencimentos::linhaECliqueListamOMesmo_data() {
    QTest::addColumn<int>("dias");
    QTest::addColumn<QString>("feriados");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("ate");
    QTest::addColumn<QList<int>>("listados");
    QTest::newRow("7 dias, até segunda 15/06")
        << 7 << ""
        << "A pagar: 2 vencidas (300,25) · 3 em 7 dias (280,00)   A receber: 1 vencida (500,00) · 1 em 7 dias (40,00)"
        << "15/06/2026" << QList<int>{8, 3, 1, 2, 4, 10, 9};
    // The window ends on Saturday 13/06: a bill due that day moves to Monday, out of it.
    QTest::newRow("5 dias, termina num sábado")
        << 5 << ""
        << "A pagar: 2 vencidas (300,25) · 3 em 5 dias (280,00)   A receber: 1 vencida (500,00)"
        << "12/06/2026" << QList<int>{8, 3, 1, 2, 4, 10};
    // With 12/06 a holiday, movement 10 moves to Monday 15/06 beyond a five-day window: 280 − 30 =
    // 250 and the last listed date is 11/06.
    QTest::newRow("feriado local na sexta 12/06")
        << 5 << "12/06"
        << "A pagar: 2 vencidas (300,25) · 2 em 5 dias (250,00)   A receber: 1 vencida (500,00)"
        << "11/06/2026" << QList<int>{8, 3, 1, 2, 4};
    // With zero days only today counts, and the line says "para hoje" instead of a window.
    QTest::newRow("só hoje") << 0 << ""
                             << "A pagar: 2 vencidas (300,25) · 1 para hoje (200,00)   A receber: 1 vencida (500,00)"
                             << "08/06/2026" << QList<int>{8, 3, 1, 2};
}

// The click on the line lists exactly what it counts, oldest due date first, whatever the filter
// held before.
void TesteVencimentos::linhaECliqueListamOMesmo() {
    QFETCH(int, dias);
    QFETCH(QString, feriados);
    QFETCH(QString, texto);
    QFETCH(QString, ate);
    QFETCH(QList<int>, listados);
    Ambiente amb;
    preparaDia(amb, dias, feriados);
    Tela t(amb);
    QCOMPARE(t.linha(), texto);
    QVERIFY(amb.plataforma.mensagens.isEmpty());

    // Each of these filters would hide some of the expected rows; the click has to clear or
    // override every one of them.
    t.escolhe("cmbContas2", "Salário");
    t.escolhe("cmbSituacao2", "Pago");
    t.c<QLineEdit>("txtDe")->setText("01/01/2020");
    t.c<QCheckBox>("chkSoAutomaticos")->setChecked(true);
    t.c<QRadioButton>("optClassificar", 1)->setChecked(true);
    // The label has to be visible with a real width, or the mouse click would not reach it.
    t.mostra();
    auto* rotulo = t.c<QLabel>("lblVencimentos");
    QVERIFY(rotulo->isVisible() && rotulo->width() > 0);
    QTest::mouseClick(rotulo, Qt::LeftButton, {}, rotulo->rect().center());

    QCOMPARE(t.numeros(), listados);
    // After the click: open-only on, from-date empty, until-date the last day counted, both combos
    // unselected and the third sort option chosen.
    QVERIFY(t.c<QCheckBox>("chkEmAberto")->isChecked());
    QVERIFY(!t.c<QCheckBox>("chkSoAutomaticos")->isChecked());
    QCOMPARE(t.c<CaixaData>("txtDe")->texto(), DataVazia);
    QCOMPARE(t.c<CaixaData>("txtAte")->texto(), ate);
    QCOMPARE(t.c<QComboBox>("cmbContas2")->currentIndex(), -1);
    QCOMPARE(t.c<QComboBox>("cmbSituacao2")->currentIndex(), -1);
    QVERIFY(t.c<QRadioButton>("optClassificar", 3)->isChecked());
    QVERIFY(amb.plataforma.mensagens.isEmpty());
}

// The menu path is a real click on the menu bar and then on the item, and must give the same list
// as the seven-day click on the line.
void TesteVencimentos::menuListaComoOClique() {
    Ambiente amb;
    preparaDia(amb, 7);
    Tela t(amb);
    auto* acao = t.tela.findChild<QAction*>("actVencidas");
    QVERIFY(acao);
    QVERIFY(acao->isEnabled());
    auto* listar = t.tela.findChild<QMenu*>("mnuListagem");
    QVERIFY(listar->actions().contains(acao));
    t.mostra();
    auto* barra = t.c<QMenuBar>("mnuPrincipal");
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(listar->menuAction()).center());
    QVERIFY(listar->isVisible());
    QTest::mouseClick(listar, Qt::LeftButton, {}, listar->actionGeometry(acao).center());
    QCOMPARE(t.numeros(), (QList<int>{8, 3, 1, 2, 4, 10, 9}));
}

// The line is summed after every save: it reads the small index of the open movements, which
// holds every field it needs, never the table with its years of paid movements.
void TesteVencimentos::resumoLeSoOIndiceDosAbertos() {
    // EXPLAIN QUERY PLAN makes SQLite describe the summary's query instead of running it; "USING
    // COVERING INDEX" appears only when every column is read from that index. 15/06/2026 is the
    // end of a seven-day window from Hoje.
    Ambiente amb;
    criaBancoPadrao(amb, {});
    Banco banco(amb.pastaAppData() + "brelvo.dbk", senhaBanco());
    QStringList plano;
    for (auto c = banco.consulta("EXPLAIN QUERY PLAN " + instrucaoResumo(QDate(2026, 6, 15))); !c.fim(); c.proximo())
        plano << c.campo(QStringLiteral("detail")).toString();
    const QString texto = plano.join(u'\n');
    QVERIFY2(texto.contains("USING COVERING INDEX MOVIMENTOS_ind_em_aberto"), qPrintable(texto));
}

// Movement 1 falls due on 16/06, a day past the window, and movement 2 has situation 2, the same
// as the paid movement in Fixture, so nothing counts and no notification is made.
void TesteVencimentos::nadaAVencer() {
    Ambiente amb;
    preparaDia(amb, 7);
    Tela t(amb, {Fixture[0], "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, data_venc, situacao) "
                             "values (1, 2, -1, 10, '2026-06-16', 1), (2, 2, -1, 10, '2026-06-01', 2)"});
    QCOMPARE(t.linha(), "Nada vencido nem a vencer em 7 dias.");
    QVERIFY(amb.plataforma.notificacoes.isEmpty());
    auto* rotulo = t.c<QLabel>("lblVencimentos");
    t.mostra();
    QTest::mouseClick(rotulo, Qt::LeftButton, {}, rotulo->rect().center());
    QCOMPARE(t.numeros(), QList<int>{});
}

// A stored due date counts when its text begins with a valid yyyy-mm-dd date, whatever follows; an
// impossible day or a bare integer counts as nothing.
void TesteVencimentos::resumoLeDatasGuardadasDeOutraForma_data() {
    QTest::addColumn<QString>("vencimento");
    QTest::addColumn<QString>("linha");
    const QString vencida = "A pagar: 1 vencida (100,00)";
    QTest::newRow("como o programa grava") << "'2026-06-05'" << vencida;
    QTest::newRow("com a hora") << "'2026-06-05 10:30:00'" << vencida;
    QTest::newRow("com T e a hora") << "'2026-06-05T10:30:00'" << vencida;
    QTest::newRow("seguida de outro texto") << "'2026-06-05x'" << vencida;
    QTest::newRow("dia que não existe") << "'2026-02-30'" << "Nada vencido nem a vencer em 7 dias.";
    QTest::newRow("número") << "20260605" << "Nada vencido nem a vencer em 7 dias.";
}

// The value goes into the SQL as written, quotes included, so the "número" row stores an integer.
void TesteVencimentos::resumoLeDatasGuardadasDeOutraForma() {
    QFETCH(QString, vencimento);
    QFETCH(QString, linha);
    Ambiente amb;
    preparaDia(amb, 7);
    Tela t(amb, {Fixture[0], "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, data_venc, situacao) "
                             "values (1, 2, -1, 100, " +
                                 vencimento + ", 1)"});
    QCOMPARE(t.linha(), linha);
}

// However long the line, the window's minimum stays what it was; the whole text is in the tool
// tip and what shows fits the label.
void TesteVencimentos::linhaLongaNaoAlargaAJanela() {
    // The minimum size is taken before the text grows; the posted LayoutRequest events are flushed
    // so the layout has recomputed before it is compared again.
    Ambiente amb;
    preparaDia(amb, 7);
    Tela t(amb);
    auto* rotulo = t.c<RotuloElidido>("lblVencimentos");
    const QSize minimo = t.tela.minimumSizeHint();
    rotulo->defineTextoCompleto(t.linha().repeated(10));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(t.tela.minimumSizeHint(), minimo);
    t.tela.resize(minimo);
    t.mostra();
    QCOMPARE(rotulo->toolTip(), t.linha());
    // U+2026 is the ellipsis Qt puts at the cut; the check after it measures the shown text
    // against the label's content width.
    QVERIFY(rotulo->text().endsWith(QChar(0x2026)));
    QVERIFY(rotulo->fontMetrics().horizontalAdvance(rotulo->text()) <= rotulo->contentsRect().width());
}

// Open means situation null, 0, 1 or 5, so paid 6 and cancelled 7 drop out. The filters combine
// with AND: "Pago" together with open-only lists nothing, and only automatic leaves 4, since 6 is
// automatic but paid. Lists run in due-date order.
void TesteVencimentos::somenteEmAbertoComOutrosFiltros_data() {
    QTest::addColumn<bool>("emAberto");
    QTest::addColumn<QString>("conta");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("ate");
    QTest::addColumn<QString>("situacao");
    QTest::addColumn<bool>("automaticos");
    QTest::addColumn<QList<int>>("listados");
    const QString nada;
    QTest::newRow("sozinho") << true << nada << nada << nada << nada << false << QList<int>{8, 3, 1, 2, 4, 10, 9, 5};
    QTest::newRow("desligado") << false << nada << nada << nada << nada << false
                               << QList<int>{7, 8, 6, 3, 1, 2, 4, 10, 9, 5};
    QTest::newRow("com conta") << true << QString("Salário") << nada << nada << nada << false << QList<int>{8, 9};
    QTest::newRow("com datas") << true << nada << QString("01/06/2026") << QString("12/06/2026") << nada << false
                               << QList<int>{3, 1, 2, 4, 10};
    QTest::newRow("com situação") << true << nada << nada << nada << QString("Parcial pago") << false << QList<int>{3};
    QTest::newRow("situação paga") << true << nada << nada << nada << QString("Pago") << false << QList<int>{};
    QTest::newRow("com automáticos") << true << nada << nada << nada << nada << true << QList<int>{4};
}

void TesteVencimentos::somenteEmAbertoComOutrosFiltros() {
    QFETCH(bool, emAberto);
    QFETCH(QString, conta);
    QFETCH(QString, de);
    QFETCH(QString, ate);
    QFETCH(QString, situacao);
    QFETCH(bool, automaticos);
    QFETCH(QList<int>, listados);
    Ambiente amb;
    preparaDia(amb, 7);
    Tela t(amb);
    t.mostra();
    auto* chk = t.c<QCheckBox>("chkEmAberto");
    QCOMPARE(chk->text(), "somente em aberto");
    // A real click near the box's left edge, the path a user takes, instead of setChecked.
    if (emAberto) QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(4, chk->height() / 2));
    QCOMPARE(chk->isChecked(), emAberto);
    if (!conta.isEmpty()) t.escolhe("cmbContas2", conta);
    if (!situacao.isEmpty()) t.escolhe("cmbSituacao2", situacao);
    if (!de.isEmpty()) t.c<QLineEdit>("txtDe")->setText(de);
    if (!ate.isEmpty()) t.c<QLineEdit>("txtAte")->setText(ate);
    t.c<QCheckBox>("chkSoAutomaticos")->setChecked(automaticos);
    t.lista();
    QCOMPARE(t.numeros(), listados);
}

// With the filter off the query has no condition at all, which leaves two spaces before order by;
// with it on, the condition lists the open situations.
void TesteVencimentos::gradeMostraOsPrazos() {
    Ambiente amb;
    preparaDia(amb, 7);
    Tela t(amb);
    t.lista();
    QCOMPARE(t.tela.ultimaConsulta, "select * from MOVIMENTOS  order by data_venc");
    t.c<QCheckBox>("chkEmAberto")->setChecked(true);
    t.lista();
    QCOMPARE(t.tela.ultimaConsulta,
             "select * from MOVIMENTOS  where (situacao is null or situacao in (0, 1, 5)) order by data_venc");
    t.c<QCheckBox>("chkEmAberto")->setChecked(false);
    t.lista();
    // Only overdue open rows are bold: 1 (05/06, 3 days), 3 (04/06, 4 days) and 8 (29/05, 10
    // days). Others carry no font at all, which the isValid comparison checks. Cancelled 7 and 5,
    // beyond the window, have no tip; paid 6 shows its payment date and amount.
    const struct {
        int numero;
        bool negrito;
        const char* dica;
    } esperados[] = {
        {1, true, "Vencida há 3 dias"},
        {2, false, "Vence hoje"},
        {3, true, "Vencida há 4 dias"},
        {4, false, "Vence em 2 dias"},
        {5, false, ""},
        {6, false, "Pago em 01/06/2026: 999,00"},
        {7, false, ""},
        {8, true, "Vencida há 10 dias"},
        {9, false, "Vence em 7 dias"},
        {10, false, "Vence em 4 dias"},
    };
    for (const auto& e : esperados) {
        const QVariant fonte = t.prazo(e.numero, Qt::FontRole);
        QVERIFY2(fonte.isValid() == e.negrito && (!e.negrito || fonte.value<QFont>().bold()),
                 qPrintable(QString::number(e.numero)));
        QCOMPARE(t.prazo(e.numero, Qt::ToolTipRole).toString(), QString::fromUtf8(e.dica));
    }
    // Other cells stay as they were.
    QVERIFY(!t.tela.modelo()->index(t.linhaDo(1) - 1, Coluna::Valor).data(Qt::FontRole).isValid());
}

// A change saved through the panel brings the line and the row's due date up to date.
void TesteVencimentos::salvarNoPainelAtualizaALinhaEAGrade() {
    // Movement 5 is moved from 20/06 to 01/06 by typing the digits from the start of the box, the
    // way a user edits the date.
    Ambiente amb;
    preparaDia(amb, 7);
    Tela t(amb);
    t.lista();
    t.clica(t.linhaDo(5));
    auto* caixa = t.c<QLineEdit>("txtDataVencimento");
    caixa->setFocus();
    caixa->setCursorPosition(0);
    QTest::keyClicks(caixa, "01062026");
    t.clicaBotao("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(BancoDados->valor("select data_venc from MOVIMENTOS where numero = 5").toDate(), QDate(2026, 6, 1));
    // Movement 5 joins the overdue payables: 300,25 + 70 = 370,25, and 08/06 − 01/06 gives 7 days
    // with a bold date.
    QCOMPARE(
        t.linha(),
        "A pagar: 3 vencidas (370,25) · 3 em 7 dias (280,00)   A receber: 1 vencida (500,00) · 1 em 7 dias (40,00)");
    QCOMPARE(t.prazo(5, Qt::ToolTipRole).toString(), "Vencida há 7 dias");
    QVERIFY(t.prazo(5, Qt::FontRole).value<QFont>().bold());
}

void TesteVencimentos::excluirAtualizaALinha() {
    Ambiente amb;
    preparaDia(amb, 7);
    Tela t(amb);
    t.lista();
    t.clica(t.linhaDo(8));
    // The queued Sim answers the delete confirmation; movement 8 is the only overdue receivable,
    // so that part leaves the line.
    amb.plataforma.respostas.enqueue(Resposta::Sim);
    t.clicaBotao("cmdMovExcluir");
    QCOMPARE(t.linha(), "A pagar: 2 vencidas (300,25) · 3 em 7 dias (280,00)   A receber: 1 em 7 dias (40,00)");
}

// The copies a generation makes count at once.
void TesteVencimentos::gerarAtualizaALinha() {
    Ambiente amb;
    preparaDia(amb, 7);
    Tela t(amb);
    const QString antes = t.linha();
    t.c<QCheckBox>("chkSoAutomaticos")->setChecked(true);
    t.lista();
    // Due-date order puts 6 (01/06) before 4 (10/06).
    QCOMPARE(t.numeros(), (QList<int>{6, 4}));
    // This month: the program asks twice (this month, and automatic ones already in it).
    amb.plataforma.entradas.enqueue("06/2026");
    amb.plataforma.respostas << Resposta::Sim << Resposta::Sim;
    t.aperta("cmdGerarAutomaticos");
    QCOMPARE(amb.plataforma.textosMensagens().last(), "Foram criados  2 movimentos.");
    QVERIFY(t.linha() != antes);
    // The expected text is built from a fresh summary of the database for the same day and window,
    // with no holidays, so it counts whatever the generation inserted.
    QCOMPARE(t.linha(), textoVencimentos(resumoVencimentos(*BancoDados, Hoje, 7, {})));
}

// At midnight the line counts from the new day; the timer is armed for the next one.
void TesteVencimentos::viradaDoDiaAtualizaALinha() {
    // At 23:00 the timer waits one hour to midnight plus one second.
    Ambiente amb;
    preparaDia(amb, 7);
    amb.plataforma.horaAgora = QTime(23, 0);
    Tela t(amb);
    auto* virada = t.tela.findChild<QTimer*>("tmrVirada");
    QVERIFY(virada);
    QVERIFY(virada->isActive());
    QCOMPARE(virada->interval(), 3600 * 1000 + 1000);
    amb.plataforma.dataHoje = Hoje.addDays(1);
    amb.plataforma.horaAgora = QTime(0, 0, 1);
    // Invoking a signal emits it; DirectConnection runs the connected slots before this returns.
    QMetaObject::invokeMethod(virada, "timeout", Qt::DirectConnection);
    // Tuesday: Saturday's bill is overdue now, the window reaches Tuesday 16/06.
    QCOMPARE(
        t.linha(),
        "A pagar: 3 vencidas (500,25) · 2 em 7 dias (80,00)   A receber: 1 vencida (500,00) · 1 em 7 dias (40,00)");
    QVERIFY(virada->isActive());
    // From 00:00:01 the next midnight plus one second is exactly 86 399 + 1 seconds away.
    QCOMPARE(virada->interval(), 24 * 3600 * 1000);
}

// On 08/06 the overdue count joins both sides, 1 and 3 payable and 8 receivable, so three; 2 moved
// from Saturday is the one due today. On 02/01 nothing is overdue or due that day.
void TesteVencimentos::avisoAoIniciar_data() {
    QTest::addColumn<QString>("avisos");
    QTest::addColumn<QString>("hoje");
    QTest::addColumn<QStringList>("notificacoes");
    QTest::newRow("vencidas e de hoje") << "True"
                                        << "2026-06-08" << QStringList{"Brelvo: 3 contas vencidas, 1 vence hoje"};
    QTest::newRow("desligado") << "False"
                               << "2026-06-08" << QStringList{};
    // Long before anything falls due.
    QTest::newRow("nada vencido") << "True"
                                  << "2026-01-02" << QStringList{};
}

// The warning setting is saved before the screen is built, since the check runs as it starts.
void TesteVencimentos::avisoAoIniciar() {
    QFETCH(QString, avisos);
    QFETCH(QString, hoje);
    QFETCH(QStringList, notificacoes);
    Ambiente amb;
    preparaDia(amb, 7);
    amb.plataforma.dataHoje = QDate::fromString(hoje, Qt::ISODate);
    SaveSetting("zuz3", "config", "Opc_Avisos", avisos);
    Tela t(amb);
    QCOMPARE(amb.plataforma.notificacoes, notificacoes);
    // Never a box.
    QVERIFY(amb.plataforma.mensagens.isEmpty());
}

// The notification as the desktop's service receives it, on a private session bus; before the
// service is there, and without any bus, nothing happens and nothing waits.
void TesteVencimentos::notificacaoPeloBarramento() {
    // Without the marker variable this is the parent run, which first calls notifica with no bus
    // address at all and must return. It then reruns only this test of the same binary inside
    // dbus-run-session, which gives the child a private session bus.
    if (!qEnvironmentVariableIsSet("BRELVO_TESTE_BARRAMENTO")) {
        {
            const QByteArray barramento = qgetenv("DBUS_SESSION_BUS_ADDRESS"), pasta = qgetenv("XDG_RUNTIME_DIR");
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
            qunsetenv("XDG_RUNTIME_DIR");
            PlataformaQt().notifica("Brelvo", "sem barramento");
            // A variable that was unset, or empty, before is left unset.
            if (!barramento.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", barramento);
            if (!pasta.isEmpty()) qputenv("XDG_RUNTIME_DIR", pasta);
        }
        const QString sessao = QStringLiteral("/usr/bin/dbus-run-session");
        if (!QFile::exists(sessao)) QSKIP("dbus-run-session não está instalado");
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("BRELVO_TESTE_BARRAMENTO", "1");
        filho.setProcessEnvironment(ambiente);
        filho.setProcessChannelMode(QProcess::MergedChannels);
        filho.start(sessao, {"--", QCoreApplication::applicationFilePath(), "notificacaoPeloBarramento"});
        // The child's exit code and its PASS line are both required, so a skip in the child would
        // not pass here.
        const bool terminou = filho.waitForFinished(60000);
        const QString saida = QString::fromUtf8(filho.readAll());
        QVERIFY2(terminou && filho.exitStatus() == QProcess::NormalExit && filho.exitCode() == 0, qPrintable(saida));
        QVERIFY2(saida.contains("PASS   : TesteVencimentos::notificacaoPeloBarramento()"), qPrintable(saida));
        return;
    }
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    PlataformaQt qt;
    qt.notifica("Brelvo", "ninguém ouve");
    // A call that waits for its answer: the bus has handled the one before it by then.
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered("org.freedesktop.Notifications"));

    // The service registers on its own named connection, so it owns a name separate from the one
    // the sending side uses.
    ServicoNotificacoes servico;
    QDBusConnection conexao = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "servico");
    QVERIFY(conexao.registerObject("/org/freedesktop/Notifications", &servico, QDBusConnection::ExportScriptableSlots));
    QVERIFY(conexao.registerService("org.freedesktop.Notifications"));
    qt.notifica("Brelvo", "3 contas vencidas, 1 vence hoje");
    // QTRY_COMPARE keeps processing events until the list matches or its timeout passes.
    QTRY_COMPARE(servico.recebidas, QStringList{"Brelvo|3 contas vencidas, 1 vence hoje"});
    QDBusConnection::disconnectFromBus("servico");
}

// The parameters screen saves the warning settings with the others, and the main screen's line
// follows at once.
void TesteVencimentos::parametrosGravamEAtualizam() {
    Ambiente amb;
    preparaDia(amb, 7);
    Tela t(amb);
    t.mostra();
    // What the screen showed, checked once it is closed.
    bool marcado = false;
    QString legenda, dica;
    int maximo = 0;
    QTimer::singleShot(0, [&] {
        auto* p = qobject_cast<frmParametros*>(QApplication::activeModalWidget());
        if (!p) return;
        auto* avisos = acha<QCheckBox>(p, "chkAvisos");
        marcado = avisos->isChecked();
        legenda = avisos->text();
        // The warning box starts checked and this click clears it; the five typed into the spin
        // box replaces the selected value.
        QTest::mouseClick(avisos, Qt::LeftButton, {}, QPoint(4, avisos->height() / 2));
        auto* dias = acha<QSpinBox>(p, "txtDiasAviso");
        maximo = dias->maximum();
        dias->setFocus();
        dias->selectAll();
        QTest::keyClicks(dias, "5");
        auto* feriados = acha<QLineEdit>(p, "txtFeriados");
        dica = feriados->toolTip();
        QTest::keyClicks(feriados, "12/06");
        QTest::mouseClick(acha<QPushButton>(p, "cmdVoltar"), Qt::LeftButton);
        // Whatever went wrong, the test goes on.
        if (p->isVisible()) p->reject();
    });
    // Returns once the dialog is closed, by cmdVoltar or the reject above.
    t.clicaBotao("cmdParametros");
    QVERIFY(marcado);
    QCOMPARE(legenda, "Avisar de vencimentos ao iniciar");
    QCOMPARE(maximo, 60);
    QCOMPARE(dica, "dd/mm para todo ano, dd/mm/aaaa para um ano só, separados por ;");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{});
    QCOMPARE(Opc_Avisos, false);
    QCOMPARE(Opc_DiasAviso, 5);
    QCOMPARE(Opc_Feriados, "12/06");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_DiasAviso"), "5");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_Feriados"), "12/06");
    QCOMPARE(GetSetting("zuz3", "config", "Opc_Avisos"), "False");
    // Five days and the 12/06 holiday give the same line as the local-holiday row of the click
    // test.
    QCOMPARE(t.linha(), "A pagar: 2 vencidas (300,25) · 2 em 5 dias (250,00)   A receber: 1 vencida (500,00)");
}

// Pieces that cannot be read are named on save; No keeps the screen open to fix them.
void TesteVencimentos::feriadoIlegivelEhAvisadoAoGravar() {
    Ambiente amb;
    preparaDia(amb, 7);
    // Built directly, with no main screen behind it.
    frmParametros p(LigacoesParametros{});
    auto* feriados = acha<QLineEdit>(&p, "txtFeriados");
    // 25/01 reads as day and month; 31/02 is no real day and "natal" is no date, and both are
    // quoted by name in the one Yes/No message.
    QTest::keyClicks(feriados, "25/01; 31/02; natal");
    amb.plataforma.respostas.enqueue(Resposta::Nao);
    acha<QPushButton>(&p, "cmdVoltar")->click();
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    QVERIFY(amb.plataforma.mensagens[0].texto.contains("\"31/02\", \"natal\""));
    QCOMPARE(amb.plataforma.mensagens[0].botoes, Botoes::SimNao);
    // No leaves the dialog not accepted and the holidays unsaved.
    QCOMPARE(p.result(), 0);
    QCOMPARE(Opc_Feriados, "");

    amb.plataforma.respostas.enqueue(Resposta::Sim);
    acha<QPushButton>(&p, "cmdVoltar")->click();
    QCOMPARE(p.result(), int(QDialog::Accepted));
    // Yes saves the text exactly as typed, unreadable pieces included.
    QCOMPARE(Opc_Feriados, "25/01; 31/02; natal");
}

// The moc include is needed because the Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(TesteVencimentos)
#include "tst_vencimentos.moc"
