// Reading a boleto's digitable line or barcode, and the panel command that does it.

#include "CodigosTeste.h"
#include "Documentos.h"
#include "TelaLeitura.h"
#include "TelaMovimentos.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "movements/Boleto.h"
#include "movements/Movimentos.h"
#include "movements/Pix.h"
#include "movements/Leitura.h"
#include "screens/CaixaData.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Picks the collection-document check digit for `d`. In module 10 it delegates to
// `digitoModulo10`. Otherwise it takes the module-11 remainder: remainders 0 and 1 both give digit
// 0, and any other remainder r gives 11 − r, so a remainder of 4 gives 7.
int digitoArrecadacao(const QString& d, bool modulo10) {
    if (modulo10) return digitoModulo10(d);
    const int resto = resto11(d);
    return resto <= 1 ? 0 : 11 - resto;
}

// A collection document's barcode: 8, segment 2, the value identifier, the amount (11) and the
// firm's digits.
QString barrasArrecadacao(int identificador, const QString& valor) {
    // The body has 43 digits: "82" (2), one identifier digit (1), the 11-digit amount (11) and the
    // 29-digit filler (29). The identifier must be a single digit, or the lengths below no longer
    // add up to 44.
    const QString corpo =
        QStringLiteral("82") + QString::number(identificador) + valor + QStringLiteral("00010203040506070809101112131");
    // The general check digit is computed over the 43 digits without itself and inserted as the
    // 4th character, giving 44. Identifiers up to 7 (including 5 and 6) use module 10; 8 and 9 use
    // module 11.
    return corpo.left(3) + QString::number(digitoArrecadacao(corpo, identificador <= 7)) + corpo.mid(3);
}

QString linhaArrecadacao(const QString& barras) {
    // Character 2 is the identifier digit, so each block's check digit uses the same module as the
    // general digit that `barrasArrecadacao` chose.
    const bool modulo10 = barras[2].digitValue() <= 7;
    QString linha;
    // The 44 barcode digits are cut into four blocks of 11, and each block is followed by its own
    // check digit, giving 48 digits. Block i holds line positions 12i to 12i+10 and its check
    // digit sits at 12i+11; for example, the 2nd block's digit is at 23, which `recusa_data`
    // relies on.
    for (int i = 0; i < 4; ++i)
        linha += barras.mid(11 * i, 11) + QString::number(digitoArrecadacao(barras.mid(11 * i, 11), modulo10));
    return linha;
}

// A fixed reading date makes every due-date factor resolve to the same cycle on each run; the 2026
// date falls in the cycle that restarts after 2025-02-21.
const QDate Hoje(2026, 12, 12);
// Ten-digit amount field in cents, which reads back as "123,45".
const QString Valor12345 = QStringLiteral("0000012345");

// Published examples: a Santander boleto of 178,32 due 19/02/2013 and a Banco Inter one of
// 151,30 due 31/05/2022; an electricity bill of 59,90 (identifier 8, module 11) and one with
// identifier 6 (module 10).
const QString Santander = QStringLiteral("03399.63290 64000.000006 00125.201020 4 56140000017832");
const QString Inter = QStringLiteral("07790.00116 12064.449908 08159.365561 7 90020000015130");
const QString ContaDeLuz = QStringLiteral("848200000000 599004020007 002868026006 073377503180");
// This hyphenated form, a space between blocks and a hyphen before each block's digit, is also
// what `formataLinhaDigitavel` must produce from the bare 48 digits, as `formataComoImpresso`
// checks.
const QString ContaModulo10 = QStringLiteral("83640000001-1 33120138000-2 81288462711-6 08013618155-1");


// The label text the reading dialog must show; `boletoPreencheOPainelESalva` compares it exactly.
const QString Prompt =
    QStringLiteral("Cole a linha digitável ou o código de barras do boleto, ou o código PIX (copia e cola):");

// Seed rows run when each `TelaMovimentos` is built: two accounts and movement 1, on account 2
// with value 80 and due date 2026-11-10. Tests that open movement 1 expect "80,00" and
// "10/11/2026" from it, and a movement saved after `cmdMovNovo` is looked up as number 2.
const QStringList Cadastros{
    "insert into CONTAS values (1, 'Salário', 1, ' '), (2, 'Aluguel', 2, ' ')",
    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, data_cad, "
    "data_venc, tipo_pagamento, situacao, criar_automatico, usuario) values "
    "(1, 2, -1, 0, 'luz', 80, '2026-11-01', '2026-11-10', 1, 1, 0, 0)",
};

} // namespace

// Qt Test case. Each slot ending in `_data` declares columns and rows, and the slot of the same
// name without the suffix runs once per row, reading the columns with `QFETCH` or `QTEST`.
class TesteBoleto : public QObject {
    Q_OBJECT

private slots:
    void le_data();
    void le();
    void recusa_data();
    void recusa();
    void vencimentoDoFator_data();
    void vencimentoDoFator();
    void formataComoImpresso();

    void boletoPreencheOPainelESalva_data();
    void boletoPreencheOPainelESalva();
    void boletoRecusadoDeixaOPainel_data();
    void boletoRecusadoDeixaOPainel();
    void linhaVoltaComOMovimentoESomeNoNovo();
    void geracaoNaoCopiaALinha();

    void crcDoPix();
    void lePix_data();
    void lePix();
    void recusaPix_data();
    void recusaPix();
    void chavePix_data();
    void chavePix();
    void pixPreencheOPainel_data();
    void pixPreencheOPainel();
    void pixVoltaComOMovimentoESomeNoNovoENaGeracao();
    void textoComVariasCoisas_data();
    void textoComVariasCoisas();
};

