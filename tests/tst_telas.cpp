// What every screen shares: where it opens, its captions, and its buttons under the keyboard.

#include "TelaMovimentos.h"

#include "app/BrelvoFuncoes.h"
#include "app/Globais.h"
#include "data/Banco.h"
#include "screens/frmAbout.h"
#include "screens/frmParametros.h"
#include "screens/frmRegistro.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

const QStringList Dados{
    "insert into CONTAS values (1, 'Salário', 1, ' ')",
    "insert into CLIENTES values (1, 'Ana', 1, ' ')",
};

} // namespace

class TesteTelas : public QObject {
    Q_OBJECT

private slots:
    void tecladoApertaOBotaoFocado_data();
    void tecladoApertaOBotaoFocado();
};

void TesteTelas::tecladoApertaOBotaoFocado_data() {
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("focado");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<Qt::KeyboardModifiers>("modificadores");
    QTest::addColumn<QString>("apertado");
    const Qt::KeyboardModifiers nenhum;
    QTest::newRow("Enter em Voltar") << "parametros"
                                     << "cmdVoltar" << int(Qt::Key_Return) << nenhum << "cmdVoltar";
    QTest::newRow("Enter do teclado numérico em Voltar")
        << "parametros"
        << "cmdVoltar" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "cmdVoltar";
    QTest::newRow("espaço em Voltar") << "parametros"
                                      << "cmdVoltar" << int(Qt::Key_Space) << nenhum << "cmdVoltar";
    QTest::newRow("Enter na caixa do banco não aperta nada") << "parametros"
                                                             << "txtBancoPadrao" << int(Qt::Key_Return) << nenhum << "";
    QTest::newRow("Enter em Listar") << "principal"
                                     << "cmdOK" << int(Qt::Key_Return) << nenhum << "cmdOK";
    QTest::newRow("Enter na data inicial não aperta nada") << "principal"
                                                           << "txtDe" << int(Qt::Key_Return) << nenhum << "";
    QTest::newRow("Enter em Nova conta") << "contas"
                                         << "cmdNovo" << int(Qt::Key_Return) << nenhum << "cmdNovo";
    QTest::newRow("Enter em OK do sobre") << "sobre"
                                          << "cmdOK" << int(Qt::Key_Return) << nenhum << "cmdOK";
}

void TesteTelas::tecladoApertaOBotaoFocado() {
    QFETCH(QString, tela);
    QFETCH(QString, focado);
    QFETCH(int, tecla);
    QFETCH(Qt::KeyboardModifiers, modificadores);
    QFETCH(QString, apertado);
    Ambiente amb;
    TelaMovimentos t(amb, Dados);
    std::unique_ptr<QWidget> dialogo;
    if (tela == "parametros") dialogo = std::make_unique<frmParametros>(LigacoesParametros{}, &t.tela);
    if (tela == "contas") dialogo = std::make_unique<frmNomesContas>(std::function<void()>{}, &t.tela);
    if (tela == "sobre") dialogo = std::make_unique<frmAbout>(&t.tela);
    QWidget* janela = dialogo ? dialogo.get() : &t.tela;
    janela->show();
    QVERIFY(QTest::qWaitForWindowActive(janela));

    QMap<QString, int> apertos;
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        connect(b, &QPushButton::clicked, janela, [&apertos, b] { ++apertos[b->objectName()]; });
    auto* alvo = acha<QWidget>(janela, focado);
    alvo->setFocus();
    QCOMPARE(QApplication::focusWidget(), alvo);
    // Through the window, to whatever has the focus.
    QTest::keyClick(janela->windowHandle(), Qt::Key(tecla), modificadores);
    QMap<QString, int> esperado;
    if (!apertado.isEmpty()) esperado[apertado] = 1;
    QCOMPARE(apertos, esperado);
}

QTEST_MAIN(TesteTelas)
#include "tst_telas.moc"
