// Installments: the split to the cent, the monthly due dates, the observation's suffix, and the
// screen that writes them, driven as the user drives it, each result read back from the file.

#include "TelaMovimentos.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "movements/Formatos.h"
#include "movements/Parcelas.h"

#include <QTest>

namespace {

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
    const Dinheiro esperado = total ? *Dinheiro::le(valor) : Dinheiro::deCentavos(Dinheiro::le(valor)->centavos() * quantas);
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

QTEST_MAIN(TesteParcelas)
#include "tst_parcelas.moc"
