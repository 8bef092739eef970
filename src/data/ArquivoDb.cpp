#include "data/ArquivoDb.h"

#include "base/Erro.h"

#include <QFile>
#include <QSaveFile>

QString leArquivoDb(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("Não foi possível ler %1: %2").arg(arquivo, f.errorString()));
    QByteArray linha = f.readLine();
    while (linha.endsWith('\n') || linha.endsWith('\r'))
        linha.chop(1);
    return QString::fromUtf8(linha);
}

void gravaArquivoDb(const QString& arquivo, const QString& caminhoBanco) {
    // A new Db.txt is made private first; QSaveFile keeps the mode of the file it replaces.
    QFile novo(arquivo);
    if (novo.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        novo.close();
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(caminhoBanco.toUtf8() + "\r\n") < 0 || !f.commit())
        throw Erro(QStringLiteral("Não foi possível gravar %1: %2").arg(arquivo, f.errorString()));
}
