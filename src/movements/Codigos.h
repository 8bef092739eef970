#pragma once

#include "data/Esquema.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// An entry of a code list: the text shown and the code stored.
struct ItemCodigo {
    QString texto;
    int codigo;
};

// Payment types and situations, in list order. The last entry of each carries 999.
const QList<ItemCodigo>& tiposPagamento();
const QList<ItemCodigo>& situacoes();
// The text of the entry whose code equals the stored value; empty when none matches (a Null
// value matches none). Codes are looked up, never taken as positions.
QString textoDoCodigo(const QList<ItemCodigo>& lista, const QVariant& codigo);

// tipo_conta: the direction of a movement.
namespace TipoConta {
constexpr int Credito = 1;
constexpr int Debito = -1;
} // namespace TipoConta
// CONTAS.tipo: 1 credit ("Crédito"), 2 debit ("Débito").
namespace TipoDaConta {
constexpr int Credito = 1;
constexpr int Debito = 2;
} // namespace TipoDaConta
// The tipo_conta a movement gets from its account's kind: 1 gives 1, 2 gives -1, and 0 for
// any other kind, which is neither.
int tipoContaDoTipo(int tipoDaConta);

// situacao codes.
namespace Situacao {
constexpr int Nenhuma = 0;
constexpr int EmAberto = 1;
constexpr int Pago = 2;
constexpr int Cancelado = 3;
constexpr int PagoEmAtraso = 4;
constexpr int ParcialPago = 5;
constexpr int Outra = 999;
} // namespace Situacao
// Open: blank (Null or 0), "Em Aberto" or "Parcial pago": what is due, and what a payment acts on.
bool situacaoEmAberto(std::optional<qint64> situacao);
// Paid in full, late or in part: what an undo acts on.
bool situacaoComPagamento(std::optional<qint64> situacao);

// criar_automatico: 0 ordinary (and a source already copied), 1 source of the next
// generation, 9 a copy while its generation runs.
namespace CriarAutomatico {
constexpr int Nao = 0;
constexpr int Sim = 1;
constexpr int Gerando = 9;
} // namespace CriarAutomatico

// Month-and-year due dates: a two-digit year above 50 is 19xx, otherwise 20xx; the due day is
// the 15th. Gives the four-digit year text ("25" -> "2025", "51" -> "1951").
QString anoComSeculo(const QString& anoDoisDigitos);
// "15/" + month as two digits + "/" + four-digit year: (3, "25") gives "15/03/2025".
QString vencimentoMesAno(int mes, const QString& anoDoisDigitos);
