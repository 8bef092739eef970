// Settling movements from the main screen, and undoing it: the rows chosen with the mouse, the
// payment typed into its screen, each result read back from the file.

#include "TelaMovimentos.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "screens/CaixaData.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Today, for the platform double, is Saturday 12/12/2026. Movement 2 falls due on Saturday
// 05/12, so it may be paid on Monday 07/12 without being late. Listed by due date, row n holds
// movement n.
const QStringList Movimentos{
    "insert into CONTAS values (1, 'Salário', 1, ' '), (2, 'Aluguel', 2, ' ')",
    "insert into CLIENTES values (1, 'Ana', 1, ' ')",
    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, data_cad, "
    "data_venc, tipo_pagamento, situacao, criar_automatico, usuario, data_pagto, valor_baixado, baixa) values "
    "(1, 2, -1, 1, 'um', 100, '2026-11-01', '2026-12-01', 5, 1, 0, 0, null, null, null), "
    "(2, 2, -1, 1, 'dois', 250, '2026-11-01', '2026-12-05', 5, 1, 0, 0, null, null, null), "
    "(3, 1, 1, 1, 'três', 80, '2026-11-01', '2026-12-10', 1, 0, 0, 0, null, null, null), "
    "(4, 2, -1, 1, 'quatro', 40, '2026-11-01', '2026-12-11', 1, 2, 0, 0, '2026-11-20', 40, 1), "
    "(5, 2, -1, 1, 'cinco', 60, '2026-11-01', '2026-12-15', 1, 3, 0, 0, null, null, null), "
    "(6, 1, 1, 1, 'seis', 1000, '2026-11-01', '2026-12-20', 1, 5, 0, 0, '2026-12-01', 400, 0)"};

struct Pagamento {
    QVariant situacao, dataPagto, valorBaixado, baixa;
    double valor = 0;
};

Pagamento noArquivo(qint64 numero) {
    auto c = BancoDados->consulta(
        "select situacao, data_pagto, valor_baixado, baixa, valor from MOVIMENTOS where numero = ?", {numero});
    return {c.campo(0), c.campo(1), c.campo(2), c.campo(3), c.campo(4).toDouble()};
}

// Replaces a box's text by keys, as the user does: select all, erase, type.
void digita(QLineEdit* caixa, const QString& texto) {
    caixa->setFocus();
    QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(caixa, Qt::Key_Backspace);
    caixa->setCursorPosition(0);
    QTest::keyClicks(caixa, texto);
}

// Presses a key on whatever control of the screen has the focus.
void tecla(QWidget* tela, Qt::Key k) {
    QWidget* foco = tela->focusWidget() ? tela->focusWidget() : tela;
    QTest::keyClick(foco, k);
}

// Runs acao on the payment screen once it is open; whatever happens, the screen does not stay
// open (a failed check would otherwise hang the test).
void naTelaDeBaixa(std::function<void(QDialog*)> acao, bool* viu = nullptr) {
    QTimer::singleShot(0, [acao, viu] {
        auto* tela = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (viu) *viu = tela && tela->objectName() == "frmBaixa";
        if (!tela) return;
        acao(tela);
        if (tela->isVisible()) tela->reject();
    });
}

// Selects the rows with the mouse: a click on the first, Ctrl+click on the others.
void seleciona(TelaMovimentos& t, const QList<int>& linhas) {
    t.clica(linhas.first());
    for (int i = 1; i < linhas.size(); ++i)
        QTest::mouseClick(t.grade()->viewport(), Qt::LeftButton, Qt::ControlModifier, t.ponto(linhas[i]));
}

QAction* acao(TelaMovimentos& t, const char* nome) {
    return t.c<QAction>(nome);
}

} // namespace

class TesteBaixa : public QObject {
    Q_OBJECT

private slots:
    void baixaDeUmMovimento_data();
    void baixaDeUmMovimento();
    void variosDeUmaVezPagamOQueFalta();
    void pagosECanceladosFicamDeFora_data();
    void pagosECanceladosFicamDeFora();
    void dataOuValorInvalidoNaoGrava_data();
    void dataOuValorInvalidoNaoGrava();
    void estornoApagaOPagamento();
    void comandosSeguemASelecao();
    void painelRecarregadoNaoDesfazABaixa();
    void falhaNaGravacaoNaoDeixaNadaGravado();
};

