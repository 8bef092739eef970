#include "data/Consulta.h"

#include "data/Campo.h"
#include "data/ErroBanco.h"
#include "data/Sqlite.h"

Consulta::Consulta(sqlite3* db, const QString& sql, const Parametros& parametros)
    : m_instrucao(std::make_unique<Instrucao>(db, sql, parametros)) {
    leCampos();
}

Consulta::Consulta(std::shared_ptr<CacheInstrucoes> cache, sqlite3* db, const QString& sql,
                   const Parametros& parametros)
    : m_instrucao(std::make_unique<Instrucao>(std::move(cache), db, sql, parametros)) {
    leCampos();
}

void Consulta::leCampos() {
    // The first step comes first: a statement kept from before another connection changed the
    // table is prepared again there, and only then gives the table's fields as they are.
    m_fim = !m_instrucao->passo();
    const int n = m_instrucao->colunas();
    m_datas.resize(n);
    for (int i = 0; i < n; ++i) {
        const QString nome = m_instrucao->nomeColuna(i);
        m_nomes << nome;
        m_indices.insert(nome.toLower(), i);
        m_datas[i] = campoDeclarado(nome, m_instrucao->tipoColuna(i)).tipo == TipoCampo::Date;
    }
}

Consulta::Consulta(Consulta&&) noexcept = default;
Consulta& Consulta::operator=(Consulta&&) noexcept = default;
Consulta::~Consulta() = default;

void Consulta::proximo() {
    if (!m_fim) m_fim = !m_instrucao->passo();
}

int Consulta::indice(const QString& nome) const {
    const auto it = m_indices.constFind(nome.toLower());
    if (it == m_indices.cend()) throw ErroBanco(QStringLiteral("Item não encontrado nesta coleção: '%1'.").arg(nome));
    return *it;
}

QVariant Consulta::campo(int indice) const {
    if (m_fim) throw ErroBanco(QStringLiteral("Nenhum registro atual."));
    if (indice < 0 || indice >= numeroCampos()) throw ErroBanco(QStringLiteral("Item não encontrado nesta coleção."));
    return m_instrucao->valor(indice, m_datas[indice]);
}

Consulta::Tipo Consulta::tipo(int indice) const {
    switch (m_instrucao->tipoValor(indice)) {
    case SQLITE_NULL:
        return Tipo::Nulo;
    case SQLITE_INTEGER:
        return Tipo::Inteiro;
    case SQLITE_FLOAT:
        return Tipo::Real;
    default:
        return Tipo::Texto;
    }
}
