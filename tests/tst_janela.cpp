// The main window at any size, font and scale: the arrangement holds, nothing is cut or out of
// reach, and a larger window shows more of the listing.

#include "ConfereTela.h"
#include "TelaMovimentos.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

QStringList movimentos(int quantos) {
    QStringList comandos{
        "insert into CONTAS values (1, 'Salário', 1, ' ')",
        "insert into CLIENTES values (1, 'Ana', 1, ' ')",
    };
    for (int n = 1; n <= quantos; ++n)
        comandos << QStringLiteral(
                        "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, data_venc, situacao, "
                        "criar_automatico) values (%1, 1, 1, %1, '2024-01-01', 1, 0)")
                        .arg(n);
    return comandos;
}

// How many rows of the grid the user sees whole.
int linhasVisiveis(QTableView* grade) {
    const int altura = grade->viewport()->height();
    int visiveis = 0;
    for (int linha = 0; linha < grade->model()->rowCount(); ++linha) {
        const QRect r = grade->visualRect(grade->model()->index(linha, Coluna::Conta));
        if (r.top() >= 0 && r.bottom() < altura) ++visiveis;
    }
    return visiveis;
}

void mudaTamanho(QWidget* tela, QSize tamanho) {
    tela->resize(tamanho);
    tela->layout()->activate();
    QCoreApplication::processEvents();
}

// Every command the user may press on the main screen, in view and wholly inside the window.
QStringList botoesForaDaVista(QWidget* tela) {
    QStringList fora;
    for (auto* b : tela->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(tela)) continue;
        const QRect onde(b->mapTo(tela, QPoint(0, 0)), b->size());
        if (!tela->rect().contains(onde) || b->visibleRegion().boundingRect() != b->rect()) fora << b->objectName();
    }
    return fora;
}

} // namespace

class TesteJanela : public QObject {
    Q_OBJECT

private slots:
    void arranjoInteiro_data();
    void arranjoInteiro();
    void arranjoInteiroEmEscala2();
    void janelaMaiorMostraMaisLinhas();
    void abreNumaTelaDe960x540();
};

void TesteJanela::arranjoInteiro_data() {
    QTest::addColumn<qreal>("fonte");
    QTest::newRow("fonte da tela") << 1.0;
    QTest::newRow("fonte 1,5 vez maior") << 1.5;
}

// At the default size and at the smallest, whatever the font: no caption cut, no controls on
// top of each other, every command in view, the panel in view, and a few rows of the grid.
void TesteJanela::arranjoInteiro() {
    QFETCH(qreal, fonte);
    Ambiente amb;
    TelaMovimentos t(amb, movimentos(3));
    if (fonte != 1.0) {
        QFont maior = t.tela.font();
        maior.setPixelSize(qRound(maior.pixelSize() * fonte));
        t.tela.setFont(maior);
    }
    t.mostra();
    t.lista();
    if (fonte == 1.0) QCOMPARE(t.tela.size(), QSize(856, 644));
    QCOMPARE(problemasDeTela(&t.tela).join(u'\n'), QString());
    QCOMPARE(botoesForaDaVista(&t.tela).join(u' '), QString());

    const QSize minimo = t.tela.minimumSize();
    if (fonte == 1.0)
        QVERIFY2(minimo.width() <= 960 && minimo.height() <= 540,
                 qPrintable(QStringLiteral("%1x%2").arg(minimo.width()).arg(minimo.height())));
    mudaTamanho(&t.tela, QSize(1, 1));
    QCOMPARE(t.tela.size(), minimo);
    QCOMPARE(problemasDeTela(&t.tela).join(u'\n'), QString());
    QCOMPARE(botoesForaDaVista(&t.tela).join(u' '), QString());
    auto* painel = t.c<QGroupBox>("fraOcorrencias");
    QCOMPARE(painel->visibleRegion().boundingRect(), painel->rect());
    QVERIFY2(linhasVisiveis(t.grade()) >= 3, qPrintable(QString::number(linhasVisiveis(t.grade()))));
}

