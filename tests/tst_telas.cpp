// What every screen shares: where it opens, its captions, and its buttons under the keyboard.

#include "ConfereTela.h"
#include "TelaMovimentos.h"

#include "app/BrelvoFuncoes.h"
#include "platform/PlataformaQt.h"

#include "movements/Pix.h"
#include "screens/Controles.h"
#include "screens/frmAbout.h"
#include "screens/frmBaixa.h"
#include "screens/frmCobrancaPix.h"
#include "screens/frmCarne.h"
#include "screens/frmLeitura.h"
#include "screens/frmParametros.h"
#include "screens/frmParcelas.h"
#include "screens/frmRegistro.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Two seed rows, one in CONTAS and one in CLIENTES, each with id 1. Every TelaMovimentos in this
// suite is built from them, so the lists and grids on each screen have at least one entry to lay
// out.
const QStringList Dados{
    "insert into CONTAS values (1, 'Salário', 1, ' ')",
    "insert into CLIENTES values (1, 'Ana', 1, ' ')",
};

// The small screens, as the main screen opens them.
std::unique_ptr<QDialog> abreTela(const QString& tela, QWidget* dono) {
    // Each known name builds one dialog from fixed data, owned by the caller and parented to dono.
    // A name that is not listed here falls through to nullptr.
    if (tela == "parametros") return std::make_unique<frmParametros>(LigacoesParametros{}, dono);
    // The empty std::function gives the registry screen no callback to run, so the test only lays
    // it out.
    if (tela == "contas") return std::make_unique<frmNomesContas>(std::function<void()>{}, dono);
    if (tela == "nomes") return std::make_unique<frmNomes>(std::function<void()>{}, dono);
    if (tela == "sobre") return std::make_unique<frmAbout>(dono);
    // A seven-digit amount, 1234567 reais, is also given to frmParcelas and the carne boletos.
    // This puts a wide money value in every field that shows one.
    if (tela == "baixa") return std::make_unique<frmBaixa>(1, Dinheiro::deReais(1234567), QDate(2026, 12, 12), dono);
    if (tela == "parcelas") return std::make_unique<frmParcelas>(Dinheiro::deReais(1234567), QDate(2026, 12, 31), dono);
    // Builds a real code with montaPix from a long key, merchant name and city, then hands the
    // dialog that code, a long caption and an image path. Long text is what would expose cut
    // captions.
    if (tela == "cobranca") {
        const QString codigo = montaPix(QStringLiteral("fulano.de.tal.da.silva@provedor.com.br"),
                                        QStringLiteral("Padaria e Confeitaria São"), QStringLiteral("São José dos Pi"),
                                        Dinheiro::deReais(1234567), QStringLiteral("123456"));
        return std::make_unique<frmCobrancaPix>(
            codigo,
            QStringLiteral("Cobrança de R$ 1.234.567,00 a Ana Maria (movimento 123456), a pagar a Padaria e "
                           "Confeitaria São, São José dos Pi, chave fulano.de.tal.da.silva@provedor.com.br."),
            QStringLiteral("/tmp/cobranca-pix-123456.png"), dono);
    }
    // With every control shown: a boleto's line and the PIX code kept beside it.
    if (tela == "leitura")
        return std::make_unique<frmLeitura>(
            QStringLiteral("99999.99999 99999.999999 99999.999999 9 99999999999999"),
            QStringLiteral("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR"
                           "5913Fulano de Tal6008BRASILIA62070503***63041D3D"),
            [](const DocumentoLido&) { return false; }, dono);
    // Twelve boletos, one per month of 2027, each due on the 28th. Day 28 exists in every month:
    // for k = 1 it gives QDate(2027, 2, 28), which is valid, where day 29 would give an invalid
    // date.
    if (tela == "carne") {
        QList<Boleto> boletos(12);
        for (int k = 0; k < 12; ++k) {
            boletos[k].valor = Dinheiro::deReais(1234567);
            boletos[k].vencimento = QDate(2027, k + 1, 28);
        }
        // The false flag and the message are shown together, so the screen is laid out with its
        // warning text present.
        return std::make_unique<frmCarne>(
            boletos, false,
            QStringLiteral("Para criar um movimento por boleto, corrija antes a data de cadastro do painel."), dono);
    }
    // Names such as "principal" get nullptr. ajudaDeCadaTela takes that to mean the main screen
    // itself. Callers that call show() right away must only pass the names above.
    return nullptr;
}

