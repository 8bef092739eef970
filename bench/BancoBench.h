#pragma once

#include <QString>

// The benchmarks' database: 300 accounts, 2 000 names and the given number of movements, with
// every table of the system and its indexes.
void criaBancoBench(const QString& caminho, int movimentos);
// The process's peak resident memory, as the kernel reports it.
QString picoDeMemoria();
