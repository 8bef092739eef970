// The reading screen, drops onto the main window, the boleto with a PIX code beside it, and the
// carnê: what reaches the panel and the file.

#include "CodigosTeste.h"
#include "Documentos.h"
#include "TelaLeitura.h"
#include "TelaMovimentos.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "movements/Leitura.h"
#include "screens/CaixaData.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QUrl>


namespace {

const QStringList Cadastros{
    "insert into CONTAS values (1, 'Salário', 1, ' '), (2, 'Aluguel', 2, ' ')",
    "insert into CLIENTES values (1, 'Ana', 1, ' ')",
    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, data_cad, "
    "data_venc, tipo_pagamento, situacao, criar_automatico, usuario) values "
    "(1, 2, -1, 0, 'luz', 80, '2026-11-01', '2026-11-10', 1, 1, 0, 0)",
};

// A bank boleto's digitable line for an amount due on a date (the factor counted from 22/02/2025).
QString linhaPara(const QDate& vencimento, qint64 centavos) {
    const int fator = 1000 + int(QDate(2025, 2, 22).daysTo(vencimento));
    return linhaBancaria(
        barrasBancarias(QString::number(fator), QStringLiteral("%1").arg(centavos, 10, 10, QLatin1Char('0'))));
}

const QString Boleto1 = linhaPara(QDate(2027, 1, 10), 25000);
const QString Boleto2 = linhaPara(QDate(2027, 2, 10), 25001);
const QString Boleto3 = linhaPara(QDate(2027, 3, 10), 25002);
// Built when asked: the code's writer has constants of its own, made when the program starts.
QString pixLoja() {
    return montaPix("fulano@exemplo.com.br", "Loja do Fulano", "Curitiba", Dinheiro::deCentavos(4990), "PED7");
}

// A text file in the test's folder.
QString arquivo(const Ambiente& amb, const QString& nome, const QString& texto) {
    const QString caminho = amb.caminho(nome);
    escreveArquivo(caminho, texto.toUtf8());
    return caminho;
}

// A PDF with one page per text, the text written on it as a bill prints it.
QString pdf(const Ambiente& amb, const QString& nome, const QStringList& paginas) {
    const QString caminho = amb.caminho(nome);
    QPdfWriter escritor(caminho);
    escritor.setResolution(300);
    QPainter pintor(&escritor);
    QFont fonte = pintor.font();
    fonte.setPointSize(10);
    pintor.setFont(fonte);
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        if (i > 0) escritor.newPage();
        pintor.drawText(QRect(100, 100, 2200, 3000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, paginas[i]);
    }
    pintor.end();
    return caminho;
}

// Drags data over the grid and drops it there, as the window system delivers a drag from another
// program: the window takes what its children do not. Whether the drag was taken; the reading
// runs right after the drop.
bool solta(TelaMovimentos& t, QMimeData* dados, QWidget* alvo = nullptr) {
    t.mostra();
    if (!alvo) alvo = t.grade()->viewport();
    const QPointF ponto = QRectF(alvo->rect()).center();
    QDragEnterEvent entra(ponto.toPoint(), Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &entra);
    if (!entra.isAccepted()) return false;
    QDropEvent larga(ponto, Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &larga);
    QCoreApplication::processEvents();
    return larga.isAccepted();
}

QMimeData* comTexto(const QString& texto) {
    auto* d = new QMimeData;
    d->setText(texto);
    return d;
}

QMimeData* comArquivos(const QStringList& caminhos) {
    auto* d = new QMimeData;
    QList<QUrl> urls;
    for (const QString& c : caminhos)
        urls << (c.contains(u':') ? QUrl(c) : QUrl::fromLocalFile(c));
    d->setUrls(urls);
    // File managers offer the paths as text too.
    d->setText(caminhos.join(u'\n'));
    return d;
}

} // namespace

class TesteTelaLeitura : public QObject {
    Q_OBJECT

private slots:
    void telaLeDeCadaOrigem_data();
    void telaLeDeCadaOrigem();
    void arquivoSemNadaOuIlegivel_data();
    void arquivoSemNadaOuIlegivel();
    void colarSemNadaOuRecusado();
    void linhaImpressaCabeNaCaixa();
    void soltarNaJanela_data();
    void soltarNaJanela();
    void soltarComOPainelOcupado_data();
    void soltarComOPainelOcupado();
    void boletoHibridoGuardaOsDoisCodigos();
    void carnePreencheComOEscolhido_data();
    void carnePreencheComOEscolhido();
    void carneCriaUmMovimentoPorBoleto();
    void carneSemContaSoPreenche();
};

