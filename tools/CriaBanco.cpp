// The installer's database creator. The program itself never creates a database file: this
// command makes a new, empty, password-protected one holding CLIENTES, and the program's
// start-up adds the other tables.
//
//   brelvo-criabanco CAMINHO   creates the file CAMINHO (never over an existing file)
//   brelvo-criabanco --padrao  creates the default database of this user when none exists
//                              yet, and points Db.txt at it
//
// A run that was asked for a file and did not create it ends with a non-zero status, except
// --padrao for a user who already has a database in use.

#include "app/BrelvoFuncoes.h"
#include "base/Erro.h"
#include "app/Globais.h"
#include "app/LinhaComando.h"
#include "data/ArquivoDb.h"
#include "data/Banco.h"
#include "data/Esquema.h"
#include "platform/PlataformaConsole.h"
#include "platform/TraducaoQt.h"
#include "settings/Configuracao.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <sys/stat.h>

namespace {

QTextStream& saida() {
    static QTextStream s(stdout);
    return s;
}

QTextStream& erros() {
    static QTextStream s(stderr);
    return s;
}

int cria(const QString& caminho) {
    if (QFileInfo::exists(caminho)) {
        erros() << "O arquivo já existe e não será substituído: " << caminho << Qt::endl;
        return 1;
    }
    bool criado = false;
    try {
        const QString senha = senhaBanco();
        // Only this user may read the file; the engine then opens the empty file as a new database.
        QFile novo(caminho);
        if (!novo.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw Erro(novo.errorString());
        criado = true;
        novo.close();
        Banco banco(caminho, senha, Banco::Modo::Criar);
        criaTabelaDoSistema(banco, tabelaDoSistema(QStringLiteral("CLIENTES")));
    } catch (const Erro& e) {
        if (criado) QFile::remove(caminho);
        erros() << "Erro ao criar o banco de dados: " << e.descricao() << Qt::endl;
        return 1;
    }
    saida() << "Banco de dados criado: " << caminho << Qt::endl;
    return 0;
}

bool mesmoArquivo(const QString& a, const QString& b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

int criaPadrao() {
    Define_Pastas();
    const QString arquivoDb = Pasta_App_Data + NomeArquivoDb;
    const QString apontado = QFileInfo(arquivoDb).isFile() ? leArquivoDb(arquivoDb).trimmed() : QString();
    const QString padrao = Pasta_App_Data + NomeBancoPadrao;
    // The program writes the default path into Db.txt on its first start, before any file
    // exists: that pointer still asks for the default database.
    if (!apontado.isEmpty() && !mesmoArquivo(apontado, padrao)) {
        if (QFileInfo::exists(apontado)) {
            saida() << "Banco de dados em uso: " << apontado << Qt::endl;
            return 0;
        }
        erros() << NomeArquivoDb << " indica um arquivo que não existe: " << apontado << Qt::endl;
        return 1;
    }
    if (QFileInfo::exists(padrao))
        saida() << "Banco de dados em uso: " << padrao << Qt::endl;
    else if (const int r = cria(padrao))
        return r;
    if (apontado.isEmpty()) gravaArquivoDb(arquivoDb, padrao);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Everything this program creates (the database, its folders, Db.txt) is the user's alone,
    // whatever umask it was started with.
    ::umask(077);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brelvo-criabanco"));
    const TraducaoQt traducao;
    PlataformaConsole plataformaConsole;
    definePlataforma(&plataformaConsole);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Cria um banco de dados novo e vazio do Brelvo; nunca substitui um arquivo."));
    const QCommandLineOption padrao(QStringLiteral("padrao"),
                                    QStringLiteral("Cria o banco de dados padrão deste usuário quando ele ainda não "
                                                   "tem um, e aponta o Db.txt para ele."));
    parser.addOption(padrao);
    parser.addPositionalArgument(
        QStringLiteral("CAMINHO"),
        QStringLiteral("O arquivo a criar; um nome que começa por \"-\" vem depois de \"--\"."),
        QStringLiteral("[--] CAMINHO"));
    const LinhaComando linha = analisaLinhaComando(parser, QCoreApplication::arguments());
    if (linha.terminar) return linha.codigo;
    const QStringList caminhos = parser.positionalArguments();
    const bool comPadrao = parser.isSet(padrao);
    if (comPadrao ? !caminhos.isEmpty() : caminhos.size() != 1 || caminhos[0].isEmpty())
        return erroDeUso(QStringLiteral("informe um CAMINHO ou --padrao"));
    try {
        return comPadrao ? criaPadrao() : cria(caminhos[0]);
    } catch (const Erro& e) {
        erros() << e.descricao() << Qt::endl;
        return 1;
    }
}
