// Installments: the split to the cent, the monthly due dates, the observation's suffix, and the
// screen that writes them, driven as the user drives it, each result read back from the file.

#include "TelaMovimentos.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "movements/Formatos.h"
#include "movements/Parcelas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

const QStringList Cadastros{
    "insert into CONTAS values (1, 'Salário', 1, ' '), (2, 'Cartão', 2, ' ')",
    "insert into CLIENTES values (1, 'Loja', 1, ' ')",
    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, data_cad, "
    "data_venc, tipo_pagamento, situacao, criar_automatico, usuario) values "
    "(1, 1, 1, 1, 'antes', 10, '2026-01-01', '2026-01-05', 1, 0, 0, 0)"};

// Fills the panel of a new movement by keys: account, amount, due date, observation.
void preenche(TelaMovimentos& t, const QString& valor, const QString& vencimento, const QString& observacao) {
    t.mostra();
    t.clicaBotao("cmdMovNovo");
    t.escolhe("cmbContas", QStringLiteral("Cartão"));
    QTest::keyClicks(t.c<QLineEdit>("txtValor"), valor);
    auto* data = t.c<QLineEdit>("txtDataVencimento");
    data->setFocus();
    data->setCursorPosition(0);
    QTest::keyClicks(data, vencimento);
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), observacao);
}

// Picks Movimento > Parcelar... with the mouse, as the user does.
void clicaParcelar(TelaMovimentos& t) {
    auto* barra = t.c<QMenuBar>("mnuPrincipal");
    auto* menu = t.c<QMenu>("mnuMovimento");
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
    if (!menu->isVisible()) QTest::qFail("o menu Movimento não abriu", __FILE__, __LINE__);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(t.c<QAction>("actParcelar")).center());
}

// Runs acao on the installments screen once it is open; whatever happens, the screen does not
// stay open.
void naTelaDeParcelas(std::function<void(QDialog*)> acao, bool* viu) {
    QTimer::singleShot(0, [acao, viu] {
        auto* tela = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        *viu = tela && tela->objectName() == "frmParcelas";
        if (!*viu) return;
        acao(tela);
        if (tela->isVisible()) tela->reject();
    });
}

// The preview's rows as "k/n|date|amount".
QStringList previa(QDialog* tela) {
    auto* lista = tela->findChild<QTableWidget*>("flxParcelas");
    QStringList linhas;
    for (int r = 0; r < lista->rowCount(); ++r)
        linhas << lista->item(r, 0)->text() + u'|' + lista->item(r, 1)->text() + u'|' + lista->item(r, 2)->text();
    return linhas;
}

qint64 quantos() {
    return BancoDados->valor("select count(*) from MOVIMENTOS").toLongLong();
}

