// How the program looks on the desktop it is given: its colours under a dark theme, and its own
// images on a screen at 200 %. The whole test runs at that scale.

#include "TelaMovimentos.h"

#include "app/Aplicacao.h"
#include "app/Globais.h"
#include "data/Banco.h"
#include "movements/Cores.h"
#include "screens/frmAbout.h"
#include "screens/frmRegistro.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTest>

namespace {

const QStringList Dados{
    "insert into CONTAS values (1, 'Salário', 1, ' '), (2, 'Aluguel', 2, ' ')",
    "insert into CLIENTES values (1, 'Maria', 1, ' ')",
    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, data_venc) values "
    "(1, 1, 1, 300, '2024-02-10'), (2, 2, -1, 100, '2024-02-20')",
};

// Fusion's dark colours, as a desktop's dark theme hands them to the program.
QPalette paletaEscura() {
    QPalette p;
    const QColor janela(53, 53, 53);
    const QColor caixa(42, 42, 42);
    p.setColor(QPalette::Window, janela);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, caixa);
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, janela);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, caixa);
    p.setColor(QPalette::ToolTipText, Qt::white);
    for (const auto papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, papel, QColor(127, 127, 127));
    return p;
}

void usaPaletaClara() {
    QApplication::setPalette(QApplication::style()->standardPalette());
}

// The greatest contrast between a pixel of the area, as it is drawn on screen, and the
// background: text reads when its own colour, at the core of its strokes, reaches the minimum.
double contrasteDesenhado(QWidget* w, const QRect& area, const QColor& fundo) {
    const QPixmap tela = w->grab(area);
    const QImage imagem = tela.toImage();
    double maior = 1.0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            maior = std::max(maior, Cores::contraste(imagem.pixelColor(x, y), fundo));
    return maior;
}

// The colour at the centre of what a label shows.
QColor corNoCentro(QLabel* rotulo) {
    const QImage imagem = rotulo->grab().toImage();
    return imagem.pixelColor(imagem.width() / 2, imagem.height() / 2);
}

#define LEGIVEL(razao, oque)                                                                                           \
    QVERIFY2((razao) >= Cores::ContrasteMinimo, qPrintable(QStringLiteral("%1: %2").arg(oque).arg(razao)))

} // namespace

class TesteAparencia : public QObject {
    Q_OBJECT
public:
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void cleanup() { usaPaletaClara(); }
    void telaPrincipalNoTemaEscuro_data();
    void telaPrincipalNoTemaEscuro();
    void caixaDoNomeNoTemaEscuro_data();
    void caixaDoNomeNoTemaEscuro();
    void enderecoDoSobreNoTemaEscuro();
    void imagensNitidasEmDobro();
};

void TesteAparencia::telaPrincipalNoTemaEscuro_data() {
    QTest::addColumn<bool>("antes");
    QTest::newRow("tema escuro desde o início") << true;
    QTest::newRow("tema trocado com a tela aberta") << false;
}