// Each row gives the pasted text, the reading date, whether a bank boleto (as opposed to a
// collection document) is expected, the formatted amount, the due date and the bare digits of the
// digitable line that must come out.
void TesteBoleto::le_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<bool>("bancario");
    QTest::addColumn<QString>("valor"); // empty: no amount
    QTest::addColumn<QDate>("vencimento");
    QTest::addColumn<QString>("linha");

    // The same factor-1000 barcode feeds several rows, so only the input form or the reading date
    // changes between them.
    const QString barras = barrasBancarias("1000", Valor12345);
    const QString linha = linhaBancaria(barras);
    // The reading date chooses the cycle. Factor 1000 read in 2026 gives 2025-02-22, but read in
    // 2001 it gives 2000-07-03; these are exactly 9000 days apart.
    QTest::newRow("linha, fator 1000 no ciclo novo")
        << linha << Hoje << true << "123,45" << QDate(2025, 2, 22) << linha;
    QTest::newRow("linha, fator 1000 lido em 2001")
        << linha << QDate(2001, 1, 1) << true << "123,45" << QDate(2000, 7, 3) << linha;
    // A 44-digit barcode is turned into the 47-digit line, so both inputs compare equal in the
    // `linha` column.
    QTest::newRow("código de barras dá a linha") << barras << Hoje << true << "123,45" << QDate(2025, 2, 22) << linha;
    // Surrounding blanks, a trailing newline and the printed dots and spaces are all dropped
    // before reading.
    QTest::newRow("como impressa, com pontos e espaços") << "  " + formataLinhaDigitavel(linha) + "\n"
                                                         << Hoje << true << "123,45" << QDate(2025, 2, 22) << linha;
    const QString virada = linhaBancaria(barrasBancarias("9999", Valor12345));
    // Factor 9999 is 2025-02-21 whether read that same day or years later. A date read after the
    // cycle rollover is not pushed forward 9000 days.
    QTest::newRow("9999 na véspera da virada")
        << virada << QDate(2025, 2, 21) << true << "123,45" << QDate(2025, 2, 21) << virada;
    QTest::newRow("9999 anos depois da virada")
        << virada << QDate(2030, 1, 1) << true << "123,45" << QDate(2025, 2, 21) << virada;
    const QString semVencimento = linhaBancaria(barrasBancarias("0000", Valor12345));
    // Factor 0000 means the boleto has no due date, which shows as a null `QDate`.
    QTest::newRow("fator 0000, sem vencimento")
        << semVencimento << Hoje << true << "123,45" << QDate() << semVencimento;
    // An all-zero amount gives no amount at all (an empty optional), not "0,00". Factor 1001 is
    // one day after 1000, giving 2025-02-23.
    const QString semValor = linhaBancaria(barrasBancarias("1001", "0000000000"));
    QTest::newRow("valor zero, sem valor") << semValor << Hoje << true << "" << QDate(2025, 2, 23) << semValor;
    const QString maior = linhaBancaria(barrasBancarias("1001", "9999999999"));
    // The largest 10-digit amount, 9999999999 cents, formats with thousands dots as 99.999.999,99.
    QTest::newRow("o maior valor") << maior << Hoje << true << "99.999.999,99" << QDate(2025, 2, 23) << maior;

    // Identifiers 6 and 8 carry an amount in reais, while 7 and 9 do not. Collection documents
    // never have a due date, and their barcode and their line must both yield the same 48-digit
    // line.
    for (const int identificador : {6, 7, 8, 9}) {
        const QString codigo = barrasArrecadacao(identificador, "00000012345");
        // 7 and 9 carry a quantity, not reais.
        const QString valor = identificador == 6 || identificador == 8 ? "123,45" : "";
        QTest::addRow("arrecadação %d, linha", identificador)
            << linhaArrecadacao(codigo) << Hoje << false << valor << QDate() << linhaArrecadacao(codigo);
        QTest::addRow("arrecadação %d, código de barras", identificador)
            << codigo << Hoje << false << valor << QDate() << linhaArrecadacao(codigo);
    }
    // As with bank boletos, a zero amount in a collection document reads as no amount.
    QTest::newRow("arrecadação de valor zero")
        << linhaArrecadacao(barrasArrecadacao(8, "00000000000")) << Hoje << false << "" << QDate()
        << linhaArrecadacao(barrasArrecadacao(8, "00000000000"));

    // The reading date sits in the boleto's own cycle so that its factor gives the 2013 due date.
    // The expected line is the published one with separators stripped.
    QTest::newRow("Santander publicado") << Santander << QDate(2013, 2, 1) << true << "178,32" << QDate(2013, 2, 19)
                                         << soDigitos(Santander);
    // The bare barcode of the same boleto must produce the same line, amount and due date.
    QTest::newRow("Santander, seu código de barras")
        << "03394561400000178329632964000000000012520102" << QDate(2013, 2, 1) << true << "178,32" << QDate(2013, 2, 19)
        << soDigitos(Santander);
    QTest::newRow("Inter publicado") << Inter << QDate(2022, 5, 1) << true << "151,30" << QDate(2022, 5, 31)
                                     << soDigitos(Inter);
    QTest::newRow("conta de luz publicada")
        << ContaDeLuz << Hoje << false << "59,90" << QDate() << soDigitos(ContaDeLuz);
    QTest::newRow("conta de módulo 10 publicada")
        << ContaModulo10 << Hoje << false << "133,12" << QDate() << soDigitos(ContaModulo10);
}

// `QVERIFY2` prints the reader's own error text if a row is refused. The last check holds for
// every row: the 44-digit barcode is rebuilt whether the input was the line or the barcode.
void TesteBoleto::le() {
    QFETCH(QString, texto);
    QFETCH(QDate, hoje);
    QFETCH(bool, bancario);
    QFETCH(QString, valor);
    QFETCH(QDate, vencimento);
    QFETCH(QString, linha);
    const LeituraBoleto lido = leBoleto(texto, hoje);
    QVERIFY2(lido.boleto, qPrintable(lido.erro));
    QCOMPARE(lido.boleto->tipo == Boleto::Tipo::Bancario, bancario);
    QCOMPARE(lido.boleto->valor ? lido.boleto->valor->formata() : QString(), valor);
    QCOMPARE(lido.boleto->vencimento, vencimento);
    QCOMPARE(lido.boleto->linha, linha);
    QCOMPARE(lido.boleto->codigoBarras.size(), 44);
}

