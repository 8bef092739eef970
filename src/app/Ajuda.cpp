#include "app/Ajuda.h"

#include "app/Globais.h"
#include "app/Sobre.h"
#include "platform/Plataforma.h"

#include <QFileInfo>

namespace {

// The program's own help; with no copy of it anywhere the request still names the place the
// help file belongs, so that the desktop says what is missing.
void abreAjudaLocal() {
    const QString pagina = arquivoDoPrograma(PaginaInicialAjuda);
    if (pagina.isEmpty())
        plataforma().abreAjuda(Pasta_Exe + ArquivoAjudaChm);
    else
        plataforma().abreArquivo(pagina);
}

} // namespace

QString arquivoDoPrograma(const QString& nome) {
    if (QFileInfo(Pasta_Exe + nome).isFile()) return Pasta_Exe + nome;
    const QString compartilhada = plataforma().pastaCompartilhada();
    if (compartilhada.isEmpty()) return QString();
    const QString instalado = compartilhada + u'/' + nome;
    return QFileInfo(instalado).isFile() ? instalado : QString();
}

void abreAjudaArquivo() {
    const QString chm = arquivoDoPrograma(ArquivoAjudaChm);
    if (chm.isEmpty())
        abreAjudaLocal();
    else
        plataforma().abreAjuda(chm);
}

void abreAjudaPrincipal() {
    if (siteFabricante().isEmpty())
        abreAjudaLocal();
    else
        plataforma().abreEndereco(enderecoAjuda());
}
