// The main window at any size, font and scale: the arrangement holds, nothing is cut or out of
// reach, and a larger window shows more of the listing; its menu bar runs every command.

#include "ConfereTela.h"
#include "TelaMovimentos.h"

#include "app/Globais.h"
#include "data/Banco.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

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

// Each menu entry and the button whose command it runs.
const QList<std::pair<const char*, const char*>> entradasEBotoes{
    {"mnuConfig", "cmdParametros"}, {"mnuRelatorio", "cmdRelatorio"},
    {"mnuSair", "cmdSair"},         {"mnuNovo", "cmdMovNovo"},
    {"mnuSalvar", "cmdMovSalvar"},  {"mnuExcluir", "cmdMovExcluir"},
    {"mnuBoleto", "cmdBoleto"},     {"mnuGerar", "cmdGerarAutomaticos"},
    {"mnuListar", "cmdOK"},         {"mnuHoje", "cmdHoje"},
    {"mnuSemana", "cmdSemana"},     {"mnuMes", "cmdMes"},
    {"mnuContas", "cmdContas"},     {"mnuNomes", "cmdNomes"},
    {"mnuAjuda", "cmdAjuda"},       {"mnuSobre", "cmdSobre"},
};


// Closes each modal screen as soon as it is up, noting its name.
class FechaModais : public QObject {
public:
    FechaModais() {
        connect(&m_relogio, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                vistos << modal->objectName();
                modal->close();
            }
        });
        m_relogio.start(0);
    }
    QStringList vistos;

private:
    QTimer m_relogio;
};

} // namespace

