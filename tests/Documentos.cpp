#include "Documentos.h"

#include "CodigosTeste.h"

#include "movements/Pix.h"

#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QCryptographicHash>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTest>
#include <QTransform>
#include <QtEndian>

const QString LinhaSantander = QStringLiteral("03399.63290 64000.000006 00125.201020 4 56140000017832");
const QString LinhaInter = QStringLiteral("07790.00116 12064.449908 08159.365561 7 90020000015130");
const QString LinhaContaDeLuz = QStringLiteral("848200000000 599004020007 002868026006 073377503180");
const QString PixSemValor =
    QStringLiteral("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-426655440000520400005303"
                   "9865802BR5913Fulano de Tal6008BRASILIA62070503***63041D3D");

QString pixComValor() {
    // Built when asked: the code's constants belong to another file's start-up.
    return montaPix(QStringLiteral("fulano@example.com"), QStringLiteral("Fulano de Tal"), QStringLiteral("Curitiba"),
                    Dinheiro::deCentavos(1234), QStringLiteral("CARNE1"));
}

QString soDigitos(const QString& texto) {
    QString d;
    for (const QChar c : texto)
        if (c.isDigit()) d += c;
    return d;
}

QString codigoDeBarrasDaLinha(const QString& linha) {
    const QString d = soDigitos(linha);
    if (d.size() == 48) {
        // Four blocks of eleven, each followed by its check digit.
        QString barras;
        for (int i = 0; i < 4; ++i)
            barras += d.mid(12 * i, 11);
        return barras;
    }
    // Bank and currency, general check digit, factor and amount, then the bank's 25 digits.
    return d.left(4) + d.mid(32, 1) + d.mid(33, 14) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
}


QString linhaDaParcela(int k) {
    const QString corpo = QStringLiteral("3419") + QString::number(1000 + 30 * k) +
                          QString::number(10000 + 100 * k).rightJustified(10, u'0') +
                          QStringLiteral("1234567890123456789%1").arg(k, 6, 10, QChar(u'0'));
    const int dv = 11 - resto11(corpo);
    return linhaBancaria(corpo.left(4) + QString::number(dv >= 10 ? 1 : dv) + corpo.mid(4));
}

namespace {

ZXing::BitMatrix matriz(ZXing::BarcodeFormat formato, const QString& texto) {
    // Width and height zero: one pixel per module, the quiet zone the symbology asks for.
    return ZXing::MultiFormatWriter(formato).encode(texto.toStdString(), 0, 0);
}

QImage desenhaMatriz(const ZXing::BitMatrix& m, int modulo, int alturaLinha) {
    const bool linear = m.height() == 1;
    const int altura = linear ? alturaLinha : m.height() * modulo;
    QImage imagem(m.width() * modulo, altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.get(x, y))
                pintor.fillRect(x * modulo, linear ? 0 : y * modulo, modulo, linear ? altura : modulo, Qt::black);
    return imagem;
}

// Bars as the PDFs of banks draw them: filled rectangles, at the printed size.
void desenhaBarras(QPainter& pintor, const QString& digitos, const QRectF& onde) {
    const ZXing::BitMatrix m = matriz(ZXing::BarcodeFormat::ITF, digitos);
    const double largura = onde.width() / m.width();
    for (int x = 0; x < m.width(); ++x)
        if (m.get(x, 0))
            pintor.fillRect(QRectF(onde.left() + x * largura, onde.top(), largura, onde.height()), Qt::black);
}

// Millimetres on an A4 page written at `dpi` points to the inch.
struct Pagina {
    double dpi;
    double mm(double v) const { return v * dpi / 25.4; }
};

void escreveBytes(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(f.errorString()));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A PDF written by hand, object by object, with its cross-reference table.
QByteArray pdfAMao(const QList<QByteArray>& objetos, const QByteArray& trailerExtra) {
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> posicoes;
    for (qsizetype i = 0; i < objetos.size(); ++i) {
        posicoes << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype p : posicoes)
        pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R " + trailerExtra +
           " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// RC4, the cipher of the standard security handler's revision 2.
QByteArray rc4(const QByteArray& chave, const QByteArray& dados) {
    unsigned char estado[256];
    for (int i = 0; i < 256; ++i)
        estado[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + estado[i] + static_cast<unsigned char>(chave[i % chave.size()])) & 0xff;
        std::swap(estado[i], estado[j]);
    }
    QByteArray saida(dados.size(), Qt::Uninitialized);
    for (qsizetype n = 0, i = 0, j = 0; n < dados.size(); ++n) {
        i = (i + 1) & 0xff;
        j = (j + estado[i]) & 0xff;
        std::swap(estado[i], estado[j]);
        saida[n] = char(static_cast<unsigned char>(dados[n]) ^ estado[(estado[i] + estado[j]) & 0xff]);
    }
    return saida;
}

QByteArray md5(const QByteArray& dados) {
    return QCryptographicHash::hash(dados, QCryptographicHash::Md5);
}

// A password padded (or cut) to 32 bytes with the handler's fixed padding.
QByteArray senhaCompleta(const QByteArray& senha) {
    static const QByteArray enchimento =
        QByteArray::fromHex("28bf4e5e4e758a4164004e56fffa01082e2e00b6d0683e802f0ca9fe6453697a");
    return (senha + enchimento).left(32);
}

} // namespace

