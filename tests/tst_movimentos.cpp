// The pure rules of movements: codes, dates, formats, amounts, the listing's query text.

#include "Ambiente.h"

#include "base/Calendario.h"
#include "base/Dinheiro.h"
#include "movements/Codigos.h"
#include "movements/Datas.h"
#include "movements/Formatos.h"
#include "movements/Listagem.h"
#include "registers/ConsultasRegistros.h"

#include <QFile>
#include <QRegularExpression>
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
    void totalNaoDaAVolta_data();
    void totalNaoDaAVolta();
    void confereValorDigitado_data();
    void confereValorDigitado();

    void dataValida_data();
    void dataValida();
    void exemplosDeDataDaAjuda();
    void dataSql();
    void diasDoMesUsaOAnoCorrente();
    void atalhosDeData_data();
    void atalhosDeData();
    void formataCampo_data();
    void formataCampo();
    void filtraTecla_data();
    void filtraTecla();
    void valorSql_data();
    void valorSql();
    void textoDaListagem_data();
    void textoDaListagem();
    void consultaDeNomes_data();
    void consultaDeNomes();
    void feriadosNacionaisDoAno_data();
    void feriadosNacionaisDoAno();
    void vencimentoEfetivoPulaOQueNaoEhUtil_data();
    void vencimentoEfetivoPulaOQueNaoEhUtil();
    void leFeriadosLocais();
};

void TesteMovimentos::listasDeCodigos() {
    QStringList textos;
    QList<int> codigos;
    for (const auto& i : tiposPagamento()) {
        textos << i.texto;
        codigos << i.codigo;
    }
    QCOMPARE(textos,
             (QStringList{" ", "Dinheiro", "Cheque", "Cartão Crédito", "Débito em conta", "Boleto", "PIX", "Outro"}));
    QCOMPARE(codigos, (QList<int>{0, 1, 2, 3, 4, 5, 7, 999}));
    textos.clear();
    codigos.clear();
    for (const auto& i : situacoes()) {
        textos << i.texto;
        codigos << i.codigo;
    }
    QCOMPARE(textos, (QStringList{" ", "Em Aberto", "Pago", "Cancelado", "Pago em atraso", "Parcial pago", "Outra"}));
    QCOMPARE(codigos, (QList<int>{0, 1, 2, 3, 4, 5, 999}));
}

void TesteMovimentos::textoDoCodigoProcuraOCodigo_data() {
    QTest::addColumn<QVariant>("codigo");
    QTest::addColumn<QString>("pagamento");
    QTest::addColumn<QString>("situacao");
    QTest::newRow("999") << QVariant(999) << "Outro"
                         << "Outra";
    QTest::newRow("6 não é posição") << QVariant(6) << ""
                                     << "";
    QTest::newRow("0 é o item em branco") << QVariant(0) << " "
                                          << " ";
    QTest::newRow("nulo") << QVariant() << ""
                          << "";
    QTest::newRow("2") << QVariant(2) << "Cheque"
                       << "Pago";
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
    QTest::newRow("março de 07") << 3 << "07"
                                 << "15/03/2007";
    QTest::newRow("25") << 3 << "25"
                        << "15/03/2025";
    QTest::newRow("50 é 2050") << 1 << "50"
                               << "15/01/2050";
    QTest::newRow("51 é 1951") << 12 << "51"
                               << "15/12/1951";
    QTest::newRow("00") << 10 << "00"
                        << "15/10/2000";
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
    QTest::newRow("algarismos largos") << QString::fromUtf8("１２") << std::optional<qint64>();
}

void TesteMovimentos::leDinheiro() {
    QFETCH(QString, texto);
    QFETCH(std::optional<qint64>, centavos);
    const auto d = Dinheiro::le(texto);
    QCOMPARE(d.has_value(), centavos.has_value());
    if (d) QCOMPARE(qint64(d->centavos()), *centavos);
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
    for (int i = 0; i < 1000; ++i)
        total += Dinheiro::deDouble(1234.57);
    QCOMPARE(total.formata(), "1.234.570,00");
    QCOMPARE(qint64(Dinheiro::deDouble(130000.01).centavos()), 13000001);
}

// Sums of the largest amount past what a 64-bit count of cents holds (92 234 of them), read
// back from their text as the save reads the total label.
void TesteMovimentos::totalNaoDaAVolta_data() {
    QTest::addColumn<int>("quantos");
    QTest::addColumn<QString>("total");
    QTest::newRow("100") << 100 << "99.999.999.999.999,00";
    QTest::newRow("92 234") << 92234 << "92.233.999.999.999.077,66";
    QTest::newRow("um milhão") << 1000000 << "999.999.999.999.990.000,00";
}