class TesteJanela : public QObject {
    Q_OBJECT

private slots:
    void arranjoInteiro_data();
    void arranjoInteiro();
    void arranjoInteiroEmEscala2();
    void janelaMaiorMostraMaisLinhas();
    void abreNumaTelaDe960x540();
    void lembraAoFechar_data();
    void lembraAoFechar();
    void posicaoForaDasTelas();
    void posicaoNoSegundoMonitor();
    void valorRuimDaOPadrao_data();
    void valorRuimDaOPadrao();
    void menuRodaOComando_data();
    void menuRodaOComando();
    void menuSegueOBotao_data();
    void menuSegueOBotao();
    void menuSegueATela();
    void deleteSoNaGrade();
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
    const TesteNoFilho filho = rodaTesteNoFilho(
        {QStringLiteral("arranjoInteiro")},
        {{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2")}, {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
    QVERIFY2(filho.saida.contains(QStringLiteral("devicePixelRatio 2")), qPrintable(filho.saida));
    QVERIFY2(filho.passou, qPrintable(filho.saida));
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
        const TesteNoFilho filho =
            rodaTesteNoFilho({QStringLiteral("abreNumaTelaDe960x540")},
                             {{QStringLiteral("QT_QPA_PLATFORM"), plataformaComTelas(pasta.path(), {{QStringLiteral("tela"), {0, 0, 1920, 1080}}})},
                              {QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2")},
                              {QStringLiteral("BRELVO_TESTE_TELA_PEQUENA"), QStringLiteral("1")}});
        QVERIFY2(filho.saida.contains(QStringLiteral("devicePixelRatio 2")), qPrintable(filho.saida));
        QVERIFY2(filho.passou, qPrintable(filho.saida));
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

namespace {

// Runs a test function again in a child process whose test platform has a 1280x1024 display,
// room for the window at any size these tests keep. True in the parent, which is then done.
bool rodaNumaTelaGrande(const char* teste, bool doisMonitores = false) {
    if (qEnvironmentVariableIsSet("BRELVO_TESTE_TELA_GRANDE")) return false;
    QTemporaryDir pasta;
    QList<std::pair<QString, QRect>> telas{{QStringLiteral("tela"), {0, 0, 1280, 1024}}};
    if (doisMonitores) telas.append({QStringLiteral("segunda"), {1280, 0, 1280, 1024}});
    const TesteNoFilho filho =
        rodaTesteNoFilho({QString::fromLatin1(teste)},
                         {{QStringLiteral("QT_QPA_PLATFORM"), plataformaComTelas(pasta.path(), telas)},
                          {QStringLiteral("BRELVO_TESTE_TELA_GRANDE"), QStringLiteral("1")}});
    if (!filho.passou) QTest::qFail(qPrintable(filho.saida), __FILE__, __LINE__);
    return true;
}

void guardaJanela(const QString& chave, const QString& valor) {
    SaveSetting(QStringLiteral("zuz3"), QStringLiteral("janela"), chave, valor);
}

// A window kept at this place and size.
void guardaLugar(const QRect& lugar) {
    guardaJanela(QStringLiteral("Esquerda"), QString::number(lugar.x()));
    guardaJanela(QStringLiteral("Topo"), QString::number(lugar.y()));
    guardaJanela(QStringLiteral("Largura"), QString::number(lugar.width()));
    guardaJanela(QStringLiteral("Altura"), QString::number(lugar.height()));
}

QList<int> larguras(QTableView* grade) {
    QList<int> l;
    for (int c = 0; c < Coluna::Total; ++c)
        l << (grade->isColumnHidden(c) ? -1 : grade->columnWidth(c));
    return l;
}

// Drags the right edge of a column's header by dx, as the user widens a column.
void arrastaBordaDaColuna(QTableView* grade, int coluna, int dx) {
    QHeaderView* cabecalho = grade->horizontalHeader();
    QWidget* area = cabecalho->viewport();
    const QPoint borda(cabecalho->sectionViewportPosition(coluna) + cabecalho->sectionSize(coluna) - 1,
                       cabecalho->height() / 2);
    QTest::mousePress(area, Qt::LeftButton, {}, borda);
    QTest::mouseMove(area, borda + QPoint(dx / 2, 0));
    QTest::mouseMove(area, borda + QPoint(dx, 0));
    QTest::mouseRelease(area, Qt::LeftButton, {}, borda + QPoint(dx, 0));
}

// The main window opened as the program opens it, over the test's database, and listed.
void abreComoOPrograma(frmMovimentos& tela) {
    tela.cabeNaTela();
    tela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tela));
    tela.Form_Load();
    acha<QPushButton>(&tela, QStringLiteral("cmdOK"))->click();
}

} // namespace

void TesteJanela::lembraAoFechar_data() {
    QTest::addColumn<bool>("maximizada");
    QTest::addColumn<bool>("peloSair");
    if (!qEnvironmentVariableIsSet("BRELVO_TESTE_TELA_GRANDE")) return;
    QTest::newRow("tamanho normal, fechada") << false << false;
    QTest::newRow("maximizada, fechada") << true << false;
    QTest::newRow("maximizada, pelo Sair") << true << true;
}

// The window closed by the user opens next time where it was, as large as it was, maximized
// or not, with the columns the user dragged; a listing keeps them.
void TesteJanela::lembraAoFechar() {
    if (rodaNumaTelaGrande("lembraAoFechar")) return;
    QFETCH(bool, maximizada);
    QFETCH(bool, peloSair);
    Ambiente amb;
    TelaMovimentos t(amb, movimentos(3));
    t.tela.cabeNaTela();
    t.mostra();
    t.lista();
    const QRect area = t.tela.screen()->availableGeometry();
    const QSize tamanho = t.tela.minimumSize() + QSize(20, 10);
    QVERIFY(area.width() >= tamanho.width() + 40 && area.height() >= tamanho.height() + 60);
    t.tela.resize(tamanho);
    t.tela.move(area.topLeft() + QPoint(17, 9));
    QCoreApplication::processEvents();
    const QPoint lugar = t.tela.pos();

    arrastaBordaDaColuna(t.grade(), Coluna::Conta, 40);
    arrastaBordaDaColuna(t.grade(), Coluna::Situacao, -20);
    QCOMPARE(t.grade()->columnWidth(Coluna::Conta), 2000 / 15 + 40);
    QCOMPARE(t.grade()->columnWidth(Coluna::Situacao), 1500 / 15 - 20);
    t.lista();
    QCOMPARE(t.grade()->columnWidth(Coluna::Conta), 2000 / 15 + 40);
    const QList<int> colunas = larguras(t.grade());
    if (maximizada) {
        t.tela.showMaximized();
        QTRY_VERIFY(t.tela.isMaximized());
    }
    if (peloSair) {
        // Sair ends the program without closing the window.
        t.clicaBotao("cmdSair");
        QCOMPARE(amb.plataforma.encerramentos, 1);
    } else {
        QVERIFY(t.tela.close());
    }

    frmMovimentos outra;
    abreComoOPrograma(outra);
    auto* grade = acha<QTableView>(&outra, QStringLiteral("flxMovi"));
    QCOMPARE(outra.isMaximized(), maximizada);
    if (maximizada) outra.showNormal();
    QTRY_COMPARE(outra.size(), tamanho);
    QCOMPARE(outra.pos(), lugar);
    QCOMPARE(larguras(grade).mid(0, Coluna::Observacao), colunas.mid(0, Coluna::Observacao));
    QCOMPARE(larguras(grade).mid(Coluna::Observacao + 1), colunas.mid(Coluna::Observacao + 1));
}

// A window kept on a display that is gone (far right, above) opens wholly on the one there now.
void TesteJanela::posicaoForaDasTelas() {
    if (rodaNumaTelaGrande("posicaoForaDasTelas")) return;
    Ambiente amb;
    guardaLugar(QRect(5000, -3000, 3000, 2000));
    TelaMovimentos t(amb, movimentos(3));
    t.tela.cabeNaTela();
    t.mostra();
    const QRect area = t.tela.screen()->availableGeometry();
    QVERIFY2(area.contains(t.tela.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(t.tela.x())
                                                                   .arg(t.tela.y())
                                                                   .arg(t.tela.frameGeometry().width())
                                                                   .arg(t.tela.frameGeometry().height())));
}

// A window kept on a second monitor that is still there opens on it, where it was.
void TesteJanela::posicaoNoSegundoMonitor() {
    if (rodaNumaTelaGrande("posicaoNoSegundoMonitor", true)) return;
    QCOMPARE(QGuiApplication::screens().size(), 2);
    Ambiente amb;
    guardaLugar(QRect(1400, 100, 1000, 700));
    TelaMovimentos t(amb, movimentos(3));
    t.tela.cabeNaTela();
    t.mostra();
    QCOMPARE(t.tela.pos(), QPoint(1400, 100));
    QCOMPARE(t.tela.size(), QSize(1000, 700));
    QCOMPARE(t.tela.screen()->name(), QStringLiteral("segunda"));
}

void TesteJanela::valorRuimDaOPadrao_data() {
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("valor");
    if (!qEnvironmentVariableIsSet("BRELVO_TESTE_TELA_GRANDE")) return;
    QTest::newRow("largura em texto") << "Largura"
                                      << "larga";
    QTest::newRow("altura negativa") << "Altura"
                                     << "-500";
    QTest::newRow("largura enorme") << "Largura"
                                    << "99999";
    QTest::newRow("largura enorme que cabe em 16 bits") << "Largura"
                                                        << "30000";
    QTest::newRow("esquerda em texto") << "Esquerda"
                                       << "10px";
    QTest::newRow("topo enorme") << "Topo"
                                 << "99999999999";
    QTest::newRow("maximizada em texto") << "Maximizada"
                                         << "talvez";
    QTest::newRow("colunas a menos") << "Colunas"
                                     << "0 140 140 70";
    QTest::newRow("colunas a mais") << "Colunas"
                                    << "0 140 140 70 70 0 70 100 0 0 0 0 100 20 50";
    QTest::newRow("coluna em texto") << "Colunas"
                                     << "0 140 larga 70 70 0 70 100 0 0 0 0 100 20";
    QTest::newRow("coluna negativa") << "Colunas"
                                     << "0 140 -140 70 70 0 70 100 0 0 0 0 100 20";
    QTest::newRow("coluna enorme") << "Colunas"
                                   << "0 140 140 70 70 0 70 99999 0 0 0 0 100 20";
}

// A bad value gives the default of what it holds; the other, sane, values are still used.
void TesteJanela::valorRuimDaOPadrao() {
    if (rodaNumaTelaGrande("valorRuimDaOPadrao")) return;
    QFETCH(QString, chave);
    QFETCH(QString, valor);
    Ambiente amb;
    frmMovimentos padrao;
    padrao.cabeNaTela();
    auto* gradePadrao = acha<QTableView>(&padrao, QStringLiteral("flxMovi"));

    const QRect area = padrao.screen()->availableGeometry();
    const QSize tamanho = padrao.minimumSize() + QSize(10, 10);
    const QMap<QString, QString> bons{
        {QStringLiteral("Esquerda"), QString::number(area.left() + 3)},
        {QStringLiteral("Topo"), QString::number(area.top() + 4)},
        {QStringLiteral("Largura"), QString::number(tamanho.width())},
        {QStringLiteral("Altura"), QString::number(tamanho.height())},
        {QStringLiteral("Maximizada"), QStringLiteral("False")},
        {QStringLiteral("Colunas"), QStringLiteral("0 150 140 70 70 0 70 100 0 0 0 0 90 20")},
    };
    for (auto i = bons.cbegin(); i != bons.cend(); ++i)
        guardaJanela(i.key(), i.key() == chave ? valor : i.value());
    if (chave == QLatin1String("Maximizada")) guardaJanela(chave, valor);

    frmMovimentos tela;
    tela.cabeNaTela();
    auto* grade = acha<QTableView>(&tela, QStringLiteral("flxMovi"));
    QVERIFY(!tela.windowState().testFlag(Qt::WindowMaximized));
    const bool tamanhoRuim = chave == QLatin1String("Largura") || chave == QLatin1String("Altura");
    QCOMPARE(tela.size(), tamanhoRuim ? padrao.size() : tamanho);
    const bool lugarRuim = chave == QLatin1String("Esquerda") || chave == QLatin1String("Topo");
    if (lugarRuim) // in the middle of the display, as with nothing kept
        QCOMPARE(tela.pos(),
                 area.topLeft() + QPoint((area.width() - tamanho.width()) / 2, (area.height() - tamanho.height()) / 2));
    else
        QCOMPARE(tela.pos(), QPoint(area.left() + 3, area.top() + 4));
    if (chave == QLatin1String("Colunas")) {
        QCOMPARE(larguras(grade), larguras(gradePadrao));
    } else {
        QCOMPARE(grade->columnWidth(Coluna::Conta), 150);
        QCOMPARE(grade->columnWidth(Coluna::Situacao), 90);
    }
    // Hidden columns stay hidden whatever was kept for them.
    for (int c = 0; c < Coluna::Total; ++c)
        QCOMPARE(grade->isColumnHidden(c), gradePadrao->isColumnHidden(c));
}

void TesteJanela::menuRodaOComando_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("tecla"); // empty: chosen with the mouse on the menu
    QTest::addColumn<QString>("efeito");
    const QList<std::tuple<const char*, const char*, const char*>> casos{
        {"mnuConfig", "", "tela frmParametros"},
        {"mnuRelatorio", "", "arquivo"},
        {"mnuSair", "Ctrl+Q", "encerra"},
        {"mnuNovo", "Ctrl+N", "novo"},
        {"mnuSalvar", "Ctrl+S", "salva"},
        {"mnuExcluir", "Del", "pergunta"},
        {"mnuBoleto", "", "tela frmLeitura"},
        {"mnuGerar", "", "mensagem"},
        {"mnuListar", "F5", "lista"},
        {"mnuHoje", "", "datas"},
        {"mnuSemana", "", "datas"},
        {"mnuMes", "", "datas"},
        {"mnuContas", "", "tela frmNomesContas"},
        {"mnuNomes", "", "tela frmNomes"},
        {"mnuAjuda", "F1", "ajuda"},
        {"mnuSobre", "", "tela frmAbout"},
    };
    for (const auto& [entrada, tecla, efeito] : casos) {
        QTest::addRow("%s pelo menu", entrada) << entrada << QString() << efeito;
        if (*tecla) QTest::addRow("%s por %s", entrada, tecla) << entrada << tecla << efeito;
    }
}

// Each entry, chosen on its menu or by its key, runs its button's command, once.
void TesteJanela::menuRodaOComando() {
    QFETCH(QString, entrada);
    QFETCH(QString, tecla);
    QFETCH(QString, efeito);
    Ambiente amb;
    TelaMovimentos t(amb, movimentos(3));
    t.mostra();
    t.tela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.tela));
    t.lista();
    t.clica(1);
    // Save needs a change to save; the dates start blank so that a period shows.
    if (efeito == "salva") QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
    if (efeito == "datas") t.aperta("cmdLimpaDatas");
    if (efeito == "pergunta") amb.plataforma.respostas.enqueue(Resposta::Nao);
    if (efeito == "ajuda") {
        QDir().mkpath(amb.caminho("share/ajuda"));
        escreveArquivo(amb.caminho("share/ajuda/movimentos.html"), "ajuda");
    }
    const QString datas = t.c<QLineEdit>("txtDe")->text();
    t.tela.ultimaConsulta.clear();
    auto* acao = t.c<QAction>(qPrintable(entrada));
    QVERIFY(acao->isEnabled() && acao->isVisible());
    FechaModais modais;

