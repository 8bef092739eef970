// Reading bills out of images and files: barcodes and QR codes, PDFs by their text or drawn,
// text files, and the files that cannot be read.

#include "Documentos.h"

#include "movements/Leitura.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDate Hoje(2022, 5, 1);

// Collects the typed line of each boleto in the order the reader returns them, so that comparing
// lists also checks order and that a code found twice is kept only once.
QStringList linhasDe(const DocumentoLido& lido) {
    QStringList l;
    for (const Boleto& b : lido.boletos)
        l << b.linha;
    return l;
}

// Collects the text of each PIX code in the order read, for the same kind of comparison as the
// lines.
QStringList pixDe(const DocumentoLido& lido) {
    QStringList l;
    for (const CodigoPix& p : lido.pix)
        l << p.texto;
    return l;
}

// Gives the barcode for a typed line through the converter under test; the images and PDFs draw
// this, and the reader must give back the typed line's digits.
QString barrasDe(const QString& linha) {
    return codigoDeBarrasDaLinha(linha);
}

// JPEG files are written at quality 85, so the reader has to cope with lossy compression. If the
// write fails, the test fails with the writer's own message.
void salvaImagem(const QImage& imagem, const QString& caminho, const char* formato) {
    QImageWriter escritor(caminho, formato);
    if (qstrcmp(formato, "jpeg") == 0) escritor.setQuality(85);
    QVERIFY2(escritor.write(imagem), qPrintable(escritor.errorString()));
}

// A failed QVERIFY here only returns from this helper, not from the test. That is why leArquivo
// checks currentTestFailed before it reads anything.
void escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The files of the reading table, by name; what each holds is in its row.
void criaDocumento(const QString& tipo, const QString& caminho) {
    // Each printed boleto has a typed line, a barcode and an empty third field where the rows
    // below put a PIX code. The rows that draw only a barcode leave the line empty.
    const BoletoImpresso santander{LinhaSantander, barrasDe(LinhaSantander), {}};
    const BoletoImpresso inter{LinhaInter, barrasDe(LinhaInter), {}};
    const BoletoImpresso luz{LinhaContaDeLuz, barrasDe(LinhaContaDeLuz), {}};
    // The chain matches the row name exactly, and an unknown name fails the test. escrevePdf takes
    // a list of pages, and each page is a list of boletos.
    if (tipo == "pdf com a linha em texto")
        escrevePdf(caminho, {{{LinhaInter, {}, {}}}});
    else if (tipo == "pdf só com o código de barras desenhado")
        escrevePdf(caminho, {{{{}, barrasDe(LinhaInter), {}}}});
    else if (tipo == "pdf híbrido: linha em texto e QR")
        escrevePdf(caminho, {{{LinhaInter, barrasDe(LinhaInter), pixComValor()}}});
    else if (tipo == "pdf desenhado: barras e QR")
        escrevePdf(caminho, {{{{}, barrasDe(LinhaInter), pixComValor()}}});
    else if (tipo == "carnê, um boleto por página")
        escrevePdf(caminho, {{inter}, {santander}, {luz}});
    else if (tipo == "carnê, três boletos numa página")
        escrevePdf(caminho, {{inter, santander, luz}});
    else if (tipo == "carnê de 12 parcelas") {
        // One page per instalment, each with its own line and barcode, so page order gives the
        // expected order.
        QList<QList<BoletoImpresso>> paginas;
        for (int k = 1; k <= 12; ++k)
            paginas.append({{linhaDaParcela(k), codigoDeBarrasDaLinha(linhaDaParcela(k)), {}}});
        escrevePdf(caminho, paginas);
    } else if (tipo == "carnê desenhado, três numa página")
        escrevePdf(caminho, {{{{}, barrasDe(LinhaInter), {}},
                              {{}, barrasDe(LinhaSantander), {}},
                              {{}, barrasDe(LinhaContaDeLuz), {}}}});
    else if (tipo == "png girado e reduzido")
        salvaImagem(fotoDeBoleto(barrasDe(LinhaInter), 1600, 1200, 90, 0.6), caminho, "png");
    else if (tipo == "jpeg girado e reduzido")
        salvaImagem(fotoDeBoleto(barrasDe(LinhaInter), 1600, 1200, 270, 0.6), caminho, "jpeg");
    else if (tipo == "foto de 40 megapixels")
        salvaImagem(fotoDeBoleto(barrasDe(LinhaInter), 8000, 5000, 0, 2.5).convertToFormat(QImage::Format_Grayscale8),
                    caminho, "jpeg");
    else if (tipo == "png com nome de pdf")
        salvaImagem(fotoDeBoleto(barrasDe(LinhaInter), 1600, 1200, 0, 0.8), caminho, "png");
    else if (tipo == "pdf com nome de txt")
        escrevePdf(caminho, {{santander}});
    else if (tipo == "pdf escaneado de lado")
        escrevePdfEscaneado(caminho, fotoDeBoleto(barrasDe(LinhaInter), 1654, 2339, 90, 0.9));
    else if (tipo == "pdf de uma página de 5 metros")
        escrevePdfCartaz(caminho, barrasDe(LinhaInter));
    else if (tipo == "pdf com senha só do dono")
        escrevePdfComSenhaDoDono(caminho, LinhaInter);
    else if (tipo == "pdf sem nada")
        escrevePdfSemBoleto(caminho, 2);
    else if (tipo == "pdf de 50 páginas")
        escrevePdfSemBoleto(caminho, LimitePaginasDocumento);
    else if (tipo == "conversa salva em texto")
        escreve(caminho, ("[10/05/2022 14:02] Ana: segue o boleto do aluguel 👍\n" + LinhaInter +
                          "\n[10/05/2022 14:03] Ana: e o pix da luz " + PixSemValor + "\n")
                             .toUtf8());
    else if (tipo == "texto em UTF-16, como o Bloco de Notas salva") {
        // The two bytes FF FE come first, then each UTF-16 unit as it is stored in memory, two
        // bytes per character of the text, with a CRLF line end.
        const QString texto = "Conta de água: " + LinhaContaDeLuz + "\r\n";
        escreve(caminho,
                QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2));
    } else if (tipo == "nota que começa como um BMP")
        escreve(caminho, ("BMG consignado, parcela de maio: " + LinhaInter + "\n").toUtf8());
    else if (tipo == "texto vazio")
        escreve(caminho, {});
    else
        QFAIL(qPrintable("tipo de documento desconhecido: " + tipo));
}

} // namespace

