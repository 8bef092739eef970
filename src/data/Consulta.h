#pragma once

#include "data/Instrucao.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

// A read-only snapshot: the rows of a query, read forward one at a time. Fields are read by
// name (case-insensitive) or position; Null stays an invalid QVariant; Date fields read as
// QDate. Aggregates ("select max(numero) ...") give one row.
class Consulta {
public:
    Consulta(sqlite3* db, const QString& sql, const Parametros& parametros);
    // The same over a statement of the connection's cache.
    Consulta(std::shared_ptr<CacheInstrucoes> cache, sqlite3* db, const QString& sql, const Parametros& parametros);
    Consulta(Consulta&&) noexcept;
    Consulta& operator=(Consulta&&) noexcept;
    ~Consulta();

    bool fim() const { return m_fim; }
    void proximo();

    int numeroCampos() const { return int(m_nomes.size()); }
    // Position of a field by name; raises ErroBanco when the query has no such field.
    int indice(const QString& nome) const;
    // The same, or -1 when the query has no such field.
    int indiceSeHouver(const QString& nome) const { return m_indices.value(nome.toLower(), -1); }
    QVariant campo(int indice) const;
    QVariant campo(const QString& nome) const { return campo(indice(nome)); }

    // Direct reads of the current row by position, without a QVariant, for long listings.
    enum class Tipo { Nulo, Inteiro, Real, Texto };
    Tipo tipo(int indice) const;
    qint64 inteiro(int indice) const { return m_instrucao->inteiro(indice); }
    double real(int indice) const { return m_instrucao->real(indice); }
    QByteArrayView bytes(int indice) const { return m_instrucao->bytes(indice); }

private:
    void leCampos();

    std::unique_ptr<Instrucao> m_instrucao;
    QStringList m_nomes;
    std::vector<bool> m_datas;
    QHash<QString, int> m_indices;
    bool m_fim = true;
};
