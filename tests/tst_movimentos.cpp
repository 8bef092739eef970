// The movement record's codes and due-date rule, and exact money.

#include "movements/Codigos.h"
#include "movements/Dinheiro.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<qint64>)

class TesteMovimentos : public QObject {
    Q_OBJECT

private slots:
    void listasDeCodigos();
    void textoDoCodigoProcuraOCodigo_data();
    void textoDoCodigoProcuraOCodigo();
    void tipoContaDoTipoDaConta();
    void vencimentoMesAno_data();
    void vencimentoMesAno();
    void leDinheiro_data();
    void leDinheiro();
    void formataDinheiro_data();
    void formataDinheiro();
    void somaExataAlemDoAlcanceDeUmFloat();
};

void TesteMovimentos::listasDeCodigos() {
    QStringList textos;
    QList<int> codigos;
    for (const auto& i : tiposPagamento()) {
        textos << i.texto;
        codigos << i.codigo;
    }
    QCOMPARE(textos, (QStringList{" ", "Dinheiro", "Cheque", "Cartão Crédito", "Débito em conta",
                                  "Boleto", "Outro"}));
    QCOMPARE(codigos, (QList<int>{0, 1, 2, 3, 4, 5, 999}));
    textos.clear();
    codigos.clear();
    for (const auto& i : situacoes()) {
        textos << i.texto;
        codigos << i.codigo;
    }
    QCOMPARE(textos, (QStringList{" ", "Em Aberto", "Pago", "Cancelado", "Pago em atraso",
                                  "Parcial pago", "Outra"}));
    QCOMPARE(codigos, (QList<int>{0, 1, 2, 3, 4, 5, 999}));
}

void TesteMovimentos::textoDoCodigoProcuraOCodigo_data() {
    QTest::addColumn<QVariant>("codigo");
    QTest::addColumn<QString>("pagamento");
    QTest::addColumn<QString>("situacao");
    QTest::newRow("999") << QVariant(999) << "Outro" << "Outra";
    QTest::newRow("6 não é posição") << QVariant(6) << "" << "";
    QTest::newRow("0 é o item em branco") << QVariant(0) << " " << " ";
    QTest::newRow("nulo") << QVariant() << "" << "";
    QTest::newRow("2") << QVariant(2) << "Cheque" << "Pago";
}

void TesteMovimentos::textoDoCodigoProcuraOCodigo() {
    QFETCH(QVariant, codigo);
    QFETCH(QString, pagamento);
    QFETCH(QString, situacao);
    QCOMPARE(textoDoCodigo(tiposPagamento(), codigo), pagamento);
    QCOMPARE(textoDoCodigo(situacoes(), codigo), situacao);
}

void TesteMovimentos::tipoContaDoTipoDaConta() {
    QCOMPARE(tipoContaDoTipo(1), 1);
    QCOMPARE(tipoContaDoTipo(2), -1);
    QCOMPARE(tipoContaDoTipo(0), 0);
}

void TesteMovimentos::vencimentoMesAno_data() {
    QTest::addColumn<int>("mes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<QString>("vencimento");
    QTest::newRow("março de 07") << 3 << "07" << "15/03/2007";
    QTest::newRow("25") << 3 << "25" << "15/03/2025";
    QTest::newRow("50 é 2050") << 1 << "50" << "15/01/2050";
    QTest::newRow("51 é 1951") << 12 << "51" << "15/12/1951";
    QTest::newRow("00") << 10 << "00" << "15/10/2000";
}

void TesteMovimentos::vencimentoMesAno() {
    QFETCH(int, mes);
    QFETCH(QString, ano);
    QFETCH(QString, vencimento);
    QCOMPARE(::vencimentoMesAno(mes, ano), vencimento);
}

void TesteMovimentos::leDinheiro_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<std::optional<qint64>>("centavos");
    const auto c = [](qint64 v) { return std::optional<qint64>(v); };
    QTest::newRow("milhares") << "1.234,56" << c(123456);
    QTest::newRow("negativo") << "-100,00" << c(-10000);
    QTest::newRow("inteiro") << "100" << c(10000);
    QTest::newRow("só decimais") << ",5" << c(50);
    QTest::newRow("vírgula no fim") << "12," << c(1200);
    QTest::newRow("arredonda") << "0,125" << c(13);
    QTest::newRow("espaços") << " 7,10 " << c(710);
    QTest::newRow("grande") << "123.456.789.012,34" << c(12345678901234);
    QTest::newRow("vazio") << "" << std::optional<qint64>();
    QTest::newRow("vírgula sozinha") << "," << std::optional<qint64>();
    QTest::newRow("letras") << "abc" << std::optional<qint64>();
    QTest::newRow("duas vírgulas") << "1,2,3" << std::optional<qint64>();
}

void TesteMovimentos::leDinheiro() {
    QFETCH(QString, texto);
    QFETCH(std::optional<qint64>, centavos);
    const auto d = Dinheiro::le(texto);
    QCOMPARE(d.has_value(), centavos.has_value());
    if (d) QCOMPARE(d->centavos(), *centavos);
}

void TesteMovimentos::formataDinheiro_data() {
    QTest::addColumn<qint64>("centavos");
    QTest::addColumn<QString>("texto");
    QTest::newRow("zero") << qint64(0) << "0,00";
    QTest::newRow("débito") << qint64(-123450) << "-1.234,50";
    QTest::newRow("centavos") << qint64(5) << "0,05";
    QTest::newRow("milhão") << qint64(123456789) << "1.234.567,89";
    QTest::newRow("cem mil") << qint64(12345678) << "123.456,78";
}

void TesteMovimentos::formataDinheiro() {
    QFETCH(qint64, centavos);
    QFETCH(QString, texto);
    QCOMPARE(Dinheiro::deCentavos(centavos).formata(), texto);
}

void TesteMovimentos::somaExataAlemDoAlcanceDeUmFloat() {
    Dinheiro total;
    for (int i = 0; i < 1000; ++i) total += Dinheiro::deDouble(1234.57);
    QCOMPARE(total.formata(), "1.234.570,00");
    QCOMPARE(Dinheiro::deDouble(130000.01).centavos(), 13000001);
}

QTEST_GUILESS_MAIN(TesteMovimentos)
#include "tst_movimentos.moc"
