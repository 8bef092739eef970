#pragma once

#include "base/Dinheiro.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <deque>
#include <optional>
#include <vector>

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
    bool emAberto = false; // open movements only: situation blank, "Em Aberto" or "Parcial pago"
    int ordem = 3;
};

// The listing's query, composed from its fixed fragments:
// "select * from MOVIMENTOS  where data_venc >= #02/01/2024# and ... order by data_venc".
QString textoListagem(const FiltroListagem& filtro);
// The statement the listing runs: the same query, except that without a due-date bound its sort
// by due date does not walk the due-date index (one table lookup per row, slower than reading
// the table in order and sorting it).
QString instrucaoListagem(const FiltroListagem& filtro);

// The grid column by which a listing of every movement, read in the table's order, is sorted
// here instead of by the engine (whose sort holds every row's record in memory at once besides
// the rows read); none when the filter bounds the listing or asks for no order. Rows with equal
// values stay in the table's order, as the engine's sort leaves them.
std::optional<int> colunaDaOrdemPropria(const FiltroListagem& filtro);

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
    // What was paid (data_pagto, valor_baixado), for the due date's tool tip.
    QDate pagamento;
    std::optional<Dinheiro> valorPago;

private:
    QString m_texto;
    std::array<quint32, Coluna::Total + 1> m_inicio{};
    int m_montadas = 0;
};

// What a row's due-date cell tells besides its text: the situation (none when Null), the due
// date, and what was paid.
struct PrazoDaLinha {
    std::optional<qint64> situacao;
    QDate vencimento;
    QDate pagamento;
    std::optional<Dinheiro> valorPago;
};

// The texts that the pickers and code lists show for each key: the first line with the key.
struct TextosDasChaves {
    QHash<qint64, QString> contas;
    QHash<qint64, QString> clientes;
    QHash<qint64, QString> tiposPagamento;
    QHash<qint64, QString> situacoes;
};

// The rows of a listing. A listing can hold a million rows, so each movement keeps its fields as
// read (numbers, dates, the amount in cents, the observation's bytes) and a cell's text is made
// when it is asked for; the keys' texts are those of the pickers when the listing ran. A row whose
// fields are not in their usual storage, a new row and a changed row keep their cell texts
// instead. Rows are numbered from 0 here.
class LinhasListadas {
public:
    explicit LinhasListadas(TextosDasChaves textos = {});

    int tamanho() const { return int(m_linhas.size()); }
    QString texto(int linha, int coluna) const;
    // The same text as the report writes it (acrescentaHtml), made straight from the row's fields.
    void acrescentaCelulaHtml(int linha, int coluna, QByteArray& saida) const;
    bool vermelho(int linha) const;
    PrazoDaLinha prazo(int linha) const;
    void defineTexto(int linha, int coluna, const QString& texto);
    void defineVermelho(int linha, bool vermelho);
    // Replaces a row's cells and colour.
    void defineLinha(int linha, LinhaGrade celulas);
    // The sum of the rows' signed amounts (column 4).
    Dinheiro soma() const;
    // Appends a row whose first cell holds a blank.
    void acrescentaVazia();
    void remove(int linha);
    // Removes every row whose movement number is among numeros, keeping the others' order; gives
    // how many went.
    int removeNumeros(const QSet<qint64>& numeros);
    // The signed amount of a row kept as its fields; none for a row kept as texts.
    std::optional<qint64> centavos(int linha) const;
    // The movement number in column 0; none when the cell holds no number.
    std::optional<qint64> numero(int linha) const;
    // Gives back the room kept for more rows, once a listing is read.
    void ajusta();
    // Sorts the rows by the field shown in the column (Conta, Nome, Vencimento or Cadastro) as
    // the engine sorts its stored values, blanks first and equal ones in their order; false, and
    // the rows as they were, when a row holds its field in another form (the engine must sort).
    bool ordena(int coluna);

    const TextosDasChaves& textosDasChaves() const { return m_chaves; }
    // New texts for the keys (an account or a name renamed): the rows show them from now on.
    void defineTextosDasChaves(TextosDasChaves textos);

private:
    friend class LeitorMovimentos;

    // One movement: 64 bytes, plus its observation in m_observacoes.
    struct Movimento {
        qint64 numero = 0;
        qint64 centavos = 0;    // the signed amount
        qint64 valorPago = 0;   // cents of valor_baixado, when ComValorPago
        qint32 chaves[4] = {};  // account, name, payment type, situation
        qint32 datas[3] = {};   // due, registration and payment dates, as Julian days
        quint32 observacao = 0; // start in m_observacoes; the index in m_textos for a text row
        quint16 tamanhoObservacao = 0;
        quint16 marcas = 0;
    };
    enum Marca : quint16 {
        ChaveNula = 1,     // shifted by the key's position (0 to 3)
        DataNula = 1 << 4, // shifted by the date's position (0 to 1); no payment date: 0
        Vermelho = 1 << 6,
        Automatico = 1 << 7,
        EmTexto = 1 << 8, // the row's cells are in m_textos
        ComValorPago = 1 << 9,
        DataLonga = 1 << 10, // shifted by the date's position (0 to 1): more than yyyy-mm-dd stored
    };

    // Hands the field a column shows to the writer of its text (grid or report).
    template <class Escrita> void escreveCompacto(const Movimento& m, int coluna, Escrita& e) const;
    QString textoCompacto(const Movimento& m, int coluna) const;
    LinhaGrade& emTexto(int linha); // turns the row into cell texts and gives them

    // In blocks: a listing of a million rows grows without copying what it has read (and without
    // holding the old and the new copy at once), and needs no copy to give back spare room.
    std::deque<Movimento> m_linhas;
    QByteArray m_observacoes; // UTF-8
    std::vector<LinhaGrade> m_textos;
    TextosDasChaves m_chaves;
};

// Reads the records of a "select * from MOVIMENTOS" listing into grid rows.
class LeitorMovimentos {
public:
    LeitorMovimentos(const Consulta& consulta, const TextosDasChaves& textos);
    // Appends the current record's row; gives its signed amount (negative for a debit).
    Dinheiro acrescenta(const Consulta& registro, LinhasListadas& linhas) const;
    // The row of the current record as cell texts, and its signed amount.
    LinhaGrade linha(const Consulta& registro, Dinheiro& valorComSinal) const;

private:
    std::optional<qint64> chave(const Consulta& r, int indice) const;
    QString codigo(const Consulta& r, int indice) const;
    void data(const Consulta& r, int indice, QString& saida) const;
    Dinheiro valorComSinal(const Consulta& r, bool& vermelho) const;
    bool compacto(const Consulta& r, LinhasListadas::Movimento& m) const;
    // data_pagto and valor_baixado; a file without them gives neither.
    QDate pagamento(const Consulta& r) const;
    std::optional<Dinheiro> valorPago(const Consulta& r) const;

    const TextosDasChaves& m_textos;
    mutable QHash<qint64, QString> m_numeros; // the texts of codes, shared between rows
    int m_numero, m_conta, m_tipoConta, m_cliente, m_observacao, m_valor, m_cadastro, m_vencimento, m_tipoPagamento,
        m_situacao, m_automatico, m_pagamento, m_valorPago;
};