// Each row alters one digit or the length and expects the exact message. That way the checks prove
// which verification caught the change, not only that the text was refused.
void TesteBoleto::recusa_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("erro");
    const QString campo = QStringLiteral("O %1º campo da linha digitável não confere (dígito verificador). Confira os "
                                         "números digitados.");
    const QString geralLinha =
        QStringLiteral("O dígito verificador geral da linha digitável não confere. Confira os números digitados.");
    const QString geralBarras =
        QStringLiteral("O dígito verificador do código de barras não confere. Confira os números lidos.");

    const QString barras = barrasBancarias("1000", Valor12345);
    const QString linha = linhaBancaria(barras);
    // A digit of each field, its own check digit, and the one digit no field checks.
    QTest::newRow("1º campo") << trocaDigito(linha, 5) << campo.arg(1);
    QTest::newRow("dígito do 1º campo") << trocaDigito(linha, 9) << campo.arg(1);
    QTest::newRow("2º campo") << trocaDigito(linha, 12) << campo.arg(2);
    QTest::newRow("dígito do 2º campo") << trocaDigito(linha, 20) << campo.arg(2);
    QTest::newRow("3º campo") << trocaDigito(linha, 25) << campo.arg(3);
    QTest::newRow("dígito do 3º campo") << trocaDigito(linha, 31) << campo.arg(3);
    QTest::newRow("dígito geral") << trocaDigito(linha, 32) << geralLinha;
    // Position 45 lies in the amount, which no field digit covers, so only the general digit can
    // notice the change.
    QTest::newRow("valor, que só o geral confere") << trocaDigito(linha, 45) << geralLinha;
    // For a 44-digit input, the only check is the barcode's own general digit.
    QTest::newRow("código de barras") << trocaDigito(barras, 30) << geralBarras;
    QTest::newRow("Santander com um número trocado") << trocaDigito(soDigitos(Santander), 40) << geralLinha;
    // The third argument sets the currency digit, here 0. The check digits are computed with it,
    // so the currency rule is what refuses this text.
    QTest::newRow("moeda que não é o real") << linhaBancaria(barrasBancarias("1000", Valor12345, u'0'))
                                            << "O boleto não é em reais: o código da moeda é 0, e o do real é 9.";

    // One identifier per module (6 uses module 10, 8 uses module 11). Position 12·block+5 alters a
    // data digit inside each block, and position 23 alters the 2nd block's own check digit.
    for (const int identificador : {6, 8}) {
        const QString codigo = barrasArrecadacao(identificador, "00000012345");
        const QString linhaConta = linhaArrecadacao(codigo);
        for (int bloco = 0; bloco < 4; ++bloco)
            QTest::addRow("arrecadação %d, %dº campo", identificador, bloco + 1)
                << trocaDigito(linhaConta, 12 * bloco + 5) << campo.arg(bloco + 1);
        QTest::addRow("arrecadação %d, dígito do 2º campo", identificador)
            << trocaDigito(linhaConta, 23) << campo.arg(2);
        QTest::addRow("arrecadação %d, código de barras", identificador) << trocaDigito(codigo, 20) << geralBarras;
    }
    // Position 30 lies in the 3rd block (positions 24–35), so that block's digit reports it.
    QTest::newRow("conta de luz com um número trocado") << trocaDigito(soDigitos(ContaDeLuz), 30) << campo.arg(3);
    // The builder still computes consistent module-10 digits for identifier 5, so the refusal
    // comes from the identifier rule, not from a check digit.
    QTest::newRow("identificador de valor 5")
        << linhaArrecadacao(barrasArrecadacao(5, "00000012345"))
        << "O 3º número de uma conta de consumo ou tributo diz como ler o valor e é 6, 7, 8 ou 9; neste é 5. Confira "
           "os números digitados.";
    // Prefixing one digit to a valid 47-digit line gives 48 digits, a length only a collection
    // document may have, and those must start with 8.
    QTest::newRow("48 números sem o 8") << "1" + linha
                                        << "Uma linha digitável de 48 números é de conta de consumo ou tributo e "
                                           "começa com 8; esta começa com 1. Confira os números digitados.";

    // Length is counted after separators are removed, so " .-. " counts as 0 digits.
    const QString tamanho = QStringLiteral("O texto tem %1 números: a linha digitável de um boleto tem 47 (48 nas "
                                           "contas de consumo e tributos) e o código de barras, 44.");
    QTest::newRow("um número a menos") << linha.left(46) << tamanho.arg(46);
    QTest::newRow("dois números a mais") << linha + "00" << tamanho.arg(49);
    QTest::newRow("código de barras curto") << barras.left(43) << tamanho.arg(43);
    QTest::newRow("só separadores") << " .-. " << tamanho.arg(0);
    // A visible non-digit is quoted in the message as it appears, here the letter O in place of a
    // zero.
    QTest::newRow("letra") << linha.left(20) + "O" + linha.mid(21)
                           << "A linha digitável e o código de barras só têm números; o texto tem \"O\". Confira o "
                              "que foi colado.";
    // A digit from a script other than ASCII is refused like a letter and quoted.
    QTest::newRow("dígito de outra escrita") << linha.left(46) + QChar(0x0661)
                                             << QString("A linha digitável e o código de barras só têm números; o "
                                                        "texto tem \"%1\". Confira o que foi colado.")
                                                    .arg(QChar(0x0661));
    // What shows nothing is told by its code.
    const QString invisivel = QStringLiteral("A linha digitável e o código de barras só têm números; o texto tem o "
                                             "caractere invisível %1. Confira o que foi colado.");
    // Characters that show nothing are reported by their code point. A character outside the basic
    // plane is reported as one code point (U+E0031), not as two UTF-16 halves.
    QTest::newRow("espaço de largura zero") << linha.left(5) + QChar(0x200B) + linha.mid(5) << invisivel.arg("U+200B");
    QTest::newRow("caractere de controle") << linha + QChar(0x07) << invisivel.arg("U+0007");
    QTest::newRow("marca de direção") << QChar(0x200E) + linha << invisivel.arg("U+200E");
    QTest::newRow("fora do plano básico") << linha + QString::fromUcs4(U"\U000E0031") << invisivel.arg("U+E0031");
    // An emoji is visible, so it is quoted in the message instead of being given as a code point.
    QTest::newRow("emoji é mostrado") << linha + QString::fromUcs4(U"\U0001F4B0")
                                      << QString("A linha digitável e o código de barras só têm números; o texto tem "
                                                 "\"%1\". Confira o que foi colado.")
                                             .arg(QString::fromUcs4(U"\U0001F4B0"));
}

// Every row is read on `Hoje`. The rows whose message is tied to a factor use factor 1000, which
// is valid on that date.
void TesteBoleto::recusa() {
    QFETCH(QString, texto);
    QFETCH(QString, erro);
    const LeituraBoleto lido = leBoleto(texto, Hoje);
    QVERIFY(!lido.boleto);
    QCOMPARE(lido.erro, erro);
}