// Each slot that has a _data twin runs once for each row of that table.
class TesteLeitura : public QObject {
    Q_OBJECT

private slots:
    void leImagem_data();
    void leImagem();
    void leArquivo_data();
    void leArquivo();
    void recusaArquivo_data();
    void recusaArquivo();
    void andamentoPorPaginaEInterrupcao();
    void arquivoQueNaoSeAbre_data();
    void arquivoQueNaoSeAbre();
};

// Images are built in memory. Each row gives the expected typed lines, as digits only, and the
// expected PIX texts, both in reading order.
void TesteLeitura::leImagem_data() {
    QTest::addColumn<QImage>("imagem");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QStringList>("pix");

    const QString inter = barrasDe(LinhaInter);
    QTest::newRow("código de barras") << imagemCodigoDeBarras(inter) << QStringList{soDigitos(LinhaInter)}
                                      << QStringList{};
    QTest::newRow("arrecadação") << imagemCodigoDeBarras(barrasDe(LinhaContaDeLuz))
                                 << QStringList{soDigitos(LinhaContaDeLuz)} << QStringList{};
    // One row per angle, each a 1200x900 photo turned and reduced to half scale, as the row names
    // say.
    for (const int graus : {90, 180, 270})
        QTest::addRow("foto girada %d graus e reduzida", graus)
            << fotoDeBoleto(inter, 1200, 900, graus, 0.5) << QStringList{soDigitos(LinhaInter)} << QStringList{};
    // Rows of 1201 grey pixels are stored 1204 bytes apart.
    QTest::newRow("linhas da imagem com enchimento")
        << fotoDeBoleto(inter, 1201, 901, 90, 0.5).convertToFormat(QImage::Format_Grayscale8)
        << QStringList{soDigitos(LinhaInter)} << QStringList{};
    // A PIX QR comes back as its whole text, while a QR that holds a typed line among other words
    // yields only that line's digits.
    QTest::newRow("QR de PIX") << imagemQr(pixComValor()) << QStringList{} << QStringList{pixComValor()};
    QTest::newRow("QR com a linha digitável")
        << imagemQr("Linha digitável: " + LinhaSantander) << QStringList{soDigitos(LinhaSantander)} << QStringList{};

    // Black modules on a transparent background, as a QR code is often saved.
    QImage transparente = imagemQr(PixSemValor).convertToFormat(QImage::Format_ARGB32);
    // Every pure white pixel becomes transparent, and the black modules stay as they are.
    for (int y = 0; y < transparente.height(); ++y)
        for (int x = 0; x < transparente.width(); ++x)
            if (transparente.pixelColor(x, y) == Qt::white) transparente.setPixelColor(x, y, Qt::transparent);
    QTest::newRow("QR em fundo transparente") << transparente << QStringList{} << QStringList{PixSemValor};

    // Three boletos and a QR code on one sheet: in reading order, each once.
    QImage folha(1400, 1500, QImage::Format_RGB32);
    folha.fill(Qt::white);
    {
        QPainter p(&folha);
        p.drawImage(40, 40, imagemCodigoDeBarras(inter));
        p.drawImage(40, 400, imagemCodigoDeBarras(barrasDe(LinhaSantander)));
        p.drawImage(1000, 380, imagemQr(PixSemValor));
        p.drawImage(40, 800, imagemCodigoDeBarras(barrasDe(LinhaContaDeLuz)));
        p.drawImage(40, 1100, imagemCodigoDeBarras(inter));
    }
    QTest::newRow("folha com três boletos, um repetido, e um QR")
        << folha << QStringList{soDigitos(LinhaInter), soDigitos(LinhaSantander), soDigitos(LinhaContaDeLuz)}
        << QStringList{PixSemValor};

    // Each code read is painted over, and nothing beside it: two barcodes nearly touching.
    QImage juntos(1000, 400, QImage::Format_RGB32);
    juntos.fill(Qt::white);
    {
        QPainter p(&juntos);
        p.drawImage(40, 100, imagemCodigoDeBarras(inter));
        p.drawImage(40, 190, imagemCodigoDeBarras(barrasDe(LinhaSantander)));
    }
    QTest::newRow("dois códigos de barras quase encostados")
        << juntos << QStringList{soDigitos(LinhaInter), soDigitos(LinhaSantander)} << QStringList{};

    // Fourteen ITF digits are not a boleto length, so nothing is reported, and there is no error
    // either.
    QTest::newRow("ITF de 14 dígitos não é boleto")
        << imagemCodigoDeBarras("17891234567895") << QStringList{} << QStringList{};
    // The last barcode digit is raised by one, wrapping around, so 7 becomes 8 and 9 becomes 0. A
    // failed check drops the code.
    QTest::newRow("barras de 44 dígitos com dígito errado")
        << imagemCodigoDeBarras(inter.left(43) + QChar(u'0' + (inter.back().digitValue() + 1) % 10)) << QStringList{}
        << QStringList{};
    // A QR whose text is neither PIX nor a typed line yields nothing.
    QTest::newRow("QR com outro texto") << imagemQr("https://example.com/000201") << QStringList{} << QStringList{};
    // A null image gives empty lists and no error, as leImagem checks for every row.
    QTest::newRow("imagem nula") << QImage() << QStringList{} << QStringList{};
}