QImage imagemCodigoDeBarras(const QString& digitos, int modulo, int altura) {
    return desenhaMatriz(matriz(ZXing::BarcodeFormat::ITF, digitos), modulo, altura);
}

QImage imagemQr(const QString& texto, int modulo) {
    return desenhaMatriz(matriz(ZXing::BarcodeFormat::QRCode, texto), modulo, 0);
}

void escrevePdf(const QString& caminho, const QList<QList<BoletoImpresso>>& paginas) {
    QPdfWriter escritor(caminho);
    escritor.setPageSize(QPageSize(QPageSize::A4));
    escritor.setResolution(600);
    const Pagina p{600};
    QPainter pintor(&escritor);
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPointSizeF(10);
    pintor.setFont(fonte);
    for (qsizetype n = 0; n < paginas.size(); ++n) {
        if (n > 0) escritor.newPage();
        pintor.drawText(QPointF(p.mm(15), p.mm(15)), QStringLiteral("Banco Exemplo S.A. - Ficha de compensação"));
        const double faixa = 270.0 / std::max<qsizetype>(1, paginas[n].size());
        for (qsizetype b = 0; b < paginas[n].size(); ++b) {
            const BoletoImpresso& boleto = paginas[n][b];
            const double topo = 25 + b * faixa;
            if (!boleto.linha.isEmpty()) pintor.drawText(QPointF(p.mm(15), p.mm(topo + 5)), boleto.linha);
            pintor.drawText(QPointF(p.mm(15), p.mm(topo + 12)), QStringLiteral("Pagador: Fulano de Tal"));
            if (!boleto.barras.isEmpty())
                desenhaBarras(pintor, boleto.barras, QRectF(p.mm(15), p.mm(topo + 20), p.mm(103), p.mm(13)));
            if (!boleto.pix.isEmpty()) {
                pintor.drawText(QPointF(p.mm(140), p.mm(topo + 15)), QStringLiteral("Pague com PIX"));
                pintor.drawImage(QRectF(p.mm(140), p.mm(topo + 18), p.mm(30), p.mm(30)), imagemQr(boleto.pix, 1));
            }
        }
    }
}

void escrevePdfEscaneado(const QString& caminho, const QImage& imagem) {
    QPdfWriter escritor(caminho);
    escritor.setPageSize(QPageSize(QPageSize::A4));
    QPainter pintor(&escritor);
    pintor.drawImage(QRect(QPoint(0, 0), escritor.pageLayout().paintRectPixels(escritor.resolution()).size()), imagem);
}

void escrevePdfCartaz(const QString& caminho, const QString& barras) {
    QPdfWriter escritor(caminho);
    escritor.setPageSize(QPageSize(QSizeF(5000, 5000), QPageSize::Millimeter));
    escritor.setResolution(72);
    const Pagina p{72};
    QPainter pintor(&escritor);
    desenhaBarras(pintor, barras, QRectF(p.mm(1000), p.mm(2000), p.mm(2500), p.mm(320)));
}

