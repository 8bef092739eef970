// Charging a customer by PIX: the QR drawing, the command on the main screen, the charge's
// screen, and the round trip from a movement to a code a bank's app reads back.

#define ZX_USE_UTF8
#include "TelaMovimentos.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "movements/CodigoQr.h"
#include "movements/Leitura.h"
#include "movements/Pix.h"
#include "screens/frmCobrancaPix.h"

#include <ZXing/ReadBarcode.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Today, for the platform double, is 12/12/2026. Listed by due date, row n holds movement n.
const QStringList Movimentos{
    "insert into CONTAS values (1, 'Vendas', 1, ' '), (2, 'Aluguel', 2, ' ')",
    "insert into CLIENTES values (1, 'Ana', 1, ' ')",
    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, data_cad, "
    "data_venc, tipo_pagamento, situacao, criar_automatico, usuario, data_pagto, valor_baixado, baixa) values "
    "(1, 1, 1, 1, 'a receber', 80, '2026-11-01', '2026-12-01', 1, 1, 0, 0, null, null, null), "
    "(2, 2, -1, 1, 'a pagar', 100, '2026-11-01', '2026-12-02', 1, 1, 0, 0, null, null, null), "
    "(3, 1, 1, 1, 'recebido em parte', 150, '2026-11-01', '2026-12-03', 1, 5, 0, 0, '2026-12-01', 50.25, 0), "
    "(4, 1, 1, 1, 'recebido', 200, '2026-11-01', '2026-12-04', 1, 2, 0, 0, '2026-12-01', 200, 1), "
    "(5, 1, 1, 1, 'cancelado', 60, '2026-11-01', '2026-12-05', 1, 3, 0, 0, null, null, null), "
    "(6, 1, 1, 1, 'recebido a mais', 30, '2026-11-01', '2026-12-06', 1, 5, 0, 0, '2026-12-01', 35, 0)"};

// The main screen listed, with these PIX settings stored before it starts.
struct Tela {
    Tela(Ambiente& ambiente, const QString& chave, const QString& nome, const QString& cidade) : amb(ambiente) {
        SaveSetting("zuz3", "config", "Opc_PixChave", chave);
        SaveSetting("zuz3", "config", "Opc_PixNome", nome);
        SaveSetting("zuz3", "config", "Opc_PixCidade", cidade);
        t.emplace(amb, Movimentos);
        t->mostra();
        t->tela.activateWindow();
        if (!QTest::qWaitForWindowActive(&t->tela)) QTest::qFail("a tela não ficou ativa", __FILE__, __LINE__);
        t->lista();
    }
    TelaMovimentos* operator->() { return &*t; }
    QAction* cobrar() { return t->c<QAction>("actCobrarPix"); }

    Ambiente& amb;
    std::optional<TelaMovimentos> t;
};


// Runs acao on the charge's screen once it is open, and notes which modal screen opened; the
// screen never stays open (a failed check would otherwise hang the test). Nothing runs once
// `dono` is gone, when no screen opened.
void naCobranca(QObject* dono, std::function<void(frmCobrancaPix*)> acao, QString* aberta) {
    QTimer::singleShot(0, dono, [acao, aberta] {
        QWidget* modal = QApplication::activeModalWidget();
        if (aberta) *aberta = modal ? modal->objectName() : QString();
        auto* tela = qobject_cast<frmCobrancaPix*>(modal);
        if (!tela) return;
        if (!QTest::qWaitForWindowExposed(tela)) return;
        acao(tela);
        if (tela->isVisible()) tela->reject();
    });
}

struct LidoDoQr {
    QString texto;
    QString nivel; // error correction level
};