void TesteMovimentos::totalNaoDaAVolta() {
    QFETCH(int, quantos);
    QFETCH(QString, total);
    Dinheiro soma;
    Dinheiro debitos;
    for (int i = 0; i < quantos; ++i) {
        soma += ValorMaximo;
        debitos += -ValorMaximo;
    }
    QCOMPARE(soma.formata(), total);
    QCOMPARE(debitos.formata(), "-" + total);
    QCOMPARE(Dinheiro::le(soma.formata()), soma);
    QCOMPARE(Dinheiro::le(debitos.formata()), debitos);
    QCOMPARE(soma + debitos, Dinheiro());
}

void TesteMovimentos::confereValorDigitado_data() {
    const QString invalido = "Valor inválido: informe um número, por exemplo 1234,56.";
    const QString sinal = "Informe o valor sem sinal: o sinal vem da conta, de crédito ou de débito.";
    const QString casas = "Valor com mais de duas casas decimais: informe até os centavos, por exemplo 12,34.";
    const QString grande = "Valor acima do máximo aceito, 999.999.999.999,99.";
    QTest::addColumn<QString>("texto");
    QTest::addColumn<qint64>("centavos");
    QTest::addColumn<QString>("erro");
    QTest::newRow("digitado") << "1234,5" << qint64(123450) << "";
    QTest::newRow("carregado com milhares") << "1.234.567,89" << qint64(123456789) << "";
    QTest::newRow("só centavos") << ",5" << qint64(50) << "";
    QTest::newRow("vírgula no fim") << "12," << qint64(1200) << "";
    QTest::newRow("zero") << "0" << qint64(0) << "";
    QTest::newRow("espaços em volta") << " 7,10 " << qint64(710) << "";
    QTest::newRow("o máximo") << "999.999.999.999,99" << qint64(99999999999999) << "";
    QTest::newRow("o máximo com zeros à frente") << "000999999999999,99" << qint64(99999999999999) << "";
    QTest::newRow("um centavo acima") << "1.000.000.000.000,00" << qint64(0) << grande;
    QTest::newRow("muito acima") << "99999999999999999999999999999999999999999" << qint64(0) << grande;
    QTest::newRow("menos colado") << "-5" << qint64(0) << sinal;
    QTest::newRow("mais colado") << "+5" << qint64(0) << sinal;
    QTest::newRow("sinal de menos tipográfico") << QString::fromUtf8("\u22125") << qint64(0) << sinal;
    QTest::newRow("três casas") << "12,345" << qint64(0) << casas;
    QTest::newRow("três casas em zero") << "12,000" << qint64(0) << casas;
    QTest::newRow("algarismos largos") << QString::fromUtf8("１２") << qint64(0) << invalido;
    QTest::newRow("algarismos arábicos") << QString::fromUtf8("\u0661\u0662") << qint64(0) << invalido;
    QTest::newRow("ponto decimal") << "12.5" << qint64(0) << invalido;
    QTest::newRow("milhares fora do lugar") << "1.23,00" << qint64(0) << invalido;
    QTest::newRow("ponto depois da vírgula") << "1,2.3" << qint64(0) << invalido;
    QTest::newRow("vírgula sozinha") << "," << qint64(0) << invalido;
    QTest::newRow("duas vírgulas") << "1,2,3" << qint64(0) << invalido;
    QTest::newRow("espaço no meio") << "1 234" << qint64(0) << invalido;
    QTest::newRow("letra") << "12a" << qint64(0) << invalido;
}

void TesteMovimentos::confereValorDigitado() {
    QFETCH(QString, texto);
    QFETCH(qint64, centavos);
    QFETCH(QString, erro);
    const ValorDigitado v = ::confereValorDigitado(texto);
    QCOMPARE(v.erro, erro);
    if (erro.isEmpty()) QCOMPARE(v.valor, Dinheiro::deCentavos(centavos));
}

