#include "data/Banco.h"

#include "base/Escrita.h"
#include "data/ErroBanco.h"
#include "data/Instrucao.h"
#include "data/Sqlite.h"
#include "data/TravaBanco.h"

#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

QString identificador(const QString& nome) {
    QString q = nome;
    q.replace(u'"', QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

namespace {

// SQLite keeps index names per file; each table's index carries the table's name in front.
QString nomeIndiceNoArquivo(const QString& tabela, const QString& nome) {
    return tabela + QLatin1Char('_') + nome;
}

} // namespace

Banco::Banco(const QString& caminho, const QString& senha, Modo modo) : m_caminho(caminho) {
    // Each connection is used by one thread only, so it needs no mutex of its own.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (modo == Modo::Criar ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(caminho.toUtf8().constData(), &m_db, flags, nullptr);
    m_cache = std::make_shared<CacheInstrucoes>(m_db);
    try {
        if (rc != SQLITE_OK) throw ErroBanco(m_db ? descricaoErro(m_db) : QString::fromUtf8(sqlite3_errstr(rc)));
        const QByteArray chave = senha.toUtf8();
        if (sqlite3_key(m_db, chave.constData(), int(chave.size())) != SQLITE_OK) throw ErroBanco(descricaoErro(m_db));
        sqlite3_busy_timeout(m_db, 3000);
        // Reading the schema proves the password and that the file is a database at all.
        valor(QStringLiteral("select count(*) from sqlite_master"));
        // A saved row must survive a power loss: EXTRA also syncs the folder once the journal
        // is deleted, so the journal cannot come back and roll the commit back.
        executa(QStringLiteral("PRAGMA synchronous = EXTRA"));
        // Every page read is decrypted: keeping up to 32 MiB of them (a file of about 200 000
        // movements whole) makes a listing after the first one read no page twice.
        executa(QStringLiteral("PRAGMA cache_size = -32768"));
    } catch (...) {
        m_cache->fecha();
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw;
    }
}

Banco::~Banco() {
    m_cache->fecha();
    // A statement still open keeps the connection until it is finalized.
    sqlite3_close_v2(m_db);
}

void Banco::executa(const QString& sql, const Parametros& parametros) {
    Instrucao instrucao(m_cache, m_db, sql, parametros);
    if (m_antesDeEscrever && sqlite3_get_autocommit(m_db) && instrucao.escreve()) m_antesDeEscrever();
    while (instrucao.passo()) {
    }
}

void Banco::executaParaCada(const QString& sql, const QList<QVariant>& valores) {
    if (valores.isEmpty()) return;
    Instrucao instrucao(m_cache, m_db, sql, {valores.first()});
    for (qsizetype i = 0;;) {
        while (instrucao.passo()) {
        }
        if (++i == valores.size()) break;
        instrucao.reexecuta({valores[i]});
    }
}

Consulta Banco::consulta(const QString& sql, const Parametros& parametros) {
    return Consulta(m_cache, m_db, sql, parametros);
}

QVariant Banco::valor(const QString& sql, const Parametros& parametros) {
    Consulta c(m_cache, m_db, sql, parametros);
    if (c.fim() || c.numeroCampos() == 0) return QVariant();
    return c.campo(0);
}

QStringList Banco::tabelas() {
    QStringList nomes;
    auto c = consulta(QStringLiteral("select name from sqlite_master where type = 'table' and "
                                     "name not like 'sqlite!_%' escape '!' order by rowid"));
    for (; !c.fim(); c.proximo())
        nomes << c.campo(0).toString();
    return nomes;
}

QList<DefCampo> Banco::campos(const QString& tabela) {
    QList<DefCampo> lista;
    auto c = consulta(QStringLiteral("pragma table_info(%1)").arg(identificador(tabela)));
    for (; !c.fim(); c.proximo())
        lista << campoDeclarado(c.campo(QStringLiteral("name")).toString(), c.campo(QStringLiteral("type")).toString());
    if (lista.isEmpty()) throw ErroBanco(QStringLiteral("no such table: %1").arg(tabela));
    return lista;
}

QStringList Banco::indices(const QString& tabela) {
    QStringList nomes;
    const QString prefixo = nomeIndiceNoArquivo(tabela, QString());
    auto c = consulta(QStringLiteral("pragma index_list(%1)").arg(identificador(tabela)));
    for (; !c.fim(); c.proximo()) {
        const QString nome = c.campo(QStringLiteral("name")).toString();
        if (nome.startsWith(QLatin1String("sqlite_"))) continue;
        nomes << (nome.startsWith(prefixo, Qt::CaseInsensitive) ? nome.mid(prefixo.size()) : nome);
    }
    return nomes;
}

void Banco::criaTabela(const QString& nome, const QList<DefCampo>& campos) {
    QStringList colunas;
    for (const DefCampo& c : campos)
        colunas << identificador(c.nome) + u' ' + tipoDeclarado(c);
    executa(QStringLiteral("CREATE TABLE %1 (%2)").arg(identificador(nome), colunas.join(", ")));
}

void Banco::criaIndice(const QString& tabela, const QString& nome, const QStringList& campos, const QString& onde) {
    QStringList chaves;
    for (const QString& c : campos)
        chaves << identificador(c) + QLatin1String(" ASC");
    executa(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                .arg(identificador(nomeIndiceNoArquivo(tabela, nome)), identificador(tabela), chaves.join(", ")) +
            (onde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + onde));
}

void Banco::adicionaCampo(const QString& tabela, const DefCampo& campo) {
    executa(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                .arg(identificador(tabela), identificador(campo.nome), tipoDeclarado(campo)));
}

void Banco::iniciaTransacao() {
    executa(QStringLiteral("BEGIN IMMEDIATE"));
}

void Banco::confirma() {
    executa(QStringLiteral("COMMIT"));
}

void Banco::desfaz() {
    executa(QStringLiteral("ROLLBACK"));
}

void Banco::guardaTrava(std::unique_ptr<TravaBanco> trava) {
    m_trava = std::move(trava);
}

bool Banco::somenteLeitura() const {
    return sqlite3_db_readonly(m_db, "main") == 1;
}

void Banco::copiaPara(const QString& destino, const QString& senha) {
    Banco copia(destino, senha, Modo::Criar);
    sqlite3_backup* copiador = sqlite3_backup_init(copia.m_db, "main", m_db, "main");
    if (!copiador) throw ErroBanco(descricaoErro(copia.m_db));
    // All pages in one step, under one read lock: the copy is one consistent state. Another
    // program's write only delays it.
    int rc = SQLITE_OK;
    for (int tentativa = 0; tentativa < 30; ++tentativa) {
        rc = sqlite3_backup_step(copiador, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
        sqlite3_sleep(100);
    }
    sqlite3_backup_finish(copiador);
    if (rc == SQLITE_DONE) return;
    const QString texto = QString::fromUtf8(sqlite3_errstr(rc));
    if (danificado(rc)) throw ErroArquivoDanificado(texto);
    throw ErroBanco(textoErroCopia(rc, texto));
}

int Banco::executaDireto(const char* sql) {
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
}

void Banco::verificaArquivo(const QString& caminho, const QString& senha) {
    sqlite3* db = nullptr;
    const auto fecha = qScopeGuard([&db] { sqlite3_close_v2(db); });
    // Read-only: the check never leaves anything in the file or beside it.
    int rc = sqlite3_open_v2(caminho.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        throw ErroBanco(textoErroCopia(rc, db ? descricaoErro(db) : QString::fromUtf8(sqlite3_errstr(rc))));
    const QByteArray chave = senha.toUtf8();
    if (sqlite3_key(db, chave.constData(), int(chave.size())) != SQLITE_OK) throw ErroBanco(descricaoErro(db));
    QString problema;
    try {
        // Through the engine interface, which readies the processor for the decryption.
        Instrucao verificacao(db, QStringLiteral("PRAGMA quick_check(1)"), {});
        if (verificacao.passo()) {
            const QString resultado = verificacao.valor(0, false).toString();
            if (resultado != QLatin1String("ok")) problema = resultado;
        }
    } catch (const ErroBanco& e) {
        const int primario = sqlite3_errcode(db) & 0xff;
        if (primario == SQLITE_CORRUPT || primario == SQLITE_NOTADB || primario == SQLITE_IOERR)
            throw ErroArquivoDanificado(e.descricao());
        throw;
    }
    if (!problema.isEmpty()) throw ErroArquivoDanificado(problema);
}

namespace {

// What a failed write of the copy's bytes tells the user, in the engine's words for the same
// failure.
QString textoErroDisco(int erro) {
    const int codigo = erro == ENOSPC || erro == EFBIG || erro == EDQUOT  ? SQLITE_FULL
                       : erro == EACCES || erro == EPERM || erro == EROFS ? SQLITE_READONLY
                                                                          : SQLITE_IOERR;
    return textoErroCopia(codigo, QString::fromUtf8(sqlite3_errstr(codigo)));
}

// Copies the database's bytes, read through the engine's own handle of the file, over destino;
// gives errno on failure, 0 when whole. Opening the database file again and closing that
// descriptor would drop the engine's locks on it, the read lock held for the copy among them.
int copiaBytes(sqlite3_file* origem, const QString& destino) {
    sqlite3_int64 tamanho = 0;
    if (origem->pMethods->xFileSize(origem, &tamanho) != SQLITE_OK) return EIO;
    const int para = ::open(QFile::encodeName(destino).constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (para < 0) return errno;
    int erro = 0;
    constexpr sqlite3_int64 Bloco = sqlite3_int64(1) << 20;
    std::vector<char> bloco(static_cast<size_t>(Bloco));
    for (sqlite3_int64 posicao = 0; posicao < tamanho && erro == 0; posicao += Bloco) {
        const int n = int(std::min(Bloco, tamanho - posicao));
        if (origem->pMethods->xRead(origem, bloco.data(), n, posicao) != SQLITE_OK)
            erro = EIO;
        else if (!escreveTudo(para, bloco.data(), n))
            erro = errno ? errno : EIO;
    }
    if (::close(para) != 0 && erro == 0) erro = errno ? errno : EIO;
    return erro;
}

} // namespace

void Banco::sincronizaArquivo(const QString& caminho) {
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    int erro = fd < 0 ? errno : 0;
    if (fd >= 0) {
        if (::fsync(fd) != 0) erro = errno ? errno : EIO;
        ::close(fd);
    }
    if (erro != 0) throw ErroBanco(textoErroDisco(erro));
}

void Banco::copiaArquivoPara(const QString& destino, const QString& senha) {
    if (valor(QStringLiteral("PRAGMA journal_mode")).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) ==
        0) {
        QFile::remove(destino);
        copiaPara(destino, senha);
        return;
    }
    // A shared lock for the whole copy: a writer may prepare its change but cannot put it into
    // the file until the copy is made. Taking the lock rolls back what a writer that died left
    // half-written, so the bytes copied are one committed state and need no journal.
    int rc = executaDireto("BEGIN");
    if (rc == SQLITE_OK) rc = executaDireto("SELECT count(*) FROM sqlite_master");
    if (rc != SQLITE_OK) {
        const QString texto = descricaoErro(m_db);
        executaDireto("ROLLBACK");
        if (danificado(rc)) throw ErroArquivoDanificado(texto);
        throw ErroBanco(textoErroCopia(rc, texto));
    }
    try {
        sqlite3_file* arquivo = nullptr;
        if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &arquivo) != SQLITE_OK || !arquivo ||
            !arquivo->pMethods)
            throw ErroBanco(textoErroCopia(SQLITE_IOERR, QString::fromUtf8(sqlite3_errstr(SQLITE_IOERR))));
        if (const int erro = copiaBytes(arquivo, destino)) throw ErroBanco(textoErroDisco(erro));
    } catch (...) {
        executaDireto("ROLLBACK");
        throw;
    }
    executaDireto("COMMIT");
}

bool Banco::danificado(int codigo) {
    const int primario = codigo & 0xff;
    if (primario == SQLITE_CORRUPT || primario == SQLITE_NOTADB) return true;
    // A copy fails alike on a page of the file that cannot be read and on a disk that cannot take
    // the copy; reading the whole file tells them apart. It does not run for what is plainly the
    // copy's side (a full disk, a folder that cannot be written) or another program's lock.
    if (primario == SQLITE_FULL || primario == SQLITE_READONLY || primario == SQLITE_PERM ||
        primario == SQLITE_CANTOPEN || primario == SQLITE_BUSY || primario == SQLITE_LOCKED)
        return false;
    sqlite3_stmt* verificacao = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check(1)", -1, &verificacao, nullptr);
    bool resposta = false;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(verificacao);
        if (rc == SQLITE_ROW)
            resposta = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(verificacao, 0)), "ok") != 0;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const int p = rc & 0xff;
        resposta = p != SQLITE_BUSY && p != SQLITE_LOCKED && p != SQLITE_NOMEM;
    }
    sqlite3_finalize(verificacao);
    return resposta;
}

GuardaTransacao::GuardaTransacao(Banco& banco) : m_banco(banco) {
    m_banco.iniciaTransacao();
}

GuardaTransacao::~GuardaTransacao() {
    if (!m_ativa) return;
    try {
        m_banco.desfaz();
    } catch (const ErroBanco&) {
        // Nothing more can be done from a destructor; the engine has ended it already.
    }
}

void GuardaTransacao::confirma() {
    m_banco.confirma();
    m_ativa = false;
}
