// The program as a desktop application: the command lines, the first use through the database
// creator, and what `cmake --install` puts in place. The programs run as child processes, with
// no display and their own data and settings folders.

#include "Ambiente.h"
#include "TelaMovimentos.h"

#include "app/Aplicacao.h"
#include "app/BrelvoFuncoes.h"
#include "app/Globais.h"
#include "app/Sobre.h"
#include "data/ArquivoDb.h"
#include "data/Banco.h"
#include "data/TravaBanco.h"
#include "data/Esquema.h"
#include "platform/PlataformaQt.h"
#include "platform/TraducaoQt.h"
#include "screens/frmRegistro.h"
#include "settings/Configuracao.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <sys/stat.h>

namespace {

struct Execucao {
    int codigo = -1; // -1 when the program crashed or did not end
    QString saida;
    QString erros;
};

// The environment of a child: no display at all, and the data and settings folders of `raiz`.
QProcessEnvironment semTela(const QString& raiz) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        e.remove(QString::fromLatin1(v));
    e.insert("XDG_DATA_HOME", raiz + "/dados");
    e.insert("XDG_CONFIG_HOME", raiz + "/config");
    e.insert("HOME", raiz);
    return e;
}

Execucao executa(const QString& programa, const QStringList& argumentos, const QString& raiz,
                 const QString& pasta = QString()) {
    QProcess p;
    p.setProcessEnvironment(semTela(raiz));
    p.setWorkingDirectory(pasta.isEmpty() ? raiz : pasta);
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    Execucao r;
    r.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.saida = QString::fromUtf8(p.readAllStandardOutput());
    r.erros = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QStringList arquivosEm(const QString& pasta) {
    return QDir(pasta).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

bool bancoDoSistema(const QString& caminho) {
    Banco banco(caminho, senhaBanco());
    return Existe_Tabela("CLIENTES", banco);
}

QString valorDoDesktop(const QString& arquivo, const QString& chave) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    for (const QString& l : linhas)
        if (l.startsWith(chave + u'=')) return l.mid(chave.size() + 1);
    return QString();
}

} // namespace

class TesteInstalacao : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void linhaDoPrograma_data();
    void linhaDoPrograma();
    void linhaDoCriador_data();
    void linhaDoCriador();
    void criadorNaoSubstituiArquivo();
    void padraoConformeDbTxt_data();
    void padraoConformeDbTxt();
    void criadorDepoisDoPrimeiroInicio();
    void criadorCriaSoArquivosPrivados();

    void instalaOsArquivos_data();
    void instalaOsArquivos();
    void validadoresAceitamOsArquivos_data();
    void validadoresAceitamOsArquivos();
    void janelaCorrespondeAEntradaDoMenu();
    void arquivosDbkTemTipoProprio();
    void lancadorPreparaOPrimeiroUso();
    void abreOArquivoDado_data();
    void abreOArquivoDado();
    void dialogoDoBancoEmPortugues();
    void ajudaPeloProgramaDoDesktop_data();
    void ajudaPeloProgramaDoDesktop();
    void enterEEscNasPerguntas_data();
    void enterEEscNasPerguntas();
    void nomesAcessiveis_data();
    void nomesAcessiveis();

private:
    QTemporaryDir m_instalacao;
    QString prefixo() const { return m_instalacao.filePath("usr"); }
};

void TesteInstalacao::initTestCase() {
    QVERIFY(m_instalacao.isValid());
    QProcess cmake;
    cmake.start(CMAKE_EXE, {"--install", PASTA_BUILD, "--prefix", prefixo()});
    QVERIFY(cmake.waitForFinished(120000));
    QVERIFY2(cmake.exitCode() == 0, cmake.readAllStandardError().constData());
}

void TesteInstalacao::linhaDoPrograma_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("saida"); // a line the standard output must hold
    const QString versao = QStringLiteral("brelvo " BRELVO_VERSAO_PROJETO);
    QTest::newRow("--version") << QStringList{"--version"} << 0 << versao;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << versao;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "  -v, --version  Mostra a versão e termina.";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "  -h, --help     Mostra esta ajuda e termina.";
    QTest::newRow("opção desconhecida") << QStringList{"--xyz"} << 2 << "";
    QTest::newRow("dois arquivos") << QStringList{"a.dbk", "b.dbk"} << 2 << "";
    QTest::newRow("opção do Qt sem valor") << QStringList{"-platform"} << 2 << "";
}