// Reading an image never sets erro in any of these rows; a code that is not found just leaves the
// lists empty.
void TesteLeitura::leImagem() {
    QFETCH(QImage, imagem);
    QFETCH(QStringList, linhas);
    QFETCH(QStringList, pix);
    const DocumentoLido lido = ::leImagem(imagem, Hoje);
    QCOMPARE(linhasDe(lido), linhas);
    QCOMPARE(pixDe(lido), pix);
    QVERIFY(lido.erro.isEmpty());
}

// Each row writes a file with criaDocumento under the given name. Some names lie about the
// content, such as a PNG named .pdf or a PDF named .txt, and those files must still be read by
// what they hold.
void TesteLeitura::leArquivo_data() {
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QStringList>("pix");

    const QString inter = soDigitos(LinhaInter), santander = soDigitos(LinhaSantander),
                  luz = soDigitos(LinhaContaDeLuz);
    // The row name is also the key that criaDocumento uses to choose what to write.
    const auto linha = [&](const char* tipo, const char* nome, const QStringList& linhas, const QStringList& pix) {
        QTest::newRow(tipo) << QString::fromUtf8(tipo) << QString::fromUtf8(nome) << linhas << pix;
    };
    linha("pdf com a linha em texto", "boleto.pdf", {inter}, {});
    linha("pdf só com o código de barras desenhado", "boleto.pdf", {inter}, {});
    linha("pdf híbrido: linha em texto e QR", "boleto.pdf", {inter}, {pixComValor()});
    linha("pdf desenhado: barras e QR", "boleto.pdf", {inter}, {pixComValor()});
    linha("carnê, um boleto por página", "carne.pdf", {inter, santander, luz}, {});
    linha("carnê, três boletos numa página", "carne.pdf", {inter, santander, luz}, {});
    // The twelve lines in page order, just as criaDocumento writes them.
    QStringList parcelas;
    for (int k = 1; k <= 12; ++k)
        parcelas << linhaDaParcela(k);
    linha("carnê de 12 parcelas", "carne.pdf", parcelas, {});
    linha("carnê desenhado, três numa página", "carne.pdf", {inter, santander, luz}, {});
    linha("png girado e reduzido", "foto.png", {inter}, {});
    linha("jpeg girado e reduzido", "foto.jpg", {inter}, {});
    // Decoded and scanned at about 24 megapixels.
    linha("foto de 40 megapixels", "foto.jpg", {inter}, {});
    linha("png com nome de pdf", "boleto.pdf", {inter}, {});
    linha("pdf com nome de txt", "boleto.txt", {santander}, {});
    linha("pdf escaneado de lado", "digitalizado.pdf", {inter}, {});
    // At 200 dpi the page would take 6 GB: it is drawn at what an image is scanned at.
    linha("pdf de uma página de 5 metros", "cartaz.pdf", {inter}, {});
    linha("pdf com senha só do dono", "boleto.pdf", {inter}, {});
    linha("pdf sem nada", "fatura.pdf", {}, {});
    linha("pdf de 50 páginas", "grande.pdf", {}, {});
    linha("conversa salva em texto", "conversa.txt", {inter}, {PixSemValor});
    linha("texto em UTF-16, como o Bloco de Notas salva", "conta.txt", {luz}, {});
    linha("nota que começa como um BMP", "nota.txt", {inter}, {});
    linha("texto vazio", "vazio.txt", {}, {});
}

