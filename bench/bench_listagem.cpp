// Listing speed and memory: builds a database of 100 000 movements (300 accounts, 2 000 names)
// and times, in one run, the bare "select * from MOVIMENTOS order by data_venc" stepped through
// the engine interface, and the main screen's listing of the same rows sorted by due date into
// the grid (model filled and view painted). Prints both, their ratio and the peak memory.
//
//   QT_QPA_PLATFORM=offscreen build/bench_listagem [movimentos]

#include "BancoBench.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "movements/ModeloGrade.h"
#include "platform/PlataformaConsole.h"
#include "screens/frmMovimentos.h"
#include "settings/Configuracao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    PlataformaConsole plataformaConsole;
    definePlataforma(&plataformaConsole);
    const int movimentos = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("bench.dbk"));
    criaBancoBench(caminho, movimentos);
    BancoDados = std::make_unique<Banco>(caminho, senhaBanco());

    frmMovimentos tela;
    tela.Carrega_Clientes();
    tela.Carrega_Contas();
    tela.Limpa_grid();
    tela.show();
    QApplication::processEvents();

    QElapsedTimer relogio;
    qint64 melhorConsulta = std::numeric_limits<qint64>::max();
    qint64 melhorListagem = std::numeric_limits<qint64>::max();
    for (int vez = 0; vez < 3; ++vez) {
        relogio.start();
        int linhas = 0;
        for (auto c = BancoDados->consulta(QStringLiteral("select * from MOVIMENTOS order by data_venc")); !c.fim();
             c.proximo())
            ++linhas;
        melhorConsulta = std::min(melhorConsulta, relogio.nsecsElapsed());
        if (linhas != movimentos) return 1;

        relogio.start();
        tela.Carrega_Movimentos();
        tela.repaint();
        QApplication::processEvents();
        melhorListagem = std::min(melhorListagem, relogio.nsecsElapsed());
        if (tela.modelo()->linhas() != movimentos + 1) return 1;
    }

    QTextStream saida(stdout);
    const double consulta = double(melhorConsulta) / 1e6;
    const double listagem = double(melhorListagem) / 1e6;
    saida << "movimentos: " << movimentos << Qt::endl
          << "consulta pura (select * ... order by data_venc): " << QString::number(consulta, 'f', 1) << " ms"
          << Qt::endl
          << "listagem na grade (Carrega_Movimentos): " << QString::number(listagem, 'f', 1) << " ms" << Qt::endl
          << "razão listagem/consulta: " << QString::number(listagem / consulta, 'f', 2) << Qt::endl
          << "pico de memória: " << picoDeMemoria() << Qt::endl;
    BancoDados.reset();
    return 0;
}