QDate dia(const char* texto) {
    return QDate::fromString(QString::fromLatin1(texto), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

class TesteParcelas : public QObject {
    Q_OBJECT

private slots:
    void divideOTotalAoCentavo_data();
    void divideOTotalAoCentavo();
    void recusaParcelamentoImpossivel_data();
    void recusaParcelamentoImpossivel();
    void vencimentosMantemODiaPretendido_data();
    void vencimentosMantemODiaPretendido();
    void observacaoGuardaOSufixo_data();
    void observacaoGuardaOSufixo();
    void parcelarGravaAsParcelas_data();
    void parcelarGravaAsParcelas();
    void cancelarNaoGravaNada();
    void falhaNoMeioNaoDeixaNenhumaParcela();
    void excluirParcelaPerguntaPelasSeguintes_data();
    void excluirParcelaPerguntaPelasSeguintes();
};

void TesteParcelas::divideOTotalAoCentavo_data() {
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("quantas");
    QTest::addColumn<bool>("total");
    QTest::addColumn<QString>("primeira");
    QTest::addColumn<QString>("demais");
    QTest::newRow("100,00 em 3") << "100,00" << 3 << true << "33,34"
                                 << "33,33";
    QTest::newRow("exato") << "120,00" << 12 << true << "10,00"
                           << "10,00";
    QTest::newRow("centavos de sobra vão para a primeira") << "0,29" << 10 << true << "0,11"
                                                           << "0,02";
    QTest::newRow("um centavo por parcela") << "1,20" << 120 << true << "0,01"
                                            << "0,01";
    QTest::newRow("o máximo em 7") << "999.999.999.999,99" << 7 << true << "142.857.142.857,15"
                                   << "142.857.142.857,14";
    QTest::newRow("valor de cada parcela") << "33,33" << 3 << false << "33,33"
                                           << "33,33";
}

void TesteParcelas::divideOTotalAoCentavo() {
    QFETCH(QString, valor);
    QFETCH(int, quantas);
    QFETCH(bool, total);
    QFETCH(QString, primeira);
    QFETCH(QString, demais);
    const PlanoParcelas plano = divideParcelas(*Dinheiro::le(valor), quantas, total);
    QVERIFY2(plano.valido(), qPrintable(plano.erro));
    QCOMPARE(plano.quantidade(), quantas);
    QCOMPARE(plano.valores.first().formata(), primeira);
    for (int k = 1; k < quantas; ++k)
        QCOMPARE(plano.valores[k].formata(), demais);
    const Dinheiro esperado =
        total ? *Dinheiro::le(valor) : Dinheiro::deCentavos(Dinheiro::le(valor)->centavos() * quantas);
    QCOMPARE(plano.total(), esperado);
}

void TesteParcelas::recusaParcelamentoImpossivel_data() {
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("quantas");
    QTest::addColumn<bool>("total");
    QTest::addColumn<QString>("erro");
    QTest::newRow("0,05 em 10: parcela zero") << "0,05" << 10 << true << "cada uma ficaria com zero";
    QTest::newRow("0,09 em 10: parcela zero") << "0,09" << 10 << true << "cada uma ficaria com zero";
    QTest::newRow("120 do máximo") << "999.999.999.999,99" << 120 << false << "passa do máximo aceito";
    QTest::newRow("2 de mais da metade do máximo") << "500.000.000.000,00" << 2 << false << "passa do máximo aceito";
    QTest::newRow("uma só") << "100,00" << 1 << true << "de 2 a 120 parcelas";
    QTest::newRow("121") << "1000,00" << 121 << true << "de 2 a 120 parcelas";
    QTest::newRow("zero") << "0,00" << 2 << false << "maior que zero";
}

void TesteParcelas::recusaParcelamentoImpossivel() {
    QFETCH(QString, valor);
    QFETCH(int, quantas);
    QFETCH(bool, total);
    QFETCH(QString, erro);
    const PlanoParcelas plano = planejaParcelas(*Dinheiro::le(valor), quantas, total, dia("10/01/2026"));
    QVERIFY(!plano.valido());
    QVERIFY2(plano.erro.contains(erro), qPrintable(plano.erro));
    QVERIFY(plano.valores.isEmpty());
    QVERIFY(plano.vencimentos.isEmpty());
}

void TesteParcelas::vencimentosMantemODiaPretendido_data() {
    QTest::addColumn<QString>("primeiro");
    QTest::addColumn<int>("quantas");
    QTest::addColumn<QStringList>("datas");
    QTest::newRow("31 de janeiro, ano comum")
        << "31/01/2026" << 4 << QStringList{"31/01/2026", "28/02/2026", "31/03/2026", "30/04/2026"};
    QTest::newRow("31 de dezembro a bissexto")
        << "31/12/2027" << 4 << QStringList{"31/12/2027", "31/01/2028", "29/02/2028", "31/03/2028"};
    QTest::newRow("30 de janeiro em fevereiro bissexto")
        << "30/01/2028" << 3 << QStringList{"30/01/2028", "29/02/2028", "30/03/2028"};
    QTest::newRow("29 de fevereiro bissexto")
        << "29/02/2028" << 3 << QStringList{"29/02/2028", "29/03/2028", "29/04/2028"};
    QTest::newRow("dia 10 pela virada do ano")
        << "10/11/2026" << 3 << QStringList{"10/11/2026", "10/12/2026", "10/01/2027"};
}

void TesteParcelas::vencimentosMantemODiaPretendido() {
    QFETCH(QString, primeiro);
    QFETCH(int, quantas);
    QFETCH(QStringList, datas);
    QStringList obtidas;
    for (const QDate& d : vencimentosParcelas(dia(qPrintable(primeiro)), quantas))
        obtidas << d.toString("dd/MM/yyyy");
    QCOMPARE(obtidas, datas);
    // The 120th installment is ten years on, on the same intended day.
    const QList<QDate> longas = vencimentosParcelas(dia("31/01/2026"), 120);
    QCOMPARE(longas.size(), 120);
    QCOMPARE(longas.last(), dia("31/12/2035"));
}

void TesteParcelas::observacaoGuardaOSufixo_data() {
    QTest::addColumn<QString>("observacao");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("esperada");
    QTest::newRow("curta") << "Geladeira" << 3 << 10 << "Geladeira (3/10)";
    QTest::newRow("vazia") << "" << 1 << 2 << "(1/2)";
    QTest::newRow("brancos no fim") << "TV   " << 1 << 2 << "TV (1/2)";
    const QString cem(100, u'x');
    QTest::newRow("100 caracteres") << cem << 7 << 12 << QString(93, u'x') + " (7/12)";
    QTest::newRow("100 caracteres, 120 parcelas") << cem << 120 << 120 << QString(90, u'x') + " (120/120)";
    QTest::newRow("cabe justo") << QString(94, u'y') << 1 << 3 << QString(94, u'y') + " (1/3)";
    // A character outside the basic plane is never cut in half.
    const QString nota = QString(93, u'z') + QString::fromUtf8("\xF0\x9F\x8E\xB5") + "abc";
    QTest::newRow("sem meio caractere") << nota << 1 << 3 << QString(93, u'z') + " (1/3)";
}

void TesteParcelas::observacaoGuardaOSufixo() {
    QFETCH(QString, observacao);
    QFETCH(int, k);
    QFETCH(int, n);
    QFETCH(QString, esperada);
    const QString obtida = observacaoParcela(observacao, k, n);
    QCOMPARE(obtida, esperada);
    QVERIFY(obtida.size() <= 100);
}

void TesteParcelas::parcelarGravaAsParcelas_data() {
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("vencimento");
    QTest::addColumn<QString>("quantas");
    QTest::addColumn<bool>("cada");
    QTest::addColumn<QString>("observacao");
    QTest::addColumn<QStringList>("esperadas"); // "k/n|due date|amount|observation"
    QTest::addColumn<QString>("total");
    QTest::newRow("100,00 em 3 desde 31/01")
        << "100,00"
        << "31012026"
        << "3" << false << "Geladeira"
        << QStringList{"1/3|31/01/2026|33,34|Geladeira (1/3)", "2/3|28/02/2026|33,33|Geladeira (2/3)",
                       "3/3|31/03/2026|33,33|Geladeira (3/3)"}
        << "-90,00";
    QTest::newRow("cada parcela de 250,00, observação longa")
        << "250"
        << "15112026"
        << "2" << true << QString(99, u'o')
        << QStringList{"1/2|15/11/2026|250,00|" + QString(94, u'o') + " (1/2)",
                       "2/2|15/12/2026|250,00|" + QString(94, u'o') + " (2/2)"}
        << "-490,00";
}

void TesteParcelas::parcelarGravaAsParcelas() {
    QFETCH(QString, valor);
    QFETCH(QString, vencimento);
    QFETCH(QString, quantas);
    QFETCH(bool, cada);
    QFETCH(QString, observacao);
    QFETCH(QStringList, esperadas);
    QFETCH(QString, total);
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    t.lista();
    QVERIFY(!t.c<QAction>("actParcelar")->isEnabled());
    preenche(t, valor, vencimento, observacao);
    QVERIFY(t.c<QAction>("actParcelar")->isEnabled());

    QStringList vistas;
    bool viu = false;
    naTelaDeParcelas(
        [&](QDialog* tela) {
            auto* numero = tela->findChild<QSpinBox*>("txtParcelas");
            QCOMPARE(tela->focusWidget(), numero);
            QTest::keyClicks(numero, quantas);
            if (cada) {
                auto* opcao = tela->findChild<QRadioButton*>("optCadaParcela");
                QTest::mouseClick(opcao, Qt::LeftButton, {}, QPoint(6, opcao->height() / 2));
            }
            vistas = previa(tela);
            // Enter presses OK.
            QTest::keyClick(tela->focusWidget(), Qt::Key_Return);
        },
        &viu);
    clicaParcelar(t);
    QVERIFY(viu);
    QVERIFY(amb.plataforma.mensagens.isEmpty());

    // The preview showed what the file now holds.
    const int n = int(esperadas.size());
    QStringList semObservacao;
    for (const QString& e : esperadas)
        semObservacao << e.section(u'|', 0, 2);
    QCOMPARE(vistas, semObservacao);
    auto c = BancoDados->consulta("select numero, parcela, parcelas, data_venc, valor, observacao, parcela_grupo, "
                                  "criar_automatico, numero_conta, tipo_conta, dia_venc from MOVIMENTOS "
                                  "where numero > 1 order by numero");
    QStringList gravadas;
    for (int k = 1; k <= n; ++k, c.proximo()) {
        QVERIFY(!c.fim());
        QCOMPARE(c.campo(0).toLongLong(), 1 + k);
        QCOMPARE(c.campo(6).toLongLong(), 2); // the number of the first
        QCOMPARE(c.campo(7).toInt(), 0);
        QCOMPARE(c.campo(8).toInt(), 2);
        QCOMPARE(c.campo(9).toInt(), -1);
        QCOMPARE(c.campo(10).toInt(), vencimento.left(2).toInt());
        gravadas << QStringLiteral("%1/%2|%3|%4|%5")
                        .arg(c.campo(1).toInt())
                        .arg(c.campo(2).toInt())
                        .arg(c.campo(3).toDate().toString("dd/MM/yyyy"),
                             Dinheiro::deDouble(c.campo(4).toDouble()).formata(), c.campo(5).toString());
    }
    QVERIFY(c.fim());
    QCOMPARE(gravadas, esperadas);

    // The grid shows them after the listed one, with the new total; the panel is closed.
    QCOMPARE(t.linhas(), 2 + n);
    for (int k = 1; k <= n; ++k)
        QCOMPARE(t.celula(1 + k, Coluna::Observacao), esperadas[k - 1].section(u'|', 3));
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), total);
    QVERIFY(!t.c<QAction>("actParcelar")->isEnabled());
    QVERIFY(!t.c<QLineEdit>("txtValor")->isEnabled());
}

