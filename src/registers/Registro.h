#pragma once

#include "base/Erro.h"

#include <QList>
#include <QString>
#include <optional>

class Banco;

// The accounts register and the names register are twins: one table each (CONTAS, CLIENTES),
// the same list lines, checks and statements, the accounts with a type (1 credit, 2 debit) and
// their own texts.
struct DefRegistro {
    QString tabela;
    bool comTipo;
    QString faltaNome;       // the trimmed name is empty
    QString escolhaPrimeiro; // editing with no line chosen
    QString faltaTipo;       // accounts only
    QString jaExiste;        // a new name that exists
    QString jaExisteOutro;   // an edited name that another row has
};
const DefRegistro& registroContas();
const DefRegistro& registroNomes();

// A list line: state mark ("d" or a blank), "-", for accounts the type letter ("C", "D" or a
// blank) and "-", then the name.
QString linhaRegistro(const DefRegistro& def, bool desativado, int tipo, const QString& nome);
// The position (from 0) where the name begins in a line.
int inicioDoNome(const DefRegistro& def);
// The parts read back from a line.
bool linhaDesativada(const QString& linha);
QChar letraDaLinha(const QString& linha);
QString nomeDaLinha(const DefRegistro& def, const QString& linha);
// The line with its state mark changed.
QString linhaComSituacao(const QString& linha, bool desativado);
// The line after a save: the state mark stays, the rest is rewritten.
QString linhaRenomeada(const DefRegistro& def, const QString& linha, int tipo, const QString& nome);

struct ItemRegistro {
    QString linha;
    qint64 numero;
};
// Every row whose name is not null, in the order the database gives them.
QList<ItemRegistro> carregaRegistro(Banco& banco, const DefRegistro& def);
// The number of another row that has this name (deactivated ones too), if any; case and the
// blanks around names do not count.
std::optional<qint64> outroComONome(Banco& banco, const DefRegistro& def, const QString& nome,
                                    std::optional<qint64> proprio);
// The next number: the greatest in use plus one. Numbers are 16-bit: past 32767 it raises
// ErroNumeroMaximo and nothing is written.
qint64 proximoNumeroRegistro(Banco& banco, const DefRegistro& def);
// Names are stored without the blanks around them.
void insereRegistro(Banco& banco, const DefRegistro& def, qint64 numero, const QString& nome, int tipo);
// Inserts a new active row under the next number, taken inside the same write so that no other
// writer can take it too. Gives the number.
qint64 incluiRegistro(Banco& banco, const DefRegistro& def, const QString& nome, int tipo);

class ErroNumeroMaximo : public Erro {
public:
    using Erro::Erro;
};
void atualizaRegistro(Banco& banco, const DefRegistro& def, qint64 numero, const QString& nome, int tipo);
void defineSituacaoRegistro(Banco& banco, const DefRegistro& def, qint64 numero, bool desativado);
