#include "PlataformaTeste.h"

#include <QTest>

namespace {

void semResposta(const QString& oQue) {
    QTest::qFail(qPrintable(QStringLiteral("nenhuma resposta preparada para: ") + oQue), __FILE__, __LINE__);
}

} // namespace

Resposta PlataformaTeste::mensagem(const QString& texto, const Titulo& titulo, Botoes botoes, Resposta padrao) {
    mensagens.append({texto, titulo, botoes, botoes == Botoes::OK ? Resposta::OK : padrao});
    if (botoes == Botoes::OK) return Resposta::OK;
    if (respostas.isEmpty()) {
        semResposta(texto);
        return botoes == Botoes::SimNao ? Resposta::Nao : Resposta::Cancelar;
    }
    return respostas.dequeue();
}

QString PlataformaTeste::caixaEntrada(const QString& prompt, const QString& padrao, const Titulo& titulo) {
    prompts << prompt + u'|' + padrao;
    titulosEntradas << titulo;
    if (entradas.isEmpty()) {
        semResposta(prompt);
        return QString();
    }
    return entradas.dequeue();
}

QString PlataformaTeste::dialogoAbrirArquivo(const QString& extensaoPadrao, const QString& filtro,
                                             const QString& pastaInicial) {
    dialogos << extensaoPadrao + u'|' + filtro + u'|' + pastaInicial;
    if (arquivos.isEmpty()) {
        semResposta(QStringLiteral("diálogo de arquivo"));
        return QString();
    }
    return arquivos.dequeue();
}

QString PlataformaTeste::dialogoSalvarArquivo(const QString& extensaoPadrao, const QString& filtro,
                                              const QString& caminhoInicial) {
    return dialogoAbrirArquivo(extensaoPadrao, filtro, caminhoInicial);
}

bool PlataformaTeste::abreEndereco(const QString& endereco) {
    if (aoAbrirEndereco) aoAbrirEndereco(endereco);
    enderecos << endereco;
    return true;
}

bool PlataformaTeste::abreArquivo(const QString& caminho) {
    arquivosAbertos << caminho;
    return abreArquivos;
}

bool PlataformaTeste::mostraPasta(const QString& pasta) {
    pastasMostradas << pasta;
    return true;
}

void PlataformaTeste::abreAjuda(const QString& arquivoAjuda, std::function<void()> seFalhar) {
    ajudas << arquivoAjuda;
    if (!abreAjudas && seFalhar) seFalhar();
}

QStringList PlataformaTeste::textosMensagens() const {
    QStringList textos;
    for (const auto& m : mensagens)
        textos << m.texto;
    return textos;
}