// Every way into the reading screen fills the panel of a new movement the same way.
void TesteTelaLeitura::telaLeDeCadaOrigem_data() {
    QTest::addColumn<QString>("origem");
    QTest::addColumn<QString>("conteudo");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("tipo");
    QTest::newRow("digitado") << "digitado" << Boleto1 << "250,00"
                              << "Boleto";
    QTest::newRow("arquivo de texto") << "arquivo"
                                      << "Pagável em qualquer banco\n" + formataLinhaDigitavel(Boleto1) << "250,00"
                                      << "Boleto";
    QTest::newRow("PDF com a linha em texto") << "pdf"
                                              << "Recibo do pagador\n" + formataLinhaDigitavel(Boleto1) << "250,00"
                                              << "Boleto";
    QTest::newRow("texto da área de transferência") << "área" << Boleto1 << "250,00"
                                                    << "Boleto";
    QTest::newRow("PIX de uma conversa, quebrado em linhas")
        << "área"
        << "segue o pix:\n" + pixLoja().left(50) + "\n" + pixLoja().mid(50) + "\nobrigado"
        << "49,90"
        << "PIX";
    QTest::newRow("imagem da área de transferência") << "imagem" << pixLoja() << "49,90"
                                                     << "PIX";
}

void TesteTelaLeitura::telaLeDeCadaOrigem() {
    QFETCH(QString, origem);
    QFETCH(QString, conteudo);
    Ambiente amb;
    if (origem == "imagem") {
        amb.plataforma.areaImagem = imagemQr(conteudo);
    }
    TelaMovimentos t(amb, Cadastros);
    t.mostra();
    t.clicaBotao("cmdMovNovo");
    if (origem == "arquivo") amb.plataforma.arquivos << arquivo(amb, "boleto.txt", conteudo);
    if (origem == "pdf") {
        amb.plataforma.arquivos << pdf(amb, "boleto.pdf", {conteudo});
    }
    if (origem == "área") amb.plataforma.areaTexto = conteudo;
    bool aberta = true;
    naTela("frmLeitura", [&](QDialog* tela) {
        if (origem == "digitado") digitaELe(tela, conteudo);
        if (origem == "arquivo" || origem == "pdf") clicaEm(tela, "cmdArquivo");
        if (origem == "área" || origem == "imagem") clicaEm(tela, "cmdColar");
        aberta = tela->isVisible();
    });
    t.clicaBotao("cmdBoleto");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList());
    QVERIFY(!aberta);
    QTEST(t.c<QLineEdit>("txtValor")->text(), "valor");
    QTEST(t.c<QComboBox>("cmbTipoPagamento")->currentText(), "tipo");
    QVERIFY(t.c<QPushButton>("cmdMovSalvar")->isEnabled());
    QVERIFY(!amb.plataforma.ocupado);
}

void TesteTelaLeitura::arquivoSemNadaOuIlegivel_data() {
    QTest::addColumn<QString>("nome");     // "" cancels the dialog
    QTest::addColumn<QString>("conteudo"); // not written when null
    QTest::newRow("nada encontrado") << "recibo.txt"
                                     << "Recibo de pagamento nº 123, CPF 123.456.789-09";
    QTest::newRow("linha com um dígito errado") << "boleto.txt" << trocaDigito(Boleto1, 12);
    QTest::newRow("arquivo que não se abre") << "sumiu.pdf" << QString();
    QTest::newRow("diálogo cancelado") << "" << QString();
}

// Nothing usable in a file: the screen says so and stays open; the panel is as it was.
void TesteTelaLeitura::arquivoSemNadaOuIlegivel() {
    QFETCH(QString, nome);
    QFETCH(QString, conteudo);
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    t.lista();
    t.clica(1);
    const QString caminho = nome.isEmpty() ? QString() : amb.caminho(nome);
    if (!conteudo.isNull()) arquivo(amb, nome, conteudo);
    amb.plataforma.arquivos << caminho;
    bool aberta = false;
    naTela("frmLeitura", [&](QDialog* tela) {
        clicaEm(tela, "cmdArquivo");
        aberta = tela->isVisible();
    });
    t.clicaBotao("cmdBoleto");
    QVERIFY(aberta);
    QStringList esperado;
    if (!conteudo.isNull()) esperado << mensagemNadaEncontrado(nome);
    if (nome == "sumiu.pdf") esperado << leArquivo(caminho, amb.plataforma.dataHoje).erro;
    QCOMPARE(amb.plataforma.textosMensagens(), esperado);
    if (!esperado.isEmpty()) QVERIFY(!esperado.first().isEmpty());
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "80,00");
    QVERIFY(!t.c<QPushButton>("cmdMovSalvar")->isEnabled());
    QVERIFY(!amb.plataforma.ocupado);
}