void TesteLeitura::leArquivo() {
    QFETCH(QString, tipo);
    QFETCH(QString, nome);
    QFETCH(QStringList, linhas);
    QFETCH(QStringList, pix);
    // The temporary folder and all it holds are removed when the test ends.
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(nome);
    criaDocumento(tipo, caminho);
    // Stops the test when criaDocumento failed, so a missing file is not read as if the reader
    // were at fault.
    if (QTest::currentTestFailed()) return;
    const DocumentoLido lido = ::leArquivo(caminho, Hoje);
    // The error is compared first, so a read that fails shows its message rather than two empty
    // lists.
    QCOMPARE(lido.erro, QString());
    QCOMPARE(linhasDe(lido), linhas);
    QCOMPARE(pixDe(lido), pix);
}

// Each message is a prefix of the real one (see startsWith below), so the truncated-image row
// allows any detail after it.
void TesteLeitura::recusaArquivo_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("erro");

    QTest::newRow("pdf protegido por senha")
        << "protegido.pdf"
        << "O PDF protegido.pdf é protegido por senha e não pode ser lido. Abra-o no "
           "leitor de PDF e salve uma cópia sem senha, ou copie dele a linha digitável.";
    QTest::newRow("pdf danificado")
        << "danificado.pdf"
        << "O arquivo danificado.pdf não pôde ser lido: o PDF está danificado ou incompleto.";
    // One page over LimitePaginasDocumento. The message states the count found and the limit of
    // 50.
    QTest::newRow("pdf de 51 páginas") << "longo.pdf"
                                       << "O PDF longo.pdf tem 51 páginas; só são lidos PDFs de até 50 páginas.";
    // One byte over LimiteBytesDocumento is already reported as 51 MB, so the size in the message
    // is rounded up.
    QTest::newRow("arquivo acima de 50 MB") << "enorme.pdf"
                                            << "O arquivo enorme.pdf tem 51 MB; só são lidos arquivos de até 50 MB.";
    // Exactly at the limit the file is read, and found to be no PDF.
    QTest::newRow("arquivo de 50 MB") << "limite.pdf"
                                      << "O arquivo limite.pdf não pôde ser lido: o PDF está danificado ou incompleto.";
    QTest::newRow("imagem truncada") << "truncada.png"
                                     << "A imagem truncada.png não pôde ser lida";
    QTest::newRow("arquivo binário")
        << "planilha.xls"
        << "O arquivo planilha.xls não é um PDF, uma imagem nem um texto: não há como lê-lo.";
}

