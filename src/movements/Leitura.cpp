#include "movements/Leitura.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

// Adds what was found once: the same boleto is printed twice on most pages (the payer's stub
// and the bank's part), and a code may be both printed and drawn.
void juntaBoleto(DocumentoLido& lido, const Boleto& boleto) {
    for (const Boleto& b : std::as_const(lido.boletos))
        if (b.codigoBarras == boleto.codigoBarras) return;
    lido.boletos.append(boleto);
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

// Digits with blanks, dots and dashes between them, as lines and barcode numbers are printed.
void procuraBoletos(DocumentoLido& lido, const QString& linha, const QDate& hoje) {
    static const QRegularExpression sequencia(QStringLiteral("[0-9](?:[0-9 .\\-\\t]*[0-9])?"));
    for (auto it = sequencia.globalMatch(linha); it.hasNext();) {
        const QString trecho = it.next().captured();
        QString digitos;
        for (const QChar c : trecho)
            if (c.isDigit()) digitos += c;
        if (digitos.size() == 44 || digitos.size() == 47 || digitos.size() == 48) {
            const LeituraBoleto leitura = leBoleto(digitos, hoje);
            if (leitura.boleto) juntaBoleto(lido, *leitura.boleto);
            continue;
        }
        // Two numbers printed side by side run into each other: each printed group is tried as
        // the start of a line.
        if (digitos.size() < 44) continue;
        const QStringList grupos = trecho.split(QRegularExpression(QStringLiteral("[ \\t]+")), Qt::SkipEmptyParts);
        for (qsizetype g = 0; g < grupos.size(); ++g) {
            QString junto;
            for (qsizetype h = g; h < grupos.size() && junto.size() < 48; ++h) {
                for (const QChar c : grupos.at(h))
                    if (c.isDigit()) junto += c;
                if (junto.size() == 44 || junto.size() == 47 || junto.size() == 48) {
                    const LeituraBoleto leitura = leBoleto(junto, hoje);
                    if (leitura.boleto) juntaBoleto(lido, *leitura.boleto);
                }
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

DocumentoLido leImagem(const QImage&, const QDate&) {
    return {};
}

DocumentoLido leArquivo(const QString& caminho, const QDate& hoje) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        DocumentoLido lido;
        lido.erro = QStringLiteral("Não foi possível abrir %1: %2").arg(QFileInfo(caminho).fileName(), arquivo.errorString());
        return lido;
    }
    return leTexto(QString::fromUtf8(arquivo.read(LimiteBytesDocumento)), hoje);
}

QString mensagemNadaEncontrado(const QString& arquivo) {
    return QStringLiteral("Nenhuma linha digitável, código de barras ou código PIX foi encontrado em %1.").arg(arquivo);
}