void TesteInstalacao::linhaDoPrograma() {
    QFETCH(QStringList, argumentos);
    QFETCH(int, codigo);
    QFETCH(QString, saida);
    QTemporaryDir raiz;
    const Execucao r = executa(BRELVO_EXE, argumentos, raiz.path());
    QCOMPARE(r.codigo, codigo);
    if (!saida.isEmpty()) QVERIFY2(r.saida.split(u'\n').contains(saida), qPrintable(r.saida));
    if (codigo != 0) QVERIFY(r.erros.contains("brelvo --help"));
    // Nothing of the start-up ran: no data folder was made.
    QCOMPARE(arquivosEm(raiz.path()), QStringList{});
}

void TesteInstalacao::linhaDoCriador_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QStringList>("criados");
    QTest::newRow("caminho") << QStringList{"novo.dbk"} << 0 << QStringList{"novo.dbk"};
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QStringList{};
    QTest::newRow("-h") << QStringList{"-h"} << 0 << QStringList{};
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringList{};
    QTest::newRow("-v") << QStringList{"-v"} << 0 << QStringList{};
    QTest::newRow("nome que parece opção") << QStringList{"-x"} << 2 << QStringList{};
    QTest::newRow("traço sozinho") << QStringList{"-"} << 2 << QStringList{};
    QTest::newRow("nome com traço depois de --") << QStringList{"--", "-x"} << 0 << QStringList{"-x"};
    QTest::newRow("--help depois de --") << QStringList{"--", "--help"} << 0 << QStringList{"--help"};
    QTest::newRow("sem argumentos") << QStringList{} << 2 << QStringList{};
    QTest::newRow("dois caminhos") << QStringList{"a.dbk", "b.dbk"} << 2 << QStringList{};
    QTest::newRow("--padrao e caminho") << QStringList{"--padrao", "a.dbk"} << 2 << QStringList{};
    QTest::newRow("caminho vazio") << QStringList{""} << 2 << QStringList{};
    QTest::newRow("pasta que não existe") << QStringList{"falta/novo.dbk"} << 1 << QStringList{};
}

void TesteInstalacao::linhaDoCriador() {
    QFETCH(QStringList, argumentos);
    QFETCH(int, codigo);
    QFETCH(QStringList, criados);
    QTemporaryDir raiz;
    const QString trabalho = raiz.filePath("trabalho");
    QDir().mkpath(trabalho);
    const Execucao r = executa(CRIABANCO_EXE, argumentos, raiz.path(), trabalho);
    QCOMPARE(r.codigo, codigo);
    QCOMPARE(arquivosEm(trabalho), criados);
    for (const QString& c : criados)
        QVERIFY(bancoDoSistema(trabalho + u'/' + c));
    if (argumentos == QStringList{"--version"})
        QCOMPARE(r.saida, QStringLiteral("brelvo-criabanco %1\n").arg(textoVersao()));
    // Only --padrao touches the data folder.
    QVERIFY(!QFileInfo::exists(raiz.filePath("dados")));
}

void TesteInstalacao::criadorNaoSubstituiArquivo() {
    QTemporaryDir raiz;
    escreveArquivo(raiz.filePath("existe.dbk"), "dados do usuário");
    const Execucao r = executa(CRIABANCO_EXE, {"existe.dbk"}, raiz.path());
    QCOMPARE(r.codigo, 1);
    QCOMPARE(conteudo(raiz.filePath("existe.dbk")), "dados do usuário");
}

void TesteInstalacao::padraoConformeDbTxt_data() {
    // Db.txt's line ("<padrao>" and "<outro>" stand for the default database and another file;
    // null: no Db.txt), which files exist before, and what --padrao leaves.
    QTest::addColumn<QString>("dbTxt");
    QTest::addColumn<bool>("padraoExiste");
    QTest::addColumn<bool>("outroExiste");
    QTest::addColumn<bool>("sucesso");
    QTest::addColumn<bool>("padraoCriado");
    QTest::addColumn<QString>("dbTxtDepois");
    QTest::newRow("primeiro uso") << QString() << false << false << true << true << "<padrao>";
    QTest::newRow("Db.txt em branco") << "   " << false << false << true << true << "<padrao>";
    QTest::newRow("Db.txt indica o padrão que falta") << "<padrao>" << false << false << true << true << "<padrao>";
    QTest::newRow("padrão existe sem Db.txt") << QString() << true << false << true << false << "<padrao>";
    QTest::newRow("padrão em uso") << "<padrao>" << true << false << true << false << "<padrao>";
    QTest::newRow("outro banco em uso") << "<outro>" << false << true << true << false << "<outro>";
    QTest::newRow("Db.txt indica outro que falta") << "<outro>" << false << false << false << false << "<outro>";
}