// The cycle is 9000 days: 1000 gives 2000-07-03 or 2025-02-22, and 9999 is 2000-07-03 + 8999 days
// = 2025-02-21.
void TesteBoleto::vencimentoDoFator_data() {
    QTest::addColumn<int>("fator");
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<QDate>("vencimento");
    QTest::newRow("1000 em 2000") << 1000 << QDate(2000, 6, 1) << QDate(2000, 7, 3);
    QTest::newRow("1000 hoje") << 1000 << Hoje << QDate(2025, 2, 22);
    // On the day before the rollover, the new-cycle date one day ahead is chosen.
    QTest::newRow("1000 na véspera da virada") << 1000 << QDate(2025, 2, 21) << QDate(2025, 2, 22);
    // A few days after the rollover, 9999 still resolves to the old cycle, a week in the past.
    QTest::newRow("9999 logo depois da virada") << 9999 << QDate(2025, 3, 1) << QDate(2025, 2, 21);
    QTest::newRow("4789 em 2010") << 4789 << QDate(2010, 11, 1) << QDate(2010, 11, 17);
    // 4789 is 2010-11-17 in the first cycle and 9000 days later, 2035-07-09, when read in 2026.
    QTest::newRow("4789 hoje, no ciclo novo") << 4789 << Hoje << QDate(2035, 7, 9);
    // Factors below 1000 exist only in the first cycle, so 999 stays 2000-07-02 even when read in
    // 2026.
    QTest::newRow("antes de 1000, só o primeiro ciclo") << 999 << Hoje << QDate(2000, 7, 2);
    QTest::newRow("0000") << 0 << Hoje << QDate();
}

void TesteBoleto::vencimentoDoFator() {
    QFETCH(int, fator);
    QFETCH(QDate, hoje);
    QFETCH(QDate, vencimento);
    // The global qualifier is needed because this slot has the same name as the free function and
    // would otherwise hide it.
    QCOMPARE(::vencimentoDoFator(fator, hoje), vencimento);
}

// Formatting the bare digits must give back the exact printed forms for both 47- and 48-digit
// lines. An empty string stays empty.
void TesteBoleto::formataComoImpresso() {
    QCOMPARE(formataLinhaDigitavel(soDigitos(Santander)), Santander);
    QCOMPARE(formataLinhaDigitavel(soDigitos(ContaModulo10)), ContaModulo10);
    QCOMPARE(formataLinhaDigitavel(QString()), QString());
}

// The panel fills from the Inter boleto, in both due-date modes, and Save stores it.
void TesteBoleto::boletoPreencheOPainelESalva_data() {
    // `dtVenc` is passed to `TelaMovimentos` as the due-date mode: "0" for a full date, "1" for
    // month and year. In month-and-year mode the stored date is the 15th.
    QTest::addColumn<QByteArray>("dtVenc");
    QTest::addColumn<QDate>("vencimento");
    QTest::newRow("data completa") << QByteArray("0") << QDate(2022, 5, 31);
    QTest::newRow("mês e ano") << QByteArray("1") << QDate(2022, 5, 15);
}

void TesteBoleto::boletoPreencheOPainelESalva() {
    QFETCH(QByteArray, dtVenc);
    QFETCH(QDate, vencimento);
    Ambiente amb;
    // Today is set inside the Inter boleto's first-cycle range so that its factor resolves to
    // 2022-05-31.
    amb.plataforma.dataHoje = QDate(2022, 5, 1);
    TelaMovimentos t(amb, Cadastros, dtVenc.constData());
    t.mostra();
    auto* boleto = t.c<QPushButton>("cmdBoleto");
    // The boleto/PIX button is disabled until a movement is being edited.
    QVERIFY(!boleto->isEnabled());
    QCOMPARE(boleto->text(), "Bole&to/PIX...");

    t.clicaBotao("cmdMovNovo");
    QVERIFY(boleto->isEnabled());
    t.escolhe("cmbContas", "Aluguel");
    // Save is disabled by hand so that the later check proves a successful read turns it back on.
    t.c<QPushButton>("cmdMovSalvar")->setEnabled(false);
    bool aberta = false;
    // The dialog handler is registered before the click that opens the dialog. It records whether
    // the dialog was still visible after reading, and false means it closed on its own after a
    // good read.
    naTela("frmLeitura", [&](QDialog* tela) {
        QCOMPARE(acha<QLabel>(tela, "lblCodigo")->text(), Prompt);
        QCOMPARE(acha<QLineEdit>(tela, "txtCodigo")->text(), "");
        digitaELe(tela, Inter);
        aberta = tela->isVisible();
    });
    t.clicaBotao("cmdBoleto");
    QVERIFY(!aberta);
    // A good read shows no message.
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "151,30");
    if (dtVenc == "0") {
        QCOMPARE(t.c<CaixaData>("txtDataVencimento")->texto(), "31/05/2022");
    } else {
        QCOMPARE(t.c<QComboBox>("cmbMes")->currentText(), "5");
        QCOMPARE(t.c<QComboBox>("cmbAno")->currentText(), "22");
    }
    // Reading a bank boleto switches the payment type to Boleto.
    QCOMPARE(t.c<QComboBox>("cmbTipoPagamento")->currentText(), "Boleto");
    QVERIFY(t.c<QPushButton>("cmdMovSalvar")->isEnabled());

    t.clicaBotao("cmdMovSalvar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    // The new movement is number 2 because the seed rows hold number 1. The amount, the due date
    // for the chosen mode, payment type 5 and the line's bare digits are all stored.
    auto c = BancoDados->consulta("select valor, data_venc, tipo_pagamento, linha_digitavel from MOVIMENTOS "
                                  "where numero = 2");
    QCOMPARE(c.campo(0).toDouble(), 151.30);
    QCOMPARE(c.campo(1).toDate(), vencimento);
    QCOMPARE(c.campo(2).toInt(), 5);
    QCOMPARE(c.campo(3).toString(), soDigitos(Inter));
}

void TesteBoleto::boletoRecusadoDeixaOPainel_data() {
    QTest::addColumn<QByteArray>("dtVenc");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("2º campo errado")
        << QByteArray("0") << trocaDigito(Inter, 14)
        << "O 2º campo da linha digitável não confere (dígito verificador). Confira os números digitados.";
    QTest::newRow("letras") << QByteArray("0") << "boleto"
                            << "A linha digitável e o código de barras só têm números; o texto tem \"b\". Confira o "
                               "que foi colado.";
    // Factor 4294: 01/03/2034 is nearer today than 10/07/2009, and the year list ends in 2033.
    QTest::newRow("ano fora da lista")
        << QByteArray("1") << linhaBancaria(barrasBancarias("4294", Valor12345))
        << "O vencimento do boleto, 01/03/2034, cai num ano que a lista de anos não tem.";
}