void TesteBaixa::baixaDeUmMovimento_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("valor"); // empty: what remains, as the screen proposes it
    QTest::addColumn<bool>("quitar");
    QTest::addColumn<int>("situacao");
    QTest::addColumn<double>("baixado");
    QTest::addColumn<int>("baixa");
    QTest::newRow("inteiro no vencimento") << 1 << "01122026"
                                           << "" << false << 2 << 100.0 << 1;
    QTest::newRow("inteiro depois do vencimento") << 1 << "02122026"
                                                  << "" << false << 4 << 100.0 << 1;
    QTest::newRow("vence no sábado, pago na segunda") << 2 << "07122026"
                                                      << "" << false << 2 << 250.0 << 1;
    QTest::newRow("vence no sábado, pago na terça") << 2 << "08122026"
                                                    << "" << false << 4 << 250.0 << 1;
    QTest::newRow("parte") << 1 << "01122026"
                           << "30,5" << false << 5 << 30.5 << 0;
    QTest::newRow("com juros, acima do valor") << 1 << "01122026"
                                               << "112,35" << false << 2 << 112.35 << 1;
    QTest::newRow("quitar com desconto") << 1 << "01122026"
                                         << "90" << true << 2 << 90.0 << 1;
    QTest::newRow("segunda parte quita o que faltava") << 6 << "12122026"
                                                       << "" << false << 2 << 1000.0 << 1;
    QTest::newRow("segunda parte ainda parcial") << 6 << "12122026"
                                                 << "100" << false << 5 << 500.0 << 0;
}

void TesteBaixa::baixaDeUmMovimento() {
    QFETCH(int, numero);
    QFETCH(QString, data);
    QFETCH(QString, valor);
    QFETCH(bool, quitar);
    QFETCH(int, situacao);
    QFETCH(double, baixado);
    QFETCH(int, baixa);
    Ambiente amb;
    TelaMovimentos t(amb, Movimentos);
    t.lista();
    const QString totalAntes = t.c<QLabel>("lblTotal")->text();
    const int linha = numero;
    QCOMPARE(t.celula(linha, Coluna::Numero), QString::number(numero));
    t.clica(linha);

    bool viu = false;
    naTelaDeBaixa(
        [&](QDialog* tela) {
            auto* caixaValor = acha<QLineEdit>(tela, "txtValorPago");
            QVERIFY(!caixaValor->isReadOnly());
            // What remains is proposed.
            QCOMPARE(caixaValor->text(), numero == 6 ? "600,00" : numero == 2 ? "250,00" : "100,00");
            digita(acha<QLineEdit>(tela, "txtDataPagto"), data);
            if (!valor.isEmpty()) digita(caixaValor, valor);
            auto* chk = acha<QCheckBox>(tela, "chkQuitar");
            if (quitar) {
                QVERIFY(chk->isEnabled());
                QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(6, chk->height() / 2));
                QVERIFY(chk->isChecked());
            }
            tecla(tela, Qt::Key_Return);
        },
        &viu);
    t.clicaBotao("cmdBaixar");
    QVERIFY(viu);
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList());

    const Pagamento p = noArquivo(numero);
    QCOMPARE(p.situacao.toInt(), situacao);
    QCOMPARE(p.dataPagto.toDate(), QDate::fromString(data, "ddMMyyyy"));
    QCOMPARE(p.valorBaixado.toDouble(), baixado);
    QCOMPARE(p.baixa.toInt(), baixa);
    QCOMPARE(p.valor, numero == 6 ? 1000.0 : numero == 2 ? 250.0 : 100.0);
    // The grid row as the file now holds it; the amount and the total do not change.
    QCOMPARE(t.celula(linha, Coluna::CodSituacao), QString::number(situacao));
    QCOMPARE(t.celula(linha, Coluna::Situacao), situacao == 2   ? "Pago"
                                                : situacao == 4 ? "Pago em atraso"
                                                                : "Parcial pago");
    QCOMPARE(t.c<QLabel>("lblTotal")->text(), totalAntes);
    QCOMPARE(t.tela.linhasSelecionadas(), QList<int>{linha});
    // Other movements untouched.
    QCOMPARE(noArquivo(3).situacao.toInt(), 0);
    QVERIFY(noArquivo(3).dataPagto.isNull());
}