void TesteInstalacao::padraoConformeDbTxt() {
    QFETCH(QString, dbTxt);
    QFETCH(bool, padraoExiste);
    QFETCH(bool, outroExiste);
    QFETCH(bool, sucesso);
    QFETCH(bool, padraoCriado);
    QFETCH(QString, dbTxtDepois);
    QTemporaryDir raiz;
    const QString pasta = raiz.filePath("dados/Quenda/Brelvo/");
    const QString padrao = pasta + "brelvo.dbk";
    const QString outro = raiz.filePath("outro.dbk");
    const auto troca = [&](QString t) { return t.replace("<padrao>", padrao).replace("<outro>", outro); };
    QDir().mkpath(pasta);
    if (!dbTxt.isNull()) gravaArquivoDb(pasta + "Db.txt", troca(dbTxt));
    if (padraoExiste) escreveArquivo(padrao, "banco do usuário");
    if (outroExiste) escreveArquivo(outro, "outro banco");

    const Execucao r = executa(CRIABANCO_EXE, {"--padrao"}, raiz.path());
    QVERIFY2((r.codigo == 0) == sucesso, qPrintable(r.erros));
    QCOMPARE(leArquivoDb(pasta + "Db.txt"), troca(dbTxtDepois));
    if (padraoCriado)
        QVERIFY(bancoDoSistema(padrao));
    else if (padraoExiste)
        QCOMPARE(conteudo(padrao), "banco do usuário");
    else
        QVERIFY(!QFileInfo::exists(padrao));
    if (outroExiste) QCOMPARE(conteudo(outro), "outro banco");
}

void TesteInstalacao::criadorDepoisDoPrimeiroInicio() {
    // Started before the creator, the program points Db.txt at the default file that does not
    // exist yet; the creator then makes that file and the next start opens it.
    Ambiente amb;
    Define_Pastas();
    QVERIFY(!Localiza_BancoDados());
    const QString padrao = amb.pastaAppData() + "brelvo.dbk";
    QCOMPARE(leArquivoDb(amb.pastaAppData() + "Db.txt"), padrao);
    const Execucao r = executa(CRIABANCO_EXE, {"--padrao"}, QFileInfo(amb.caminho("dados")).path());
    QCOMPARE(r.codigo, 0);
    QVERIFY(Localiza_BancoDados());
    QCOMPARE(CaminhoBanco, padrao);
    QVERIFY(amb.plataforma.mensagens.isEmpty());
}