void TesteTelaLeitura::colarSemNadaOuRecusado() {
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    t.clicaBotao("cmdMovNovo");
    QString naCaixa;
    naTela("frmLeitura", [&](QDialog* tela) {
        clicaEm(tela, "cmdColar");
        // A line with one digit wrong stays in the box with the reason, to be fixed there.
        amb.plataforma.areaTexto = " " + trocaDigito(Boleto1, 12) + "\n";
        clicaEm(tela, "cmdColar");
        QVERIFY(tela->isVisible());
        naCaixa = acha<QLineEdit>(tela, "txtCodigo")->text();
        // Fixed by keys: the digit put back.
        auto* caixa = acha<QLineEdit>(tela, "txtCodigo");
        caixa->setFocus();
        caixa->setCursorPosition(13);
        QTest::keyClick(caixa, Qt::Key_Backspace);
        QTest::keyClicks(caixa, Boleto1.mid(12, 1));
        clicaEm(tela, "cmdOK");
    });
    t.clicaBotao("cmdBoleto");
    QCOMPARE(naCaixa, trocaDigito(Boleto1, 12));
    QCOMPARE(amb.plataforma.textosMensagens(),
             (QStringList{"A área de transferência não tem texto nem imagem.",
                          "O 2º campo da linha digitável não confere (dígito verificador). Confira os números "
                          "digitados."}));
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "250,00");
}

// A digitable line as a boleto prints it shows whole in the box, at the desktop's font.
void TesteTelaLeitura::linhaImpressaCabeNaCaixa() {
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    t.clicaBotao("cmdMovNovo");
    int largura = 0, precisa = 0;
    naTela("frmLeitura", [&](QDialog* tela) {
        auto* caixa = acha<QLineEdit>(tela, "txtCodigo");
        QStyleOptionFrame opcao;
        opcao.initFrom(caixa);
        opcao.lineWidth = caixa->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, caixa);
        largura = caixa->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, caixa).width();
        precisa = caixa->fontMetrics().horizontalAdvance(formataLinhaDigitavel(Boleto1)) + 4;
    });
    t.clicaBotao("cmdBoleto");
    QVERIFY2(precisa > 100 && largura >= precisa, qPrintable(QStringLiteral("%1 < %2").arg(largura).arg(precisa)));
}

void TesteTelaLeitura::soltarNaJanela_data() {
    QTest::addColumn<QString>("tipo"); // what is dragged
    QTest::addColumn<bool>("aceito");
    QTest::addColumn<QString>("valor"); // in the new movement; "" when nothing was read
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("arquivo") << "arquivo" << true << "250,00"
                             << "";
    QTest::newRow("arquivo sobre a caixa de observação") << "arquivo na caixa" << true << "250,00"
                                                         << "";
    QTest::newRow("texto") << "texto" << true << "49,90"
                           << "";
    QTest::newRow("arquivo sem nada") << "arquivo vazio" << true << "" << mensagemNadaEncontrado("nada.txt");
    QTest::newRow("texto recusado") << "texto recusado" << true << ""
                                    << "O 2º campo da linha digitável não confere (dígito verificador). Confira os "
                                       "números digitados.";
    QTest::newRow("dois arquivos") << "dois arquivos" << true << ""
                                   << "Arraste um arquivo de cada vez.";
    QTest::newRow("endereço da web") << "web" << false << ""
                                     << "";
    QTest::newRow("imagem") << "imagem" << true << "49,90"
                            << "";
}