// Movement 1 is opened, and its five panel values are snapshotted so they can be compared after
// the refused read.
void TesteBoleto::boletoRecusadoDeixaOPainel() {
    QFETCH(QByteArray, dtVenc);
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros, dtVenc.constData());
    t.lista();
    t.clica(1);
    const auto estado = [&] {
        return QStringList{t.c<QLineEdit>("txtValor")->text(), t.c<CaixaData>("txtDataVencimento")->texto(),
                           t.c<QComboBox>("cmbMes")->currentText(), t.c<QComboBox>("cmbAno")->currentText(),
                           t.c<QComboBox>("cmbTipoPagamento")->currentText()};
    };
    const QStringList antes = estado();
    QCOMPARE(antes[0], "80,00");
    // The refused text stays in the box, to be fixed there.
    QString naCaixa;
    naTela("frmLeitura", [&](QDialog* tela) {
        digitaELe(tela, texto);
        // A refused read keeps the dialog open, and the handler grabs the box text while it is
        // still visible.
        QVERIFY(tela->isVisible());
        naCaixa = acha<QLineEdit>(tela, "txtCodigo")->text();
    });
    t.clicaBotao("cmdBoleto");
    QCOMPARE(naCaixa, texto);
    // Exactly one message is shown, carrying the reader's error text, and its title must equal
    // `Titulo` built from "Brelvo".
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{mensagem});
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo(QStringLiteral("Brelvo")));
    QCOMPARE(estado(), antes);
    // A refusal does not mark the movement as edited, so Save stays disabled.
    QVERIFY(!t.c<QPushButton>("cmdMovSalvar")->isEnabled());

    // Nothing was kept for a save either.
    t.c<QLineEdit>("txtObservacao")->setText("outra");
    t.clicaBotao("cmdMovSalvar");
    QVERIFY(BancoDados->valor("select linha_digitavel from MOVIMENTOS where numero = 1").isNull());
}

void TesteBoleto::linhaVoltaComOMovimentoESomeNoNovo() {
    Ambiente amb;
    // Movement 1 is seeded with the electricity bill's bare digits as its stored line.
    TelaMovimentos t(amb, Cadastros + QStringList{"update MOVIMENTOS set linha_digitavel = '" + soDigitos(ContaDeLuz) +
                                                  "' where numero = 1"});
    t.lista();
    t.clica(1);
    // Cancelling the screen, or OK on the line as it came, changes nothing.
    QString inicial;
    // The dialog opens with the stored line in its printed form. Both Cancel and OK on the
    // unchanged text leave Save disabled, so neither counts as an edit.
    for (const char* botao : {"cmdCancelar", "cmdOK"}) {
        naTela("frmLeitura", [&](QDialog* tela) {
            inicial = acha<QLineEdit>(tela, "txtCodigo")->text();
            clicaEm(tela, botao);
        });
        t.clicaBotao("cmdBoleto");
        QCOMPARE(inicial, "84820000000-0 59900402000-7 00286802600-6 07337750318-0");
        QVERIFY(!t.c<QPushButton>("cmdMovSalvar")->isEnabled());
    }

    // Reading a collection document keeps the payment type; a save keeps the new line.
    naTela("frmLeitura", [&](QDialog* tela) { digitaELe(tela, ContaModulo10); });
    t.clicaBotao("cmdBoleto");
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "133,12");
    QCOMPARE(t.c<CaixaData>("txtDataVencimento")->texto(), "10/11/2026");
    QCOMPARE(t.c<QComboBox>("cmbTipoPagamento")->currentText(), "Dinheiro");
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(BancoDados->valor("select linha_digitavel from MOVIMENTOS where numero = 1").toString(),
             soDigitos(ContaModulo10));

    // After `cmdMovNovo` the dialog opens empty, so the previous movement's line is not carried
    // into the new one.
    t.clicaBotao("cmdMovNovo");
    naTela("frmLeitura", [&](QDialog* tela) { inicial = acha<QLineEdit>(tela, "txtCodigo")->text(); });
    t.clicaBotao("cmdBoleto");
    QCOMPARE(inicial, "");
}

// Movement 1 is flagged for automatic creation and given a line. Generation must make exactly one
// copy, number 2, whose line is null, while the original keeps its own.
void TesteBoleto::geracaoNaoCopiaALinha() {
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros + QStringList{"update MOVIMENTOS set criar_automatico = 1, linha_digitavel = '" +
                                                  soDigitos(Inter) + "'"});
    QCOMPARE(geraCopiasAutomaticas(*BancoDados, {1, 2027}, Hoje, 0), std::optional<int>(1));
    QCOMPARE(BancoDados->valor("select linha_digitavel from MOVIMENTOS where numero = 1").toString(), soDigitos(Inter));
    QVERIFY(BancoDados->valor("select linha_digitavel from MOVIMENTOS where numero = 2").isNull());
}

namespace {

// An EMV field: id, two-digit length, value.
QString campoPix(const QString& id, const QString& valor) {
    // EMV field: two-character id, length as two zero-padded decimal digits, then the value. For
    // example, `campoPix("58", "BR")` gives "5802BR". The length counts `QChar`s, so "doação"
    // counts as 6.
    return id + QStringLiteral("%1").arg(valor.size(), 2, 10, QLatin1Char('0')) + valor;
}

// A code from its fields up to the CRC, closed with the right CRC.
QString fechaPix(const QString& corpo) {
    // Field 63 with length 04 is written first, and the CRC is computed over everything up to and
    // including "6304", as UTF-8 bytes. That is the same shape as the manual's code, which ends in
    // "63041D3D".
    return corpo + "6304" + crcPix((corpo + "6304").toUtf8());
}

// Field 26 nests sub-field 00 with the identifier string, followed by whatever sub-fields are
// passed in `dentro`. Passing another identifier is how `recusaPix_data` builds a code that is not
// PIX.
QString contaPix(const QString& dentro, const QString& gui = "br.gov.bcb.pix") {
    return campoPix("26", campoPix("00", gui) + dentro);
}

// Category 0000 and currency 986 appear in every accepted code here. Changing 986 to 840 is
// refused as not being in reais.
const QString FimPix = campoPix("52", "0000") + campoPix("53", "986");
// Country, receiver name and city. `pixPreencheOPainel` expects the observation "Fulano de Tal
// (BRASILIA)" built from the last two.
const QString LocalPix = campoPix("58", "BR") + campoPix("59", "Fulano de Tal") + campoPix("60", "BRASILIA");

} // namespace

// The CRC is expected as four uppercase hex digits.
void TesteBoleto::crcDoPix() {
    // The check value of CRC-16/CCITT-FALSE.
    QCOMPARE(crcPix("123456789"), "29B1");
}