    if (tecla.isEmpty()) {
        escolheNoMenu(&t.tela, acao);
    } else {
        // Delete acts on the grid, the other keys wherever the focus is.
        if (efeito == "pergunta") t.grade()->setFocus();
        QVERIFY(QApplication::focusWidget());
        const QKeySequence teclas(tecla);
        QTest::keyClick(QApplication::focusWidget(), teclas[0].key(), teclas[0].keyboardModifiers());
    }

    const auto& p = amb.plataforma;
    if (efeito.startsWith("tela "))
        QCOMPARE(modais.vistos, QStringList{efeito.mid(5)});
    else
        QCOMPARE(modais.vistos, QStringList());
    if (efeito == "arquivo") QCOMPARE(p.arquivosAbertos.size(), 1);
    if (efeito == "encerra") QCOMPARE(p.encerramentos, 1);
    if (efeito == "novo") QVERIFY(t.tela.incluindo);
    if (efeito == "salva") {
        QVERIFY(!t.c<QWidget>("cmdMovSalvar")->isEnabled());
        QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS where observacao = '!'").toInt(), 1);
    }
    if (efeito == "pergunta")
        QCOMPARE(p.textosMensagens(), QStringList{"Tem certez que quer excluir  1 movimentos(s) selecionado(s) ?"});
    if (efeito == "mensagem") QCOMPARE(p.mensagens.size(), 1);
    if (efeito == "lista") QVERIFY(!t.tela.ultimaConsulta.isEmpty());
    if (efeito == "datas") QVERIFY(t.c<QLineEdit>("txtDe")->text() != datas);
    if (efeito == "ajuda") QCOMPARE(p.ajudas, QStringList{amb.caminho("share/ajuda/movimentos.html")});
    if (efeito != "pergunta" && efeito != "mensagem") QCOMPARE(p.textosMensagens(), QStringList());
}

