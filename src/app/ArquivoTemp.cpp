#include "app/ArquivoTemp.h"

#include "app/Globais.h"
#include "base/Erro.h"
#include "platform/PastasSistema.h"
#include "platform/Plataforma.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// Reports written before this moment belong to earlier runs.
const QDateTime InicioDaExecucao = QDateTime::currentDateTimeUtc();

// "pasta/relatorio.htm" becomes "pasta/relatorio-XXXXXX.htm".
QString modeloDoNome(const QString& caminho) {
    const QFileInfo info(caminho);
    const QString sufixo = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral("-XXXXXX") + sufixo;
}

void removeRelatoriosAntigos(const QString& pasta) {
    const QDir dir(pasta);
    const auto antigos = dir.entryInfoList({QStringLiteral("relatorio-*.htm")},
                                           QDir::Files | QDir::System | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& f : antigos)
        if (f.lastModified() < InicioDaExecucao) QFile::remove(f.filePath());
}

} // namespace

QString caminhoDoRelatorio() {
    const QString execucao = pastaExecucaoDoSistema();
    const QString pasta =
        execucao.isEmpty() ? Pasta_App_Data + QStringLiteral("relatorios") : execucao + u'/' + TituloSistema;
    QString erro;
    if (!preparaPastaPrivada(pasta, &erro))
        throw Erro(QStringLiteral("Não foi possível preparar a pasta do relatório %1: %2").arg(pasta, erro));
    removeRelatoriosAntigos(pasta);
    return pasta + QStringLiteral("/relatorio.htm");
}

void Abre_Arquivo_Temp(QString& caminho, ArquivoTemp& arquivo) {
    if (caminho.isEmpty()) caminho = Pasta_App_Data + QStringLiteral("temp.txt");
    // QTemporaryFile creates the file exclusively (O_EXCL) with mode 0600, and removes it again
    // unless it was written whole.
    arquivo.arquivo = std::make_unique<QTemporaryFile>(modeloDoNome(caminho));
    if (!arquivo.arquivo->open())
        throw Erro(QStringLiteral("Não foi possível criar %1: %2").arg(caminho, arquivo.arquivo->errorString()));
    caminho = arquivo.arquivo->fileName();
}

void Fecha_Arquivo_Temp(QString& caminho, ArquivoTemp& arquivo, bool mostrar) {
    if (caminho.isEmpty()) caminho = Pasta_App_Data + QStringLiteral("temp.txt");
    arquivo.descarrega();
    arquivo.conclui();
    if (!arquivo.arquivo->flush())
        throw Erro(QStringLiteral("Não foi possível gravar %1: %2").arg(caminho, arquivo.arquivo->errorString()));
    arquivo.arquivo->close();
    arquivo.arquivo->setAutoRemove(false);
    arquivo.arquivo.reset();
    if (mostrar && !plataforma().abreArquivo(caminho))
        throw Erro(QStringLiteral("O arquivo %1 foi gravado, mas não foi possível abri-lo.").arg(caminho));
}