// A file, a text or an image dropped on the window, with nothing in the panel, makes a new
// movement from what it holds.
void TesteTelaLeitura::soltarNaJanela() {
    QFETCH(QString, tipo);
    QFETCH(bool, aceito);
    QFETCH(QString, valor);
    QFETCH(QString, mensagem);
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    QMimeData* dados = nullptr;
    if (tipo == "arquivo" || tipo == "arquivo na caixa") dados = comArquivos({arquivo(amb, "boleto.txt", Boleto1)});
    if (tipo == "arquivo vazio") dados = comArquivos({arquivo(amb, "nada.txt", "nada")});
    if (tipo == "texto") dados = comTexto("pix: " + pixLoja());
    if (tipo == "texto recusado") dados = comTexto(trocaDigito(Boleto1, 12));
    if (tipo == "dois arquivos") dados = comArquivos({arquivo(amb, "a.txt", Boleto1), arquivo(amb, "b.txt", Boleto2)});
    if (tipo == "web") dados = comArquivos({"https://exemplo.com.br/boleto.pdf"});
    if (tipo == "imagem") {
        dados = new QMimeData;
        dados->setImageData(imagemQr(pixLoja()));
    }
    std::unique_ptr<QMimeData> dono(dados);
    // A box takes drops only while the panel is enabled: a new movement, blank.
    if (tipo == "arquivo na caixa") t.clicaBotao("cmdMovNovo");
    QCOMPARE(solta(t, dados, tipo == "arquivo na caixa" ? t.c<QLineEdit>("txtObservacao") : nullptr), aceito);
    QCOMPARE(amb.plataforma.textosMensagens(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    QCOMPARE(t.tela.incluindo, !valor.isEmpty());
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), valor);
    QCOMPARE(t.c<QPushButton>("cmdMovSalvar")->isEnabled(), !valor.isEmpty());
    // The file's path was not typed into the box it fell on.
    if (tipo == "arquivo na caixa") QCOMPARE(t.c<QLineEdit>("txtObservacao")->text(), "");
}

void TesteTelaLeitura::soltarComOPainelOcupado_data() {
    QTest::addColumn<QString>("estado");
    QTest::addColumn<int>("resposta"); // -1: no question expected
    QTest::addColumn<bool>("lido");    // the panel holds the reading afterwards
    QTest::addColumn<QString>("observacaoGuardada");
    QTest::newRow("movimento novo em branco") << "novo" << -1 << true << "luz";
    QTest::newRow("movimento carregado, sem alterações") << "carregado" << -1 << true << "luz";
    QTest::newRow("alterado, Cancelar") << "alterado" << int(Resposta::Cancelar) << false << "luz";
    QTest::newRow("alterado, Descartar") << "alterado" << int(Resposta::Descartar) << true << "luz";
    QTest::newRow("alterado, Salvar") << "alterado" << int(Resposta::Salvar) << true << "luz paga";
}

// A drop never changes a stored movement: it fills a new one, after asking about unsaved changes
// as New asks.
void TesteTelaLeitura::soltarComOPainelOcupado() {
    QFETCH(QString, estado);
    QFETCH(int, resposta);
    QFETCH(bool, lido);
    QFETCH(QString, observacaoGuardada);
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    t.lista();
    if (estado == "novo") {
        t.clicaBotao("cmdMovNovo");
    } else {
        t.clica(1);
    }
    if (estado == "alterado") QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), " paga");
    if (resposta >= 0) amb.plataforma.respostas << Resposta(resposta);
    std::unique_ptr<QMimeData> dados(comTexto(Boleto1));
    QVERIFY(solta(t, dados.get()));
    QCOMPARE(amb.plataforma.textosMensagens(),
             resposta >= 0 ? QStringList{"Salvar as alterações do movimento?"} : QStringList());
    QCOMPARE(t.tela.incluindo, lido);
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), lido ? "250,00" : "80,00");
    QCOMPARE(t.c<QLineEdit>("txtObservacao")->text(), lido ? "" : "luz paga");
    QCOMPARE(BancoDados->valor("select observacao from MOVIMENTOS where numero = 1").toString(), observacaoGuardada);
    QCOMPARE(BancoDados->valor("select valor from MOVIMENTOS where numero = 1").toDouble(), 80.0);
}

