// The colours the program paints, chosen against a light or a dark palette.

#include "movements/Cores.h"

#include <QTest>

using namespace Cores;

namespace {

// Backgrounds of common palettes: light windows and boxes, and dark ones (Fusion's dark window
// and box, Breeze Dark's, Adwaita dark's, pure black).
const QList<QColor> Claros{QColor(255, 255, 255), QColor(239, 239, 239), QColor(252, 252, 252), QColor(246, 245, 244)};
const QList<QColor> Escuros{QColor(53, 53, 53), QColor(42, 42, 42), QColor(35, 38, 41),
                            QColor(36, 36, 36), QColor(0, 0, 0),    QColor(80, 80, 80)};

} // namespace

// Data-driven QTest cases: each _data slot adds named rows, and the slot of the same name fetches
// them and runs once per row.
class TesteCores : public QObject {
    Q_OBJECT
private slots:
    void contraste_data();
    void contraste();
    void textoMantemODesenhoNoClaroELegivelNoEscuro_data();
    void textoMantemODesenhoNoClaroELegivelNoEscuro();
    void fundoEscureceNoEscuroComTextoLegivel_data();
    void fundoEscureceNoEscuroComTextoLegivel();
    void textoSobreFundoPintado_data();
    void textoSobreFundoPintado();
};

void TesteCores::contraste_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("razao");
    // Expected ratios run from 1 for a colour against itself up to 21 for black against white. The
    // next row swaps the arguments, so their order must not change the ratio.
    QTest::newRow("preto e branco") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("a mesma cor") << QColor(210, 210, 230) << QColor(210, 210, 230) << 1.0;
    QTest::newRow("ordem não importa") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("vermelho no branco") << Vermelho << QColor(Qt::white) << 3.998;
    QTest::newRow("azul no branco") << Azul << QColor(Qt::white) << 8.592;
    QTest::newRow("azul no quase preto") << Azul << QColor(42, 42, 42) << 1.670;
    QTest::newRow("cinza médio") << QColor(119, 119, 119) << QColor(Qt::white) << 4.478;
}

void TesteCores::contraste() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, razao);
    // The ratio passes within 0.005 either way, so the three-decimal values above only need to
    // round to the computed ratio. A failure prints the ratio actually computed.
    QVERIFY2(std::abs(Cores::contraste(a, b) - razao) < 0.005, qPrintable(QString::number(Cores::contraste(a, b))));
}

void TesteCores::textoMantemODesenhoNoClaroELegivelNoEscuro_data() {
    QTest::addColumn<QColor>("desenhada");
    QTest::addColumn<QColor>("fundo");
    QTest::addColumn<bool>("claro");
    // Two drawn colours, against four light and six dark backgrounds, give twenty rows. Each row
    // is named from the background's hex name, such as "azul no escuro #2a2a2a".
    for (const auto& [nome, cor] : {std::pair{"vermelho", Vermelho}, std::pair{"azul", Azul}}) {
        for (const QColor& f : Claros)
            QTest::addRow("%s no claro %s", nome, qPrintable(f.name())) << cor << f << true;
        for (const QColor& f : Escuros)
            QTest::addRow("%s no escuro %s", nome, qPrintable(f.name())) << cor << f << false;
    }
}

void TesteCores::textoMantemODesenhoNoClaroELegivelNoEscuro() {
    QFETCH(QColor, desenhada);
    QFETCH(QColor, fundo);
    QFETCH(bool, claro);
    const QColor cor = texto(desenhada, fundo);
    if (claro) {
        // Even the red, at 4:1 on white, stays as designed on a light window.
        QCOMPARE(cor, desenhada);
        return;
    }
    // From here on the background is dark, and the returned colour must reach ContrasteMinimo
    // against it.
    QVERIFY2(Cores::contraste(cor, fundo) >= ContrasteMinimo, qPrintable(cor.name()));
    // Still the same hue, and no paler than it needs to be.
    QCOMPARE(cor.hslHue(), desenhada.hslHue());
    // A drawn colour already readable on this background must come back unchanged. Otherwise the
    // result may exceed the minimum by less than 0.2, which bounds how far it was lightened.
    if (Cores::contraste(desenhada, fundo) >= ContrasteMinimo)
        QCOMPARE(cor, desenhada);
    else
        QVERIFY2(Cores::contraste(cor, fundo) < ContrasteMinimo + 0.2, qPrintable(cor.name()));
}

void TesteCores::fundoEscureceNoEscuroComTextoLegivel_data() {
    QTest::addColumn<QColor>("desenhada");
    QTest::addColumn<QColor>("fundoPaleta");
    QTest::addColumn<QColor>("textoPaleta");
    QTest::addColumn<bool>("claro");
    const QList<std::pair<const char*, QColor>> fundos{
        {"cabeçalho", FundoCabecalho}, {"amarelo", Amarelo}, {"branco", Branco}};
    // Each painted colour gets three palettes: light (white window, black text), the Fusion dark
    // window with white text, and a dark one with dim grey 160,160,160 text. That makes nine rows.
    for (const auto& [nome, cor] : fundos) {
        QTest::addRow("%s no claro", nome) << cor << QColor(Qt::white) << QColor(Qt::black) << true;
        QTest::addRow("%s no Fusion escuro", nome) << cor << QColor(42, 42, 42) << QColor(Qt::white) << false;
        QTest::addRow("%s com texto cinza", nome) << cor << QColor(35, 38, 41) << QColor(160, 160, 160) << false;
    }
}

void TesteCores::fundoEscureceNoEscuroComTextoLegivel() {
    QFETCH(QColor, desenhada);
    QFETCH(QColor, fundoPaleta);
    QFETCH(QColor, textoPaleta);
    QFETCH(bool, claro);
    // In a light palette fundo must keep the designed colour. In a dark one, escuro must accept
    // whatever fundo returns.
    const QColor f = fundo(desenhada, fundoPaleta);
    if (claro)
        QCOMPARE(f, desenhada);
    else
        QVERIFY2(escuro(f), qPrintable(f.name()));
    // Whatever background results, textoSobre with the palette's text colour must read at
    // ContrasteMinimo on it, even with the dim grey palette.
    QVERIFY(Cores::contraste(textoSobre(f, textoPaleta), f) >= ContrasteMinimo);
}

void TesteCores::textoSobreFundoPintado_data() {
    QTest::addColumn<QColor>("fundo");
    QTest::addColumn<QColor>("textoPaleta");
    QTest::addColumn<QColor>("esperado");
    // The complaint of a dark theme: its white text on the light lavender and the light yellow.
    QTest::newRow("branco no lavanda") << FundoCabecalho << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("branco no amarelo") << Amarelo << QColor(Qt::white) << QColor(Qt::black);
    // Palette text that already reads on the painted background comes back as it is, here and in
    // the light-grey row. Unreadable text is swapped: black on these light fills, white on the
    // dark 30,30,40 one.
    QTest::newRow("preto no lavanda") << FundoCabecalho << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("cinza claro no escuro") << QColor(30, 30, 40) << QColor(200, 200, 200) << QColor(200, 200, 200);
    QTest::newRow("cinza escuro no escuro") << QColor(30, 30, 40) << QColor(90, 90, 90) << QColor(Qt::white);
}

void TesteCores::textoSobreFundoPintado() {
    QFETCH(QColor, fundo);
    QFETCH(QColor, textoPaleta);
    QFETCH(QColor, esperado);
    QCOMPARE(textoSobre(fundo, textoPaleta), esperado);
}

QTEST_APPLESS_MAIN(TesteCores)
#include "tst_cores.moc"
