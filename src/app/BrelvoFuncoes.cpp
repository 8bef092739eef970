#include "app/BrelvoFuncoes.h"

#include "app/Copias.h"
#include "app/Ajuda.h"
#include "app/Globais.h"
#include "data/ArquivoDb.h"
#include "data/Banco.h"
#include "data/ErroBanco.h"
#include "data/Esquema.h"
#include "data/TravaBanco.h"
#include "platform/PastasSistema.h"
#include "platform/Plataforma.h"
#include "settings/Configuracao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <sys/stat.h>
#include <utility>

namespace {

QString comBarra(const QString& pasta) {
    return pasta.endsWith(u'/') ? pasta : pasta + u'/';
}

void criaPastaSeFaltar(const QString& pasta) {
    if (QFileInfo::exists(pasta)) return;
    if (!criaPastasPrivadas(pasta)) throw Erro(QStringLiteral("Erro de acesso ao caminho/arquivo: %1").arg(pasta));
}

// The same file by any path: a symbolic or a hard link included.
bool mesmoArquivo(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QString textoBancoEmUso(const QString& caminho, const TravaBanco& trava) {
    const QString dono = trava.dono();
    QString texto =
        QStringLiteral("O banco de dados %1 já está aberto em outra janela do %2 ou por outro usuário%3.\n\n"
                       "Para que nenhuma alteração se perca, só um programa de cada vez pode usar o arquivo. "
                       "Feche o %2 que o está usando e abra o programa de novo, ou escolha outro arquivo "
                       "nos parâmetros.")
            .arg(caminho, TituloSistema, dono.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(dono));
    // A program on this machine holds the file itself: removing the lock file would not help.
    if (trava.soPeloArquivoDeTrava())
        texto += QStringLiteral("\n\nSe nenhum %1 estiver aberto com este arquivo, apague o arquivo %2 e abra o "
                                "programa de novo.")
                     .arg(TituloSistema, trava.arquivo());
    return texto;
}

// A lock left by another user's program that has ended, in a folder that lets only its owner
// remove it (a shared folder with the sticky bit).
QString textoTravaAbandonada(const QString& caminho, const TravaBanco& trava) {
    const TravaBanco::Dono& dono = trava.donoAnterior();
    const QString processo =
        dono.processo > 0
            ? QStringLiteral("O processo %1 que o criou não existe mais").arg(dono.processo)
            : QStringLiteral("Nenhum %1 deste computador está com o banco de dados aberto").arg(TituloSistema);
    return QStringLiteral("O banco de dados %1 não está aberto, mas o arquivo de trava %2 foi deixado pelo usuário %3 "
                          "quando o %4 dele foi fechado de forma anormal. %5, e a pasta não permite que outro "
                          "usuário apague esse arquivo.\n\n"
                          "Peça ao usuário %3 que abra e feche o %4 com este banco de dados, ou a um administrador "
                          "do computador que apague o arquivo %2; depois abra o programa de novo.")
        .arg(caminho, trava.arquivo(), dono.usuario, TituloSistema, processo);
}

// Without its lock, another program could write into the file at the same time: it is not
// opened at all.
QString textoSemTrava(const QString& caminho, const TravaBanco& trava) {
    return QStringLiteral("O banco de dados %1 não foi aberto: não foi possível criar o arquivo de trava que impede "
                          "outro programa de gravar nele ao mesmo tempo (%2).\n\n"
                          "Verifique se a pasta %3 permite gravação e se há espaço livre no disco, e abra o "
                          "programa de novo.")
        .arg(caminho, trava.motivo(), QFileInfo(trava.arquivo()).absolutePath());
}

// Opens a file under its lock. A file held by another program, or one that cannot be locked,
// is told to the user and gives none; the engine's errors raise Erro. An empty senha is the
// configured password.
std::unique_ptr<Banco> abreComTrava(const QString& b, const QString& senha) {
    const auto senhaDoBanco = [&] { return senha.isEmpty() ? senhaBanco() : senha; };
    // The lock first: nothing, not even the engine's opening, touches a file held by another.
    auto trava = std::make_unique<TravaBanco>(b);
    switch (trava->resultado()) {
    case TravaBanco::Resultado::Obtida:
        break;
    case TravaBanco::Resultado::Ocupada:
        Mensagem(textoBancoEmUso(b, *trava), TituloSistema);
        return nullptr;
    case TravaBanco::Resultado::Abandonada:
        Mensagem(textoTravaAbandonada(b, *trava), TituloSistema);
        return nullptr;
    case TravaBanco::Resultado::SemArquivo:
        // The engine tells why the file cannot be opened; one that opens after all is still
        // not used without its lock.
        Banco(b, senhaDoBanco());
        [[fallthrough]];
    case TravaBanco::Resultado::Impossivel:
        Mensagem(textoSemTrava(b, *trava), TituloSistema);
        return nullptr;
    }
    auto banco = std::make_unique<Banco>(b, senhaDoBanco());
    banco->guardaTrava(std::move(trava));
    return banco;
}

// Only a regular file can be a database; anything else is named for what it is.
QString motivoRecusa(const QString& caminho) {
    const QFileInfo info(caminho);
    if (info.isFile()) return QString();
    if (info.isDir())
        return QStringLiteral("Db.txt indica uma pasta, não um arquivo de banco de dados: %1").arg(caminho);
    if (info.exists())
        return QStringLiteral("Db.txt indica um dispositivo, não um arquivo de banco de dados: %1").arg(caminho);
    return QStringLiteral("O arquivo indicado em Db.txt não existe: %1").arg(caminho);
}

// Writes will fail on a file or folder this user cannot write: say so now, not at the first save.
void avisaSomenteLeitura(const QString& caminho, const Banco& banco) {
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (banco.somenteLeitura())
        Mensagem(
            QStringLiteral("O arquivo %1 está somente para leitura; as alterações não serão gravadas.").arg(caminho),
            TituloSistema);
    else if (!pastaPermiteGravar(pasta))
        Mensagem(QStringLiteral("A pasta %1 não permite gravação; as alterações no banco de dados não serão gravadas.")
                     .arg(pasta),
                 TituloSistema);
}

// What every start does with the file it opened: the day's copy before the first write, then
// the tables, fields and indexes of this version.
void preparaBancoAberto() {
    BancoDados->defineAntesDeEscrever(&Copia_Do_Dia);
    Atualiza_Tabelas(CaminhoBanco);
    Atualiza_Campos();
    Atualiza_Indices();
}

} // namespace

QString MotivoBancoRecusado;

QString Pasta_Sistema(int identificador) {
    if (identificador == 0) return plataforma().pastaTemporaria();
    if (identificador == 35) return plataforma().pastaDadosUsuario();
    return QString();
}

void Define_Pastas() {
    Pasta_Exe = comBarra(plataforma().pastaPrograma());
    Pasta_Temp = comBarra(Pasta_Sistema(0));
    const QString base = comBarra(Pasta_Sistema(35));
    // The folders are known before any is created, so that a folder that cannot be made leaves
    // no file to be written in the wrong place.
    Pasta_App_Data = base + QStringLiteral("Quenda/") + TituloSistema + u'/';
    // A portable installation keeps its data beside the program.
    if (!arquivoDoPrograma(MarcaPastaAtual).isEmpty()) Pasta_App_Data = Pasta_Exe;
    criaPastaSeFaltar(base + QStringLiteral("Quenda"));
    criaPastaSeFaltar(base + QStringLiteral("Quenda/") + TituloSistema);
}

bool Localiza_BancoDados() {
    CaminhoBanco.clear();
    MotivoBancoRecusado.clear();
    defineIndicacaoCopia(&Indicacao_Copia_Recente);
    const QString arquivoDb = Pasta_App_Data + NomeArquivoDb;
    try {
        if (QFileInfo(arquivoDb).isFile()) CaminhoBanco = leArquivoDb(arquivoDb);
        if (CaminhoBanco.trimmed().isEmpty()) {
            CaminhoBanco = Pasta_App_Data + NomeBancoPadrao;
            gravaArquivoDb(arquivoDb, CaminhoBanco);
        }
    } catch (const Erro& e) {
        MotivoBancoRecusado = e.descricao();
        return false;
    }
    // Blanks typed after the path are never part of it.
    while (!CaminhoBanco.isEmpty() && CaminhoBanco.back().isSpace())
        CaminhoBanco.chop(1);
    MotivoBancoRecusado = motivoRecusa(CaminhoBanco);
    if (!MotivoBancoRecusado.isEmpty()) return false;
    if (!Abre_banco_Dados(CaminhoBanco, QString())) return false;
    preparaBancoAberto();
    return true;
}

bool Abre_Arquivo_Da_Sessao(const QString& caminho) {
    CaminhoBanco.clear();
    MotivoBancoRecusado.clear();
    defineIndicacaoCopia(&Indicacao_Copia_Recente);
    const QFileInfo info(caminho);
    QString motivo;
    if (!info.exists())
        motivo = QStringLiteral("O arquivo %1 não existe.").arg(caminho);
    else if (!info.isFile())
        motivo = QStringLiteral("%1 não é um arquivo de banco de dados.").arg(caminho);
    else if (!info.isReadable())
        motivo = QStringLiteral("O arquivo %1 não pode ser lido: não há permissão de leitura.").arg(caminho);
    if (!motivo.isEmpty()) {
        Mensagem(motivo, TituloSistema);
        return false;
    }
    CaminhoBanco = info.absoluteFilePath();
    if (!Abre_banco_Dados(CaminhoBanco, QString())) {
        // Not a database of this system, or held elsewhere: the start goes on with Db.txt's.
        BancoDados.reset();
        CaminhoBanco.clear();
        return false;
    }
    preparaBancoAberto();
    return true;
}

bool Db_Txt_Indica(const QString& caminho) {
    const QString arquivoDb = Pasta_App_Data + NomeArquivoDb;
    try {
        return QFileInfo(arquivoDb).isFile() && mesmoArquivo(leArquivoDb(arquivoDb).trimmed(), caminho);
    } catch (const Erro&) {
        return false;
    }
}

void Usa_Sempre(const QString& caminho) {
    gravaArquivoDb(Pasta_App_Data + NomeArquivoDb, caminho);
}

bool Abre_banco_Dados(const QString& b, const QString& senha) {
    // Our own lock on the file would refuse it: the file open now is let go first.
    if (BancoDados && mesmoArquivo(BancoDados->caminho(), b)) BancoDados.reset();
    try {
        auto banco = abreComTrava(b, senha);
        if (!banco) return false;
        BancoDados = std::move(banco);
        if (!Existe_Tabela(QStringLiteral("CLIENTES"), *BancoDados)) {
            Mensagem(QStringLiteral("Este não é um banco de dados válido."), TituloSistema);
            return false;
        }
        avisaSomenteLeitura(b, *BancoDados);
    } catch (const Erro& e) {
        Mensagem(QStringLiteral("Erro ao abrir banco de dados: ") + e.descricao(), TituloSistema);
        return false;
    }
    return true;
}

void Atualiza_Tabelas(const QString& caminho) {
    // The second connection is opened only once a table is missing: each open derives the key
    // again, which is most of the start-up's time. Failing to open it is an error of that table.
    std::unique_ptr<Banco> segunda;
    try {
        for (const DefTabela& tabela : tabelasDoSistema()) {
            if (Existe_Tabela(tabela.nome, *BancoDados)) continue;
            if (!segunda) segunda = std::make_unique<Banco>(caminho, senhaBanco());
            Copia_Antes_Do_Layout();
            criaTabelaDoSistema(*segunda, tabela);
        }
    } catch (const Erro& e) {
        Mensagem(QStringLiteral("Erro ao tentar criar novo banco de dados - ") + e.descricao());
    }
}

void Atualiza_Campos() {
    try {
        // Each field of the full layout is looked for on its own: an older version added them one
        // commit at a time, and a start killed halfway left some of them. All that are missing
        // are added in one transaction, so the file ends with either its old layout or the whole.
        // The engine takes field names whatever their case, and refuses a second one that differs
        // only in case: such a field is there already.
        const DefTabela& movimentos = tabelaDoSistema(QStringLiteral("MOVIMENTOS"));
        QStringList existentes;
        for (const DefCampo& campo : BancoDados->campos(movimentos.nome))
            existentes << campo.nome;
        QList<DefCampo> faltando;
        for (const DefCampo& campo : movimentos.campos)
            if (!existentes.contains(campo.nome, Qt::CaseInsensitive)) faltando << campo;
        if (faltando.isEmpty()) return;
        Copia_Antes_Do_Layout();
        GuardaTransacao transacao(*BancoDados);
        for (const DefCampo& campo : faltando)
            BancoDados->adicionaCampo(movimentos.nome, campo);
        transacao.confirma();
    } catch (const Erro& e) {
        Mensagem(QStringLiteral("Erro: ") + e.descricao());
    }
}

void Atualiza_Indices() {
    try {
        criaIndicesAuxiliares(*BancoDados);
    } catch (const Erro&) {
    }
}

QString FolderOfPath(const QString& caminho) {
    if (caminho.trimmed().isEmpty()) return QString();
    const qsizetype barra = caminho.lastIndexOf(u'/');
    if (barra < 0) return caminho;
    return barra == 0 ? QStringLiteral("/") : caminho.left(barra);
}

TrocaBanco Troca_BancoDados(const QString& caminho) {
    if (BancoDados && mesmoArquivo(BancoDados->caminho(), caminho)) {
        if (Existe_Tabela(QStringLiteral("CLIENTES"), *BancoDados)) return TrocaBanco::Mesmo;
        // A file the start-up refused holds our own lock, which would refuse it as in use.
        BancoDados.reset();
    }
    const QFileInfo info(caminho);
    if (!info.isFile()) {
        Mensagem(QStringLiteral("%1 não é um arquivo de banco de dados.").arg(caminho), TituloSistema);
        return TrocaBanco::Recusado;
    }
    // The candidate is checked on a connection of its own, which is closed again before Db.txt
    // changes: a refused file leaves the one in use open and named in Db.txt. Its errors do not
    // point at the copies of the file in use.
    defineIndicacaoCopia({});
    const auto restaura = qScopeGuard([] { defineIndicacaoCopia(&Indicacao_Copia_Recente); });
    try {
        const std::unique_ptr<Banco> candidato = abreComTrava(caminho, QString());
        if (!candidato) return TrocaBanco::Recusado;
        if (!Existe_Tabela(QStringLiteral("CLIENTES"), *candidato)) {
            Mensagem(QStringLiteral("Este não é um banco de dados válido."), TituloSistema);
            return TrocaBanco::Recusado;
        }
    } catch (const Erro& e) {
        Mensagem(QStringLiteral("Erro ao abrir banco de dados: ") + e.descricao(), TituloSistema);
        return TrocaBanco::Recusado;
    }
    gravaArquivoDb(Pasta_App_Data + NomeArquivoDb, caminho);
    return Localiza_BancoDados() ? TrocaBanco::Trocado : TrocaBanco::NaoAberto;
}