// What a reader finds in an image, as a bank's app scanning it would.
LidoDoQr leQr(const QImage& imagem) {
    const QImage cinza = imagem.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView vista(cinza.constBits(), cinza.width(), cinza.height(), ZXing::ImageFormat::Lum,
                                 int(cinza.bytesPerLine()));
    const ZXing::Result r = ZXing::ReadBarcode(vista, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    if (!r.isValid()) return {};
    return {QString::fromStdString(r.text()), QString::fromStdString(r.ecLevel())};
}

// The QR's module size and quiet zone as drawn: every pixel of the four-module border white,
// and the finder pattern's corner module wholly black.
bool desenhoConfere(const QImage& imagem, int lado, int escala) {
    const int borda = ZonaQuietaQr * escala;
    if (imagem.width() != lado * escala || imagem.height() != lado * escala) return false;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const bool naBorda = x < borda || y < borda || x >= imagem.width() - borda || y >= imagem.height() - borda;
            if (naBorda && qGray(imagem.pixel(x, y)) != 255) return false;
        }
    for (int y = borda; y < borda + escala; ++y)
        for (int x = borda; x < borda + escala; ++x)
            if (qGray(imagem.pixel(x, y)) != 0) return false;
    return true;
}

const QString CodigoExemplo = montaPix(QStringLiteral("+5541999998888"), QStringLiteral("Ana"),
                                       QStringLiteral("Curitiba"), Dinheiro::deCentavos(1050), QStringLiteral("7"));

} // namespace

class TesteCobranca : public QObject {
    Q_OBJECT

private slots:
    void qrComModulosInteirosEZonaQuieta_data();
    void qrComModulosInteirosEZonaQuieta();
    void cobrarSegueOMovimentoCarregado_data();
    void cobrarSegueOMovimentoCarregado();
    void semChaveDizOndeInformar_data();
    void semChaveDizOndeInformar();
    void cobraOQueOArquivoTem_data();
    void cobraOQueOArquivoTem();
    void copiarPoeOCodigoNaAreaDeTransferencia();
    void salvarImagem_data();
    void salvarImagem();
    void idaEVoltaPeloQr();
    void idaEVoltaEmEscala2();
};

void TesteCobranca::qrComModulosInteirosEZonaQuieta_data() {
    QTest::addColumn<int>("escala");
    QTest::newRow("1 pixel por módulo") << 1;
    QTest::newRow("3 pixels por módulo") << 3;
    QTest::newRow("10 pixels por módulo") << 10;
}

void TesteCobranca::qrComModulosInteirosEZonaQuieta() {
    QFETCH(int, escala);
    const int lado = ladoQrEmModulos(CodigoExemplo);
    // A QR code's side is 21 modules and 4 more for each version up.
    QCOMPARE((lado - 2 * ZonaQuietaQr - 21) % 4, 0);
    const QImage imagem = desenhaQr(CodigoExemplo, escala);
    QVERIFY(desenhoConfere(imagem, lado, escala));
    const LidoDoQr lido = leQr(imagem);
    QCOMPARE(lido.texto, CodigoExemplo);
    QCOMPARE(lido.nivel, "M");
    // The fewest whole pixels per module that reach a side.
    const int minimo = 264;
    const int k = pixelsPorModuloPara(CodigoExemplo, minimo);
    QVERIFY(k * lado >= minimo && (k - 1) * lado < minimo);
}

void TesteCobranca::cobrarSegueOMovimentoCarregado_data() {
    QTest::addColumn<int>("linha"); // clicked with the mouse; 0: none
    QTest::addColumn<QString>("depois");
    QTest::addColumn<bool>("habilitado");
    QTest::newRow("nada carregado") << 0 << "" << false;
    QTest::newRow("a receber em aberto") << 1 << "" << true;
    QTest::newRow("a pagar") << 2 << "" << false;
    QTest::newRow("recebido em parte") << 3 << "" << true;
    QTest::newRow("recebido") << 4 << "" << false;
    QTest::newRow("cancelado") << 5 << "" << false;
    QTest::newRow("recebido a mais") << 6 << "" << false;
    QTest::newRow("a receber, depois Novo") << 1 << "novo" << false;
    QTest::newRow("a receber, depois salvo") << 1 << "salvo" << false;
    QTest::newRow("a pagar, depois a receber") << 2 << "linha 3" << true;
}