void TesteParcelas::cancelarNaoGravaNada() {
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    t.lista();
    preenche(t, "0,05", "10012026", "x");
    bool viu = false;
    bool okAtivo = true;
    QString aviso;
    naTelaDeParcelas(
        [&](QDialog* tela) {
            // 0,05 in 10 would give installments of nothing: OK cannot take it.
            QTest::keyClicks(tela->findChild<QSpinBox*>("txtParcelas"), "10");
            okAtivo = tela->findChild<QPushButton*>("cmdOK")->isEnabled();
            aviso = tela->findChild<QLabel*>("lblTotalParcelas")->text();
            QTest::mouseClick(tela->findChild<QPushButton*>("cmdCancelar"), Qt::LeftButton);
        },
        &viu);
    clicaParcelar(t);
    QVERIFY(viu);
    QVERIFY(!okAtivo);
    QVERIFY2(aviso.contains("ficaria com zero"), qPrintable(aviso));
    QCOMPARE(quantos(), 1);
    QCOMPARE(t.linhas(), 2);
    // The panel keeps what was typed, to be saved or split otherwise.
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "0,05");
    QVERIFY(t.c<QAction>("actParcelar")->isEnabled());
}

void TesteParcelas::falhaNoMeioNaoDeixaNenhumaParcela() {
    Ambiente amb;
    // The file refuses the third row, as a full disk or another program's lock would stop a write.
    TelaMovimentos t(amb, Cadastros + QStringList{"CREATE TRIGGER recusa BEFORE INSERT ON MOVIMENTOS WHEN "
                                                  "NEW.parcela = 3 BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"});
    t.lista();
    preenche(t, "600", "05022026", "Curso");
    bool viu = false;
    naTelaDeParcelas(
        [&](QDialog* tela) {
            QTest::keyClicks(tela->findChild<QSpinBox*>("txtParcelas"), "6");
            QTest::mouseClick(tela->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        },
        &viu);
    clicaParcelar(t);
    QVERIFY(viu);
    QCOMPARE(amb.plataforma.textosMensagens().size(), 1);
    QVERIFY2(amb.plataforma.textosMensagens()[0].startsWith("Erro: "), qPrintable(amb.plataforma.textosMensagens()[0]));
    QVERIFY(amb.plataforma.textosMensagens()[0].contains("disco cheio"));
    QCOMPARE(quantos(), 1);
    QCOMPARE(t.linhas(), 2);
    // What was typed is still there to try again.
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "600");
    QVERIFY(t.c<QAction>("actParcelar")->isEnabled());
}

