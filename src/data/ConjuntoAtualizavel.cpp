#include "data/ConjuntoAtualizavel.h"

#include "data/ErroBanco.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>

ConjuntoAtualizavel::ConjuntoAtualizavel(Banco& banco, const QString& sql, const Parametros& parametros)
    : m_banco(banco) {
    static const QRegularExpression selecao(QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+(\\w+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = selecao.match(sql);
    if (!m.hasMatch())
        throw ErroBanco(QStringLiteral("Só uma seleção \"select * from\" de uma tabela pode ser "
                                       "atualizada: %1")
                            .arg(sql));
    m_tabela = m.captured(1);
    m_campos = banco.campos(m_tabela);
    for (int i = 0; i < m_campos.size(); ++i)
        m_indices.insert(m_campos[i].nome.toLower(), i);

    // The row id identifies each row for the update; the fields follow in table order.
    QString texto = sql;
    texto.replace(m.capturedStart(0), m.capturedLength(0), QStringLiteral("select rowid, * from ") + m_tabela);
    auto c = banco.consulta(texto, parametros);
    for (; !c.fim(); c.proximo()) {
        m_rowids.push_back(c.campo(0).toLongLong());
        QList<QVariant> linha;
        linha.reserve(m_campos.size());
        for (int i = 0; i < m_campos.size(); ++i)
            linha << c.campo(i + 1);
        m_linhas.push_back(std::move(linha));
    }
}

int ConjuntoAtualizavel::indice(const QString& nome) const {
    const auto it = m_indices.constFind(nome.toLower());
    if (it == m_indices.cend()) throw ErroBanco(QStringLiteral("Item não encontrado nesta coleção: '%1'.").arg(nome));
    return *it;
}

QVariant ConjuntoAtualizavel::campo(const QString& nome) const {
    const int i = indice(nome);
    if (m_estado != Estado::Nenhum && m_alterados.contains(i)) return m_alterados.value(i);
    if (fim()) throw ErroBanco(QStringLiteral("Nenhum registro atual."));
    return m_linhas[m_atual][i];
}

QList<QVariant> ConjuntoAtualizavel::valores() const {
    if (fim()) throw ErroBanco(QStringLiteral("Nenhum registro atual."));
    return m_linhas[size_t(m_atual)];
}

void ConjuntoAtualizavel::adiciona() {
    m_alterados.clear();
    m_estado = Estado::Adicionando;
}

void ConjuntoAtualizavel::edita() {
    if (fim()) throw ErroBanco(QStringLiteral("Nenhum registro atual."));
    m_alterados.clear();
    m_estado = Estado::Editando;
}

void ConjuntoAtualizavel::define(const QString& nome, const QVariant& valor) {
    if (m_estado == Estado::Nenhum)
        throw ErroBanco(QStringLiteral("Atualizar ou CancelarAtualização sem AdicionarNovo ou "
                                       "Editar."));
    const int i = indice(nome);
    m_alterados.insert(i, valorParaCampo(m_campos[i], valor));
}

void ConjuntoAtualizavel::atualiza() {
    if (m_estado == Estado::Nenhum)
        throw ErroBanco(QStringLiteral("Atualizar ou CancelarAtualização sem AdicionarNovo ou "
                                       "Editar."));
    QList<int> ordem = m_alterados.keys();
    std::sort(ordem.begin(), ordem.end());
    Parametros valores;
    QStringList nomes;
    for (int i : ordem) {
        nomes << identificador(m_campos[i].nome);
        valores << m_alterados.value(i);
    }
    if (m_estado == Estado::Adicionando) {
        const QString sql = nomes.isEmpty()
                                ? QStringLiteral("insert into %1 default values").arg(identificador(m_tabela))
                                : QStringLiteral("insert into %1 (%2) values (%3)")
                                      .arg(identificador(m_tabela), nomes.join(", "),
                                           QStringList(nomes.size(), QStringLiteral("?")).join(", "));
        m_banco.executa(sql, valores);
    } else if (!nomes.isEmpty()) {
        QStringList atribuicoes;
        for (const QString& n : nomes)
            atribuicoes << n + QLatin1String(" = ?");
        valores << m_rowids[m_atual];
        m_banco.executa(
            QStringLiteral("update %1 set %2 where rowid = ?").arg(identificador(m_tabela), atribuicoes.join(", ")),
            valores);
        for (int i : ordem) {
            const QVariant& v = m_alterados.value(i);
            m_linhas[m_atual][i] = m_campos[i].tipo == TipoCampo::Date && v.isValid()
                                       ? QVariant(QDate::fromString(v.toString(), Qt::ISODate))
                                       : v;
        }
    }
    m_alterados.clear();
    m_estado = Estado::Nenhum;
}
