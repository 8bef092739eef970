// Write speed by table size: for each size (default 10 000 and 100 000 movements; 300 accounts,
// 2 000 names) times the save of a new movement as the main screen does it (median of 21) and,
// on the largest size, the block delete of 1 000 movements scattered through the table.
//
//   build/bench_escrita [movimentos...]

#include "BancoBench.h"

#include "data/Banco.h"
#include "data/ConjuntoAtualizavel.h"
#include "movements/Movimentos.h"
#include "platform/PlataformaConsole.h"
#include "settings/Configuracao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

namespace {

double ms(qint64 nanos) {
    return double(nanos) / 1e6;
}

// One new movement, through the same calls as the main screen's save.
void salvaNovo(Banco& banco) {
    ConjuntoAtualizavel r = novoMovimento(banco);
    r.adiciona();
    r.define(QStringLiteral("numero_conta"), 7);
    r.define(QStringLiteral("situacao"), 0);
    r.define(QStringLiteral("criar_automatico"), 0);
    r.define(QStringLiteral("numero_cliente"), 15);
    r.define(QStringLiteral("observacao"), QStringLiteral("luz de março"));
    r.define(QStringLiteral("valor"), QStringLiteral("1.234,56"));
    r.define(QStringLiteral("data_cad"), QStringLiteral("01/03/2025"));
    r.define(QStringLiteral("data_venc"), QStringLiteral("10/03/2025"));
    r.define(QStringLiteral("tipo_pagamento"), 2);
    r.define(QStringLiteral("tipo_conta"), -1);
    r.define(QStringLiteral("usuario"), 0);
    gravaNovoMovimento(banco, r);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    PlataformaConsole plataformaConsole;
    definePlataforma(&plataformaConsole);
    QList<int> tamanhos;
    for (int i = 1; i < argc; ++i)
        tamanhos << std::max(1000, atoi(argv[i]));
    if (tamanhos.isEmpty()) tamanhos = {10000, 100000};

    QTextStream saida(stdout);
    QTemporaryDir pasta;
    for (const int movimentos : tamanhos) {
        const QString caminho = pasta.filePath(QStringLiteral("escrita%1.dbk").arg(movimentos));
        criaBancoBench(caminho, movimentos);
        Banco banco(caminho, senhaBanco());

        QList<qint64> tempos;
        QElapsedTimer relogio;
        for (int vez = 0; vez < 21; ++vez) {
            relogio.start();
            salvaNovo(banco);
            tempos << relogio.nsecsElapsed();
        }
        std::sort(tempos.begin(), tempos.end());
        saida << "movimentos: " << movimentos
              << "  salvar um novo (mediana de 21): " << QString::number(ms(tempos[tempos.size() / 2]), 'f', 2) << " ms"
              << Qt::endl;

        if (movimentos != tamanhos.last()) continue;
        // A block as a listing sorted by date gives it: numbers scattered through the table.
        QList<qint64> numeros;
        for (qint64 i = 0; i < 1000; ++i)
            numeros << (i * 97) % movimentos + 1;
        relogio.start();
        excluiMovimentos(banco, numeros);
        const qint64 exclusao = relogio.nsecsElapsed();
        if (banco.valor(QStringLiteral("select count(*) from MOVIMENTOS")).toInt() != movimentos + 21 - 1000) return 1;
        saida << "movimentos: " << movimentos
              << "  excluir um bloco de 1 000: " << QString::number(ms(exclusao), 'f', 1) << " ms" << Qt::endl;
    }
    saida << "pico de memória: " << picoDeMemoria() << Qt::endl;
    return 0;
}
