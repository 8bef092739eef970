#include "movements/Leitura.h"

#include "documents/CodigosImagem.h"
#include "documents/DocumentoPdf.h"

#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Adds what was found once: the same boleto is printed twice on most pages (the payer's stub
// and the bank's part), and a code may be both printed and drawn.
void juntaBoleto(DocumentoLido& lido, const Boleto& boleto) {
    for (const Boleto& b : std::as_const(lido.boletos))
        if (b.codigoBarras == boleto.codigoBarras) return;
    lido.boletos.append(boleto);
}

// Digits as long as a barcode (44) or a digitable line (47, 48) are read as one, and a valid
// boleto added; false for digits of any other length.
bool juntaSeForBoleto(DocumentoLido& lido, const QString& digitos, const QDate& hoje) {
    if (digitos.size() != 44 && digitos.size() != 47 && digitos.size() != 48) return false;
    const LeituraBoleto leitura = leBoleto(digitos, hoje);
    if (leitura.boleto) juntaBoleto(lido, *leitura.boleto);
    return true;
}

void acrescentaDigitos(QString& digitos, QStringView trecho) {
    for (const QChar c : trecho)
        if (c.isDigit()) digitos += c;
}

void juntaPix(DocumentoLido& lido, const CodigoPix& pix) {
    for (const CodigoPix& p : std::as_const(lido.pix))
        if (p.texto == pix.texto) return;
    lido.pix.append(pix);
}

// The BR Code that starts at `inicio`: its fields are walked by their lengths up to the CRC
// field, so that the text after it is not taken in. Empty when the fields do not close.
QString codigoPixEm(const QString& texto, qsizetype inicio) {
    qsizetype i = inicio;
    while (i + 4 <= texto.size()) {
        bool ok1 = false, ok2 = false;
        const int id = texto.mid(i, 2).toInt(&ok1);
        const int tamanho = texto.mid(i + 2, 2).toInt(&ok2);
        if (!ok1 || !ok2 || !texto.at(i).isDigit() || !texto.at(i + 2).isDigit()) return {};
        if (i + 4 + tamanho > texto.size()) return {};
        i += 4 + tamanho;
        if (id == 63) return tamanho == 4 ? texto.mid(inicio, i - inicio) : QString();
    }
    return {};
}

void procuraPix(DocumentoLido& lido, const QString& texto) {
    static const QString inicio = QStringLiteral("000201");
    for (qsizetype i = texto.indexOf(inicio); i >= 0; i = texto.indexOf(inicio, i + 1)) {
        const QString codigo = codigoPixEm(texto, i);
        if (codigo.isEmpty()) continue;
        const LeituraPix leitura = lePix(codigo);
        if (leitura.codigo) juntaPix(lido, *leitura.codigo);
    }
}

// Digits with blanks, dots and dashes between them, as lines and barcode numbers are printed;
// a line copied from a web page or an e-mail has no-break spaces between its groups.
void procuraBoletos(DocumentoLido& lido, const QString& linha, const QDate& hoje) {
    static const QRegularExpression sequencia(QStringLiteral("[0-9](?:[0-9.\\-\\h]*[0-9])?"));
    for (auto it = sequencia.globalMatch(linha); it.hasNext();) {
        const QString trecho = it.next().captured();
        QString digitos;
        acrescentaDigitos(digitos, trecho);
        if (juntaSeForBoleto(lido, digitos, hoje) || digitos.size() < 44) continue;
        // Two numbers printed side by side run into each other: each printed group is tried as
        // the start of a line.
        const QStringList grupos = trecho.split(QRegularExpression(QStringLiteral("\\h+")), Qt::SkipEmptyParts);
        for (qsizetype g = 0; g < grupos.size(); ++g) {
            QString junto;
            for (qsizetype h = g; h < grupos.size() && junto.size() < 48; ++h) {
                acrescentaDigitos(junto, grupos.at(h));
                juntaSeForBoleto(lido, junto, hoje);
            }
        }
    }
}

} // namespace

DocumentoLido leTexto(const QString& texto, const QDate& hoje) {
    DocumentoLido lido;
    const QStringList linhas = texto.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
    for (const QString& linha : linhas)
        procuraBoletos(lido, linha, hoje);
    // A long code wraps: its lines are joined without anything between them.
    procuraPix(lido, linhas.join(QString()));
    return lido;
}

