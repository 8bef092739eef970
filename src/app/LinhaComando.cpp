#include "app/LinhaComando.h"

#include "app/Sobre.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

QString nomeComando() {
    return QCoreApplication::applicationName();
}

} // namespace

int erroDeUso(const QString& texto) {
    QTextStream erros(stderr);
    erros << nomeComando() << ": " << texto << Qt::endl
          << "Use \"" << nomeComando() << " --help\" para ver as opções." << Qt::endl;
    return SaidaErroUso;
}

LinhaComando analisaLinhaComando(QCommandLineParser& parser, const QStringList& argumentos) {
    const QCommandLineOption ajuda({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Mostra esta ajuda e termina."));
    const QCommandLineOption versao({QStringLiteral("v"), QStringLiteral("version")},
                                    QStringLiteral("Mostra a versão e termina."));
    parser.addOption(ajuda);
    parser.addOption(versao);
    if (!parser.parse(argumentos)) return {true, erroDeUso(parser.errorText())};

    QTextStream saida(stdout);
    if (parser.isSet(ajuda)) {
        saida << parser.helpText();
        return {true, 0};
    }
    if (parser.isSet(versao)) {
        saida << nomeComando() << ' ' << textoVersao() << Qt::endl;
        return {true, 0};
    }
    // The parser takes a lone "-" for a name; so that no file named like an option is made by
    // mistake, such names are accepted only after "--".
    const qsizetype fimOpcoes = argumentos.indexOf(QStringLiteral("--"));
    const QStringList antes = argumentos.mid(1, fimOpcoes < 0 ? -1 : fimOpcoes - 1);
    for (const QString& a : antes)
        if (a.startsWith(u'-') && parser.positionalArguments().contains(a))
            return {true, erroDeUso(QStringLiteral("um nome que começa por \"-\" só é aceito depois de \"--\": ") + a)};
    return {};
}
