#include "app/Ajuda.h"

#include "app/Globais.h"
#include "platform/Plataforma.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Where the help pages are, or would be: beside the program, or where an installed program
// keeps its files.
QString pastaDaAjuda() {
    const QString pagina = arquivoDoPrograma(PaginaInicialAjuda);
    if (!pagina.isEmpty()) return QFileInfo(pagina).absolutePath();
    const QString compartilhada = plataforma().pastaCompartilhada();
    return compartilhada.isEmpty() ? Pasta_Exe + PastaAjuda : compartilhada + u'/' + PastaAjuda;
}

void avisaOndeEstaAAjuda() {
    Mensagem(QStringLiteral("Não foi possível abrir a ajuda. Ela está em %1.").arg(QDir::toNativeSeparators(pastaDaAjuda())),
             TituloSistema);
}

} // namespace

QString arquivoDoPrograma(const QString& nome) {
    if (QFileInfo(Pasta_Exe + nome).isFile()) return Pasta_Exe + nome;
    const QString compartilhada = plataforma().pastaCompartilhada();
    if (compartilhada.isEmpty()) return QString();
    const QString instalado = compartilhada + u'/' + nome;
    return QFileInfo(instalado).isFile() ? instalado : QString();
}

void abreAjuda(const QString& pagina) {
    QString arquivo = arquivoDoPrograma(ArquivoAjudaChm);
    if (arquivo.isEmpty()) arquivo = arquivoDoPrograma(pagina);
    if (arquivo.isEmpty()) arquivo = arquivoDoPrograma(PaginaInicialAjuda);
    if (arquivo.isEmpty()) {
        avisaOndeEstaAAjuda();
        return;
    }
    plataforma().abreAjuda(arquivo, &avisaOndeEstaAAjuda);
}
