/*
 * Gives each test its own isolated world and the helpers that work inside it. Ambiente resets the
 * shared globals, makes exe, temp, dados and config folders in its temporary directory, points the
 * INI settings store at config and installs its scripted platform. Its destructor stops pending
 * copy checks, resets the globals again and removes the platform. The database helpers get the
 * password from senhaBanco(), so they read the settings of whichever Ambiente set the path.
 * ComoUsuarioComum, the child-process runner and the menu helper serve tests of permissions,
 * screens and menus.
 */
#include "Ambiente.h"
#include "app/Copias.h"
#include "app/Globais.h"
#include "data/Banco.h"
#include "data/Esquema.h"
#include "settings/Configuracao.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <unistd.h>

namespace {

// Puts the database, the folders and these preferences back to the values they are defined with,
// so no test inherits what an earlier one read or changed.
void limpaGlobais() {
    BancoDados.reset();
    TituloSistema = QStringLiteral("Brelvo");
    Pasta_Exe.clear();
    Pasta_Temp.clear();
    Pasta_App_Data.clear();
    CaminhoBanco.clear();
    Opc_dtVenc = 0;
    Opc_Zelvan = false;
    Opc_Grupos_Pagar.clear();
    Opc_Grupos_Receber.clear();
    Opc_Iniciar_Listar = 2;
    Opc_Avisos = true;
    Opc_DiasAviso = 7;
    Opc_Feriados.clear();
}

} // namespace

Ambiente::Ambiente() {
    // Number and date formatting in the tests then does not depend on the machine's locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    limpaGlobais();
    for (const char* sub : {"exe", "temp", "dados", "config"})
        QDir(m_dir.path()).mkpath(QString::fromLatin1(sub));
    // From here on every IniFormat, UserScope QSettings, including the folder probe in
    // Configuracao.cpp, resolves into this test's config folder and never reaches the user's real
    // settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, caminho(QStringLiteral("config")));
    plataforma.pastaExe = caminho(QStringLiteral("exe"));
    plataforma.pastaShare = caminho(QStringLiteral("share"));
    plataforma.pastaTemp = caminho(QStringLiteral("temp"));
    plataforma.pastaDados = caminho(QStringLiteral("dados"));
    definePlataforma(&plataforma);
}

Ambiente::~Ambiente() {
    // A copy still being checked holds a file of this test's folder.
    Encerra_Verificacoes();
    limpaGlobais();
    // The plataforma member is destroyed after this body, so the global pointer to it is cleared
    // first rather than left dangling.
    definePlataforma(nullptr);
}

void criaBancoTeste(const QString& caminho, const QStringList& tabelas) {
    Banco banco(caminho, senhaBanco(), Banco::Modo::Criar);
    for (const QString& t : tabelas)
        criaTabelaDoSistema(banco, tabelaDoSistema(t));
}

QString shellSqlcipher(const QString& caminho, const QString& script, const QString& senha) {
    QProcess p;
    p.start(QStringLiteral(SQLCIPHER_SHELL), {caminho});
    const QString chave = senha.isNull() ? senhaBanco() : senha;
    QString entrada;
    if (!chave.isEmpty()) entrada = QStringLiteral("PRAGMA key = '%1';\n").arg(chave);
    p.write((entrada + script + u'\n').toUtf8());
    p.closeWriteChannel();
    // qFail only records the failure; whatever output was read is still returned.
    if (!p.waitForFinished(20000)) QTest::qFail("o sqlcipher não terminou", __FILE__, __LINE__);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    // A file that cannot be opened gives an empty array, just as an empty file does.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escreveArquivo(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        QTest::qFail("não foi possível escrever o arquivo de teste", __FILE__, __LINE__);
}

void criaBancoPadrao(const Ambiente& amb, const QStringList& comandos) {
    QDir().mkpath(amb.pastaAppData());
    // pastaAppData ends with a slash, so plain concatenation gives ".../Brelvo/brelvo.dbk".
    const QString caminho = amb.pastaAppData() + "brelvo.dbk";
    QStringList tabelas;
    for (const DefTabela& t : tabelasDoSistema())
        tabelas << t.nome;
    criaBancoTeste(caminho, tabelas);
    // criaBancoTeste's connection is closed when it returns; this second one runs the statements
    // on the finished file.
    Banco banco(caminho, senhaBanco());
    for (const QString& c : comandos)
        banco.executa(c);
}