// A bill with a boleto and a PIX code beside it fills from the boleto and keeps both; both come
// back with the movement, and reading another bill replaces them.
void TesteTelaLeitura::boletoHibridoGuardaOsDoisCodigos() {
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    t.mostra();
    t.clicaBotao("cmdMovNovo");
    t.escolhe("cmbContas", "Aluguel");
    amb.plataforma.arquivos << arquivo(
        amb, "hibrido.txt", "Pague com PIX\n" + pixLoja() + "\nou com o boleto\n" + formataLinhaDigitavel(Boleto1));
    naTela("frmLeitura", [&](QDialog* tela) { clicaEm(tela, "cmdArquivo"); });
    t.clicaBotao("cmdBoleto");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList());
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "250,00");
    QCOMPARE(t.c<CaixaData>("txtDataVencimento")->texto(), "10/01/2027");
    QCOMPARE(t.c<QComboBox>("cmbTipoPagamento")->currentText(), "Boleto");
    t.clicaBotao("cmdMovSalvar");
    auto c = BancoDados->consulta("select linha_digitavel, codigo_pix, valor from MOVIMENTOS where numero = 2");
    QCOMPARE(c.campo(0).toString(), Boleto1);
    QCOMPARE(c.campo(1).toString(), pixLoja());
    QCOMPARE(c.campo(2).toDouble(), 250.0);

    // Both come back on a click: the line in the box, the PIX code beside it to be copied.
    t.lista();
    t.clica(2);
    QString linha, pix;
    bool pixVisivel = false;
    naTela("frmLeitura", [&](QDialog* tela) {
        linha = acha<QLineEdit>(tela, "txtCodigo")->text();
        pix = acha<QLineEdit>(tela, "txtPixGuardado")->text();
        pixVisivel = acha<QLineEdit>(tela, "txtPixGuardado")->isVisible();
        // Another bill, a boleto alone, replaces both codes.
        digitaELe(tela, Boleto2);
    });
    t.clicaBotao("cmdBoleto");
    QCOMPARE(linha, formataLinhaDigitavel(Boleto1));
    QCOMPARE(pix, pixLoja());
    QVERIFY(pixVisivel);
    t.clicaBotao("cmdMovSalvar");
    c = BancoDados->consulta("select linha_digitavel, codigo_pix, valor from MOVIMENTOS where numero = 2");
    QCOMPARE(c.campo(0).toString(), Boleto2);
    QVERIFY(c.campo(1).isNull());
    QCOMPARE(c.campo(2).toDouble(), 250.01);

    // And a PIX code alone replaces the line.
    t.clica(2);
    naTela("frmLeitura", [&](QDialog* tela) { digitaELe(tela, pixLoja()); });
    t.clicaBotao("cmdBoleto");
    t.clicaBotao("cmdMovSalvar");
    c = BancoDados->consulta("select linha_digitavel, codigo_pix from MOVIMENTOS where numero = 2");
    QVERIFY(c.campo(0).isNull());
    QCOMPARE(c.campo(1).toString(), pixLoja());
}

void TesteTelaLeitura::carnePreencheComOEscolhido_data() {
    QTest::addColumn<bool>("emPdf");
    QTest::newRow("texto") << false;
    QTest::newRow("PDF de uma página por boleto") << true;
}

void TesteTelaLeitura::carnePreencheComOEscolhido() {
    QFETCH(bool, emPdf);
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    t.mostra();
    t.clicaBotao("cmdMovNovo");
    if (emPdf) {
        amb.plataforma.arquivos << pdf(
            amb, "carne.pdf",
            {formataLinhaDigitavel(Boleto1), formataLinhaDigitavel(Boleto2), formataLinhaDigitavel(Boleto3)});
    } else {
        amb.plataforma.arquivos << arquivo(amb, "carne.txt", Boleto1 + "\n" + Boleto2 + "\n" + Boleto3);
    }
    QStringList linhas;
    naTela("frmLeitura", [&](QDialog* tela) {
        naTela("frmCarne", [&](QDialog* carne) {
            auto* lista = acha<QTableWidget>(carne, "flxCarne");
            for (int r = 0; r < lista->rowCount(); ++r)
                linhas << lista->item(r, 0)->text() + " " + lista->item(r, 1)->text() + " " + lista->item(r, 2)->text();
            // The second, chosen with the mouse.
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1, 1)).center());
            clicaEm(carne, "cmdPreencher");
        });
        clicaEm(tela, "cmdArquivo");
    });
    t.clicaBotao("cmdBoleto");
    QCOMPARE(linhas, (QStringList{"1/3 10/01/2027 250,00", "2/3 10/02/2027 250,01", "3/3 10/03/2027 250,02"}));
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList());
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "250,01");
    QCOMPARE(t.c<CaixaData>("txtDataVencimento")->texto(), "10/02/2027");
    QCOMPARE(t.tela.linhaBoleto, Boleto2);
}