// The command is there for a receivable loaded into the panel with something left to receive.
void TesteCobranca::cobrarSegueOMovimentoCarregado() {
    QFETCH(int, linha);
    QFETCH(QString, depois);
    QFETCH(bool, habilitado);
    Ambiente amb;
    Tela t(amb, "ana@exemplo.com", "Ana", "Curitiba");
    if (linha > 0) t->clica(linha);
    if (depois == "novo") t->clicaBotao("cmdMovNovo");
    if (depois == "salvo") {
        QTest::keyClicks(t->c<QLineEdit>("txtObservacao"), "!");
        t->clicaBotao("cmdMovSalvar");
    }
    if (depois == "linha 3") t->clica(3);
    QCOMPARE(t.cobrar()->isEnabled(), habilitado);
}

void TesteCobranca::semChaveDizOndeInformar_data() {
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("cidade");
    QTest::addColumn<QString>("mensagem");
    const QString onde = " em Config (menu Arquivo, Config...), no quadro \"Cobrança por PIX\".";
    QTest::newRow("nada informado")
        << ""
        << ""
        << ""
        << "Para cobrar por PIX, informe a sua chave PIX, o nome de quem recebe e a cidade" + onde;
    QTest::newRow("sem a chave") << ""
                                 << "Ana"
                                 << "Curitiba"
                                 << "Para cobrar por PIX, informe a sua chave PIX" + onde;
    QTest::newRow("sem a cidade") << "ana@exemplo.com"
                                  << "Ana"
                                  << ""
                                  << "Para cobrar por PIX, informe a cidade" + onde;
    QTest::newRow("chave escrita à mão que não é chave")
        << "529.982.247-24"
        << "Ana"
        << "Curitiba"
        << "A chave PIX informada em Config, no quadro \"Cobrança por PIX\", não serve: O CPF 529.982.247-24 não é "
           "válido: os dígitos verificadores não conferem.";
}

void TesteCobranca::semChaveDizOndeInformar() {
    QFETCH(QString, chave);
    QFETCH(QString, nome);
    QFETCH(QString, cidade);
    QFETCH(QString, mensagem);
    Ambiente amb;
    Tela t(amb, chave, nome, cidade);
    t->clica(1);
    QObject dono;
    QString aberta = "nenhuma";
    naCobranca(
        &dono, [](frmCobrancaPix*) {}, &aberta);
    escolheNoMenu(&t->tela, t.cobrar());
    QCoreApplication::processEvents();
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{mensagem});
    QCOMPARE(amb.plataforma.mensagens.first().titulo, Titulo(TituloSistema));
    QCOMPARE(aberta, QString());
}

void TesteCobranca::cobraOQueOArquivoTem_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("valor"); // what the code charges; empty: no charge opens
    QTest::addColumn<QStringList>("mensagens");
    const QString pergunta = "Salvar as alterações do movimento?";
    QTest::newRow("recebido por outro programa depois de carregado")
        << "outro programa"
        << "" << QStringList{"Este movimento não tem mais nada a receber."};
    QTest::newRow("valor alterado e salvo antes") << "salvar"
                                                  << "149.75" << QStringList{pergunta};
    QTest::newRow("valor alterado, cancelado") << "cancelar"
                                               << "" << QStringList{pergunta};
}

// The charge is for the movement as the file holds it when the command runs: unsaved changes
// are saved first (or the command is cancelled), and a payment recorded meanwhile is seen.
void TesteCobranca::cobraOQueOArquivoTem() {
    QFETCH(QString, caso);
    QFETCH(QString, valor);
    QFETCH(QStringList, mensagens);
    Ambiente amb;
    Tela t(amb, "ana@exemplo.com", "Ana", "Curitiba");
    t->clica(3);
    if (caso == "outro programa")
        BancoDados->executa("update MOVIMENTOS set situacao = 2, valor_baixado = 150 where numero = 3");
    else {
        auto* caixa = t->c<QLineEdit>("txtValor");
        caixa->setFocus();
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Backspace);
        QTest::keyClicks(caixa, "200,00");
        amb.plataforma.respostas.enqueue(caso == "salvar" ? Resposta::Salvar : Resposta::Cancelar);
    }
    QObject dono;
    QString aberta = "nenhuma", codigo;
    naCobranca(
        &dono, [&](frmCobrancaPix* tela) { codigo = acha<QPlainTextEdit>(tela, "txtCodigoPix")->toPlainText(); },
        &aberta);
    escolheNoMenu(&t->tela, t.cobrar());
    QCoreApplication::processEvents();
    QCOMPARE(amb.plataforma.textosMensagens(), mensagens);
    if (valor.isEmpty()) {
        QCOMPARE(aberta, QString());
    } else {
        QCOMPARE(aberta, "frmCobrancaPix");
        const LeituraPix pix = lePix(codigo);
        QVERIFY2(pix.codigo, qPrintable(pix.erro));
        QCOMPARE(pix.codigo->valor->paraDouble(), valor.toDouble());
    }
    // Cancelled, the panel keeps what was typed.
    if (caso == "cancelar") QCOMPARE(t->c<QLineEdit>("txtValor")->text(), "200,00");
}

