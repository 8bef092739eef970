#include "data/ErroBanco.h"

#include "data/Sqlite.h"

namespace {

std::function<QString()>& indicacaoCopia() {
    static std::function<QString()> indicacao;
    return indicacao;
}

QString frase(int primario) {
    switch (primario) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return QStringLiteral("O banco de dados está somente para leitura: o arquivo, ou a pasta onde ele está, não "
                              "permite gravação. Verifique as permissões ou escolha outro arquivo; a alteração não "
                              "foi gravada.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Não foi possível abrir o arquivo do banco de dados, ou criar ao lado dele o arquivo "
                              "de que a gravação precisa: o arquivo não existe mais ou a pasta não permite gravação. "
                              "Verifique o arquivo e as permissões da pasta.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("O banco de dados está ocupado por outra janela ou outro programa. Aguarde um pouco e "
                              "tente de novo.");
    case SQLITE_FULL:
        return QStringLiteral("Não há espaço livre no disco para gravar o banco de dados. Libere espaço e tente de "
                              "novo; a alteração não foi gravada.");
    case SQLITE_CORRUPT:
        return QStringLiteral("O arquivo do banco de dados está danificado. Volte a uma cópia do arquivo.");
    case SQLITE_NOTADB:
        return QStringLiteral("O arquivo não é um banco de dados, ou a senha configurada (Opc_SenhaBanco) não é a "
                              "dele. Escolha o arquivo certo ou corrija a senha.");
    case SQLITE_IOERR:
        return QStringLiteral("Erro do disco ao ler ou gravar o banco de dados. Verifique o disco ou a mídia onde "
                              "está o arquivo e tente de novo.");
    default:
        return QString();
    }
}

// The codes after which the user may need a copy of the file.
bool arquivoIlegivel(int primario) {
    return primario == SQLITE_CORRUPT || primario == SQLITE_NOTADB || primario == SQLITE_IOERR;
}

} // namespace

QString textoErroMotor(int codigo, const QString& textoMotor) {
    const int primario = codigo & 0xff;
    const QString sentenca = frase(primario);
    if (sentenca.isEmpty()) return textoMotor;
    QString texto = sentenca + QStringLiteral(" (") + textoMotor + u')';
    if (arquivoIlegivel(primario) && indicacaoCopia()) {
        const QString copia = indicacaoCopia()();
        if (!copia.isEmpty()) texto += u' ' + copia;
    }
    return texto;
}

QString textoErroCopia(int codigo, const QString& textoMotor) {
    QString sentenca;
    switch (codigo & 0xff) {
    case SQLITE_FULL:
        sentenca = QStringLiteral("não há espaço livre no disco para a cópia");
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        sentenca = QStringLiteral("a pasta das cópias não permite gravação");
        break;
    case SQLITE_IOERR:
        sentenca = QStringLiteral("erro do disco ao gravar a cópia");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        sentenca = QStringLiteral("o banco de dados está ocupado por outro programa");
        break;
    default:
        return textoMotor;
    }
    return sentenca + QStringLiteral(" (") + textoMotor + u')';
}

void defineIndicacaoCopia(std::function<QString()> indicacao) {
    indicacaoCopia() = std::move(indicacao);
}