// The same at twice the scale, as on a 1920x1080 screen at 200 %: the test runs again in a child
// process that starts scaled.
void TesteJanela::arranjoInteiroEmEscala2() {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) QSKIP("já em escala");
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("arranjoInteiro")});
    QVERIFY(filho.waitForFinished(60000));
    const QString saida = QString::fromLocal8Bit(filho.readAll());
    QVERIFY2(saida.contains(QStringLiteral("devicePixelRatio 2")), qPrintable(saida));
    QVERIFY2(filho.exitStatus() == QProcess::NormalExit && filho.exitCode() == 0, qPrintable(saida));
}

// A larger window gives the grid more rows, and the observation column the extra width; every
// column stays in view beside the vertical scroll bar.
void TesteJanela::janelaMaiorMostraMaisLinhas() {
    Ambiente amb;
    TelaMovimentos t(amb, movimentos(80));
    t.mostra();
    t.lista();
    QCoreApplication::processEvents();
    auto* grade = t.grade();
    const int antes = linhasVisiveis(grade);
    const int observacao = grade->columnWidth(Coluna::Observacao);
    const int situacao = grade->columnWidth(Coluna::Situacao);
    QVERIFY(antes < 80);

    mudaTamanho(&t.tela, QSize(1400, 1000));
    QVERIFY2(linhasVisiveis(grade) >= antes + 15,
             qPrintable(QStringLiteral("%1 -> %2").arg(antes).arg(linhasVisiveis(grade))));
    QVERIFY(grade->columnWidth(Coluna::Observacao) >= observacao + 500);
    QCOMPARE(grade->columnWidth(Coluna::Situacao), situacao);
    const QRect marca = grade->visualRect(t.tela.modelo()->index(0, Coluna::Automatico));
    QVERIFY(marca.right() < grade->viewport()->width());
    // The text boxes share the extra width too.
    QVERIFY(t.c<QWidget>("txtObservacao")->width() >= 400);
}

// On a 1920x1080 display at 200 % (960x540 logical pixels, smaller than the designed size) the
// window opens within the display's free area, whole. The test runs again in a child process
// whose test platform has that display.
void TesteJanela::abreNumaTelaDe960x540() {
    if (!qEnvironmentVariableIsSet("BRELVO_TESTE_TELA_PEQUENA")) {
        QTemporaryDir pasta;
        QFile config(pasta.filePath(QStringLiteral("tela.json")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1920, "height": 1080,
                         "logicalDpi": 96, "logicalBaseDpi": 96}]})");
        config.close();
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config.fileName());
        ambiente.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        ambiente.insert(QStringLiteral("BRELVO_TESTE_TELA_PEQUENA"), QStringLiteral("1"));
        filho.setProcessEnvironment(ambiente);
        filho.setProcessChannelMode(QProcess::MergedChannels);
        filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("abreNumaTelaDe960x540")});
        QVERIFY(filho.waitForFinished(60000));
        const QString saida = QString::fromLocal8Bit(filho.readAll());
        QVERIFY2(saida.contains(QStringLiteral("devicePixelRatio 2")), qPrintable(saida));
        QVERIFY2(filho.exitStatus() == QProcess::NormalExit && filho.exitCode() == 0, qPrintable(saida));
        return;
    }
    Ambiente amb;
    TelaMovimentos t(amb, movimentos(3));
    const QRect area = t.tela.screen()->availableGeometry();
    QCOMPARE(area.size(), QSize(960, 540));
    t.tela.cabeNaTela();
    t.mostra();
    QVERIFY2(
        area.contains(t.tela.geometry()),
        qPrintable(
            QStringLiteral("%1,%2 %3x%4").arg(t.tela.x()).arg(t.tela.y()).arg(t.tela.width()).arg(t.tela.height())));
    QCOMPARE(problemasDeTela(&t.tela).join(u'\n'), QString());
    QCOMPARE(botoesForaDaVista(&t.tela).join(u' '), QString());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Tells the parent process which scale this run saw.
    qInfo("devicePixelRatio %g", app.devicePixelRatio());
    TesteJanela teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_janela.moc"