// Eleven rows for the per-screen test. "parametros sem banco" is cut at its first space to
// "parametros" once a refused-database reason is set. "caixa de entrada" never reaches abreTela:
// it is the platform's input box, handled apart.
const char* const TelasPequenas[] = {"parametros",       "contas", "nomes",    "sobre",   "parametros sem banco",
                                     "caixa de entrada", "baixa",  "parcelas", "cobranca", "leitura", "carne"};

// The controls of a screen drawn in a smaller font than the user's: a screen follows the
// desktop's font and makes room for it rather than shrinking text.
QStringList fontesMenores(QWidget* tela) {
    // The reference size is the application font in pixels. QFontInfo resolves fonts given in
    // points to their pixel size, so both sides of the comparison use one unit.
    const int tamanho = QFontInfo(QApplication::font()).pixelSize();
    QStringList menores;
    // Only children visible to the screen are checked, so hidden controls with small fonts are not
    // reported. Each hit becomes a line such as "lblX: 10 px, o sistema usa 12 px".
    for (QWidget* w : tela->findChildren<QWidget*>())
        if (w->isVisibleTo(tela) && QFontInfo(w->font()).pixelSize() < tamanho)
            menores << QStringLiteral("%1: %2 px, o sistema usa %3 px")
                           .arg(w->objectName())
                           .arg(QFontInfo(w->font()).pixelSize())
                           .arg(tamanho);
    return menores;
}

// Formats a size for failure messages. For example, QSize(960, 540) becomes "960x540".
QString textoDe(const QSize& tamanho) {
    return QStringLiteral("%1x%2").arg(tamanho.width()).arg(tamanho.height());
}

// A control put at a fixed place, as the checker's own fixtures need: they are wrong on purpose.
template <class T> T* noLugar(QWidget* pai, const char* nome, int x, int y, int largura, int altura) {
    // cria<T> makes and names the child. setGeometry then fixes its place and size in parent
    // coordinates, so the checker sees exactly the faulty layout each case builds.
    auto* w = cria<T>(pai, nome);
    w->setGeometry(x, y, largura, altura);
    return w;
}

// Set in the child process that walks the screens again at twice the scale.
const char* const VariavelFilho = "BRELVO_TESTE_ESCALA";

} // namespace

// A Qt Test suite. Each slot ending in _data fills the rows for the slot of the same name, and
// QTest runs that slot once per row.
class TesteTelas : public QObject {
    Q_OBJECT

private slots:
    void legendasInteirasEmTodasAsTelas_data();
    void legendasInteirasEmTodasAsTelas();
    void conferenciaDeTelaApontaOQueEstaErrado_data();
    void conferenciaDeTelaApontaOQueEstaErrado();
    void telasPequenasInteirasEmQualquerFonteEEscala_data();
    void telasPequenasInteirasEmQualquerFonteEEscala();
    void listasDosCadastrosCrescemComATela_data();
    void listasDosCadastrosCrescemComATela();
    void cabecalhoDaGradeTemCorLisa();
    void telaAbreNoMeioDaAreaLivre_data();
    void telaAbreNoMeioDaAreaLivre();
    void tecladoApertaOBotaoFocado_data();
    void tecladoApertaOBotaoFocado();
    void ajudaDeCadaTela_data();
    void ajudaDeCadaTela();
    void tituloDeCadaTela();
};

// Two rows: the desktop's font, and the system's fixed-width font, which the row name takes as the
// wider one, to catch captions that only fit the narrower font.
void TesteTelas::legendasInteirasEmTodasAsTelas_data() {
    QTest::addColumn<bool>("larga");
    QTest::newRow("fonte do sistema") << false;
    QTest::newRow("fonte de largura fixa, mais larga") << true;
}