void TesteJanela::menuSegueOBotao_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("botao");
    for (const auto& [entrada, botao] : entradasEBotoes)
        QTest::newRow(entrada) << entrada << botao;
}

// An entry is enabled and shown exactly when its button is, whether the button itself or the
// frame it sits in changes; a disabled entry's key does nothing.
void TesteJanela::menuSegueOBotao() {
    QFETCH(QString, entrada);
    QFETCH(QString, botao);
    Ambiente amb;
    TelaMovimentos t(amb, movimentos(3));
    t.mostra();
    auto* acao = t.c<QAction>(qPrintable(entrada));
    auto* b = t.c<QPushButton>(qPrintable(botao));
    b->setEnabled(true);
    QVERIFY(acao->isEnabled());
    b->setEnabled(false);
    QVERIFY(!acao->isEnabled());
    b->setEnabled(true);
    b->parentWidget()->setEnabled(false);
    QVERIFY(!acao->isEnabled());
    b->parentWidget()->setEnabled(true);
    QVERIFY(acao->isEnabled());
    b->hide();
    QVERIFY(!acao->isVisible());
    b->show();
    QVERIFY(acao->isVisible());

    b->setEnabled(false);
    FechaModais modais;
    escolheNoMenu(&t.tela, acao);
    for (QKeySequence tecla : acao->shortcuts()) {
        t.grade()->setFocus();
        QTest::keyClick(t.grade(), tecla[0].key(), tecla[0].keyboardModifiers());
    }
    QCOMPARE(modais.vistos, QStringList());
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList());
    QCOMPARE(amb.plataforma.encerramentos + amb.plataforma.enderecos.size() + amb.plataforma.prompts.size() +
                 amb.plataforma.arquivosAbertos.size() + amb.plataforma.ajudas.size(),
             0);
    QVERIFY(!t.tela.incluindo);
}

