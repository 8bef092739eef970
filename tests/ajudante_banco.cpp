// A second program on the test's database file, for the tests of two processes and of a killed
// writer. It prints one line when it is ready ("aberto", "recusado", "começando") and then:
//
//   abre ARQUIVO           opens the file as the program does and holds it until stdin closes
//   salva ARQUIVO N        saves N new movements and N new names, bypassing the file's lock
//   exclui ARQUIVO         deletes every movement of even number in one block
//   gera ARQUIVO MM/AAAA   generates the automatic movements into that month
//   atualiza ARQUIVO [K]   opens the file and brings its layout up to date as the start-up does;
//                          with K, it kills itself as its K-th change of the layout (ALTER TABLE,
//                          then COMMIT) begins
//   copia ARQUIVO PASTA fecha|espera
//                          opens the file with PASTA as the data folder, makes the automatic copy
//                          and prints "verificando" while its check runs; then closes as the
//                          program does when its window closes, or waits to be killed
//
// Settings come from XDG_CONFIG_HOME, which the test points at its own folder.

#include "app/BrelvoFuncoes.h"
#include "app/Copias.h"
#include "app/Globais.h"
#include "data/Banco.h"
#include "data/ConjuntoAtualizavel.h"
#include "data/ErroBanco.h"
#include "data/Sqlite.h"
#include "movements/Geracao.h"
#include "movements/Movimentos.h"
#include "platform/PlataformaConsole.h"
#include "registers/Registro.h"
#include "settings/Configuracao.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>
#include <QThread>
#include <csignal>
#include <cstdio>

namespace {

void avisa(const char* linha) {
    std::printf("%s\n", linha);
    std::fflush(stdout);
}

// Two writers in tight loops can starve each other past the engine's wait; such a save is
// refused whole ("database is locked") and is tried again, as a user would press Save again.
template <class F> void insiste(F&& escrita) {
    for (int tentativa = 1;; ++tentativa) {
        try {
            escrita();
            return;
        } catch (const ErroBanco& e) {
            if (tentativa == 20 || !e.descricao().contains(QLatin1String("locked"))) throw;
        }
    }
}

void salvaMovimento(Banco& banco) {
    ConjuntoAtualizavel r = novoMovimento(banco);
    r.adiciona();
    r.define(QStringLiteral("numero_conta"), 1);
    r.define(QStringLiteral("tipo_conta"), -1);
    r.define(QStringLiteral("observacao"), QStringLiteral("novo"));
    r.define(QStringLiteral("valor"), QStringLiteral("12,34"));
    r.define(QStringLiteral("data_venc"), QStringLiteral("10/03/2025"));
    r.define(QStringLiteral("criar_automatico"), 0);
    r.define(QStringLiteral("usuario"), 0);
    gravaNovoMovimento(banco, r);
}

void salva(Banco& banco, int vezes) {
    for (int i = 0; i < vezes; ++i) {
        insiste([&] { salvaMovimento(banco); });
        insiste([&] { incluiRegistro(banco, registroNomes(), QStringLiteral("nome %1").arg(i), 1); });
        QThread::msleep(1);
    }
}

// The K-th change of the layout at which the helper kills itself; 0 for none.
int passoFatal = 0;

int rastreia(unsigned evento, void*, void*, void* texto) {
    if (evento != SQLITE_TRACE_STMT) return 0;
    const QByteArray sql = QByteArray(static_cast<const char*>(texto)).trimmed().toUpper();
    if ((sql.startsWith("ALTER TABLE") || sql.startsWith("COMMIT")) && --passoFatal == 0) std::raise(SIGKILL);
    return 0;
}

int instalaRastreio(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &rastreia, nullptr);
    return SQLITE_OK;
}

int atualiza(const QString& arquivo, int passo) {
    passoFatal = passo;
    if (passo > 0) sqlite3_auto_extension(reinterpret_cast<void (*)()>(&instalaRastreio));
    if (!Abre_banco_Dados(arquivo, QString())) {
        avisa("recusado");
        return 1;
    }
    avisa("começando");
    Atualiza_Campos();
    BancoDados.reset();
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    PlataformaConsole plataformaConsole;
    definePlataforma(&plataformaConsole);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;
    const QString& modo = args[1];
    const QString& arquivo = args[2];
    try {
        if (modo == QLatin1String("abre")) {
            if (!Abre_banco_Dados(arquivo, QString())) {
                avisa("recusado");
                return 1;
            }
            avisa("aberto");
            QTextStream entrada(stdin);
            while (!entrada.readLine().isNull()) {
            }
            BancoDados.reset();
            return 0;
        }
        if (modo == QLatin1String("copia") && args.size() > 4) {
            Pasta_App_Data = args[3];
            CaminhoBanco = arquivo;
            if (!Abre_banco_Dados(arquivo, QString())) {
                avisa("recusado");
                return 1;
            }
            Copia_Automatica();
            avisa("verificando");
            if (args[4] == QLatin1String("espera")) {
                QTextStream entrada(stdin);
                while (!entrada.readLine().isNull()) {
                }
            }
            // The event loop ends as it does when the last window closes.
            QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
            QCoreApplication::exec();
            BancoDados.reset();
            return 0;
        }
        if (modo == QLatin1String("atualiza")) {
            if (atualiza(arquivo, args.size() > 3 ? args[3].toInt() : 0) != 0) return 1;
            avisa("feito");
            return 0;
        }
        Banco banco(arquivo, senhaBanco());
        if (modo == QLatin1String("salva") && args.size() > 3) {
            avisa("começando");
            salva(banco, args[3].toInt());
        } else if (modo == QLatin1String("exclui")) {
            QList<qint64> pares;
            for (auto c = banco.consulta(QStringLiteral("select numero from MOVIMENTOS where numero % 2 = 0"));
                 !c.fim(); c.proximo())
                pares << c.campo(0).toLongLong();
            avisa("começando");
            excluiMovimentos(banco, pares);
        } else if (modo == QLatin1String("gera") && args.size() > 3) {
            const auto alvo = leMesAno(args[3]);
            if (!alvo) return 2;
            const qint64 existentes = automaticosNoMes(banco, *alvo);
            avisa("começando");
            geraCopiasAutomaticas(banco, *alvo, QDate::currentDate(), existentes);
        } else {
            return 2;
        }
    } catch (const Erro& e) {
        QTextStream(stderr) << e.descricao() << Qt::endl;
        return 1;
    }
    avisa("feito");
    return 0;
}