// The scope guard puts the application font back even when a QVERIFY returns early. Without it,
// later tests would run in the wide font.
void TesteTelas::legendasInteirasEmTodasAsTelas() {
    QFETCH(bool, larga);
    const QFont antes = QApplication::font();
    if (larga) QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const auto volta = qScopeGuard([&] { QApplication::setFont(antes); });
    QStringList cortadas;
    // Both due-date modes: each shows its own controls.
    for (const char* dtVenc : {"0", "1"}) {
        Ambiente amb;
        TelaMovimentos t(amb, Dados, dtVenc);
        cortadas += problemasDeTela(&t.tela);
        if (*dtVenc == '1') continue;
        // Laid out once shown.
        for (const char* nome : {"parametros", "contas", "nomes", "sobre", "baixa", "parcelas", "cobranca", "leitura", "carne"}) {
            // Each dialog is shown and exposed before it is checked, because its layout only
            // settles once shown. The unique_ptr destroys it at the end of each pass.
            std::unique_ptr<QDialog> dialogo = abreTela(nome, &t.tela);
            dialogo->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
            cortadas += problemasDeTela(dialogo.get());
        }
    }
    // Problems from every screen are gathered before one comparison, so a failure lists every cut
    // caption at once instead of stopping at the first.
    QCOMPARE(cortadas.join(u'\n'), QString());
}

// Each row pairs a faulty fixture with the exact line the checker must report for it. "inteira"
// expects no line at all.
void TesteTelas::conferenciaDeTelaApontaOQueEstaErrado_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("problema");
    QTest::newRow("botão estreito") << "estreito"
                                    << "cmdGerar (Botao) \"Gerar automáticos\": legenda cortada";
    QTest::newRow("rótulos um sobre o outro") << "sobrepostos"
                                              << "lblA (QLabel) em 10,10 80x20 cobre lblB (QLabel)";
    QTest::newRow("botão além da borda") << "fora"
                                         << "cmdGerar (Botao): fora da janela";
    QTest::newRow("caixa sobre o título da moldura") << "titulo"
                                                     << "txtDe (QLineEdit) cobre o título de fraFiltro";
    QTest::newRow("botão só com ícone") << "icone"
                                        << "cmdPasta (Botao): sem nome acessível";
    QTest::newRow("sem falso alarme: caixas compostas, grade, controle oculto") << "inteira"
                                                                                << "";
}

// The 300x200 window is named frmTeste because reported lines start with the window's name and a
// space, which is why the check prefixes "frmTeste ".
void TesteTelas::conferenciaDeTelaApontaOQueEstaErrado() {
    QFETCH(QString, caso);
    QFETCH(QString, problema);
    QWidget tela;
    tela.setObjectName(QStringLiteral("frmTeste"));
    tela.resize(300, 200);
    if (caso == "estreito" || caso == "fora") {
        // For "fora" the button spans x 250 to 390, past the 300-wide window. For "estreito" it is
        // 40 px wide, too narrow for the "Gerar automáticos" caption.
        auto* b = noLugar<Botao>(&tela, "cmdGerar", caso == "fora" ? 250 : 10, 10, caso == "fora" ? 140 : 40, 28);
        b->setText(QStringLiteral("Gerar automáticos"));
    }
    // A 28x28 button with only an icon and no text, which the checker must flag as having no
    // accessible name.
    if (caso == "icone")
        noLugar<Botao>(&tela, "cmdPasta", 10, 10, 28, 28)->setIcon(tela.style()->standardIcon(QStyle::SP_DirOpenIcon));
    // lblA covers x 10–90, y 10–30 and lblB covers x 60–140, y 20–40. The two share the 60–90 by
    // 20–30 strip.
    if (caso == "sobrepostos") {
        noLugar<QLabel>(&tela, "lblA", 10, 10, 80, 20)->setText(QStringLiteral("A"));
        noLugar<QLabel>(&tela, "lblB", 60, 20, 80, 20)->setText(QStringLiteral("B"));
    }
    // The line edit sits at 0,0 inside the group box, which is where the box draws its "Filtro"
    // title.
    if (caso == "titulo") {
        QGroupBox* filtro = moldura(&tela, "fraFiltro", QStringLiteral("Filtro"));
        filtro->setGeometry(10, 10, 200, 100);
        noLugar<QLineEdit>(filtro, "txtDe", 0, 0, 120, 24);
    }
    // Controls that must not be flagged: an editable combo and a spin box, which are built from
    // inner children; a 20x6 table that scrolls; and a label that covers the whole window but is
    // hidden.
    if (caso == "inteira") {
        auto* combo = noLugar<QComboBox>(&tela, "cmbContas", 10, 10, 150, 26);
        combo->setEditable(true);
        noLugar<QSpinBox>(&tela, "txtDia", 10, 50, 80, 26);
        auto* grade = noLugar<QTableWidget>(&tela, "flxMovi", 10, 90, 280, 100);
        grade->setRowCount(20);
        grade->setColumnCount(6);
        noLugar<QLabel>(&tela, "lblOculto", 0, 0, 300, 200)->hide();
    }
    tela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tela));
    // For fault rows, contains() is used rather than equality, so other findings in the same
    // fixture do not fail the row. The message prints every finding.
    const QString achados = problemasDeTela(&tela).join(u'\n');
    if (problema.isEmpty())
        QCOMPARE(achados, QString());
    else
        QVERIFY2(achados.contains(QLatin1String("frmTeste ") + problema), qPrintable(achados));
}