// Several rows: the amount is their remainders' sum and cannot be changed; each pays its own.
void TesteBaixa::variosDeUmaVezPagamOQueFalta() {
    Ambiente amb;
    TelaMovimentos t(amb, Movimentos);
    t.lista();
    seleciona(t, {1, 3, 6});
    naTelaDeBaixa([&](QDialog* tela) {
        auto* caixaValor = acha<QLineEdit>(tela, "txtValorPago");
        QCOMPARE(caixaValor->text(), "780,00");
        QVERIFY(caixaValor->isReadOnly());
        QVERIFY(!acha<QCheckBox>(tela, "chkQuitar")->isEnabled());
        // Today is proposed as the payment date.
        QCOMPARE(acha<CaixaData>(tela, "txtDataPagto")->texto(), "12/12/2026");
        tecla(tela, Qt::Key_Return);
    });
    t.clicaBotao("cmdBaixar");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList());
    // Due 01/12 and 10/12, paid 12/12: late; due 20/12: on time.
    const QList<std::tuple<int, int, double>> esperado{{1, 4, 100.0}, {3, 4, 80.0}, {6, 2, 1000.0}};
    for (const auto& [numero, situacao, baixado] : esperado) {
        const Pagamento p = noArquivo(numero);
        QCOMPARE(p.situacao.toInt(), situacao);
        QCOMPARE(p.valorBaixado.toDouble(), baixado);
        QCOMPARE(p.baixa.toInt(), 1);
        QCOMPARE(p.dataPagto.toDate(), QDate(2026, 12, 12));
    }
    QCOMPARE(t.tela.linhasSelecionadas(), (QList<int>{1, 3, 6}));
}

void TesteBaixa::pagosECanceladosFicamDeFora_data() {
    QTest::addColumn<QList<int>>("linhas");
    QTest::addColumn<bool>("abreTela");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("um aberto, um pago, um cancelado")
        << QList<int>{1, 4, 5} << true << "2 movimentos já pagos ou cancelados não foram alterados.";
    QTest::newRow("só um pago") << QList<int>{4} << false << "1 movimento já pago ou cancelado não foi alterado.";
}

void TesteBaixa::pagosECanceladosFicamDeFora() {
    QFETCH(QList<int>, linhas);
    QFETCH(bool, abreTela);
    QFETCH(QString, mensagem);
    Ambiente amb;
    TelaMovimentos t(amb, Movimentos);
    t.lista();
    seleciona(t, linhas);
    bool viu = false;
    naTelaDeBaixa([](QDialog* tela) { tecla(tela, Qt::Key_Return); }, &viu);
    t.clicaBotao("cmdBaixar");
    QCOMPARE(viu, abreTela);
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{mensagem});
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo("Brelvo"));
    QCOMPARE(noArquivo(1).situacao.toInt(), abreTela ? 4 : 1);
    const Pagamento pago = noArquivo(4);
    QCOMPARE(pago.situacao.toInt(), 2);
    QCOMPARE(pago.dataPagto.toDate(), QDate(2026, 11, 20));
    QCOMPARE(pago.valorBaixado.toDouble(), 40.0);
    QCOMPARE(noArquivo(5).situacao.toInt(), 3);
    QVERIFY(noArquivo(5).dataPagto.isNull());
}