// Started under umask 000, the creator still makes folders and files only their owner can use.
void TesteInstalacao::criadorCriaSoArquivosPrivados() {
    QTemporaryDir raiz;
    const mode_t antes = ::umask(0);
    const Execucao r = executa(CRIABANCO_EXE, {"--padrao"}, raiz.path());
    ::umask(antes);
    QVERIFY2(r.codigo == 0, qPrintable(r.erros));
    const auto modo = [](const QString& caminho) {
        struct stat info {};
        return ::stat(QFile::encodeName(caminho).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    };
    const QString pasta = raiz.filePath("dados/Quenda/Brelvo/");
    for (const QString& p : {raiz.filePath("dados/Quenda"), pasta})
        QCOMPARE(modo(p), 0700);
    for (const QString& p : {pasta + "Db.txt", pasta + "brelvo.dbk"})
        QCOMPARE(modo(p), 0600);
}

void TesteInstalacao::instalaOsArquivos_data() {
    QTest::addColumn<QString>("arquivo");
    const QString id = idDesktop();
    for (const QString& a :
         {QStringLiteral("bin/brelvo"), QStringLiteral("bin/brelvo-criabanco"), "share/applications/" + id + ".desktop",
          "share/metainfo/" + id + ".metainfo.xml", "share/mime/packages/" + id + ".xml",
          "share/icons/hicolor/scalable/apps/" + id + ".svg", "share/icons/hicolor/16x16/apps/" + id + ".png",
          "share/icons/hicolor/48x48/apps/" + id + ".png", "share/icons/hicolor/256x256/apps/" + id + ".png",
          QStringLiteral("share/brelvo/ajuda/index.html")})
        QTest::newRow(qPrintable(a)) << a;
}

void TesteInstalacao::instalaOsArquivos() {
    QFETCH(QString, arquivo);
    QVERIFY(QFileInfo(prefixo() + u'/' + arquivo).isFile());
}

void TesteInstalacao::validadoresAceitamOsArquivos_data() {
    QTest::addColumn<QString>("programa");
    QTest::addColumn<QStringList>("argumentos");
    const QString id = idDesktop();
    QTest::newRow("desktop-file-validate")
        << "desktop-file-validate" << QStringList{prefixo() + "/share/applications/" + id + ".desktop"};
    QTest::newRow("appstreamcli") << "appstreamcli"
                                  << QStringList{"validate", "--no-net",
                                                 prefixo() + "/share/metainfo/" + id + ".metainfo.xml"};
}

void TesteInstalacao::validadoresAceitamOsArquivos() {
    QFETCH(QString, programa);
    QFETCH(QStringList, argumentos);
    const QString caminho = QStandardPaths::findExecutable(programa);
    if (caminho.isEmpty()) QSKIP("validador não instalado");
    QProcess p;
    p.start(caminho, argumentos);
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitCode() == 0, (p.readAllStandardOutput() + p.readAllStandardError()).constData());
}

void TesteInstalacao::janelaCorrespondeAEntradaDoMenu() {
    configuraAplicacao();
    const QString desktop = prefixo() + "/share/applications/" + QGuiApplication::desktopFileName() + ".desktop";
    QVERIFY(QFileInfo(desktop).isFile());
    // The window's class on X11 is the application's name.
    QCOMPARE(valorDoDesktop(desktop, "StartupWMClass"), QGuiApplication::applicationName());
    QCOMPARE(valorDoDesktop(desktop, "Icon"), idDesktop());
    const QList<QSize> tamanhos = QGuiApplication::windowIcon().availableSizes();
    for (const int t : {16, 32, 48, 256})
        QVERIFY2(tamanhos.contains(QSize(t, t)), qPrintable(QString::number(t)));
}

void TesteInstalacao::arquivosDbkTemTipoProprio() {
    // The system's database with ours merged in, as the package's installation leaves it.
    const QString sistema = "/usr/share/mime/packages/freedesktop.org.xml";
    const QString atualiza = QStandardPaths::findExecutable("update-mime-database");
    if (atualiza.isEmpty() || !QFileInfo::exists(sistema)) QSKIP("shared-mime-info não instalado");
    QTemporaryDir pasta;
    const QString pacotes = pasta.filePath("share/mime/packages/");
    QDir().mkpath(pacotes);
    QVERIFY(QFile::copy(sistema, pacotes + "freedesktop.org.xml"));
    const QString nossoXml = idDesktop() + ".xml";
    QVERIFY(QFile::copy(prefixo() + "/share/mime/packages/" + nossoXml, pacotes + nossoXml));
    QProcess atualizacao;
    atualizacao.start(atualiza, {pasta.filePath("share/mime")});
    QVERIFY(atualizacao.waitForFinished(60000));
    QCOMPARE(atualizacao.exitCode(), 0);
    qputenv("XDG_DATA_DIRS", pasta.filePath("share").toUtf8());
    qputenv("XDG_DATA_HOME", pasta.filePath("nenhuma").toUtf8());

    const QString nosso = pasta.filePath("contas.dbk");
    criaBancoTeste(nosso, {"CLIENTES"});
    // DocBook also claims *.dbk: such a file stays DocBook.
    const QString docbook = pasta.filePath("livro.dbk");
    escreveArquivo(docbook, "<?xml version=\"1.0\"?>\n<!DOCTYPE book PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" "
                            "\"http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd\">\n<book/>\n");
    QMimeDatabase banco;
    const QMimeType tipo = banco.mimeTypeForFile(nosso);
    QCOMPARE(tipo.name(), "application/x-brelvo-database");
    QCOMPARE(tipo.comment(), "Banco de dados Brelvo");
    QVERIFY(banco.mimeTypeForFile(docbook).name() != "application/x-brelvo-database");
}