// 11 screens times 3 ways makes 33 rows, each tagged "screen, way". The child process selects its
// row by that tag.
void TesteTelas::telasPequenasInteirasEmQualquerFonteEEscala_data() {
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("jeito");
    for (const char* tela : TelasPequenas)
        for (const char* jeito : {"fonte do sistema", "fonte 1,5 vez maior", "escala 2"})
            QTest::addRow("%s, %s", tela, jeito) << tela << jeito;
}

void TesteTelas::telasPequenasInteirasEmQualquerFonteEEscala() {
    QFETCH(QString, tela);
    QFETCH(QString, jeito);
    if (jeito == "escala 2") {
        // In the child, the "escala 2" row skips itself, so the child never starts another child.
        if (qEnvironmentVariableIsSet(VariavelFilho)) QSKIP("já na escala 2");
        // The same walk at the default font, in a process whose screen scales by two.
        const TesteNoFilho filho = rodaTesteNoFilho(
            {QStringLiteral("telasPequenasInteirasEmQualquerFonteEEscala:%1, fonte do sistema").arg(tela)},
            {{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2")},
             {QString::fromLatin1(VariavelFilho), QStringLiteral("1")}});
        QVERIFY2(filho.passou, qPrintable(filho.saida));
        // QtTest counts initTestCase and cleanupTestCase as passes. Exactly 3 passed and 0 skipped
        // therefore means the one selected row really ran and passed, and was not skipped or
        // missing.
        QVERIFY2(filho.saida.contains(QLatin1String("Totals: 3 passed, 0 failed, 0 skipped")), qPrintable(filho.saida));
        return;
    }
    const QFont antes = QApplication::font();
    if (jeito == "fonte 1,5 vez maior") {
        QFont maior = antes;
        // pointSizeF() is -1 for a font set in pixels, so the pixel size is scaled instead, in
        // integers. For example, 12 px becomes 18 px and 13 px becomes 19 px.
        if (maior.pointSizeF() > 0)
            maior.setPointSizeF(maior.pointSizeF() * 1.5);
        else
            maior.setPixelSize(maior.pixelSize() * 3 / 2);
        QApplication::setFont(maior);
    }
    // MotivoBancoRecusado is global, so its value is saved first. The guard below restores it
    // together with the font, whatever the outcome.
    const QString motivoAntes = MotivoBancoRecusado;
    if (tela == "parametros sem banco")
        MotivoBancoRecusado = QStringLiteral("O arquivo indicado em Db.txt não existe: /home/ana/Documentos/financas "
                                             "antigas/brelvo.dbk");
    const auto volta = qScopeGuard([&] {
        QApplication::setFont(antes);
        MotivoBancoRecusado = motivoAntes;
    });
    Ambiente amb;
    TelaMovimentos t(amb, Dados);
    // Confirms in the child that QT_SCALE_FACTOR took effect, so the checks below really run at
    // twice the scale.
    if (qEnvironmentVariableIsSet(VariavelFilho)) QCOMPARE(t.tela.devicePixelRatio(), 2.0);
    if (tela == "caixa de entrada") {
        // The platform's input box, as a command asks with it.
        t.mostra();
        QStringList problemas;
        QSize tamanho;
        QSize area;
        bool vista = false;
        // caixaEntrada does not return while its box is open. This zero-delay timer fires inside
        // that box's event loop, records the active QInputDialog, then rejects it so caixaEntrada
        // returns. If no such box is found, vista stays false and the test fails.
        QTimer::singleShot(0, this, [&] {
            auto* caixa = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!caixa) return;
            vista = QTest::qWaitForWindowExposed(caixa);
            problemas = problemasDeTela(caixa);
            tamanho = caixa->size();
            area = caixa->screen()->availableGeometry().size();
            caixa->reject();
        });
        PlataformaQt().caixaEntrada(
            QStringLiteral("Informe o número do mes/ano para o qual gerar os movimentos. No formato:  MM/AAAA"),
            QStringLiteral("01/2027"));
        QVERIFY(vista);
        QCOMPARE(problemas.join(u'\n'), QString());
        // 960x540 is 1920x1080 halved, the room a window has at 200 % on that display.
        QVERIFY2(tamanho.width() <= 960 && tamanho.height() <= 540, qPrintable(textoDe(tamanho)));
        // A long prompt on a small display still leaves the box on the screen.
        QVERIFY2(tamanho.width() <= area.width(), qPrintable(textoDe(tamanho) + u' ' + textoDe(area)));
        return;
    }
    // section(u' ', 0, 0) keeps the text before the first space. For example, "parametros sem
    // banco" opens "parametros".
    std::unique_ptr<QDialog> dialogo = abreTela(tela.section(u' ', 0, 0), &t.tela);
    dialogo->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
    QCOMPARE(problemasDeTela(dialogo.get()).join(u'\n'), QString());
    QCOMPARE(fontesMenores(dialogo.get()).join(u'\n'), QString());
    // Whole on a 1920x1080 display at 200 %.
    QVERIFY2(dialogo->width() <= 960 && dialogo->height() <= 540, qPrintable(textoDe(dialogo->size())));
}