void TesteBaixa::dataOuValorInvalidoNaoGrava_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("focado");
    QTest::newRow("dia que não existe") << "31022026"
                                        << ""
                                        << "Data do pagamento inválida"
                                        << "txtDataPagto";
    QTest::newRow("data vazia") << ""
                                << ""
                                << "Data do pagamento inválida"
                                << "txtDataPagto";
    QTest::newRow("valor vazio") << ""
                                 << "\b"
                                 << "Valor inválido: informe um número, por exemplo 1234,56."
                                 << "txtValorPago";
    QTest::newRow("três decimais")
        << ""
        << "1,234"
        << "Valor com mais de duas casas decimais: informe até os centavos, por exemplo 12,34."
        << "txtValorPago";
    QTest::newRow("nada pago") << ""
                               << "0"
                               << "Informe o valor pago."
                               << "txtValorPago";
}

// A refused date or amount is said, the focus goes back to its box, and Esc then leaves with
// nothing written.
void TesteBaixa::dataOuValorInvalidoNaoGrava() {
    QFETCH(QString, data);
    QFETCH(QString, valor);
    QFETCH(QString, mensagem);
    QFETCH(QString, focado);
    Ambiente amb;
    TelaMovimentos t(amb, Movimentos);
    t.lista();
    t.clica(1);
    bool continuouAberta = false;
    QString foco;
    naTelaDeBaixa([&](QDialog* tela) {
        if (!data.isEmpty() || valor.isEmpty()) digita(acha<QLineEdit>(tela, "txtDataPagto"), data);
        if (!valor.isEmpty()) digita(acha<QLineEdit>(tela, "txtValorPago"), valor == "\b" ? QString() : valor);
        tecla(tela, Qt::Key_Return);
        continuouAberta = tela->isVisible();
        foco = tela->focusWidget() ? tela->focusWidget()->objectName() : QString();
        tecla(tela, Qt::Key_Escape);
    });
    t.clicaBotao("cmdBaixar");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{mensagem});
    QVERIFY(continuouAberta);
    QCOMPARE(foco, focado);
    const Pagamento p = noArquivo(1);
    QCOMPARE(p.situacao.toInt(), 1);
    QVERIFY(p.dataPagto.isNull());
    QVERIFY(p.valorBaixado.isNull());
    QVERIFY(p.baixa.isNull());
}

// Undo asks first (No by default, No changes nothing), then acts on the paid rows only.
void TesteBaixa::estornoApagaOPagamento() {
    Ambiente amb;
    TelaMovimentos t(amb, Movimentos);
    t.lista();
    seleciona(t, {1, 4, 6});
    QAction* estornar = acao(t, "actEstornar");
    QVERIFY(estornar->isEnabled());
    amb.plataforma.respostas.enqueue(Resposta::Nao);
    estornar->trigger();
    QCOMPARE(amb.plataforma.textosMensagens(),
             QStringList{"Estornar o pagamento de 2 movimento(s)? A data e o valor pagos serão apagados."});
    QCOMPARE(amb.plataforma.mensagens[0].botoes, Botoes::SimNao);
    QCOMPARE(amb.plataforma.mensagens[0].padrao, Resposta::Nao);
    QCOMPARE(noArquivo(4).situacao.toInt(), 2);

    amb.plataforma.respostas.enqueue(Resposta::Sim);
    estornar->trigger();
    for (const int numero : {4, 6}) {
        const Pagamento p = noArquivo(numero);
        QCOMPARE(p.situacao.toInt(), 1);
        QVERIFY(p.dataPagto.isNull());
        QVERIFY(p.valorBaixado.isNull());
        QVERIFY(p.baixa.isNull());
    }
    QCOMPARE(noArquivo(4).valor, 40.0);
    QCOMPARE(t.celula(4, Coluna::Situacao), "Em Aberto");
    QCOMPARE(t.celula(6, Coluna::Situacao), "Em Aberto");
    // The open one was not touched, and nothing paid is left selected.
    QCOMPARE(noArquivo(1).situacao.toInt(), 1);
    QVERIFY(!estornar->isEnabled());
}