// The entries follow what the screen does to its buttons: Save and Delete with the panel and the
// selection, the filter and the registers without a database, Names with its setting.
void TesteJanela::menuSegueATela() {
    {
        Ambiente amb;
        TelaMovimentos t(amb, movimentos(3));
        t.mostra();
        t.lista();
        const auto ligada = [&](const char* entrada) { return t.c<QAction>(entrada)->isEnabled(); };
        QVERIFY(!ligada("mnuSalvar"));
        QVERIFY(!ligada("mnuExcluir"));
        t.clica(1);
        QVERIFY(ligada("mnuExcluir"));
        QVERIFY(!ligada("mnuSalvar"));
        QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "!");
        QVERIFY(ligada("mnuSalvar"));
        QVERIFY(t.c<QAction>("mnuNomes")->isVisible());
    }
    {
        Ambiente amb;
        SaveSetting("zuz3", "config", "Opc_Zelvan", "True");
        TelaMovimentos t(amb, movimentos(1));
        QVERIFY(Opc_Zelvan);
        QVERIFY(!t.c<QAction>("mnuNomes")->isVisible());
        QVERIFY(t.c<QAction>("mnuContas")->isVisible());
    }
}

// Delete on the grid asks once about the selected rows; in a text box it edits the text and
// deletes no movement.
void TesteJanela::deleteSoNaGrade() {
    Ambiente amb;
    TelaMovimentos t(amb, movimentos(3));
    t.mostra();
    t.tela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.tela));
    t.lista();
    t.clica(2);
    amb.plataforma.respostas.enqueue(Resposta::Sim);
    t.grade()->setFocus();
    QTest::keyClick(t.grade(), Qt::Key_Delete);
    QCOMPARE(amb.plataforma.textosMensagens(),
             QStringList{"Tem certez que quer excluir  1 movimentos(s) selecionado(s) ?"});
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS").toInt(), 2);

    t.clica(1);
    QVERIFY(t.c<QAction>("mnuExcluir")->isEnabled());
    auto* observacao = t.c<QLineEdit>("txtObservacao");
    observacao->setFocus();
    observacao->setText("abc");
    observacao->setCursorPosition(0);
    QTest::keyClick(observacao, Qt::Key_Delete);
    QCOMPARE(observacao->text(), "bc");
    QCOMPARE(amb.plataforma.textosMensagens().size(), 1);
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS").toInt(), 2);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Tells the parent process which scale this run saw.
    qInfo("devicePixelRatio %g", app.devicePixelRatio());
    TesteJanela teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_janela.moc"