void TesteMovimentos::dataValida_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<QString>("depois");
    QTest::newRow("completa") << "29/02/2024" << true << "29/02/2024";
    QTest::newRow("não bissexto") << "29/02/2023" << false << "29/02/2023";
    QTest::newRow("31 de abril") << "31/04/2024" << false << "31/04/2024";
    QTest::newRow("dia zero") << "00/05/2024" << false << "00/05/2024";
    QTest::newRow("mês zero") << "10/00/2024" << false << "10/00/2024";
    QTest::newRow("mês 13") << "10/13/2024" << false << "10/13/2024";
    QTest::newRow("ano curto 24 é 2024") << "05/03/24  " << true << "05/03/2024";
    QTest::newRow("ano curto 50 é 2050") << "05/03/50  " << true << "05/03/2050";
    QTest::newRow("ano curto 51 é 1951") << "05/03/51  " << true << "05/03/1951";
    QTest::newRow("29/02/00 é 2000") << "29/02/00  " << true << "29/02/2000";
    QTest::newRow("dia e mês de um algarismo na caixa") << "5 /3 /2024" << true << "05/03/2024";
    QTest::newRow("dia e mês de um algarismo") << "5/3/2024" << true << "05/03/2024";
    QTest::newRow("tudo curto") << "5 /3 /24  " << true << "05/03/2024";
    QTest::newRow("29/2 curto em ano não bissexto") << "29/2 /23  " << false << "29/2 /23  ";
    QTest::newRow("ano de três algarismos") << "05/03/202 " << false << "05/03/202 ";
    QTest::newRow("ano de um algarismo") << "05/03/2   " << false << "05/03/2   ";
    QTest::newRow("espaço entre algarismos") << "1 5/03/2024" << false << "1 5/03/2024";
    QTest::newRow("dia vazio") << "  /03/2024" << false << "  /03/2024";
    QTest::newRow("algarismos largos") << QString::fromUtf8("０５/03/2024") << false
                                       << QString::fromUtf8("０５/03/2024");
    QTest::newRow("antes de 1900") << "01/01/1899" << false << "01/01/1899";
    QTest::newRow("depois de 2090") << "01/01/2091" << false << "01/01/2091";
    QTest::newRow("vazia") << "  /  /    " << false << "  /  /    ";
    QTest::newRow("letras") << "ab/cd/efgh" << false << "ab/cd/efgh";
}

void TesteMovimentos::dataValida() {
    QFETCH(QString, texto);
    QFETCH(bool, valida);
    QFETCH(QString, depois);
    QCOMPARE(Data_Valida(texto), valida);
    QCOMPARE(texto, depois);
}

