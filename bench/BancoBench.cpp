/*
 * Builds the benchmark database and reads the process's peak memory. criaBancoBench creates the
 * file, creates every system table, then fills accounts, names and movements with recursive SQL
 * counters, so each value derives from its row number.
 */
#include "BancoBench.h"

#include "data/Banco.h"
#include "data/Esquema.h"
#include "settings/Configuracao.h"

#include <QFile>

// Returns the text after "VmHWM:" unparsed (number and unit), or "?" when the file cannot be
// opened or has no such line.
QString picoDeMemoria() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("VmHWM:")) return QString::fromLatin1(linha.mid(6).trimmed());
    return QStringLiteral("?");
}

void criaBancoBench(const QString& caminho, int movimentos) {
    Banco banco(caminho, senhaBanco(), Banco::Modo::Criar);
    for (const DefTabela& t : tabelasDoSistema())
        criaTabelaDoSistema(banco, t);
    // The three inserts share one transaction, confirmed only after the last.
    GuardaTransacao transacao(banco);
    banco.executa(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                 "INSERT INTO CONTAS SELECT i, 'Conta ' || i, 1 + i % 2, ' ' FROM n"));
    banco.executa(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                 "INSERT INTO CLIENTES SELECT i, 'Nome da pessoa ' || i, 1, ' ' FROM n"));
    // Movement i goes to account 1 + i % 300 and name 1 + (i * 7) % 2000; for i = 301 that is
    // account 2 and name 108.
    banco.executa(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                       "INSERT INTO MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, "
                       "valor, data_cad, data_venc, tipo_pagamento, situacao, criar_automatico, usuario) "
                       "SELECT i, 1 + i % 300, CASE WHEN i % 300 % 2 = 0 THEN 1 ELSE -1 END, 1 + (i * 7) % 2000, "
                       "'observação do movimento ' || i, round((i * 37 % 500000) / 100.0, 2), "
                       "date('2015-01-01', '+' || (i % 4000) || ' days'), "
                       "date('2015-01-01', '+' || (i * 7919 % 4000) || ' days'), i % 6, i % 6, i % 2, 0 FROM n"),
        {movimentos});
    transacao.confirma();
}
