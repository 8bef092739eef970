#pragma once

#include "data/Banco.h"

#include <QHash>
#include <vector>

// An updatable record set over "select * from TABELA ..." (the selection may have a where
// clause and an order): walk its rows, edit the current one or add a new one, assign fields
// by name and store the row. Assigned values are converted under the field's type (see
// valorParaCampo); fields left unassigned are not written. Only the rows selected when it was
// opened are held, so it is meant for the few rows an edit touches.
class ConjuntoAtualizavel {
public:
    ConjuntoAtualizavel(Banco& banco, const QString& sql, const Parametros& parametros = {});

    bool fim() const { return m_atual >= qsizetype(m_linhas.size()); }
    void proximo() { ++m_atual; }
    qsizetype quantidade() const { return qsizetype(m_linhas.size()); }
    QVariant campo(const QString& nome) const;
    // Every field of the current row as stored, in table order.
    QList<QVariant> valores() const;
    // Whether the table has that field (a file from before a field of ours was added lacks it).
    bool temCampo(const QString& nome) const { return m_indices.contains(nome.toLower()); }

    void adiciona(); // starts a new row
    void edita();    // starts editing the current row
    // Assigns a field of the row being added or edited; raises ErroBanco when the value does
    // not suit the field, leaving the row as it was.
    void define(const QString& nome, const QVariant& valor);
    void atualiza(); // stores the row

private:
    enum class Estado { Nenhum, Adicionando, Editando };
    int indice(const QString& nome) const;

    Banco& m_banco;
    QString m_tabela;
    QList<DefCampo> m_campos;
    QHash<QString, int> m_indices;
    std::vector<qint64> m_rowids;
    std::vector<QList<QVariant>> m_linhas;
    qsizetype m_atual = 0;
    Estado m_estado = Estado::Nenhum;
    QHash<int, QVariant> m_alterados;
};