// Each row names the list widgets that must grow when their screen is enlarged.
void TesteTelas::listasDosCadastrosCrescemComATela_data() {
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QStringList>("listas");
    QTest::newRow("contas") << "contas" << QStringList{"lstgrupos"};
    QTest::newRow("nomes") << "nomes" << QStringList{"lstgrupos"};
    QTest::newRow("parametros") << "parametros" << QStringList{"lstPagar", "lstReceber"};
}

void TesteTelas::listasDosCadastrosCrescemComATela() {
    QFETCH(QString, tela);
    QFETCH(QStringList, listas);
    Ambiente amb;
    TelaMovimentos t(amb, Dados);
    std::unique_ptr<QDialog> dialogo = abreTela(tela, &t.tela);
    dialogo->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
    QMap<QString, QSize> antes;
    for (const QString& l : listas)
        antes[l] = acha<QListWidget>(dialogo.get(), l)->size();
    const QSize tamanho = dialogo->size();
    // The QCOMPARE confirms the dialog accepted the larger size. A fixed or maximum size would
    // otherwise make the growth check below meaningless. Each list must then be strictly wider and
    // taller.
    dialogo->resize(tamanho + QSize(240, 180));
    QCOMPARE(dialogo->size(), tamanho + QSize(240, 180));
    for (const QString& l : listas) {
        const QSize agora = acha<QListWidget>(dialogo.get(), l)->size();
        QVERIFY2(agora.width() > antes[l].width() && agora.height() > antes[l].height(), qPrintable(l));
    }
    // After growing, the layout must still have no cut, overlapping or outside controls.
    QCOMPARE(problemasDeTela(dialogo.get()).join(u'\n'), QString());
}

void TesteTelas::cabecalhoDaGradeTemCorLisa() {
    Ambiente amb;
    TelaMovimentos t(amb, Dados);
    QHeaderView* cabecalho = t.c<QTableView>("flxMovi")->horizontalHeader();
    // The header is grabbed as an image and sampled at set points, so the check sees what is
    // drawn, not the style settings.
    const QImage imagem = cabecalho->grab().toImage();
    const QColor cor(210, 210, 230);
    for (int coluna : {int(Coluna::Conta), int(Coluna::Valor), int(Coluna::Situacao), int(Coluna::Automatico)}) {
        // sectionViewportPosition gives each section's left edge in the header's own coordinates,
        // which are the grabbed image's coordinates.
        const int x = cabecalho->sectionViewportPosition(coluna);
        const int largura = cabecalho->sectionSize(coluna);
        // Top and bottom of the section, clear of its text and of the lines between sections.
        for (int y : {1, imagem.height() - 3}) {
            QCOMPARE(imagem.pixelColor(x + 2, y), cor);
            QCOMPARE(imagem.pixelColor(x + largura / 2, y), cor);
        }
        // The caption is still there.
        int escuros = 0;
        // Counts pixels in the section with lightness under 100 on Qt's 0–255 scale. At least one
        // dark pixel shows the caption text is drawn over the flat color.
        for (int px = x; px < x + largura; ++px)
            for (int y = 0; y < imagem.height(); ++y)
                if (imagem.pixelColor(px, y).lightness() < 100) ++escuros;
        QVERIFY2(escuros > 0, qPrintable(ModeloGrade::cabecalho(coluna)));
    }
}

