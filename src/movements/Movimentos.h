#pragma once

#include "base/Calendario.h"
#include "base/Erro.h"
#include "data/ConjuntoAtualizavel.h"
#include "movements/Geracao.h"
#include "movements/Listagem.h"

#include <QStringList>

class Banco;

// The statements the main screen sends about movements.

// The number a new movement gets: the greatest in use plus one, 1 for an empty table.
qint64 proximoNumeroMovimento(Banco& banco);
// An updatable set for adding one movement, or holding the movement of that number (empty
// when there is none).
ConjuntoAtualizavel novoMovimento(Banco& banco);
ConjuntoAtualizavel movimento(Banco& banco, qint64 numero);
// Stores the row being added on novoMovimento under the next number, taken inside the same
// write, so that no other writer can take that number too. Gives the number.
qint64 gravaNovoMovimento(Banco& banco, ConjuntoAtualizavel& novo);
// The grid row of the movement of that number as the file holds it, the keys' texts taken from
// textos; none when there is no such movement.
std::optional<LinhaGrade> linhaDoMovimento(Banco& banco, qint64 numero, const TextosDasChaves& textos);
// Deletes the movements of these numbers, all or none.
void excluiMovimentos(Banco& banco, const QList<qint64>& numeros);
// Sets criar_automatico of one movement (0 or 1).
void marcaAutomatico(Banco& banco, qint64 numero, bool automatico);

// Automatic movements already due in the target month.
qint64 automaticosNoMes(Banco& banco, MesAno alvo);
// Copies every automatic movement into the target month in one write transaction: each copy
// gets the next number, today's registration date, the source's day in that month (or the day
// its rule gives, with the business days of locais), situacao 0 and becomes the automatic one;
// its source stops being one. existentes is the count of automatic movements already in that
// month that the user agreed to (automaticosNoMes): when the file holds another count by the
// time the write begins, another generation came first and nothing is written. Gives the number
// of copies, or none when there is no automatic movement. On any failure nothing stays written
// and it raises ErroGeracao, which carries the statement that failed.
std::optional<int> geraCopiasAutomaticas(Banco& banco, MesAno alvo, const QDate& hoje, qint64 existentes,
                                         const Feriados& locais = {});

class ErroGeracao : public Erro {
public:
    ErroGeracao(const QString& descricao, QString instrucao) : Erro(descricao), m_instrucao(std::move(instrucao)) {}
    const QString& instrucao() const { return m_instrucao; }

private:
    QString m_instrucao;
};