void TesteParcelas::excluirParcelaPerguntaPelasSeguintes_data() {
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QList<int>>("ficam");
    // Ten installments, numbers 11 to 20 in due-date order; the 5th is paid, the 7th paid late.
    const QList<int> todas{1, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 30};
    QTest::newRow("Sim: ela e as seguintes em aberto") << int(Resposta::Sim) << QList<int>{1, 11, 12, 15, 17, 30};
    QTest::newRow("Não: só ela") << int(Resposta::Nao) << QList<int>{1, 11, 12, 14, 15, 16, 17, 18, 19, 20, 30};
    QTest::newRow("Cancelar: nada") << int(Resposta::Cancelar) << todas;
}

void TesteParcelas::excluirParcelaPerguntaPelasSeguintes() {
    QFETCH(int, resposta);
    QFETCH(QList<int>, ficam);
    QStringList comandos = Cadastros;
    QStringList linhas;
    for (int k = 1; k <= 10; ++k) {
        const int situacao = k == 5 ? 2 : k == 7 ? 4 : 0;
        linhas << QStringLiteral(
                      "(%1, 2, -1, 1, 'TV (%2/10)', 50, '2026-01-01', '2026-%3-10', 1, %4, 0, 0, 11, %2, 10)")
                      .arg(10 + k)
                      .arg(k)
                      .arg(k + 1, 2, 10, QLatin1Char('0'))
                      .arg(situacao);
    }
    // Another purchase's installment after them stays whatever the answer.
    linhas << "(30, 2, -1, 1, 'Sofá (2/2)', 80, '2026-01-01', '2026-12-20', 1, 0, 0, 0, 29, 2, 2)";
    comandos << "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, "
                "data_cad, data_venc, tipo_pagamento, situacao, criar_automatico, usuario, parcela_grupo, parcela, "
                "parcelas) values " +
                    linhas.join(", ");
    Ambiente amb;
    TelaMovimentos t(amb, comandos);
    t.lista();
    QCOMPARE(t.linhas(), 13);
    // Row 4 is the 3rd installment; an installment cannot be made automatic.
    t.clica(4);
    QCOMPARE(t.celula(4, Coluna::Observacao), "TV (3/10)");
    QVERIFY(!t.c<QCheckBox>("chkGerarAutomatico")->isEnabled());
    // Nor through the grid's mark.
    t.duploClique(4, Coluna::Automatico);
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Uma parcela não pode ser um movimento automático."});
    QCOMPARE(BancoDados->valor("select criar_automatico from MOVIMENTOS where numero = 13").toInt(), 0);
    QVERIFY(t.celula(4, Coluna::Automatico) != "X");
    amb.plataforma.mensagens.clear();
    amb.plataforma.respostas.enqueue(Resposta(resposta));
    t.grade()->setFocus();
    QTest::sendKeyEvent(QTest::Click, t.grade(), Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Excluir também as 5 parcelas seguintes em aberto?"});
    QCOMPARE(amb.plataforma.mensagens[0].botoes, Botoes::SimNaoCancelar);
    QCOMPARE(amb.plataforma.mensagens[0].padrao, Resposta::Cancelar);

    QList<int> noArquivo;
    for (auto c = BancoDados->consulta("select numero from MOVIMENTOS order by numero"); !c.fim(); c.proximo())
        noArquivo << c.campo(0).toInt();
    QCOMPARE(noArquivo, ficam);
    // The grid drops the same rows without a new listing.
    QList<int> naGrade;
    for (int r = 1; r < t.linhas(); ++r)
        naGrade << int(t.tela.modelo()->numero(r).value_or(0));
    std::sort(naGrade.begin(), naGrade.end());
    QCOMPARE(naGrade, ficam);
}

QTEST_MAIN(TesteParcelas)
#include "tst_parcelas.moc"
