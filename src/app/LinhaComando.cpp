#include "app/LinhaComando.h"

#include "app/Sobre.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTranslator>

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

namespace {

// The file dialog asks for "Folder" and "Drive" in a context of their own that Qt's Portuguese
// catalogue lacks; the catalogue has the same words under the file dialog's context.
class TraducaoDosIcones : public QTranslator {
public:
    explicit TraducaoDosIcones(const QTranslator& base) : m_base(base) {}
    QString translate(const char* contexto, const char* texto, const char*, int n) const override {
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0) return QString();
        return m_base.translate("QFileDialog", texto, nullptr, n);
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator& m_base;
};

} // namespace

TraducaoQt::TraducaoQt() : m_base(std::make_unique<QTranslator>()) {
    if (!m_base->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
    m_icones = std::make_unique<TraducaoDosIcones>(*m_base);
    m_carregada = QCoreApplication::installTranslator(m_base.get()) && QCoreApplication::installTranslator(m_icones.get());
}

TraducaoQt::~TraducaoQt() {
    if (m_icones) QCoreApplication::removeTranslator(m_icones.get());
    QCoreApplication::removeTranslator(m_base.get());
}
