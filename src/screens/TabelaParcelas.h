#pragma once

#include "base/Dinheiro.h"

#include <QDate>
#include <optional>

class QTableWidget;
class QWidget;

// A read-only table of installments, as the installments screen and the carnê list show them:
// "Parcela" (k/N), "Vencimento" and "Valor", the columns sharing the width.
QTableWidget* tabelaParcelas(QWidget* pai, const char* nome);
// Row k (from 0) of n; a missing due date or amount shows as "—".
void poeParcela(QTableWidget* tabela, int k, int n, const QDate& vencimento, const std::optional<Dinheiro>& valor);