// The help page's examples of typed dates ("<code>05/03/24</code> vira <code>05/03/2024</code>")
// are what the date check makes of them.
void TesteMovimentos::exemplosDeDataDaAjuda() {
    QFile pagina(QStringLiteral(PASTA_AJUDA "/movimentos.html"));
    QVERIFY(pagina.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(pagina.readAll()).simplified();
    static const QRegularExpression exemplo(QStringLiteral("<code>([0-9/]+)</code> vira <code>([0-9/]+)</code>"));
    int exemplos = 0;
    for (const QRegularExpressionMatch& m : exemplo.globalMatch(texto)) {
        QString data = m.captured(1);
        QVERIFY2(Data_Valida(data), qPrintable(m.captured(0)));
        QCOMPARE(data, m.captured(2));
        ++exemplos;
    }
    QVERIFY(exemplos > 0);
}

void TesteMovimentos::dataSql() {
    QCOMPARE(Data_SQL("29/02/2024"), "02/29/2024");
    QCOMPARE(Data_SQL("05-03-1924"), "03-05-1924");
}

void TesteMovimentos::diasDoMesUsaOAnoCorrente() {
    Ambiente amb;
    amb.plataforma.dataHoje = QDate(2024, 6, 1);
    QCOMPARE(Dias_do_Mes(2), 29);
    amb.plataforma.dataHoje = QDate(2026, 6, 1);
    QCOMPARE(Dias_do_Mes(2), 28);
    QCOMPARE(Dias_do_Mes(4), 30);
    QCOMPARE(Dias_do_Mes(12), 31);
}

void TesteMovimentos::atalhosDeData_data() {
    QTest::addColumn<QString>("atalho");
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("ate");
    QTest::newRow("hoje") << "hoje" << QDate(2026, 12, 12) << "12/12/2026"
                          << "12/12/2026";
    QTest::newRow("semana num domingo") << "semana" << QDate(2024, 4, 7) << "08/04/2024"
                                        << "15/04/2024";
    QTest::newRow("semana numa segunda") << "semana" << QDate(2024, 4, 8) << "08/04/2024"
                                         << "15/04/2024";
    QTest::newRow("terça dia 1") << "semana" << QDate(2024, 10, 1) << "01/10/2024"
                                 << "08/10/2024";
    QTest::newRow("segunda no mês anterior") << "semana" << QDate(2024, 5, 2) << "29/04/2024"
                                             << "06/05/2024";
    QTest::newRow("domingo no fim do mês") << "semana" << QDate(2024, 3, 31) << "01/04/2024"
                                           << "08/04/2024";
    QTest::newRow("semana na virada do ano") << "semana" << QDate(2026, 1, 1) << "29/12/2025"
                                             << "05/01/2026";
    QTest::newRow("mês de abril") << "mes" << QDate(2025, 4, 17) << "01/04/2025"
                                  << "30/04/2025";
    QTest::newRow("fevereiro bissexto") << "mes" << QDate(2024, 2, 3) << "01/02/2024"
                                        << "29/02/2024";
}

void TesteMovimentos::atalhosDeData() {
    QFETCH(QString, atalho);
    QFETCH(QDate, hoje);
    QFETCH(QString, de);
    QFETCH(QString, ate);
    const Periodo p = atalho == "hoje"     ? periodoHoje(hoje)
                      : atalho == "semana" ? periodoSemana(hoje)
                                           : periodoMes(hoje);
    QCOMPARE(p.de, de);
    QCOMPARE(p.ate, ate);
}

void TesteMovimentos::formataCampo_data() {
    QTest::addColumn<QVariant>("campo");
    QTest::addColumn<QString>("padrao");
    QTest::addColumn<QString>("texto");
    QTest::newRow("data") << QVariant(QDate(2024, 3, 5)) << "dd/mm/yyyy"
                          << "05/03/2024";
    QTest::newRow("data nula") << QVariant() << "dd/mm/yyyy"
                               << "  /  /    ";
    QTest::newRow("inteiro") << QVariant(999) << "0"
                             << "999";
    QTest::newRow("inteiro nulo") << QVariant() << "0"
                                  << "0";
    QTest::newRow("negativo") << QVariant(-1) << "0"
                              << "-1";
    QTest::newRow("duas casas") << QVariant(1234.5) << "0.00"
                                << "1234,50";
    QTest::newRow("milhares") << QVariant(1234.5) << "###,##0.00"
                              << "1.234,50";
    QTest::newRow("valor nulo") << QVariant() << "###,##0.00"
                                << "0,00";
    QTest::newRow("arredonda metade para cima") << QVariant(0.125) << "0.00"
                                                << "0,13";
    QTest::newRow("texto") << QVariant("it's") << ""
                           << "it's";
    QTest::newRow("texto nulo") << QVariant() << ""
                                << "";
}

void TesteMovimentos::formataCampo() {
    QFETCH(QVariant, campo);
    QFETCH(QString, padrao);
    QFETCH(QString, texto);
    QCOMPARE(Formata_Campo(campo, padrao), texto);
}

void TesteMovimentos::filtraTecla_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("passa");
    QTest::newRow("dígito") << "12" << int('5') << true;
    QTest::newRow("primeira vírgula") << "12" << int(',') << true;
    QTest::newRow("segunda vírgula") << "12,5" << int(',') << false;
    QTest::newRow("vírgula de milhares carregada") << "1.234,50" << int(',') << false;
    QTest::newRow("ponto") << "12" << int('.') << false;
    QTest::newRow("menos") << "" << int('-') << false;
    QTest::newRow("letra") << "" << int('a') << false;
    QTest::newRow("espaço") << "" << int(' ') << false;
    QTest::newRow("backspace") << "12" << 8 << true;
    QTest::newRow("ctrl+v") << "12" << 22 << false;
}

void TesteMovimentos::filtraTecla() {
    QFETCH(QString, texto);
    QFETCH(int, tecla);
    QFETCH(bool, passa);
    int codigo = tecla;
    Filtra_Tecla(texto, codigo);
    QCOMPARE(codigo, passa ? tecla : 0);
}

void TesteMovimentos::valorSql_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("sql");
    QTest::newRow("milhares") << "1.234,56"
                              << "1234.56";
    QTest::newRow("uma casa") << "150,5"
                              << "150.5";
    QTest::newRow("inteiro") << "150"
                             << "150";
    QTest::newRow("milhões") << "1.234.567,8"
                             << "1234567.8";
}

void TesteMovimentos::valorSql() {
    QFETCH(QString, texto);
    QFETCH(QString, sql);
    QCOMPARE(Valor_SQL(texto), sql);
}