void TesteLeitura::recusaArquivo() {
    QFETCH(QString, nome);
    QFETCH(QString, erro);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(nome);
    // The file for each row is chosen by its name. Every file is written into the test's temporary
    // folder.
    if (nome == "protegido.pdf")
        escrevePdfProtegido(caminho);
    else if (nome == "danificado.pdf")
        escrevePdfDanificado(caminho);
    else if (nome == "longo.pdf")
        escrevePdfSemBoleto(caminho, LimitePaginasDocumento + 1);
    else if (nome == "enorme.pdf")
        escreveArquivoEnorme(caminho, LimiteBytesDocumento + 1);
    else if (nome == "limite.pdf")
        escreveArquivoEnorme(caminho, LimiteBytesDocumento);
    else if (nome == "truncada.png") {
        // A valid PNG cut to its first half, so its header can be read but its pixels cannot.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        imagemQr(PixSemValor).save(&buffer, "png");
        escreve(caminho, png.left(png.size() / 2));
    } else if (nome == "planilha.xls")
        escreve(caminho, QByteArray::fromHex("d0cf11e0a1b11ae1000000000000000000000000000000003e000300feff0900"));
    // A refused file must give its message and nothing read alongside it.
    const DocumentoLido lido = ::leArquivo(caminho, Hoje);
    QVERIFY2(lido.erro.startsWith(erro), qPrintable(lido.erro));
    QVERIFY(lido.vazio());
}

// The callback gets the pages done and the total before each page; returning false stops the
// reading.
void TesteLeitura::andamentoPorPaginaEInterrupcao() {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("carne.pdf");
    escrevePdf(caminho, {{{LinhaInter, {}, {}}}, {{LinhaSantander, {}, {}}}, {{LinhaContaDeLuz, {}, {}}}});
    QList<QPair<int, int>> avisos;
    // Returning true lets every page be read. Three pages give (0,3), (1,3) and (2,3), and never
    // (3,3).
    DocumentoLido lido = ::leArquivo(caminho, Hoje, [&](int feitas, int total) {
        avisos.append({feitas, total});
        return true;
    });
    QCOMPARE(avisos, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    QCOMPARE(lido.boletos.size(), 3);

    // Stopped before the second page: what was found is not offered as the whole.
    lido = ::leArquivo(caminho, Hoje, [](int feitas, int) { return feitas < 1; });
    // feitas < 1 holds for (0,3) but not for (1,3), so the read stops before page two. The message
    // names only the file, and the one boleto found is thrown away.
    QCOMPARE(lido.erro, "A leitura de carne.pdf foi interrompida.");
    QVERIFY(lido.vazio());
}

// Relative paths are placed in the temporary folder. sumiu.pdf is never created, so the expected
// prefix ends at the colon and the reason that follows may be any text.
void TesteLeitura::arquivoQueNaoSeAbre_data() {
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("erro");
    QTest::newRow("arquivo que sumiu") << "sumiu.pdf"
                                       << "Não foi possível abrir sumiu.pdf: ";
    QTest::newRow("pasta") << "pasta.pdf"
                           << "Não foi possível abrir pasta.pdf: não é um arquivo.";
    // Read as a file, it would never end.
    QTest::newRow("dispositivo") << "/dev/zero"
                                 << "Não foi possível abrir zero: não é um arquivo.";
}

void TesteLeitura::arquivoQueNaoSeAbre() {
    QFETCH(QString, caminho);
    QFETCH(QString, erro);
    QTemporaryDir pasta;
    // pasta.pdf is made as a folder for every row, so that the "pasta" row meets a directory where
    // a file should be.
    QVERIFY(QDir(pasta.path()).mkdir("pasta.pdf"));
    // Absolute paths such as /dev/zero are passed as they are. The message names only the last
    // part of the path, as "zero" shows.
    const DocumentoLido lido = ::leArquivo(caminho.startsWith('/') ? caminho : pasta.filePath(caminho), Hoje);
    QVERIFY2(lido.erro.startsWith(erro), qPrintable(lido.erro));
}

// Creates the application that the test needs and runs every slot, with the rows of each table.
QTEST_MAIN(TesteLeitura)
#include "tst_leitura.moc"