void TesteInstalacao::lancadorPreparaOPrimeiroUso() {
    // The menu entry's launcher makes the default database for a new user and leaves an
    // existing user's database alone; --version ends the program it starts.
    const QString exec = valorDoDesktop(prefixo() + "/share/applications/" + idDesktop() + ".desktop", "Exec");
    QVERIFY2(exec.endsWith(" %f"), qPrintable(exec));
    const QString lancador = exec.section(u' ', 0, 0);
    QVERIFY(QFileInfo(lancador).isExecutable());
    QTemporaryDir novo;
    Execucao r = executa(lancador, {"--version"}, novo.path());
    QCOMPARE(r.codigo, 0);
    QVERIFY(bancoDoSistema(novo.filePath("dados/Quenda/Brelvo/brelvo.dbk")));

    QTemporaryDir antigo;
    const QString pasta = antigo.filePath("dados/Quenda/Brelvo/");
    QDir().mkpath(pasta);
    const QString dele = antigo.filePath("meu.dbk");
    escreveArquivo(dele, "banco do usuário");
    gravaArquivoDb(pasta + "Db.txt", dele);
    r = executa(lancador, {"--version"}, antigo.path());
    QCOMPARE(r.codigo, 0);
    QCOMPARE(conteudo(dele), "banco do usuário");
    QCOMPARE(leArquivoDb(pasta + "Db.txt"), dele);
    QVERIFY(!QFileInfo::exists(pasta + "brelvo.dbk"));
}

void TesteInstalacao::abreOArquivoDado_data() {
    QTest::addColumn<bool>("peloMenu");
    QTest::newRow("brelvo ARQUIVO") << false;
    QTest::newRow("entrada do menu com um arquivo") << true;
}

// A database opened from the file manager: the program, started with the file's path (by the
// menu entry's launcher, as a desktop does with %f), takes that file and holds its lock, while
// Db.txt keeps naming the user's usual file.
void TesteInstalacao::abreOArquivoDado() {
    QFETCH(bool, peloMenu);
    QTemporaryDir raiz;
    const QString outro = raiz.filePath("outro banco.dbk");
    QCOMPARE(executa(CRIABANCO_EXE, {outro}, raiz.path()).codigo, 0);
    QString programa = BRELVO_EXE;
    if (peloMenu) {
        const QString exec = valorDoDesktop(prefixo() + "/share/applications/" + idDesktop() + ".desktop", "Exec");
        programa = exec.section(u' ', 0, 0);
    }
    QProcess p;
    QProcessEnvironment ambiente = semTela(raiz.path());
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(ambiente);
    p.setWorkingDirectory(raiz.path());
    p.start(programa, {outro});
    QVERIFY(p.waitForStarted());
    const auto fim = qScopeGuard([&] {
        p.kill();
        p.waitForFinished();
    });
    // The program asks whether to keep the file as the default, with the file open and locked.
    // (The lock is only looked at: taking it here would turn the program away.)
    const QString trava = TravaBanco::arquivoDaTrava(outro);
    const QString processo = QString::number(p.processId());
    bool travado = false;
    for (int i = 0; i < 600 && !travado && p.state() == QProcess::Running; ++i) {
        QTest::qWait(50);
        travado = QString::fromUtf8(conteudo(trava)).contains(processo);
    }
    QVERIFY2(travado, p.readAllStandardError().constData());
    const QString dbTxt = raiz.filePath("dados/Quenda/Brelvo/Db.txt");
    QVERIFY(!QFileInfo::exists(dbTxt) || !leArquivoDb(dbTxt).contains("outro banco"));
}

