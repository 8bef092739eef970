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

// Fill the name pickers and the account pickers (with each account line's kind, "1" or "2",
// at the line's position in tipos_contas).
void Carrega_Clientes(QComboBox* cmbCliente, QComboBox* cmbCliente2, Banco& banco);
void Carrega_Contas(QComboBox* cmbContas, QComboBox* cmbContas2, std::vector<QString>& tipos_contas, Banco& banco);
