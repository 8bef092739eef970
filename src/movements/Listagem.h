#pragma once

#include "movements/Dinheiro.h"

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
    Numero = 0, Conta, Nome, Vencimento, Valor, Observacao, Cadastro, TipoPagamento,
    CodConta, CodNome, CodTipoPagamento, CodSituacao, Situacao, Automatico, Total
};
}
using CelulasGrade = std::array<QString, Coluna::Total>;

struct LinhaGrade {
    CelulasGrade celulas;
    bool vermelho = false; // the amount's colour: red for a debit, blue otherwise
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
    const TextosDasChaves& m_textos;
    int m_numero, m_conta, m_tipoConta, m_cliente, m_observacao, m_valor, m_cadastro,
        m_vencimento, m_tipoPagamento, m_situacao, m_automatico;
};

// The amount rule: a debit (tipo_conta -1) shows minus the amount, in red; anything else shows
// the amount in blue.
LinhaGrade celulaValor(const QVariant& tipoConta, const QVariant& valor, Dinheiro& valorComSinal);