// Each row gives the text and the key, URL, formatted amount, name, city and txid that must be
// read from it. Empty strings mean the field is absent.
void TesteBoleto::lePix_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("valor"); // "" without an amount
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("cidade");
    QTest::addColumn<QString>("txid");
    // The example of the Central Bank's manual.
    QTest::newRow("exemplo do manual")
        << "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913Fulano de "
           "Tal6008BRASILIA62070503***63041D3D"
        << "123e4567-e12b-12d1-a456-426655440000" << "" << "" << "Fulano de Tal" << "BRASILIA" << "***";
    QTest::newRow("estático com valor, GUI em maiúsculas, CRC em minúsculas")
        << [] {
               const QString c = fechaPix(campoPix("00", "01") + contaPix(campoPix("01", "fulano@exemplo.com.br"), "BR.GOV.BCB.PIX") +
                                          FimPix + campoPix("54", "1234.5") + LocalPix + campoPix("62", campoPix("05", "PED123")));
               return c.left(c.size() - 4) + c.right(4).toLower();
           }()
        << "fulano@exemplo.com.br" << "" << "1.234,50" << "Fulano de Tal" << "BRASILIA" << "PED123";
    // A code with sub-field 25 (a URL) and no key is dynamic: `chave` is empty and `url` is set.
    QTest::newRow("dinâmico, com endereço")
        << fechaPix(campoPix("00", "01") + campoPix("01", "12") + contaPix(campoPix("25", "pix.exemplo.com.br/qr/v2/9d36b84f")) +
                    FimPix + LocalPix + campoPix("62", campoPix("05", "***")))
        << "" << "pix.exemplo.com.br/qr/v2/9d36b84f" << "" << "Fulano de Tal" << "BRASILIA" << "***";
    QTest::newRow("montado pelo programa, com acentos")
        << montaPix("+5541999998888", "Padaria São João da Esquina Ltda", "São José dos Pinhais", Dinheiro::deCentavos(5),
                    "mov-42/2026")
        << "+5541999998888" << "" << "0,05" << "Padaria Sao Joao da Esqui" << "Sao Jose dos Pi" << "mov422026";
    QTest::newRow("com brancos em volta")
        << "  \n" + fechaPix(campoPix("00", "01") + contaPix(campoPix("01", "12345678909")) + FimPix + LocalPix) + " \n"
        << "12345678909" << "" << "" << "Fulano de Tal" << "BRASILIA" << "";
}

void TesteBoleto::lePix() {
    QFETCH(QString, texto);
    const LeituraPix lido = ::lePix(texto);
    QVERIFY2(lido.codigo, qPrintable(lido.erro));
    const CodigoPix& c = *lido.codigo;
    QTEST(c.chave, "chave");
    QTEST(c.url, "url");
    QTEST(c.valor ? c.valor->formata() : QString(), "valor");
    QTEST(c.nome, "nome");
    QTEST(c.cidade, "cidade");
    QTEST(c.txid, "txid");
    // A code counts as dynamic exactly when it has a URL, and the kept text is the input trimmed,
    // not rebuilt from the fields.
    QCOMPARE(c.dinamico(), !c.url.isEmpty());
    QCOMPARE(c.texto, texto.trimmed());
}

// `bom` is a valid static code, and each row breaks one rule of it, checking that the matching
// specific message is given.
void TesteBoleto::recusaPix_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("erro");
    const QString inicio = campoPix("00", "01");
    const QString conta = contaPix(campoPix("01", "fulano@exemplo.com.br"));
    const QString bom = fechaPix(inicio + conta + FimPix + LocalPix);
    // Only the last CRC character is changed, to 1 if it was 0 and to 0 otherwise, so the field
    // structure stays intact and only the CRC check can fail.
    QTest::newRow("CRC errado") << bom.left(bom.size() - 1) + (bom.endsWith('0') ? "1" : "0")
                                << "O código PIX está incompleto ou foi alterado (CRC não confere).";
    // Same-length text changes keep every length right, so the CRC is what catches the change.
    QTest::newRow("um dígito trocado") << QString(bom).replace("Fulano", "Fulana")
                                       << "O código PIX está incompleto ou foi alterado (CRC não confere).";
    // The first 40 characters cut field 26 short, so its declared length runs past the end before
    // any CRC is reached.
    QTest::newRow("cortado") << bom.left(40)
                             << "O código PIX está incompleto ou foi alterado (o campo 26 passa do fim do código).";
    // An extra field 59 declaring 99 characters is closed with a valid CRC, so the length check,
    // not the CRC, must refuse it.
    QTest::newRow("tamanho que passa do fim") << fechaPix(inicio + conta + FimPix + LocalPix + "5999Fulano")
                                              << "O código PIX está incompleto ou foi alterado (o campo 59 passa do fim "
                                                 "do código).";
    QTest::newRow("sem o identificador PIX")
        << fechaPix(inicio + contaPix(campoPix("01", "fulano@exemplo.com.br"), "br.com.outro") + FimPix + LocalPix)
        << "Este código não é de PIX: falta a conta com o identificador br.gov.bcb.pix.";
    // The account has only sub-field 02, with neither 01 (key) nor 25 (URL).
    QTest::newRow("sem chave nem endereço") << fechaPix(inicio + contaPix(campoPix("02", "doação")) + FimPix + LocalPix)
                                            << "O código PIX não traz a chave nem o endereço da cobrança.";
    QTest::newRow("em dólares") << fechaPix(inicio + conta + campoPix("52", "0000") + campoPix("53", "840") + LocalPix)
                                << "O código PIX não é em reais (moeda 840).";
    QTest::newRow("sem o nome") << fechaPix(inicio + conta + FimPix + campoPix("58", "BR") + campoPix("60", "BRASILIA"))
                                << "O código PIX está incompleto ou foi alterado (falta o campo 59, nome do recebedor).";
    // The amount must use a dot as decimal separator; "12,50" is refused and quoted.
    QTest::newRow("valor ilegível") << fechaPix(inicio + conta + FimPix + campoPix("54", "12,50") + LocalPix)
                                    << "O valor do código PIX não é válido: \"12,50\".";
    // A boleto line fails the very first test, because it does not start with "000201".
    QTest::newRow("linha digitável") << "23793381286000782713695000063305975520000370000"
                                     << "Este texto não é um código PIX (ele começa com \"000201\").";
}

void TesteBoleto::recusaPix() {
    QFETCH(QString, texto);
    const LeituraPix lido = ::lePix(texto);
    QVERIFY(!lido.codigo);
    QTEST(lido.erro, "erro");
}