void TesteCobranca::copiarPoeOCodigoNaAreaDeTransferencia() {
    Ambiente amb;
    frmCobrancaPix tela(CodigoExemplo, "Cobrança de R$ 10,50", amb.caminho("pix.png"));
    tela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tela));
    QCOMPARE(acha<QPlainTextEdit>(&tela, "txtCodigoPix")->toPlainText(), CodigoExemplo);
    QVERIFY(acha<QPlainTextEdit>(&tela, "txtCodigoPix")->isReadOnly());
    QTest::mouseClick(acha<QPushButton>(&tela, "cmdCopiar"), Qt::LeftButton);
    QCOMPARE(amb.plataforma.areaTexto, CodigoExemplo);
    QCOMPARE(acha<QLabel>(&tela, "lblSituacao")->text(), "Código copiado. Cole-o na conversa ou no e-mail do pagador.");
    QTest::mouseClick(acha<QPushButton>(&tela, "cmdFechar"), Qt::LeftButton);
    QVERIFY(!tela.isVisible());
    QVERIFY(amb.plataforma.mensagens.isEmpty());
}

void TesteCobranca::salvarImagem_data() {
    QTest::addColumn<QString>("escolhido"); // relative to the test's folder; "" cancels
    QTest::addColumn<bool>("salva");
    QTest::newRow("salva o PNG") << "cobranca.png" << true;
    QTest::newRow("pasta que é um arquivo") << "arquivo/cobranca.png" << false;
    QTest::newRow("cancelado") << "" << false;
}

// The image goes to the file chosen in the save dialog, whole, or the user is told why not.
void TesteCobranca::salvarImagem() {
    QFETCH(QString, escolhido);
    QFETCH(bool, salva);
    Ambiente amb;
    // A file where the folder should be: no user, root included, can write under it.
    escreveArquivo(amb.caminho("arquivo"), "não é uma pasta");
    const QString caminho = escolhido.isEmpty() ? QString() : amb.caminho(escolhido);
    amb.plataforma.arquivos.enqueue(caminho);
    frmCobrancaPix tela(CodigoExemplo, "Cobrança de R$ 10,50", amb.caminho("sugerido.png"));
    tela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tela));
    QTest::mouseClick(acha<QPushButton>(&tela, "cmdSalvarImagem"), Qt::LeftButton);
    QCOMPARE(amb.plataforma.dialogos, QStringList{"png|Imagem PNG|*.png|" + amb.caminho("sugerido.png")});
    const QString situacao = acha<QLabel>(&tela, "lblSituacao")->text();
    if (salva) {
        QCOMPARE(amb.plataforma.mensagens.size(), 0);
        QCOMPARE(situacao, "Imagem salva em " + caminho + ".");
        const QImage imagem(caminho, "PNG");
        QCOMPARE(leQr(imagem).texto, CodigoExemplo);
        QVERIFY(desenhoConfere(imagem, ladoQrEmModulos(CodigoExemplo), frmCobrancaPix::PixelsPorModuloArquivo));
    } else if (escolhido.isEmpty()) {
        QCOMPARE(amb.plataforma.mensagens.size(), 0);
        QCOMPARE(situacao, QString());
    } else {
        QCOMPARE(amb.plataforma.mensagens.size(), 1);
        QVERIFY2(amb.plataforma.mensagens[0].texto.startsWith("A imagem não foi salva em " + caminho + ": "),
                 qPrintable(amb.plataforma.mensagens[0].texto));
        QCOMPARE(situacao, QString());
        QVERIFY(!QFile::exists(caminho));
    }
    QVERIFY(tela.isVisible());
}