void TesteMovimentos::textoDaListagem_data() {
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("ate");
    QTest::addColumn<int>("cliente");
    QTest::addColumn<int>("conta");
    QTest::addColumn<int>("situacao");
    QTest::addColumn<bool>("auto_");
    QTest::addColumn<int>("ordem");
    QTest::addColumn<QString>("sql");
    QTest::newRow("todos os filtros")
        << "01/02/2024"
        << "29/02/2024" << 7 << 3 << 1 << true << 3
        << "select * from MOVIMENTOS  where data_venc >= #02/01/2024# and data_venc <= #02/29/2024# "
           "and numero_cliente = 7 and numero_conta = 3 and situacao = 1 and criar_automatico = 1 "
           "order by data_venc";
    QTest::newRow("nenhum filtro") << ""
                                   << "" << -1 << -1 << -1 << false << 3
                                   << "select * from MOVIMENTOS  order by data_venc";
    QTest::newRow("só a data final") << ""
                                     << "31/12/2024" << -1 << -1 << -1 << false << 0
                                     << "select * from MOVIMENTOS  where data_venc <= #12/31/2024# order by data_cad";
    QTest::newRow("situação Outra") << ""
                                    << "" << -1 << -1 << 999 << false << 1
                                    << "select * from MOVIMENTOS  where situacao = 999 order by numero_conta";
    QTest::newRow("só automáticos sem ordem")
        << ""
        << "" << -1 << -1 << -1 << true << -1 << "select * from MOVIMENTOS  where criar_automatico = 1";
    QTest::newRow("conta e nome") << ""
                                  << "" << 2 << 5 << -1 << false << 2
                                  << "select * from MOVIMENTOS  where numero_cliente = 2 and numero_conta = 5 order by "
                                     "numero_cliente";
}

void TesteMovimentos::textoDaListagem() {
    QFETCH(QString, de);
    QFETCH(QString, ate);
    QFETCH(int, cliente);
    QFETCH(int, conta);
    QFETCH(int, situacao);
    QFETCH(bool, auto_);
    QFETCH(int, ordem);
    QFETCH(QString, sql);
    FiltroListagem f;
    f.de = de;
    f.ate = ate;
    if (cliente >= 0) f.cliente = cliente;
    if (conta >= 0) f.conta = conta;
    if (situacao >= 0) f.situacao = situacao;
    f.soAutomaticos = auto_;
    f.ordem = ordem;
    QCOMPARE(textoListagem(f), sql);
}

void TesteMovimentos::consultaDeNomes_data() {
    QTest::addColumn<bool>("zelvan");
    QTest::addColumn<QString>("pagar");
    QTest::addColumn<QString>("receber");
    QTest::addColumn<QString>("sql");
    const QString base = "select DISTINCTROW nome,numero from CLIENTES inner join CLIENTES_GRUPOS on "
                         "CLIENTES.numero = CLIENTES_GRUPOS.numero_cliente where ";
    QTest::newRow("sem grupos do Zelvan") << false << "3|"
                                          << ""
                                          << "select * from CLIENTES";
    QTest::newRow("três grupos") << true << "3|5|"
                                 << "7|" << base + "( numero_grupo=3 or  numero_grupo=5 or  numero_grupo=7)";
    QTest::newRow("nenhum grupo") << true << ""
                                  << "" << base + " 4=5 ";
    QTest::newRow("sem a barra final perde o último") << true << "3|7"
                                                      << "" << base + "( numero_grupo=3)";
    QTest::newRow("texto estranho não é grupo") << true << "1 or 1=1|"
                                                << "" << base + " 4=5 ";
    QTest::newRow("grupo negativo, fração e número grande") << true << "-3|3.7|99999999999999999999|"
                                                            << " 7 |" << base + "( numero_grupo=-3 or  numero_grupo=7)";
}

void TesteMovimentos::consultaDeNomes() {
    QFETCH(bool, zelvan);
    QFETCH(QString, pagar);
    QFETCH(QString, receber);
    QFETCH(QString, sql);
    QCOMPARE(consultaClientes(zelvan, pagar, receber), sql);
}