void TesteInstalacao::dialogoDoBancoEmPortugues() {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("contas.dbk");
    escreveArquivo(arquivo, "banco");
    QDir().mkpath(pasta.filePath("cópias"));
    const TraducaoQt traducao;
    QVERIFY(traducao.carregada());
    QString filtro;
    QString data;
    QString tipoDaPasta;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        filtro = dialogo->nameFilters().join(";;");
        auto* lista = dialogo->findChild<QTreeView*>("treeView");
        const auto linha = [&](const QString& nomeProcurado, int coluna) -> QModelIndex {
            for (int i = 0; lista && i < lista->model()->rowCount(lista->rootIndex()); ++i) {
                const QModelIndex nome = lista->model()->index(i, 0, lista->rootIndex());
                if (nome.data().toString() == nomeProcurado) return nome.siblingAtColumn(coluna);
            }
            return {};
        };
        // The folder is read in the background.
        if (QTest::qWaitFor([&] { return linha("contas.dbk", 3).isValid() && linha("cópias", 2).isValid(); }, 10000)) {
            data = linha("contas.dbk", 3).data().toString();
            tipoDaPasta = linha("cópias", 2).data().toString();
        }
        dialogo->reject();
    });
    PlataformaQt qt;
    QCOMPARE(qt.dialogoAbrirArquivo("dbk", "Banco de dados Brelvo|*.dbk", pasta.path()), QString());
    QCOMPARE(filtro, "Banco de dados Brelvo (*.dbk)");
    QCOMPARE(data, QLocale().toString(QFileInfo(arquivo).lastModified(), QLocale::ShortFormat));
    QCOMPARE(tipoDaPasta, "Pasta");
}

void TesteInstalacao::enterEEscNasPerguntas_data() {
    QTest::addColumn<int>("botoes");
    QTest::addColumn<int>("padrao");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("resposta");
    const auto linha = [](const char* nome, Botoes b, Resposta padrao, Qt::Key tecla, Resposta resposta) {
        QTest::newRow(nome) << int(b) << int(padrao) << int(tecla) << int(resposta);
    };
    linha("excluir: Enter é Não", Botoes::SimNao, Resposta::Nao, Qt::Key_Return, Resposta::Nao);
    linha("excluir: Esc é Não", Botoes::SimNao, Resposta::Nao, Qt::Key_Escape, Resposta::Nao);
    linha("outra pergunta: Enter é Sim", Botoes::SimNao, Resposta::Sim, Qt::Key_Return, Resposta::Sim);
    linha("alterações: Enter salva", Botoes::SalvarDescartarCancelar, Resposta::Salvar, Qt::Key_Return,
          Resposta::Salvar);
    linha("alterações: Esc cancela", Botoes::SalvarDescartarCancelar, Resposta::Salvar, Qt::Key_Escape,
          Resposta::Cancelar);
    linha("parcelas seguintes: Enter cancela", Botoes::SimNaoCancelar, Resposta::Cancelar, Qt::Key_Return,
          Resposta::Cancelar);
    linha("parcelas seguintes: Esc cancela", Botoes::SimNaoCancelar, Resposta::Cancelar, Qt::Key_Escape,
          Resposta::Cancelar);
}

// The desktop's message box answers Enter with the default button asked for, and Esc with the
// answer that changes nothing.
void TesteInstalacao::ajudaPeloProgramaDoDesktop_data() {
    QTest::addColumn<QString>("xdgOpen"); // the script standing in for xdg-open; "" when there is none
    QTest::addColumn<bool>("falha");
    QTest::newRow("abre") << "echo \"$1\" > \"${0%/*}/aberto\"" << false;
    QTest::newRow("sem programa para o tipo") << "echo \"$1\" > \"${0%/*}/aberto\"; exit 3" << true;
    QTest::newRow("sem xdg-open") << "" << true;
}

