// The installer's database creator. The program itself never creates a database file: this
// command makes a new, empty, password-protected one holding CLIENTES, and the program's
// start-up adds the other tables.
//
//   brelvo-criabanco CAMINHO   creates the file CAMINHO (never over an existing file)
//   brelvo-criabanco --padrao  creates the default database of this user when none exists
//                              yet, and points Db.txt at it

#include "app/BrelvoFuncoes.h"
#include "app/Erro.h"
#include "app/Globais.h"
#include "data/ArquivoDb.h"
#include "data/Banco.h"
#include "data/Esquema.h"
#include "platform/PlataformaConsole.h"
#include "settings/Configuracao.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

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

int criaPadrao() {
    Define_Pastas();
    const QString arquivoDb = Pasta_App_Data + NomeArquivoDb;
    const QString apontado = QFileInfo(arquivoDb).isFile() ? leArquivoDb(arquivoDb).trimmed() : QString();
    if (!apontado.isEmpty()) {
        if (QFileInfo::exists(apontado))
            saida() << "Banco de dados em uso: " << apontado << Qt::endl;
        else
            erros() << NomeArquivoDb << " indica um arquivo que não existe: " << apontado << Qt::endl;
        return 0;
    }
    const QString padrao = Pasta_App_Data + NomeBancoPadrao;
    if (!QFileInfo::exists(padrao)) {
        if (const int r = cria(padrao)) return r;
    }
    gravaArquivoDb(arquivoDb, padrao);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    PlataformaConsole plataformaConsole;
    definePlataforma(&plataformaConsole);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 1 || args[0].isEmpty()) {
        erros() << "uso: brelvo-criabanco CAMINHO | --padrao" << Qt::endl;
        return 2;
    }
    try {
        return args[0] == QLatin1String("--padrao") ? criaPadrao() : cria(args[0]);
    } catch (const Erro& e) {
        erros() << e.descricao() << Qt::endl;
        return 1;
    }
}