// `observacao` is typed into the box before reading. An empty `valor` afterwards means no amount
// was filled, and `mensagem` is the one message expected after reading.
void TesteBoleto::pixPreencheOPainel_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("observacao"); // already in the box: "" for a new movement
    QTest::addColumn<QString>("valor");      // in the box afterwards
    QTest::addColumn<QString>("obsDepois");
    QTest::addColumn<QString>("mensagem"); // "" when none
    // Built by `montaPix`, so its CRC is valid, and replacing "Fulano" afterwards breaks it for
    // the "alterado" row.
    const QString estatico = montaPix("fulano@exemplo.com.br", "Fulano de Tal", "BRASILIA", Dinheiro::deCentavos(123450), "PED1");
    const QString dinamico = fechaPix(campoPix("00", "01") + contaPix(campoPix("25", "pix.exemplo.com.br/qr/v2/9d36")) +
                                      FimPix + LocalPix + campoPix("62", campoPix("05", "***")));
    // The observation is filled with "name (city)" only when the box was empty; otherwise what the
    // user typed stays.
    QTest::newRow("com valor, movimento novo") << estatico << "" << "1.234,50" << "Fulano de Tal (BRASILIA)" << "";
    QTest::newRow("com valor, a observação fica") << estatico << "luz" << "1.234,50" << "luz" << "";
    // A dynamic code is accepted with a message asking for the value, since it carries none.
    QTest::newRow("dinâmico, sem valor")
        << dinamico << "" << "" << "Fulano de Tal (BRASILIA)"
        << "Este código PIX é dinâmico: o valor é informado pelo banco na hora do pagamento. Digite o valor do movimento.";
    QTest::newRow("alterado") << QString(estatico).replace("Fulano", "Fulana") << "" << "" << ""
                              << "O código PIX está incompleto ou foi alterado (CRC não confere).";
}

// A PIX code pasted into the panel fills what it carries and is kept as read; a code that does
// not check leaves the panel as it was.
void TesteBoleto::pixPreencheOPainel() {
    QFETCH(QString, codigo);
    QFETCH(QString, observacao);
    QFETCH(QString, valor);
    QFETCH(QString, obsDepois);
    QFETCH(QString, mensagem);
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    t.mostra();
    t.clicaBotao("cmdMovNovo");
    t.escolhe("cmbContas", "Aluguel");
    // The due date is typed as plain digits from the start of the date box, before the code is
    // read.
    auto* vencimento = t.c<CaixaData>("txtDataVencimento");
    vencimento->setFocus();
    vencimento->setCursorPosition(0);
    QTest::keyClicks(vencimento, "10122026");
    if (!observacao.isEmpty()) QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), observacao);
    // A code counts as accepted when it filled an amount or when its message is not one of the "O
    // código PIX está…" refusals. For example, the dynamic row has no amount and a message
    // starting "Este código", so it counts as accepted.
    const bool aceito = valor.size() || !mensagem.startsWith("O código PIX está");
    // Spaces are padded around the code to check that reading trims them; the saved `codigo_pix`
    // must equal the unpadded code.
    naTela("frmLeitura", [&](QDialog* tela) { digitaELe(tela, "  " + codigo + " "); });
    t.clicaBotao("cmdBoleto");
    QCOMPARE(amb.plataforma.textosMensagens(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), valor);
    // On refusal, the observation, amount and payment type stay as they were before reading.
    QCOMPARE(t.c<QLineEdit>("txtObservacao")->text(), aceito ? obsDepois : observacao);
    QCOMPARE(t.c<QComboBox>("cmbTipoPagamento")->currentText(), aceito ? "PIX" : "");
    if (!aceito) return;
    // The dynamic row has no amount, so one is typed before saving.
    if (valor.isEmpty()) QTest::keyClicks(t.c<QLineEdit>("txtValor"), "99,90");
    t.clicaBotao("cmdMovSalvar");
    // Saving adds no message; the dynamic row's reading message is still the only one.
    QCOMPARE(amb.plataforma.textosMensagens().size(), mensagem.isEmpty() ? 0 : 1);
    auto c = BancoDados->consulta("select tipo_pagamento, codigo_pix, valor from MOVIMENTOS where numero = 2");
    // PIX is stored as payment type 7, the same value the generation test expects to be copied.
    QCOMPARE(c.campo(0).toInt(), 7);
    QCOMPARE(c.campo(1).toString(), codigo);
    QCOMPARE(c.campo(2).toDouble(), valor.isEmpty() ? 99.9 : 1234.5);
}

// The code comes back with its movement, as read, to be copied into a bank's app; New forgets it,
// and the generation's copies do not carry it.
void TesteBoleto::pixVoltaComOMovimentoESomeNoNovoENaGeracao() {
    // A code with no amount and a txid of "***", stored on movement 1 together with payment type
    // 7.
    const QString codigo = montaPix("12345678909", "Ana", "Curitiba", std::nullopt, "***");
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros + QStringList{"update MOVIMENTOS set criar_automatico = 1, tipo_pagamento = 7, "
                                                  "codigo_pix = '" + codigo + "' where numero = 1"});
    t.lista();
    t.clica(1);
    QString inicial;
    // The dialog opens with the stored code exactly as it was read, not reformatted.
    naTela("frmLeitura", [&](QDialog* tela) { inicial = acha<QLineEdit>(tela, "txtCodigo")->text(); });
    t.clicaBotao("cmdBoleto");
    QCOMPARE(inicial, codigo);
    QCOMPARE(t.c<QComboBox>("cmbTipoPagamento")->currentText(), "PIX");
    t.clicaBotao("cmdMovNovo");
    naTela("frmLeitura", [&](QDialog* tela) { inicial = acha<QLineEdit>(tela, "txtCodigo")->text(); });
    t.clicaBotao("cmdBoleto");
    QCOMPARE(inicial, "");
    // Generation copies payment type 7 into copy number 2 but leaves its `codigo_pix` null.
    QCOMPARE(geraCopiasAutomaticas(*BancoDados, {1, 2027}, Hoje, 0), std::optional<int>(1));
    QVERIFY(BancoDados->valor("select codigo_pix from MOVIMENTOS where numero = 2").isNull());
    QCOMPARE(BancoDados->valor("select tipo_pagamento from MOVIMENTOS where numero = 2").toInt(), 7);
}

