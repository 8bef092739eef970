#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariant>
#include <list>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

using Parametros = QList<QVariant>;

// The statements one connection has prepared, kept by their text (the dialect translated once
// per text) so that a statement run again is only reset and bound again. A statement in use is
// not handed out twice: a second use of the same text at the same time gets one of its own.
// The oldest statements not in use make room past Limite texts.
class CacheInstrucoes {
public:
    static constexpr int Limite = 100;
    explicit CacheInstrucoes(sqlite3* db) : m_db(db) {}
    ~CacheInstrucoes();
    CacheInstrucoes(const CacheInstrucoes&) = delete;
    CacheInstrucoes& operator=(const CacheInstrucoes&) = delete;

    // A statement of that text, ready to be bound; raises ErroBanco when it cannot be prepared.
    sqlite3_stmt* toma(const QString& sql);
    // Takes back a statement given by toma: reset and unbound, or finalized when it was not kept.
    void devolve(sqlite3_stmt* stmt);
    // Finalizes every statement not in use and keeps no more; the connection closes after it.
    void fecha();
    qsizetype tamanho() const { return qsizetype(m_entradas.size()); }

private:
    struct Entrada {
        QString sql;
        sqlite3_stmt* stmt;
        bool emUso;
    };
    sqlite3* m_db;
    std::list<Entrada> m_entradas; // oldest first
    bool m_fechado = false;
};

// One prepared statement: the only place where statements are prepared, bound, stepped and
// finalized. The text is translated from the classic dialect first; values are bound to its
// "?" placeholders, never spliced into the text.
class Instrucao {
public:
    Instrucao(sqlite3* db, const QString& sql, const Parametros& parametros = {});
    // The same, taken from the connection's cache and given back to it when done.
    Instrucao(std::shared_ptr<CacheInstrucoes> cache, sqlite3* db, const QString& sql,
              const Parametros& parametros = {});
    ~Instrucao();
    Instrucao(const Instrucao&) = delete;
    Instrucao& operator=(const Instrucao&) = delete;

    // Whether the statement changes the file or begins a transaction.
    bool escreve() const;
    // Steps once: true while a row is current, false once the statement is done.
    bool passo();
    // Starts the statement over with other values.
    void reexecuta(const Parametros& parametros);
    int colunas() const;
    QString nomeColuna(int i) const;
    QString tipoColuna(int i) const; // the declared type, empty for an expression
    // The value of column i in the current row; Null stays an invalid QVariant. A Date
    // column reads as QDate.
    QVariant valor(int i, bool data) const;
    // Direct reads of the current row, for loops over many rows.
    int tipoValor(int i) const; // the engine's storage class (SQLITE_INTEGER, ...)
    qint64 inteiro(int i) const;
    double real(int i) const;
    QByteArrayView bytes(int i) const; // the value as UTF-8 text

private:
    void vincula(const Parametros& parametros);
    void solta();

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    std::shared_ptr<CacheInstrucoes> m_cache;
};

// The description of the engine's last error, as ErroBanco carries it.
QString descricaoErro(sqlite3* db);