// The help page goes to the desktop through xdg-open; its failure, or its absence, is reported
// back once it is known, without holding the window meanwhile.
void TesteInstalacao::ajudaPeloProgramaDoDesktop() {
    QFETCH(QString, xdgOpen);
    QFETCH(bool, falha);
    QTemporaryDir pasta;
    const QString pagina = pasta.filePath("movimentos.html");
    escreveArquivo(pagina, "ajuda");
    const QString bin = pasta.filePath("bin");
    QDir().mkpath(bin);
    if (!xdgOpen.isEmpty()) {
        escreveArquivo(bin + "/xdg-open", "#!/bin/sh\n" + xdgOpen.toUtf8() + "\n");
        QFile::setPermissions(bin + "/xdg-open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray caminhos = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8());
    const auto volta = qScopeGuard([&] { qputenv("PATH", caminhos); });
    PlataformaQt qt;
    int falhas = 0;
    qt.abreAjuda(pagina, [&] { ++falhas; });
    if (falha) {
        QTRY_COMPARE(falhas, 1);
    } else {
        QTRY_VERIFY(QFileInfo::exists(bin + "/aberto"));
        QCOMPARE(QString::fromUtf8(conteudo(bin + "/aberto")).trimmed(), QUrl::fromLocalFile(pagina).toString());
        // Its status arrives right after it ends: still no failure.
        QTest::qWait(300);
        QCOMPARE(falhas, 0);
    }
}

void TesteInstalacao::enterEEscNasPerguntas() {
    QFETCH(int, botoes);
    QFETCH(int, padrao);
    QFETCH(int, tecla);
    QFETCH(int, resposta);
    QStringList legendas;
    QTimer::singleShot(0, [&] {
        QWidget* caixa = QApplication::activeModalWidget();
        if (!caixa) return;
        for (const auto* b : caixa->findChildren<QAbstractButton*>())
            legendas << b->text().remove(u'&');
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco && caixa->isAncestorOf(foco) ? foco : caixa, Qt::Key(tecla));
    });
    PlataformaQt qt;
    QCOMPARE(int(qt.mensagem("Pergunta?", QStringLiteral("Brelvo"), Botoes(botoes), Resposta(padrao))), resposta);
    QCOMPARE(legendas.size(), Botoes(botoes) == Botoes::SimNao ? 2 : 3);
}

void TesteInstalacao::nomesAcessiveis_data() {
    // What a screen reader announces, and the caption that stays as it is.
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("legenda");
    const auto linha = [](const char* tela, const char* controle, const char* nome, const char* legenda = "") {
        QTest::addRow("%s %s", tela, controle) << tela << controle << QString::fromUtf8(nome) << legenda;
    };
    linha("principal", "flxMovi", "Movimentos listados");
    linha("principal", "txtDe", "Vencimento de");
    linha("principal", "cmbContas2", "Filtrar por conta");
    linha("principal", "cmbCliente2", "Filtrar por nome");
    linha("principal", "cmbSituacao2", "Filtrar por situação");
    linha("principal", "cmbContas", "Conta");
    linha("principal", "txtValor", "Valor");
    linha("principal", "txtObservacao", "Observação");
    linha("principal", "txtNossoNumero", "Número do documento no banco (nosso número)");
    linha("principal", "cmdMovNovo", "Novo movimento", "&N");
    linha("principal", "cmdMovSalvar", "Salvar o movimento", "&S");
    linha("principal", "cmdLimpaDatas", "Apagar as datas", "&D");
    linha("principal", "cmdAjuda", "Ajuda", "?");
    linha("principal", "cmdMovExcluir", "Excluir os movimentos selecionados");
    linha("contas", "lstgrupos", "Contas cadastradas");
    linha("contas", "txtgr", "Nome da conta");
    linha("nomes", "lstgrupos", "Nomes cadastrados");
    linha("nomes", "txtgr", "Nome");
}

void TesteInstalacao::nomesAcessiveis() {
    QFETCH(QString, tela);
    QFETCH(QString, controle);
    QFETCH(QString, nome);
    QFETCH(QString, legenda);
    Ambiente amb;
    std::unique_ptr<TelaMovimentos> principal;
    std::unique_ptr<QWidget> registro;
    QWidget* raiz = nullptr;
    if (tela == "principal") {
        principal = std::make_unique<TelaMovimentos>(amb, QStringList{});
        raiz = &principal->tela;
    } else {
        criaBancoPadrao(amb);
        BancoDados = std::make_unique<Banco>(amb.pastaAppData() + "brelvo.dbk", senhaBanco());
        if (tela == "contas")
            registro = std::make_unique<frmNomesContas>([] {});
        else
            registro = std::make_unique<frmNomes>([] {});
        raiz = registro.get();
    }
    auto* w = acha<QWidget>(raiz, controle);
    QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(w);
    QVERIFY(acessivel);
    QCOMPARE(acessivel->text(QAccessible::Name), nome);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) QCOMPARE(b->text(), legenda);
}

QTEST_MAIN(TesteInstalacao)
#include "tst_instalacao.moc"