void TesteMovimentos::feriadosNacionaisDoAno_data() {
    QTest::addColumn<int>("ano");
    // Carnival Monday and Tuesday, Good Friday and Corpus Christi of each year.
    QTest::addColumn<QStringList>("moveis");
    QTest::newRow("2024") << 2024 << QStringList{"12/02", "13/02", "29/03", "30/05"};
    QTest::newRow("2025") << 2025 << QStringList{"03/03", "04/03", "18/04", "19/06"};
    QTest::newRow("2026") << 2026 << QStringList{"16/02", "17/02", "03/04", "04/06"};
    QTest::newRow("2027") << 2027 << QStringList{"08/02", "09/02", "26/03", "27/05"};
    QTest::newRow("2028") << 2028 << QStringList{"28/02", "29/02", "14/04", "15/06"};
}

// Every day of the year is walked: the holidays are exactly the fixed ones and the four that
// move with Easter, no more.
void TesteMovimentos::feriadosNacionaisDoAno() {
    QFETCH(int, ano);
    QFETCH(QStringList, moveis);
    QStringList esperados{"01/01", "21/04", "01/05", "07/09", "12/10", "02/11", "15/11", "20/11", "25/12"};
    esperados += moveis;
    std::sort(esperados.begin(), esperados.end(), [](const QString& a, const QString& b) {
        return a.mid(3) + a.left(2) < b.mid(3) + b.left(2);
    });
    QStringList achados;
    for (QDate dia(ano, 1, 1); dia.year() == ano; dia = dia.addDays(1)) {
        if (feriadoNacional(dia)) achados << dia.toString(QStringLiteral("dd/MM"));
        QCOMPARE(diaUtil(dia), dia.dayOfWeek() < 6 && !feriadoNacional(dia));
    }
    QCOMPARE(achados, esperados);
}

void TesteMovimentos::vencimentoEfetivoPulaOQueNaoEhUtil_data() {
    QTest::addColumn<QString>("vencimento");
    QTest::addColumn<QString>("locais");
    QTest::addColumn<QString>("efetivo");
    QTest::newRow("dia útil") << "15/06/2026" << "" << "15/06/2026";
    QTest::newRow("sábado") << "13/06/2026" << "" << "15/06/2026";
    QTest::newRow("domingo") << "14/06/2026" << "" << "15/06/2026";
    QTest::newRow("sexta-feira santa") << "03/04/2026" << "" << "06/04/2026";
    QTest::newRow("Tiradentes numa sexta") << "21/04/2028" << "" << "24/04/2028";
    QTest::newRow("Natal numa sexta") << "25/12/2026" << "" << "28/12/2026";
    QTest::newRow("sábado de carnaval") << "14/02/2026" << "" << "18/02/2026";
    QTest::newRow("quinta de Consciência Negra") << "20/11/2025" << "" << "21/11/2025";
    QTest::newRow("feriado local de todo ano") << "20/01/2026" << "20/01" << "21/01/2026";
    QTest::newRow("feriado local de outro ano") << "20/01/2026" << "20/01/2027" << "20/01/2026";
    QTest::newRow("feriado local emendando o fim de semana") << "22/05/2026" << "22/05/2026; 25/05" << "26/05/2026";
    QTest::newRow("Corpus Christi e a sexta emendada") << "04/06/2026" << "05/06/2026" << "08/06/2026";
}

void TesteMovimentos::vencimentoEfetivoPulaOQueNaoEhUtil() {
    QFETCH(QString, vencimento);
    QFETCH(QString, locais);
    QFETCH(QString, efetivo);
    const LeituraFeriados lido = leFeriados(locais);
    QCOMPARE(lido.ruins, QStringList());
    const QDate data = QDate::fromString(vencimento, QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(vencimentoEfetivo(data, lido.feriados).toString(QStringLiteral("dd/MM/yyyy")), efetivo);
}

void TesteMovimentos::leFeriadosLocais() {
    const LeituraFeriados lido = leFeriados(QStringLiteral(" 20/01; 25/1/2026 ;natal;31/02;29/02;1/13/2025;;31/04/2026; 5/3"));
    QCOMPARE(lido.ruins, (QStringList{"natal", "31/02", "1/13/2025", "31/04/2026"}));
    QCOMPARE(lido.feriados.datas, QList<QDate>{QDate(2026, 1, 25)});
    QCOMPARE(lido.feriados.todoAno.size(), 3);
    // 29/02 is a holiday only in the years that have it.
    QVERIFY(!diaUtil(QDate(2028, 2, 29), lido.feriados));
    QVERIFY(!diaUtil(QDate(2027, 3, 5), lido.feriados));
    QVERIFY(diaUtil(QDate(2027, 3, 1), lido.feriados));
}

QTEST_GUILESS_MAIN(TesteMovimentos)
#include "tst_movimentos.moc"