QObject* achaObjeto(QObject* raiz, const QString& nome, int indice) {
    const auto candidatos = raiz->findChildren<QObject*>(nome);
    for (QObject* o : candidatos)
        if (indice < 0 || o->property("Index").toInt() == indice) return o;
    const QString falta = indice < 0 ? nome : QStringLiteral("%1(%2)").arg(nome).arg(indice);
    QTest::qFail(qPrintable(QStringLiteral("controle não encontrado: ") + falta), __FILE__, __LINE__);
    // qFail does not leave the function; the throw keeps callers from using a null result.
    throw std::runtime_error("controle não encontrado");
}

namespace {
constexpr uid_t Nobody = 65534;
}

ComoUsuarioComum::ComoUsuarioComum(const QString& pasta) {
    // Not root: nothing changes and ok() stays false.
    if (::geteuid() != 0) return;
    bool passou = true;
    if (!pasta.isEmpty()) {
        // lchown changes links themselves, never the files they point to.
        passou = ::lchown(QFile::encodeName(pasta).constData(), Nobody, Nobody) == 0;
        QDirIterator it(pasta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (passou && it.hasNext())
            passou = ::lchown(QFile::encodeName(it.next()).constData(), Nobody, Nobody) == 0;
    }
    // The group goes first: once the effective user is nobody, the process can no longer set its
    // group.
    if (!passou || ::setegid(Nobody) != 0) return;
    if (::seteuid(Nobody) != 0) {
        // A failed user switch puts the group back, so the process is never left half switched.
        if (::setegid(0) != 0) qFatal("setegid");
        return;
    }
    m_trocou = true;
}

ComoUsuarioComum::~ComoUsuarioComum() {
    // The user is restored before the group, since only an effective uid of 0 may set the group to
    // 0.
    if (m_trocou && (::seteuid(0) != 0 || ::setegid(0) != 0)) qFatal("seteuid");
}

TesteNoFilho rodaTesteNoFilho(const QStringList& argumentos, const QList<std::pair<QString, QString>>& variaveis,
                              int esperaMs) {
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const auto& [nome, valor] : variaveis)
        ambiente.insert(nome, valor);
    filho.setProcessEnvironment(ambiente);
    // Merged channels make saida hold stdout and stderr in the order the child printed them.
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(), argumentos);
    const bool terminou = filho.waitForFinished(esperaMs);
    TesteNoFilho resultado;
    resultado.saida = QString::fromUtf8(filho.readAll());
    resultado.passou = terminou && filho.exitStatus() == QProcess::NormalExit && filho.exitCode() == 0;
    return resultado;
}

QString plataformaComTelas(const QString& pasta, const QList<std::pair<QString, QRect>>& telas) {
    QStringList descricoes;
    for (const auto& [nome, t] : telas) {
        descricoes << QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5, )"
                                     R"("logicalDpi": 96, "logicalBaseDpi": 96})")
                          .arg(nome)
                          .arg(t.x())
                          .arg(t.y())
                          .arg(t.width())
                          .arg(t.height());
    }
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("telas.json"));
    // For example, {"A", QRect(0,0,800,600)} writes {"screens": [{"name": "A", "x": 0, "y": 0,
    // "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96}]}.
    escreveArquivo(arquivo, (QStringLiteral(R"({"screens": [)") + descricoes.join(u',') + QStringLiteral("]}")).toUtf8());
    return QStringLiteral("offscreen:configfile=") + arquivo;
}

void escolheNoMenu(QWidget* tela, QAction* acao) {
    auto* barra = acha<QMenuBar>(tela, QStringLiteral("mnuPrincipal"));
    QMenu* menu = nullptr;
    for (QAction* titulo : barra->actions())
        if (titulo->menu() && titulo->menu()->actions().contains(acao)) menu = titulo->menu();
    if (!menu) QTest::qFail("a entrada não está em nenhum menu", __FILE__, __LINE__);
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
    if (!menu->isVisible()) QTest::qFail("o menu não abriu", __FILE__, __LINE__);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(acao).center());
}
