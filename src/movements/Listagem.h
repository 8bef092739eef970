#pragma once

#include "base/Dinheiro.h"

#include <QHash>
#include <QString>
#include <array>
#include <optional>

class Consulta;

// What the filter asks for, read from its controls. Dates are already checked texts
// (dd/mm/yyyy) or empty; a key is present only when a picker line past the blank one is
// chosen; ordem is the first sort option chosen (0 to 3), or -1 for none.
struct FiltroListagem {
    QString de;
    QString ate;
    std::optional<qint64> cliente;
    std::optional<qint64> conta;
    std::optional<qint64> situacao;
    bool soAutomaticos = false;
    int ordem = 3;
};

// The listing's query, composed from its fixed fragments:
// "select * from MOVIMENTOS  where data_venc >= #02/01/2024# and ... order by data_venc".
QString textoListagem(const FiltroListagem& filtro);

// The grid: 14 columns, row 0 the header.
namespace Coluna {
enum : int {
    Numero = 0,
    Conta,
    Nome,
    Vencimento,
    Valor,
    Observacao,
    Cadastro,
    TipoPagamento,
    CodConta,
    CodNome,
    CodTipoPagamento,
    CodSituacao,
    Situacao,
    Automatico,
    Total
};
}

// One grid row: its 14 cell texts kept end to end in one string (a listing holds many rows), and
// the colour of its amount.
class LinhaGrade {
public:
    LinhaGrade() = default;
    QStringView celula(int coluna) const {
        return QStringView(m_texto).mid(m_inicio[size_t(coluna)],
                                        m_inicio[size_t(coluna) + 1] - m_inicio[size_t(coluna)]);
    }
    void defineCelula(int coluna, QStringView texto);

    // Building a row: the text of each cell in column order, each closed by fechaCelula.
    QString& montagem() { return m_texto; }
    void fechaCelula() { m_inicio[size_t(++m_montadas)] = quint32(m_texto.size()); }

    bool vermelho = false; // the amount's colour: red for a debit, blue otherwise

private:
    QString m_texto;
    std::array<quint32, Coluna::Total + 1> m_inicio{};
    int m_montadas = 0;
};

// The texts that the pickers and code lists show for each key: the first line with the key.
struct TextosDasChaves {
    QHash<qint64, QString> contas;
    QHash<qint64, QString> clientes;
    QHash<qint64, QString> tiposPagamento;
    QHash<qint64, QString> situacoes;
};

// Writes grid rows from the records of a "select * from MOVIMENTOS" listing.
class LeitorMovimentos {
public:
    LeitorMovimentos(const Consulta& consulta, const TextosDasChaves& textos);
    // The row of the current record, and its signed amount (negative for a debit).
    LinhaGrade linha(const Consulta& registro, Dinheiro& valorComSinal) const;

private:
    std::optional<qint64> chave(const Consulta& r, int indice) const;
    QString codigo(const Consulta& r, int indice) const;
    void data(const Consulta& r, int indice, QString& saida) const;

    const TextosDasChaves& m_textos;
    mutable QHash<qint64, QString> m_numeros; // the texts of codes, shared between rows
    int m_numero, m_conta, m_tipoConta, m_cliente, m_observacao, m_valor, m_cadastro, m_vencimento, m_tipoPagamento,
        m_situacao, m_automatico;
};