namespace {

void junta(DocumentoLido& lido, const DocumentoLido& mais) {
    for (const Boleto& b : mais.boletos)
        juntaBoleto(lido, b);
    for (const CodigoPix& p : mais.pix)
        juntaPix(lido, p);
}

DocumentoLido leCodigos(const QList<CodigoImagem>& codigos, const QDate& hoje) {
    DocumentoLido lido;
    for (const CodigoImagem& c : codigos) {
        if (c.tipo == CodigoImagem::Tipo::Barras) {
            // Interleaved 2 of 5 is read by any length; a boleto's has 44 digits.
            if (c.texto.size() == 44) juntaSeForBoleto(lido, c.texto, hoje);
            continue;
        }
        const LeituraPix pix = lePix(c.texto);
        if (pix.codigo) juntaPix(lido, *pix.codigo);
        // A QR code may also hold a digitable line, or a code among other text.
        junta(lido, leTexto(c.texto, hoje));
    }
    return lido;
}

DocumentoLido comErro(const QString& erro) {
    DocumentoLido lido;
    lido.erro = erro;
    return lido;
}

DocumentoLido lePdf(const QString& caminho, const QDate& hoje, const AndamentoLeitura& andamento) {
    const QString nome = QFileInfo(caminho).fileName();
    const DocumentoPdf pdf(caminho);
    switch (pdf.estado()) {
    case DocumentoPdf::Estado::Protegido:
        return comErro(QStringLiteral("O PDF %1 é protegido por senha e não pode ser lido. Abra-o no leitor de PDF e "
                                      "salve uma cópia sem senha, ou copie dele a linha digitável.")
                           .arg(nome));
    case DocumentoPdf::Estado::Danificado:
        return comErro(
            QStringLiteral("O arquivo %1 não pôde ser lido: o PDF está danificado ou incompleto.").arg(nome));
    case DocumentoPdf::Estado::Aberto:
        break;
    }
    if (pdf.paginas() > LimitePaginasDocumento)
        return comErro(QStringLiteral("O PDF %1 tem %2 páginas; só são lidos PDFs de até %3 páginas.")
                           .arg(nome)
                           .arg(pdf.paginas())
                           .arg(LimitePaginasDocumento));
    DocumentoLido lido;
    for (int i = 0; i < pdf.paginas(); ++i) {
        if (andamento && !andamento(i, pdf.paginas()))
            return comErro(QStringLiteral("A leitura de %1 foi interrompida.").arg(nome));
        const DocumentoLido daPagina = leTexto(pdf.texto(i), hoje);
        junta(lido, daPagina);
        if (daPagina.vazio())
            // A scanned or drawn page: its barcodes are all there is.
            junta(lido, leImagem(pdf.desenho(i, DpiPaginaDesenhada), hoje));
        else if (daPagina.pix.isEmpty())
            // A boleto's PIX QR code is printed beside its line as an image.
            junta(lido, leCodigos(procuraCodigos(pdf.desenho(i, DpiProcuraQr), ProcuraCodigos::SoQr), hoje));
    }
    return lido;
}

// Null when the file does not decode as an image.
QImage imagemDoArquivo(QFile& arquivo, QString& erro) {
    QImageReader leitor(&arquivo);
    leitor.setAutoTransform(true);
    // A large photo is decoded at the size it will be scanned at (JPEG does that cheaply).
    const QSize tamanho = leitor.size();
    if (tamanho.isValid() && tamanhoDeProcura(tamanho) != tamanho) leitor.setScaledSize(tamanhoDeProcura(tamanho));
    const QImage imagem = leitor.read();
    if (imagem.isNull()) erro = leitor.errorString();
    return imagem;
}

// A text file (a saved chat, a note): UTF-8 or, with its mark, UTF-16; a text of the old
// Windows code page keeps its digits. Bytes with zeros in them (without the mark) are no text.
std::optional<QString> textoDoArquivo(QFile& arquivo) {
    arquivo.seek(0);
    const QByteArray bytes = arquivo.read(LimiteBytesDocumento);
    const std::optional<QStringConverter::Encoding> marcado = QStringConverter::encodingForData(bytes);
    if (!marcado && bytes.contains('\0')) return std::nullopt;
    QStringDecoder decodificador(marcado.value_or(QStringConverter::Utf8));
    QString texto = decodificador.decode(bytes);
    if (decodificador.hasError()) texto = QString::fromLatin1(bytes);
    return texto;
}

} // namespace

DocumentoLido leImagem(const QImage& imagem, const QDate& hoje) {
    return leCodigos(procuraCodigos(imagem), hoje);
}

DocumentoLido leArquivo(const QString& caminho, const QDate& hoje, const AndamentoLeitura& andamento) {
    const QString nome = QFileInfo(caminho).fileName();
    // A folder, a pipe or a device would give nothing, or never end.
    if (QFileInfo(caminho).exists() && !QFileInfo(caminho).isFile())
        return comErro(QStringLiteral("Não foi possível abrir %1: não é um arquivo.").arg(nome));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return comErro(QStringLiteral("Não foi possível abrir %1: %2").arg(nome, arquivo.errorString()));
    // The size from the file system, before anything is read.
    if (arquivo.size() > LimiteBytesDocumento)
        return comErro(QStringLiteral("O arquivo %1 tem %2 MB; só são lidos arquivos de até %3 MB.")
                           .arg(nome)
                           .arg((arquivo.size() + 1024 * 1024 - 1) / (1024 * 1024))
                           .arg(LimiteBytesDocumento / (1024 * 1024)));
    // What the file is comes from its first bytes, not from its name.
    if (pareceDocumentoPdf(arquivo.peek(1024))) {
        arquivo.close();
        return lePdf(caminho, hoje, andamento);
    }
    // A few image formats are told by two letters ("BM", "P1"), as a note may begin ("BMG").
    QString erroImagem;
    if (!QImageReader::imageFormat(&arquivo).isEmpty()) {
        const QImage imagem = imagemDoArquivo(arquivo, erroImagem);
        if (!imagem.isNull()) return leImagem(imagem, hoje);
    }
    // Images, even damaged ones, hold zero bytes; text does not.
    if (const std::optional<QString> texto = textoDoArquivo(arquivo)) return leTexto(*texto, hoje);
    if (!erroImagem.isEmpty())
        return comErro(QStringLiteral("A imagem %1 não pôde ser lida: o arquivo está danificado ou num formato que "
                                      "não é lido (%2).")
                           .arg(nome, erroImagem));
    return comErro(QStringLiteral("O arquivo %1 não é um PDF, uma imagem nem um texto: não há como lê-lo.").arg(nome));
}

QString mensagemNadaEncontrado(const QString& arquivo) {
    return QStringLiteral("Nenhuma linha digitável, código de barras ou código PIX foi encontrado em %1.").arg(arquivo);
}