// One movement per boleto, with the panel's account, name and observation, numbered as
// installments are, each with its own line, amount and due date; listed after, as installments.
void TesteTelaLeitura::carneCriaUmMovimentoPorBoleto() {
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    t.lista();
    t.clicaBotao("cmdMovNovo");
    t.escolhe("cmbContas", "Aluguel");
    t.escolhe("cmbCliente", "Ana");
    QTest::keyClicks(t.c<QLineEdit>("txtObservacao"), "Geladeira");
    amb.plataforma.arquivos << arquivo(amb, "carne.txt", Boleto1 + "   " + Boleto2 + "\n" + Boleto3);
    bool podia = false;
    naTela("frmLeitura", [&](QDialog* tela) {
        naTela("frmCarne", [&](QDialog* carne) {
            podia = acha<QPushButton>(carne, "cmdCriar")->isEnabled();
            clicaEm(carne, "cmdCriar");
        });
        clicaEm(tela, "cmdArquivo");
    });
    t.clicaBotao("cmdBoleto");
    QVERIFY(podia);
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList());
    auto c = BancoDados->consulta("select numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, "
                                  "data_venc, linha_digitavel, tipo_pagamento, parcela_grupo, parcela, parcelas "
                                  "from MOVIMENTOS where numero > 1 order by numero");
    const QStringList linhas{Boleto1, Boleto2, Boleto3};
    for (int k = 1; k <= 3; ++k, c.proximo()) {
        QVERIFY(!c.fim());
        QCOMPARE(c.campo(0).toInt(), k + 1);
        QCOMPARE(c.campo(1).toInt(), 2);
        QCOMPARE(c.campo(2).toInt(), -1);
        QCOMPARE(c.campo(3).toInt(), 1);
        QCOMPARE(c.campo(4).toString(), QStringLiteral("Geladeira (%1/3)").arg(k));
        QCOMPARE(c.campo(5).toDouble(), 250.0 + (k - 1) / 100.0);
        QCOMPARE(c.campo(6).toDate(), QDate(2027, k, 10));
        QCOMPARE(c.campo(7).toString(), linhas[k - 1]);
        QCOMPARE(c.campo(8).toInt(), 5);
        QCOMPARE(c.campo(9).toInt(), 2);
        QCOMPARE(c.campo(10).toInt(), k);
        QCOMPARE(c.campo(11).toInt(), 3);
    }
    QVERIFY(c.fim());
    // Listed after the rows there were, the first of them current; the panel is free again.
    QCOMPARE(t.linhas(), 5);
    QCOMPARE(t.celula(2, Coluna::Observacao), "Geladeira (1/3)");
    QCOMPARE(t.celula(4, Coluna::Observacao), "Geladeira (3/3)");
    QCOMPARE(t.tela.linhaAtual(), 2);
    QVERIFY(!t.tela.incluindo);
    QVERIFY(!t.c<QPushButton>("cmdMovSalvar")->isEnabled());
}

// Dropped with nothing in the panel, a carnê can only fill it: there is no account yet.
void TesteTelaLeitura::carneSemContaSoPreenche() {
    Ambiente amb;
    TelaMovimentos t(amb, Cadastros);
    t.mostra();
    bool podia = true;
    QString motivo;
    naTela("frmCarne", [&](QDialog* carne) {
        podia = acha<QPushButton>(carne, "cmdCriar")->isEnabled();
        motivo = acha<QLabel>(carne, "lblCarne")->text();
        clicaEm(carne, "cmdCriar");
    });
    std::unique_ptr<QMimeData> dados(comArquivos({arquivo(amb, "carne.txt", Boleto1 + "\n" + Boleto2)}));
    QVERIFY(solta(t, dados.get()));
    QVERIFY(!podia);
    QVERIFY2(motivo.endsWith("escolha antes a conta no painel."), qPrintable(motivo));
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS").toInt(), 1);
    // The new movement is there, blank.
    QVERIFY(t.tela.incluindo);
    QCOMPARE(t.c<QLineEdit>("txtValor")->text(), "");
}

QTEST_MAIN(TesteTelaLeitura)
#include "tst_telaleitura.moc"