void TesteAparencia::telaPrincipalNoTemaEscuro() {
    QFETCH(bool, antes);
    if (antes) QApplication::setPalette(paletaEscura());
    Ambiente amb;
    TelaMovimentos t(amb, Dados);
    t.mostra();
    t.lista();
    t.escolhe("cmbContas", "Aluguel");
    if (!antes) QApplication::setPalette(paletaEscura());
    // A window takes the application's new palette from the event queue.
    QCoreApplication::processEvents();

    // The amounts, red and blue, on the grid's cells as they are drawn.
    QTableView* grade = t.grade();
    grade->clearSelection();
    grade->setCurrentIndex({});
    const QColor celula = grade->palette().color(QPalette::Base);
    QVERIFY(Cores::escuro(celula));
    for (int linha = 1; linha <= 2; ++linha) {
        const QModelIndex i = t.tela.modelo()->index(linha - 1, Coluna::Valor);
        const QColor cor = i.data(Qt::ForegroundRole).value<QBrush>().color();
        LEGIVEL(Cores::contraste(cor, celula), QStringLiteral("valor da linha %1").arg(linha));
        LEGIVEL(contrasteDesenhado(grade->viewport(), grade->visualRect(i), celula),
                QStringLiteral("valor desenhado na linha %1").arg(linha));
    }
    QCOMPARE(t.celula(1, Coluna::Valor), "300,00");

    // The header's text on the background the grid gives it.
    QHeaderView* cabecalho = grade->horizontalHeader();
    for (const int coluna : {int(Coluna::Conta), int(Coluna::Valor), int(Coluna::Automatico)}) {
        const QColor fundo =
            t.tela.modelo()->headerData(coluna, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color();
        const QRect secao(cabecalho->sectionViewportPosition(coluna) + 1, 1, cabecalho->sectionSize(coluna) - 3,
                          cabecalho->height() - 3);
        LEGIVEL(contrasteDesenhado(cabecalho, secao, fundo), QStringLiteral("cabeçalho da coluna %1").arg(coluna));
    }

    // The total, and the account's sign beside its picker.
    auto* total = t.c<QLabel>("lblTotal");
    QCOMPARE(total->text(), "200,00");
    LEGIVEL(Cores::contraste(total->palette().color(QPalette::WindowText), total->palette().color(QPalette::Window)),
            "total");
    auto* menos = t.c<QLabel>("imgMenos");
    QVERIFY(menos->isVisible());
    LEGIVEL(Cores::contraste(corNoCentro(menos), menos->palette().color(QPalette::Window)), "sinal de menos");

    // Back to a light desktop: the designed colours, exactly.
    usaPaletaClara();
    QCoreApplication::processEvents();
    QCOMPARE(t.tela.modelo()->index(0, Coluna::Valor).data(Qt::ForegroundRole).value<QBrush>().color(), Cores::Azul);
    QCOMPARE(t.tela.modelo()->index(1, Coluna::Valor).data(Qt::ForegroundRole).value<QBrush>().color(),
             Cores::Vermelho);
    QCOMPARE(t.tela.modelo()->headerData(Coluna::Valor, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(),
             Cores::FundoCabecalho);
    QCOMPARE(total->palette().color(QPalette::WindowText), Cores::Azul);
    QCOMPARE(corNoCentro(menos), Cores::Vermelho);
    t.escolhe("cmbContas", "Salário");
    QCOMPARE(corNoCentro(t.c<QLabel>("imgMais")), Cores::Azul);
}

void TesteAparencia::caixaDoNomeNoTemaEscuro_data() {
    telaPrincipalNoTemaEscuro_data();
}

void TesteAparencia::caixaDoNomeNoTemaEscuro() {
    QFETCH(bool, antes);
    if (antes) QApplication::setPalette(paletaEscura());
    Ambiente amb;
    criaBancoPadrao(amb, Dados);
    BancoDados = std::make_unique<Banco>(amb.pastaAppData() + "brelvo.dbk", QStringLiteral("xTwb274eeu"));
    frmNomes tela([] {});
    tela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tela));
    auto* nome = acha<QLineEdit>(&tela, "txtgr");
    auto* lista = acha<QListWidget>(&tela, "lstgrupos");
    // Enabled or not (a saved box is disabled), its text reads on its background.
    const auto legivel = [nome](const char* estado) {
        const QPalette p = nome->palette();
        for (const auto grupo : {QPalette::Active, QPalette::Disabled})
            LEGIVEL(Cores::contraste(p.color(grupo, QPalette::Text), p.color(grupo, QPalette::Base)), estado);
    };
    // A name chosen with the mouse is being edited: the box turns yellow, or its dark variant.
    QCoreApplication::processEvents();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    QCOMPARE(nome->text(), "Maria");
    if (!antes) {
        QApplication::setPalette(paletaEscura());
        QCoreApplication::processEvents();
    }
    QVERIFY(Cores::escuro(nome->palette().color(QPalette::Base)));
    legivel("caixa com o nome");
    // Saved, it is white again, or the dark variant of white.
    nome->setText(QStringLiteral("Mariana"));
    QTest::mouseClick(acha<QPushButton>(&tela, "cmdGravar"), Qt::LeftButton);
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QVERIFY(Cores::escuro(nome->palette().color(QPalette::Base)));
    legivel("caixa depois de gravar");

    usaPaletaClara();
    QCoreApplication::processEvents();
    QCOMPARE(nome->palette().color(QPalette::Base), Cores::Branco);
    QCOMPARE(nome->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
    BancoDados.reset();
}

void TesteAparencia::enderecoDoSobreNoTemaEscuro() {
    Ambiente amb;
    QApplication::setPalette(paletaEscura());
    frmAbout sobre;
    sobre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sobre));
    auto* endereco = acha<QLabel>(&sobre, "lblLink");
    const QColor fundo = endereco->palette().color(QPalette::Window);
    QVERIFY(Cores::escuro(fundo));
    LEGIVEL(Cores::contraste(endereco->palette().color(QPalette::WindowText), fundo), "endereço");
    LEGIVEL(contrasteDesenhado(endereco, endereco->rect(), fundo), "endereço desenhado");
    usaPaletaClara();
    QCoreApplication::processEvents();
    QCOMPARE(endereco->palette().color(QPalette::WindowText), Cores::Azul);
}

void TesteAparencia::imagensNitidasEmDobro() {
    Ambiente amb;
    TelaMovimentos t(amb, Dados);
    t.mostra();
    QCOMPARE(t.tela.devicePixelRatioF(), 2.0);
    t.escolhe("cmbContas", "Salário");
    for (const char* nome : {"imgMais", "imgMenos"}) {
        const QPixmap sinal = t.c<QLabel>(nome)->pixmap();
        QVERIFY2(!sinal.isNull(), nome);
        QCOMPARE(sinal.devicePixelRatio(), 2.0);
        QCOMPARE(sinal.size(), sinal.deviceIndependentSize().toSize() * 2);
    }
    auto* excluir = t.c<QPushButton>("cmdMovExcluir");
    const QPixmap lixeira = excluir->icon().pixmap(excluir->iconSize(), excluir->devicePixelRatioF());
    QCOMPARE(lixeira.size(), excluir->iconSize() * 2);
    const QImage traco = lixeira.toImage();
    bool desenhada = false;
    for (int y = 0; y < traco.height() && !desenhada; ++y)
        for (int x = 0; x < traco.width() && !desenhada; ++x)
            desenhada = traco.pixelColor(x, y).alpha() == 255;
    QVERIFY(desenhada);
    for (const int lado : {16, 32, 48, 128}) {
        const QPixmap icone = iconePrograma().pixmap(QSize(lado, lado), 2.0);
        QCOMPARE(icone.size(), QSize(lado, lado) * 2);
    }
}

QTEST_MAIN(TesteAparencia)
#include "tst_aparencia.moc"