// Settling needs selected rows; undoing needs a selected row shown as paid.
void TesteBaixa::comandosSeguemASelecao() {
    Ambiente amb;
    TelaMovimentos t(amb, Movimentos);
    t.lista();
    auto* baixar = t.c<QPushButton>("cmdBaixar");
    QAction* menuBaixar = acao(t, "actBaixar");
    QAction* estornar = acao(t, "actEstornar");
    const auto estados = [&] {
        return QList<bool>{baixar->isEnabled(), menuBaixar->isEnabled(), estornar->isEnabled()};
    };
    QCOMPARE(estados(), (QList<bool>{false, false, false}));
    t.clica(1);
    QCOMPARE(estados(), (QList<bool>{true, true, false}));
    QTest::mouseClick(t.grade()->viewport(), Qt::LeftButton, Qt::ControlModifier, t.ponto(4));
    QCOMPARE(estados(), (QList<bool>{true, true, true}));
    // Ctrl+click again takes the paid row out of the selection.
    QTest::mouseClick(t.grade()->viewport(), Qt::LeftButton, Qt::ControlModifier, t.ponto(4));
    QCOMPARE(estados(), (QList<bool>{true, true, false}));
    // The menu entry opens the same screen; once paid, the row can be undone.
    naTelaDeBaixa([](QDialog* tela) { tecla(tela, Qt::Key_Return); });
    menuBaixar->trigger();
    QCOMPARE(noArquivo(1).situacao.toInt(), 4);
    QCOMPARE(estados(), (QList<bool>{true, true, true}));
    t.lista();
    QCOMPARE(estados(), (QList<bool>{false, false, false}));
}

// The panel holds the movement that was settled: it is loaded again, so editing it afterwards
// keeps the payment instead of writing the old situation back.
void TesteBaixa::painelRecarregadoNaoDesfazABaixa() {
    Ambiente amb;
    TelaMovimentos t(amb, Movimentos);
    t.lista();
    t.clica(1);
    naTelaDeBaixa([](QDialog* tela) {
        digita(acha<QLineEdit>(tela, "txtDataPagto"), "01122026");
        tecla(tela, Qt::Key_Return);
    });
    t.clicaBotao("cmdBaixar");
    QCOMPARE(t.c<QComboBox>("cmbSituacao")->currentText(), "Pago");
    QCOMPARE(t.c<CaixaData>("txtDataPagamento")->texto(), "01/12/2026");
    QVERIFY(!t.c<QWidget>("cmdMovSalvar")->isEnabled());
    auto* observacao = t.c<QLineEdit>("txtObservacao");
    observacao->setFocus();
    observacao->end(false);
    QTest::keyClicks(observacao, "!");
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList());
    const Pagamento p = noArquivo(1);
    QCOMPARE(p.situacao.toInt(), 2);
    QCOMPARE(p.dataPagto.toDate(), QDate(2026, 12, 1));
    QCOMPARE(p.valorBaixado.toDouble(), 100.0);
    QCOMPARE(BancoDados->valor("select observacao from MOVIMENTOS where numero = 1").toString(), "um!");
}

// A write that fails part way leaves every movement as it was, and says why.
void TesteBaixa::falhaNaGravacaoNaoDeixaNadaGravado() {
    Ambiente amb;
    TelaMovimentos t(amb,
                     Movimentos + QStringList{"create trigger recusa before update on MOVIMENTOS when new.numero = 3 "
                                              "begin select raise(abort, 'gravação recusada'); end"});
    t.lista();
    seleciona(t, {1, 3});
    naTelaDeBaixa([](QDialog* tela) { tecla(tela, Qt::Key_Return); });
    t.clicaBotao("cmdBaixar");
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    QVERIFY2(amb.plataforma.mensagens[0].texto.startsWith("Erro: "), qPrintable(amb.plataforma.mensagens[0].texto));
    QVERIFY(amb.plataforma.mensagens[0].texto.contains("gravação recusada"));
    for (const int numero : {1, 3}) {
        const Pagamento p = noArquivo(numero);
        QVERIFY(p.dataPagto.isNull());
        QVERIFY(p.valorBaixado.isNull());
    }
    QCOMPARE(noArquivo(1).situacao.toInt(), 1);
    QCOMPARE(t.celula(1, Coluna::Situacao), "Em Aberto");
}

QTEST_MAIN(TesteBaixa)
#include "tst_baixa.moc"
