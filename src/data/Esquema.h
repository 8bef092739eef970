#pragma once

#include "data/Campo.h"

#include <QStringList>

class Banco;

struct DefTabela {
    QString nome;
    QList<DefCampo> campos;
    QStringList chavesIndice; // fields of the table's one index, ind1, in order
};

inline const QString NomeIndice = QStringLiteral("ind1");

// The five tables of a database of this system, in the order they are created.
const QList<DefTabela>& tabelasDoSistema();
const DefTabela& tabelaDoSistema(const QString& nome);
// The six fields that older MOVIMENTOS tables lack, in the order they are added.
const QList<DefCampo>& camposNovosMovimentos();
// A field of our own after the eighteen of MOVIMENTOS: the day of the month a movement is meant
// to fall due, so that the automatic generation keeps a 31st across short months. Null in rows
// from before it or written by another program.
const DefCampo& campoDiaVencimento();
// Another of our own, after it: the digits of the digitable line of the boleto a movement was
// read from, so that it can be paid without the paper. Null when there is none.
const DefCampo& campoLinhaDigitavel();
// Our own: the PIX code (BR Code) a movement was read from; Null when none.
const DefCampo& campoCodigoPix();
// Another, after it: the rule for the day the copies of an automatic movement fall due (see
// movements/RegraVencimento.h). Null for the same day of the month.
const DefCampo& campoRegraVencimento();
// Three more for installments: the number of the group's first installment, this one's place
// (1 to n) and the count n. Null in movements that are not installments.
const DefCampo& campoParcelaGrupo();
const DefCampo& campoParcela();
const DefCampo& campoParcelas();

// Exact, case-sensitive tests of what a file holds. Existe_Campo raises when the table is
// missing.
bool Existe_Tabela(const QString& nome, Banco& banco);
bool Existe_Campo(const QString& tabela, const QString& campo, Banco& banco);

// Creates one table with its fields, its index ind1 and its auxiliary indexes.
void criaTabelaDoSistema(Banco& banco, const DefTabela& tabela);

// Indexes beyond each table's ind1, there only for speed: a movement is found, changed and
// deleted by its number, and a new one takes the greatest number plus one.
// Open movements (situation blank, "Em Aberto" or "Parcial pago"): the listing's and the
// due summary's condition, and the rows of the index that answers the summary.
inline const QString CondicaoEmAberto = QStringLiteral("(situacao is null or situacao in (0, 1, 5))");

struct DefIndice {
    QString tabela;
    QString nome;
    QStringList campos;
    QString onde; // the rows it holds, for a partial index; empty for all
};
const QList<DefIndice>& indicesAuxiliares();
// Adds the auxiliary indexes that the file's existing tables lack.
void criaIndicesAuxiliares(Banco& banco);