// From a partly received movement to the saved image, and back through a reader: the same code,
// which the BR Code reader takes with the amount that remains, the key as codes carry it, the
// name and city without accents and cut to their sizes, and the movement's number as txid.
void TesteCobranca::idaEVoltaPeloQr() {
    Ambiente amb;
    Tela t(amb, "529.982.247-25", "Padaria e Confeitaria São José", "São José dos Pinhais");
    t->clica(3);
    const QString png = amb.caminho("cobranca.png");
    amb.plataforma.arquivos.enqueue(png);
    QString aberta, codigo, resumo;
    QImage naTela;
    qreal razao = 0;
    QObject dono;
    naCobranca(
        &dono,
        [&](frmCobrancaPix* tela) {
            codigo = acha<QPlainTextEdit>(tela, "txtCodigoPix")->toPlainText();
            resumo = acha<QLabel>(tela, "lblResumo")->text();
            const QPixmap desenho = acha<QLabel>(tela, "picQrCode")->pixmap();
            naTela = desenho.toImage();
            razao = desenho.devicePixelRatio();
            QTest::mouseClick(acha<QPushButton>(tela, "cmdSalvarImagem"), Qt::LeftButton);
            QTest::mouseClick(acha<QPushButton>(tela, "cmdFechar"), Qt::LeftButton);
        },
        &aberta);
    escolheNoMenu(&t->tela, t.cobrar());
    QCOMPARE(aberta, "frmCobrancaPix");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList());
    // Name and city as the code holds them, the accents shown.
    QCOMPARE(resumo, "Cobrança de R$ 99,75 a Ana (movimento 3), a pagar a Padaria e Confeitaria São, São José dos "
                     "Pi, chave 52998224725.");

    // The program's own reader, as a bill dropped on the window is read, finds the same code.
    const DocumentoLido lido = leImagem(QImage(png, "PNG"), amb.plataforma.hoje());
    QCOMPARE(lido.pix.size(), 1);
    QCOMPARE(lido.pix.constFirst().texto, codigo);
    QVERIFY(lido.boletos.isEmpty());
    const LeituraPix pix = lePix(codigo);
    QVERIFY2(pix.codigo, qPrintable(pix.erro));
    QCOMPARE(pix.codigo->valor, std::optional(Dinheiro::deCentavos(9975)));
    QCOMPARE(pix.codigo->chave, "52998224725");
    QCOMPARE(pix.codigo->nome, "Padaria e Confeitaria Sao");
    QCOMPARE(pix.codigo->cidade, "Sao Jose dos Pi");
    QCOMPARE(pix.codigo->txid, "3");
    QVERIFY(!pix.codigo->dinamico());

    // On the screen: drawn for the display's own pixels, whole pixels per module, large enough.
    QCOMPARE(razao, t->tela.devicePixelRatioF());
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) QCOMPARE(razao, 2.0);
    QCOMPARE(leQr(naTela).texto, codigo);
    const int lado = ladoQrEmModulos(codigo);
    QCOMPARE(naTela.width() % lado, 0);
    QVERIFY(desenhoConfere(naTela, lado, naTela.width() / lado));
    QVERIFY(naTela.width() / razao >= frmCobrancaPix::LadoNaTela);
}

// The same on a display at 200 %: the test runs again in a child process that starts scaled.
void TesteCobranca::idaEVoltaEmEscala2() {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) QSKIP("já em escala");
    const TesteNoFilho filho = rodaTesteNoFilho({QStringLiteral("idaEVoltaPeloQr")},
                                                {{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2")}});
    QVERIFY2(filho.passou, qPrintable(filho.saida));
    QVERIFY2(filho.saida.contains(QLatin1String("Totals: 3 passed, 0 failed")), qPrintable(filho.saida));
}

QTEST_MAIN(TesteCobranca)
#include "tst_cobranca.moc"