// Five dialogs that must open centred on the display rather than over their owner.
void TesteTelas::telaAbreNoMeioDaAreaLivre_data() {
    QTest::addColumn<QString>("tela");
    for (const char* tela : {"parametros", "contas", "nomes", "sobre", "cobranca"})
        QTest::newRow(tela) << tela;
}

void TesteTelas::telaAbreNoMeioDaAreaLivre() {
    QFETCH(QString, tela);
    Ambiente amb;
    TelaMovimentos t(amb, Dados);
    // The owner is away from the middle: the screens open in the middle of the display anyway.
    t.tela.move(250, 150);
    t.tela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.tela));
    std::unique_ptr<QDialog> dialogo = abreTela(tela, &t.tela);
    dialogo->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
    const QRect area = dialogo->screen()->availableGeometry();
    // The whole window, its title bar included, up to rounding.
    const QPoint desvio = dialogo->frameGeometry().center() - area.center();
    QVERIFY2(qAbs(desvio.x()) <= 4 && qAbs(desvio.y()) <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(desvio.x()).arg(desvio.y())));
}

// Columns: the screen, the control given focus, the key, its modifiers, and the button expected to
// be clicked. An empty name means no button at all.
void TesteTelas::tecladoApertaOBotaoFocado_data() {
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("focado");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<Qt::KeyboardModifiers>("modificadores");
    QTest::addColumn<QString>("apertado");
    // A default-built Qt::KeyboardModifiers is Qt::NoModifier.
    const Qt::KeyboardModifiers nenhum;
    QTest::newRow("Enter em Voltar") << "parametros"
                                     << "cmdVoltar" << int(Qt::Key_Return) << nenhum << "cmdVoltar";
    // Key_Enter with KeypadModifier is the numeric keypad's Enter, as opposed to Key_Return on the
    // main keys.
    QTest::newRow("Enter do teclado numérico em Voltar")
        << "parametros"
        << "cmdVoltar" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "cmdVoltar";
    QTest::newRow("espaço em Voltar") << "parametros"
                                      << "cmdVoltar" << int(Qt::Key_Space) << nenhum << "cmdVoltar";
    // Enter in a text box must click nothing, not even a default button.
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
    // This test builds its own dialogs. "principal" leaves dialogo null, so the keys go to the
    // main screen.
    std::unique_ptr<QWidget> dialogo;
    if (tela == "parametros") dialogo = std::make_unique<frmParametros>(LigacoesParametros{}, &t.tela);
    if (tela == "contas") dialogo = std::make_unique<frmNomesContas>(std::function<void()>{}, &t.tela);
    if (tela == "sobre") dialogo = std::make_unique<frmAbout>(&t.tela);
    QWidget* janela = dialogo ? dialogo.get() : &t.tela;
    janela->show();
    // The window must be active, because keys sent to it reach whichever of its widgets has the
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(janela));

    QMap<QString, int> apertos;
    // Every QPushButton counts its clicks under its objectName. The window is the connection's
    // context, so the connections end with it.
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        connect(b, &QPushButton::clicked, janela, [&apertos, b] { ++apertos[b->objectName()]; });
    auto* alvo = acha<QWidget>(janela, focado);
    alvo->setFocus();
    QCOMPARE(QApplication::focusWidget(), alvo);
    // Through the window, to whatever has the focus.
    QTest::keyClick(janela->windowHandle(), Qt::Key(tecla), modificadores);
    QMap<QString, int> esperado;
    // Maps are compared whole. The named button must be clicked exactly once and no other button
    // at all, and an empty name expects no clicks.
    if (!apertado.isEmpty()) esperado[apertado] = 1;
    QCOMPARE(apertos, esperado);
}

