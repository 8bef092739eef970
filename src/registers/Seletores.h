#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

class Banco;
class QComboBox;

// Picker lines carry a numeric key as their item data; line 0 of every picker is " " with 0.
void adicionaItem(QComboBox* cmb, const QString& texto, qint64 chave);
void iniciaSeletor(QComboBox* cmb); // empties it and adds the blank line
// The key of the chosen line, only when a line past the blank one is chosen.
std::optional<qint64> chaveEscolhida(const QComboBox* cmb);
// The key of the chosen line, any line; none when nothing is chosen.
std::optional<qint64> chaveSelecionada(const QComboBox* cmb);
// The text of the first line with each key.
QHash<qint64, QString> textosDasChaves(const QComboBox* cmb);

// Chooses the first line whose key equals the value (a Null value matches none), or nothing.
void Seleciona_Por_Codigo(QComboBox* cmb, const QVariant& valor);
// Chooses the first line whose text equals the text exactly, or nothing.
void Seleciona_Por_Texto(QComboBox* cmb, const QString& texto);

// An account or a name that the pickers no longer offer for a new choice, while the movements
// that have it keep showing it: its text carries the mark (" (desativada)"), and an account its
// kind ("1" or "2").
struct ItemDesativado {
    QString texto;
    QString tipo;
};
using Desativados = QHash<qint64, ItemDesativado>;

// Fill the name pickers and the account pickers (with each account line's kind, "1" or "2",
// at the line's position in tipos_contas), sorted by name as Portuguese is sorted, the blank line
// first. Deactivated names and accounts are left out of the pickers and given back apart.
void Carrega_Clientes(QComboBox* cmbCliente, QComboBox* cmbCliente2, Desativados& desativados, Banco& banco);
void Carrega_Contas(QComboBox* cmbContas, QComboBox* cmbContas2, std::vector<QString>& tipos_contas,
                    Desativados& desativadas, Banco& banco);

// A line for a deactivated item that the loaded movement holds, at the end of the picker; gives
// its position. tiraItensExtras takes such lines away again, without a change event unless the
// chosen line was one of them (the picker then has no choice).
int poeItemExtra(QComboBox* cmb, const QString& texto, qint64 chave);
void tiraItensExtras(QComboBox* cmb);

// The pickers' type-ahead: typed letters find the first line that begins with them, accents and
// case ignored, in the closed picker and in its open list.
void usaBuscaSemAcentos(QComboBox* cmb);
