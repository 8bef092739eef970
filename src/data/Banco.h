#pragma once

#include "data/Campo.h"
#include "data/Consulta.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

struct sqlite3;
class TravaBanco;
class CacheInstrucoes;

// One connection to a password-protected database file; it owns the sqlite3 handle and
// closes it when destroyed. Every failure raises ErroBanco with the engine's description.
// A commit is on disk, folder entry included, before it returns (synchronous = EXTRA).
class Banco {
public:
    enum class Modo {
        Abrir, // an existing file, shared and read-write; the program only ever opens
        Criar  // a new file; used by the installer's database creator
    };
    Banco(const QString& caminho, const QString& senha, Modo modo = Modo::Abrir);
    ~Banco();
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    const QString& caminho() const { return m_caminho; }

    // Runs one statement, failing on any error.
    void executa(const QString& sql, const Parametros& parametros = {});
    // Runs one statement once for each value, bound to its one "?", prepared only once.
    void executaParaCada(const QString& sql, const QList<QVariant>& valores);
    Consulta consulta(const QString& sql, const Parametros& parametros = {});
    // The first field of the first row, or Null when there is no row.
    QVariant valor(const QString& sql, const Parametros& parametros = {});

    // Schema: tables in creation order, a table's fields in order (raises when the table is
    // missing), its indexes by the names they were created with.
    QStringList tabelas();
    QList<DefCampo> campos(const QString& tabela);
    QStringList indices(const QString& tabela);
    void criaTabela(const QString& nome, const QList<DefCampo>& campos);
    // onde, when given, makes a partial index of the rows it selects.
    void criaIndice(const QString& tabela, const QString& nome, const QStringList& campos,
                    const QString& onde = QString());
    void adicionaCampo(const QString& tabela, const DefCampo& campo);

    // A write transaction: it takes the file's write lock at once (BEGIN IMMEDIATE), so what
    // it reads (the greatest number, say) stays true until it commits.
    void iniciaTransacao();
    void confirma();
    void desfaz();

    // Holds the file's single-writer lock for as long as this connection is open.
    void guardaTrava(std::unique_ptr<TravaBanco> trava);
    // Whether the engine opened the file for reading only (the file does not let this user
    // write it).
    bool somenteLeitura() const;
    // A consistent copy of the whole database into a new file at destino, under the password
    // given, through the engine's online backup. Raises ErroArquivoDanificado when this file
    // cannot be read whole, ErroBanco (described by textoErroCopia) when the copy cannot be
    // written. Call it while no transaction of this connection is open.
    void copiaPara(const QString& destino, const QString& senha);
    // The same copy made by copying the file's bytes into destino (an existing empty file, whose
    // mode it keeps) under a read transaction of this connection, so no writer changes the file
    // meanwhile; the copy keeps this file's password. The pages are not decrypted: check the copy
    // with verificaArquivo before trusting it. The bytes are written but not yet synced, so that
    // the copy's wait on the disk can happen elsewhere: sync it with sincronizaArquivo before the
    // copy takes its name. A file in WAL mode, whose latest pages are not in the file itself, is
    // copied through copiaPara. Call it while no transaction of this connection is open.
    void copiaArquivoPara(const QString& destino, const QString& senha);
    // Puts what was written to the file at caminho on the disk (fsync), from any thread. Raises
    // ErroBanco (described as a failed copy) when the disk refuses it.
    static void sincronizaArquivo(const QString& caminho);
    // Reads every page of the database file at caminho through a read-only connection of its
    // own (PRAGMA quick_check), so it may run on any thread. Raises ErroArquivoDanificado when a
    // page cannot be read or decrypted or the file's structure is broken, ErroBanco otherwise.
    static void verificaArquivo(const QString& caminho, const QString& senha);
    // Runs acao before a statement that writes (or begins a transaction) while no transaction
    // is open, so that a copy can be made before the first write of a day.
    void defineAntesDeEscrever(std::function<void()> acao) { m_antesDeEscrever = std::move(acao); }

private:
    // Whether a copy that ended with this result code failed because this file is damaged.
    bool danificado(int codigo);
    // Runs SQL text through the engine directly, with no write hook; gives the result code.
    int executaDireto(const char* sql);

    std::unique_ptr<TravaBanco> m_trava; // released after the connection is closed
    sqlite3* m_db = nullptr;
    std::shared_ptr<CacheInstrucoes> m_cache; // its statements are finalized before the close
    QString m_caminho;
    std::function<void()> m_antesDeEscrever;
};

// Rolls the transaction it began back unless it was committed.
class GuardaTransacao {
public:
    explicit GuardaTransacao(Banco& banco);
    ~GuardaTransacao();
    GuardaTransacao(const GuardaTransacao&) = delete;
    GuardaTransacao& operator=(const GuardaTransacao&) = delete;
    void confirma();

private:
    Banco& m_banco;
    bool m_ativa = true;
};

// Quotes a table, field or index name for SQL text.
QString identificador(const QString& nome);