// An empty `chave` means the text was refused, and an empty `erro` means it was accepted. Accepted
// keys are returned in normalized form.
void TesteBoleto::chavePix_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("chave"); // "" when refused
    QTest::addColumn<QString>("erro");
    const QString nenhuma = "A chave PIX deve ser um CPF, um CNPJ, um e-mail, um telefone (+55, DDD e número) ou uma "
                            "chave aleatória.";
    // CPF and CNPJ punctuation and surrounding spaces are stripped, leaving only the digits.
    QTest::newRow("CPF com pontos") << "123.456.789-09" << "12345678909" << "";
    QTest::newRow("CPF só dígitos") << " 12345678909 " << "12345678909" << "";
    QTest::newRow("CPF com dígito errado") << "123.456.789-08" << ""
                                           << "O CPF 123.456.789-08 não é válido: os dígitos verificadores não conferem.";
    // A CPF made of one repeated digit is refused with the same check-digit message.
    QTest::newRow("CPF de dígitos iguais") << "111.111.111-11" << ""
                                           << "O CPF 111.111.111-11 não é válido: os dígitos verificadores não conferem.";
    QTest::newRow("CNPJ") << "11.222.333/0001-81" << "11222333000181" << "";
    QTest::newRow("CNPJ com dígito errado") << "11.222.333/0001-18" << ""
                                            << "O CNPJ 11.222.333/0001-18 não é válido: os dígitos verificadores não "
                                               "conferem.";
    // E-mails are lowercased whole, domain included.
    QTest::newRow("e-mail") << "Fulano@Exemplo.com.BR" << "fulano@exemplo.com.br" << "";
    QTest::newRow("e-mail sem domínio") << "fulano@" << "" << "O e-mail \"fulano@\" não serve de chave PIX.";
    QTest::newRow("celular") << "+5541999998888" << "+5541999998888" << "";
    QTest::newRow("fixo") << "+554133334444" << "+554133334444" << "";
    // A phone number must be +55 followed by digits only. Spaces or a hyphen make it refused with
    // a phone-specific message, not the generic one.
    QTest::newRow("telefone com traço") << "+55 41 99999-8888" << ""
                                        << "O telefone da chave PIX deve ter +55, o DDD e o número, só com dígitos "
                                           "(por exemplo +5541999998888).";
    // A random key is lowercased.
    QTest::newRow("aleatória") << "123E4567-E12B-12D1-A456-426655440000" << "123e4567-e12b-12d1-a456-426655440000"
                               << "";
    // Eleven digits without +55 are checked as a CPF. When that fails, a hint about writing a
    // phone number is added to the CPF message.
    QTest::newRow("telefone sem +55") << "41999998888" << ""
                                      << "O CPF 41999998888 não é válido: os dígitos verificadores não conferem. Um "
                                         "telefone se escreve com +55, o DDD e o número.";
    QTest::newRow("outra coisa") << "12/34" << "" << nenhuma;
    // Text that is blank after trimming asks for a key instead of giving the generic refusal.
    QTest::newRow("vazia") << "  " << "" << "Informe a chave PIX.";
}

void TesteBoleto::chavePix() {
    QFETCH(QString, texto);
    // The `chave` and `erro` columns are compared in one pass, so every row checks both the
    // normalized key and the message.
    const ChavePix lida = confereChavePix(texto);
    QTEST(lida.chave, "chave");
    QTEST(lida.erro, "erro");
}


// Each row is free text, with the bare line digits of every boleto and the text of every PIX code
// that must be found, in the order they appear.
void TesteBoleto::textoComVariasCoisas_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("linhas"); // the digits of each boleto found, in order
    QTest::addColumn<QStringList>("pix");
    const QString pix = "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913"
                        "Fulano de Tal6008BRASILIA62070503***63041D3D";
    // The same line printed twice is reported once.
    QTest::newRow("página de um boleto, impresso duas vezes")
        << "Recibo do pagador\n" + Santander + "\nVencimento 19/02/2013 Valor 178,32\n" + Santander + " Autenticação"
        << QStringList{soDigitos(Santander)} << QStringList{};
    // Lines separated only by spaces or newlines are found separately, in reading order.
    QTest::newRow("carnê de três, uma linha ao lado da outra")
        << Inter + "   " + Santander + "\n" + ContaDeLuz
        << QStringList{soDigitos(Inter), soDigitos(Santander), soDigitos(ContaDeLuz)} << QStringList{};
    // A PIX code split across lines is joined back into one code, and the boleto after it is still
    // found.
    QTest::newRow("boleto híbrido, PIX quebrado em linhas")
        << "Pague com PIX:\n" + pix.left(40) + "\n" + pix.mid(40) + "\n" + Inter
        << QStringList{soDigitos(Inter)} << QStringList{pix};
    QTest::newRow("PIX no meio de uma conversa") << "segue o pix " + pix + " obrigado!" << QStringList{}
                                                 << QStringList{pix};
    // Non-breaking spaces inside the line count as separators. The "12345" after a narrow no-break
    // space is not joined onto the line.
    QTest::newRow("copiada de um e-mail, com espaços rígidos e outro número ao lado")
        << "Linha digitável:\u00a0" + QString(Inter).replace(u' ', QChar(0x00a0)) + "\u202f12345"
        << QStringList{soDigitos(Inter)} << QStringList{};
    // A line with a wrong digit and loose CPF and phone numbers yield no boleto and no PIX code,
    // and `textoComVariasCoisas` still expects an empty error.
    QTest::newRow("dígito errado, números soltos") << trocaDigito(Inter, 5) + "\nCPF 123.456.789-09 tel 41 99999-8888"
                                                  << QStringList{} << QStringList{};
}

void TesteBoleto::textoComVariasCoisas() {
    QFETCH(QString, texto);
    QFETCH(QStringList, linhas);
    QFETCH(QStringList, pix);
    // The reading date is fixed so that the Inter and Santander factors resolve in their first
    // cycle.
    const DocumentoLido lido = leTexto(texto, QDate(2022, 5, 1));
    QStringList achadas, achados;
    for (const Boleto& b : lido.boletos)
        achadas << b.linha;
    for (const CodigoPix& p : lido.pix)
        achados << p.texto;
    QCOMPARE(achadas, linhas);
    QCOMPARE(achados, pix);
    // No row, not even the one that finds nothing, may set an error.
    QVERIFY(lido.erro.isEmpty());
}

// `QTEST_MAIN` supplies `main`. The moc include is needed because the `Q_OBJECT` class is declared
// in this .cpp file.
QTEST_MAIN(TesteBoleto)
#include "tst_boleto.moc"
