#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

using Parametros = QList<QVariant>;

// One prepared statement: the only place where statements are prepared, bound, stepped and
// finalized. The text is translated from the classic dialect first; values are bound to its
// "?" placeholders, never spliced into the text.
class Instrucao {
public:
    Instrucao(sqlite3* db, const QString& sql, const Parametros& parametros = {});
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

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// The description of the engine's last error, as ErroBanco carries it.
QString descricaoErro(sqlite3* db);