// Each row is a screen, the gesture that asks for help, and the page expected to open.
void TesteTelas::ajudaDeCadaTela_data() {
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("gesto");  // "F1" on the focused control, or a click on "?"
    QTest::addColumn<QString>("pagina"); // "" when the desktop cannot open it
    QTest::newRow("principal, F1") << "principal"
                                   << "F1"
                                   << "movimentos.html";
    QTest::newRow("principal, ?") << "principal"
                                  << "?"
                                  << "movimentos.html";
    QTest::newRow("configurações, F1") << "parametros"
                                       << "F1"
                                       << "configuracao.html";
    QTest::newRow("configurações, ?") << "parametros"
                                      << "?"
                                      << "configuracao.html";
    QTest::newRow("contas, F1") << "contas"
                                << "F1"
                                << "cadastros.html";
    QTest::newRow("nomes, F1") << "nomes"
                               << "F1"
                               << "cadastros.html";
    QTest::newRow("sobre, F1") << "sobre"
                               << "F1"
                               << "index.html";
    QTest::newRow("sem programa para abrir a ajuda") << "principal"
                                                     << "F1"
                                                     << "";
}

// Each screen's help opens the program's own page for that screen; when the desktop has no
// program for it, the user is told where the help is.
void TesteTelas::ajudaDeCadaTela() {
    QFETCH(QString, tela);
    QFETCH(QString, gesto);
    QFETCH(QString, pagina);
    Ambiente amb;
    // Creates the help folder inside the test environment with four placeholder pages, so every
    // page the screens can ask for exists.
    QDir().mkpath(amb.caminho("share/ajuda"));
    for (const char* p : {"index.html", "movimentos.html", "cadastros.html", "configuracao.html"})
        escreveArquivo(amb.caminho("share/ajuda/") + p, "ajuda");
    // The fake platform opens help only when a page is expected. The empty-page row makes opening
    // fail, which brings out the fallback message.
    amb.plataforma.abreAjudas = !pagina.isEmpty();
    TelaMovimentos t(amb, Dados);
    std::unique_ptr<QDialog> dialogo = abreTela(tela, &t.tela);
    QWidget* janela = dialogo ? static_cast<QWidget*>(dialogo.get()) : &t.tela;
    janela->show();
    QVERIFY(QTest::qWaitForWindowActive(janela));
    if (gesto == "F1") {
        // F1 goes to the focused control, or to the window when nothing has focus.
        QTest::keyClick(janela->focusWidget() ? janela->focusWidget() : janela, Qt::Key_F1);
    } else {
        auto* ajuda = acha<QPushButton>(janela, "cmdAjuda");
        QTest::mouseClick(ajuda, Qt::LeftButton);
    }
    // On failure, exactly one message must name the help folder. On success, the one recorded page
    // is the full path under share/ajuda and no message is shown.
    if (pagina.isEmpty()) {
        QCOMPARE(amb.plataforma.textosMensagens(),
                 QStringList{"Não foi possível abrir a ajuda. Ela está em " + amb.caminho("share/ajuda") + "."});
    } else {
        QCOMPARE(amb.plataforma.ajudas, QStringList{amb.caminho("share/ajuda/" + pagina)});
        QCOMPARE(amb.plataforma.textosMensagens(), QStringList());
    }
    // In every row, nothing may be recorded in enderecos. Help goes only through ajudas or the
    // message.
    QVERIFY(amb.plataforma.enderecos.isEmpty());
}

// The taskbar and a screen reader tell the screens apart by their titles.
void TesteTelas::tituloDeCadaTela() {
    Ambiente amb;
    TelaMovimentos t(amb, Dados);
    // Titles are compared in the same order as the names below.
    const QStringList esperados{"Brelvo — Configurações", "Brelvo — Contas", "Brelvo — Nomes", "Brelvo — Sobre"};
    QStringList titulos;
    for (const char* nome : {"parametros", "contas", "nomes", "sobre"})
        titulos << abreTela(nome, &t.tela)->windowTitle();
    QCOMPARE(titulos, esperados);
}

// QTEST_MAIN supplies main, makes the QApplication and runs every private slot. The moc include is
// needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TesteTelas)
#include "tst_telas.moc"
