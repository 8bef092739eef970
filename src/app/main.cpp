#include "app/Aplicacao.h"
#include "app/LinhaComando.h"
#include "platform/PlataformaQt.h"
#include "platform/TraducaoQt.h"
#include "screens/frmMovimentos.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <optional>
#include <sys/stat.h>

namespace {

// Qt's own options (-platform, -style, ...), which QApplication takes out of the arguments
// later: accepted here without being shown in the help.
void aceitaOpcoesDoQt(QCommandLineParser& parser) {
    for (const char* nome :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
          "session", "display", "geometry", "name", "title", "style", "stylesheet"}) {
        QCommandLineOption opcao(QString::fromLatin1(nome), QString(), QStringLiteral("valor"));
        opcao.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(opcao);
    }
    for (const char* nome : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption opcao(QString::fromLatin1(nome));
        opcao.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(opcao);
    }
}

struct Inicio {
    std::optional<int> fim; // the status to end with, when the command line was all
    QString arquivo;        // a database to open for this session
};

// Help, version and wrong arguments are answered before the window system is started, so that
// they also work where there is no display (over ssh, in a script).
Inicio respondeLinhaComando(int& argc, char** argv) {
    QCoreApplication nucleo(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brelvo"));
    const TraducaoQt traducao;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Brelvo: contas a pagar e a receber. Sem opções, abre a janela principal sobre o banco "
                       "de dados indicado no Db.txt."));
    parser.addPositionalArgument(QStringLiteral("arquivo"),
                                 QStringLiteral("Banco de dados a abrir nesta sessão, em vez do indicado no Db.txt."),
                                 QStringLiteral("[ARQUIVO]"));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    aceitaOpcoesDoQt(parser);
    const LinhaComando r = analisaLinhaComando(parser, QCoreApplication::arguments());
    if (r.terminar) return {r.codigo, {}};
    const QStringList arquivos = parser.positionalArguments();
    if (arquivos.size() > 1)
        return {erroDeUso(QStringLiteral("somente um banco de dados pode ser aberto: ") + arquivos.join(u' ')), {}};
    return {std::nullopt, arquivos.value(0)};
}

} // namespace

int main(int argc, char* argv[]) {
    // Everything this program creates (settings, folders, the lock, copies) is the user's alone,
    // whatever umask it was started with.
    ::umask(077);
    const Inicio inicio = respondeLinhaComando(argc, argv);
    if (inicio.fim) return *inicio.fim;

    QApplication app(argc, argv);
    configuraAplicacao();
    // Brazilian formats whatever the machine's locale: decimal comma, day-first dates.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const TraducaoQt traducaoQt;

    PlataformaQt plataformaQt;
    definePlataforma(&plataformaQt);

    frmMovimentos principal;
    // On the display before its start-up runs: a first run's parameters screen opens over it.
    principal.cabeNaTela();
    principal.show();
    principal.Form_Load(inicio.arquivo);
    return QApplication::exec();
}