void escrevePdfSemBoleto(const QString& caminho, int paginas, int linhas) {
    QPdfWriter escritor(caminho);
    escritor.setPageSize(QPageSize(QPageSize::A4));
    escritor.setResolution(300);
    QPainter pintor(&escritor);
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPointSizeF(9);
    pintor.setFont(fonte);
    for (int n = 0; n < paginas; ++n) {
        if (n > 0) escritor.newPage();
        for (int l = 0; l < linhas; ++l)
            pintor.drawText(
                QPointF(100, 150 + 45 * l),
                QStringLiteral("Página %1, linha %2: PIX recebido de Fulano de Tal em 12/05/2022, R$ 1.234,56; "
                               "CPF 123.456.789-09, telefone (41) 99999-8888")
                    .arg(n + 1)
                    .arg(l + 1));
    }
}

void escrevePdfProtegido(const QString& caminho) {
    // The standard security handler, revision 2: the user's password (not empty) is checked
    // against /U, so no reader gets past it without one.
    QByteArray o, u, id;
    for (int i = 0; i < 32; ++i) {
        o += char(QRandomGenerator::global()->bounded(256));
        u += char(QRandomGenerator::global()->bounded(256));
    }
    for (int i = 0; i < 16; ++i)
        id += char(QRandomGenerator::global()->bounded(256));
    escreveBytes(caminho,
                 pdfAMao({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                          "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 5 0 R >>",
                          "<< /Filter /Standard /V 1 /R 2 /O <" + o.toHex() + "> /U <" + u.toHex() + "> /P -44 >>",
                          "<< /Length 8 >>\nstream\nxxxxxxxx\nendstream"},
                         "/Encrypt 4 0 R /ID [<" + id.toHex() + "> <" + id.toHex() + ">]"));
}

void escrevePdfComSenhaDoDono(const QString& caminho, const QString& linha) {
    // Revision 2, 40-bit key: the empty password opens it, the owner's one is "dono".
    const QByteArray id = md5(caminho.toUtf8());
    const qint32 permissoes = -44; // printing allowed, copying and changes not
    const QByteArray dono = rc4(md5(senhaCompleta("dono")).left(5), senhaCompleta({}));
    QByteArray p(4, Qt::Uninitialized);
    qToLittleEndian(permissoes, p.data());
    const QByteArray chave = md5(senhaCompleta({}) + dono + p + id).left(5);
    const QByteArray usuario = rc4(chave, senhaCompleta({}));
    // Each object's streams are enciphered with a key of its own number.
    const auto cifra = [&](int objeto, const QByteArray& dados) {
        QByteArray sufixo(5, '\0');
        qToLittleEndian<quint16>(quint16(objeto), sufixo.data());
        return rc4(md5(chave + sufixo).left(10), dados);
    };
    const QByteArray conteudo = "BT /F1 10 Tf 40 700 Td (" + linha.toLatin1() + ") Tj ET";
    const QByteArray cifrado = cifra(4, conteudo);
    escreveBytes(caminho, pdfAMao({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                   "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
                                   "/Resources << /Font << /F1 5 0 R >> >> >>",
                                   "<< /Length " + QByteArray::number(cifrado.size()) + " >>\nstream\n" + cifrado +
                                       "\nendstream",
                                   "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
                                   "<< /Filter /Standard /V 1 /R 2 /O <" + dono.toHex() + "> /U <" + usuario.toHex() +
                                       "> /P " + QByteArray::number(permissoes) + " >>"},
                                  "/Encrypt 6 0 R /ID [<" + id.toHex() + "> <" + id.toHex() + ">]"));
}

void escrevePdfDanificado(const QString& caminho) {
    escreveBytes(caminho, "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n2 0 obj\n<< /Type /Pa");
}

void escreveArquivoEnorme(const QString& caminho, qint64 bytes) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("%PDF-1.4\n");
    QVERIFY(f.resize(bytes));
}

QImage fotoDeBoleto(const QString& barras, int largura, int altura, int graus, double escala) {
    QImage foto(largura, altura, QImage::Format_RGB32);
    foto.fill(QColor(110, 105, 100));
    QPainter pintor(&foto);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    // The page fills most of the photo; the barcode is drawn at about 300 dpi before scaling.
    const QRect pagina(largura / 12, altura / 12, largura * 10 / 12, altura * 10 / 12);
    pintor.fillRect(pagina, QColor(245, 243, 238));
    QImage codigo = imagemCodigoDeBarras(barras, 3, 150).transformed(QTransform().rotate(graus));
    codigo = codigo.scaled(codigo.size() * escala, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pintor.drawImage(pagina.center() - QPoint(codigo.width() / 2, codigo.height() / 2), codigo);
    return foto;
}
