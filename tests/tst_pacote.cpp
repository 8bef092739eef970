// What a stripped install (the Debian package's) puts beside the programs, and how the programs
// themselves are built: the manual pages against the programs' own --help, the copyright and
// changelog, the hardening of the binaries and the sections a stripped program leaves out.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Saida {
    int codigo = -1; // -1 when the program crashed or did not end
    QString saida;
    QString erros;
};

Saida executa(const QString& programa, const QStringList& argumentos,
              const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(programa, argumentos);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    Saida r;
    r.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.saida = QString::fromUtf8(p.readAllStandardOutput());
    r.erros = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A page's roff source, uncompressed, with roff's minus signs as the user reads them.
QString fonteDaPagina(const QString& arquivo) {
    const Saida r = executa(QStringLiteral("gzip"), {QStringLiteral("-dc"), arquivo});
    return r.codigo == 0 ? QString(r.saida).replace(QStringLiteral("\\-"), QStringLiteral("-")) : QString();
}

// The long options and the argument names (words in capitals) that a --help text offers.
QSet<QString> palavrasDaAjuda(const QString& ajuda) {
    QSet<QString> palavras;
    static const QRegularExpression palavra(QStringLiteral("(?<![\\w-])(--[a-z][a-z-]*|[A-Z]{3,})\\b"));
    for (const QRegularExpressionMatch& m : palavra.globalMatch(ajuda))
        palavras.insert(m.captured(1));
    return palavras;
}

} // namespace

class TestePacote : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void instalaDocumentacao_data();
    void instalaDocumentacao();
    void manualDescreveOPrograma_data();
    void manualDescreveOPrograma();
    void programasEndurecidos_data();
    void programasEndurecidos();
    void chamadasFortificadas();

private:
    QTemporaryDir m_instalacao;
    QString prefixo() const { return m_instalacao.filePath("usr"); }
};

void TestePacote::initTestCase() {
    QVERIFY(m_instalacao.isValid());
    const Saida r = executa(CMAKE_EXE, {"--install", PASTA_BUILD, "--prefix", prefixo(), "--strip"});
    QVERIFY2(r.codigo == 0, qPrintable(r.erros));
}

void TestePacote::instalaDocumentacao_data() {
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("inicio"); // what the (uncompressed) text begins with
    QTest::newRow("copyright") << "share/doc/brelvo/copyright"
                               << "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n";
    QTest::newRow("changelog") << "share/doc/brelvo/changelog.Debian.gz"
                               << QStringLiteral("brelvo (%1-").arg(BRELVO_VERSAO_PROJETO);
    for (const QString pagina : {"brelvo.1", "brelvo-criabanco.1"})
        QTest::newRow(qPrintable(pagina)) << "share/man/man1/" + pagina + ".gz" << QString();
}

void TestePacote::instalaDocumentacao() {
    QFETCH(QString, arquivo);
    QFETCH(QString, inicio);
    QFile f(prefixo() + u'/' + arquivo);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(arquivo));
    if (!arquivo.endsWith(".gz")) {
        QVERIFY(QString::fromUtf8(f.readAll()).startsWith(inicio));
        return;
    }
    // Compressed with no name or time in the header (gzip -n), so a rebuild gives the same bytes.
    const QByteArray cabecalho = f.read(10);
    QCOMPARE(cabecalho.left(3), QByteArray("\x1f\x8b\x08"));
    QCOMPARE(cabecalho[3] & 0x08, 0);
    QCOMPARE(cabecalho.mid(4, 4), QByteArray(4, '\0'));
    const QString texto = fonteDaPagina(f.fileName());
    QVERIFY(!texto.isEmpty());
    QVERIFY(texto.startsWith(inicio));
}

void TestePacote::manualDescreveOPrograma_data() {
    QTest::addColumn<QString>("programa");
    QTest::newRow("brelvo") << BRELVO_EXE;
    QTest::newRow("brelvo-criabanco") << CRIABANCO_EXE;
}

// Every option and argument --help offers is in the manual page, the page names this version,
// and man reads it without a warning (what lintian checks with the same command).
void TestePacote::manualDescreveOPrograma() {
    QFETCH(QString, programa);
    const QString nome = QFileInfo(programa).fileName();
    const QString pagina = prefixo() + "/share/man/man1/" + nome + ".1.gz";
    const QString fonte = fonteDaPagina(pagina);
    QVERIFY2(!fonte.isEmpty(), qPrintable(pagina));

    QProcessEnvironment semTela = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        semTela.remove(QString::fromLatin1(v));
    const Saida ajuda = executa(programa, {"--help"}, semTela);
    QCOMPARE(ajuda.codigo, 0);
    const QSet<QString> palavras = palavrasDaAjuda(ajuda.saida);
    QVERIFY(palavras.contains("--help"));
    for (const QString& p : palavras)
        QVERIFY2(fonte.contains(p), qPrintable(nome + ".1 não menciona " + p));
    QVERIFY(fonte.contains(QStringLiteral("\"Brelvo %1\"").arg(BRELVO_VERSAO_PROJETO)));

    const QString man = QStandardPaths::findExecutable("man");
    if (man.isEmpty()) QSKIP("man não instalado");
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("LC_ALL", "C.UTF-8");
    ambiente.insert("MANWIDTH", "80");
    ambiente.insert("MANROFFSEQ", "");
    const Saida r = executa(man, {"--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", pagina}, ambiente);
    QCOMPARE(r.codigo, 0);
    QVERIFY2(r.erros.isEmpty(), qPrintable(r.erros));
}

void TestePacote::programasEndurecidos_data() {
    QTest::addColumn<QString>("programa");
    QTest::newRow("brelvo") << "bin/brelvo";
    QTest::newRow("brelvo-criabanco") << "bin/brelvo-criabanco";
}

// The installed programs as lintian reads them: no compiler notes left by the strip and, in an
// optimised build, bound at start with read-only relocations and a stack protector.
void TestePacote::programasEndurecidos() {
    QFETCH(QString, programa);
    const Saida r = executa(READELF_EXE, {"--wide", "--section-headers", "--program-headers", "--dynamic", "--dyn-syms",
                                          prefixo() + u'/' + programa});
    QCOMPARE(r.codigo, 0);
    static const QRegularExpression secao(QStringLiteral("\\]\\s+(\\S+)\\s"));
    QStringList secoes;
    for (const QRegularExpressionMatch& m : secao.globalMatch(r.saida))
        secoes << m.captured(1);
    QVERIFY(secoes.contains(".text"));
    QVERIFY(!secoes.contains(".comment"));
    QVERIFY(!secoes.contains(".note"));

    if (!BRELVO_OTIMIZADO) QSKIP("compilação sem otimização: sem o endurecimento");
    QVERIFY(r.saida.contains("GNU_RELRO"));
    QVERIFY(r.saida.contains(QRegularExpression("\\(FLAGS\\)\\s.*BIND_NOW|\\(FLAGS_1\\)\\s.*\\bNOW\\b")));
    QVERIFY(r.saida.contains("__stack_chk_fail"));
}

// A fortified build calls the checked variant of a libc function wherever the compiler cannot
// prove a call safe; a program whose every call was proven safe has none, so the two programs
// are taken together.
void TestePacote::chamadasFortificadas() {
    if (!BRELVO_OTIMIZADO) QSKIP("compilação sem otimização: sem o endurecimento");
    QStringList verificadas;
    static const QRegularExpression verificada(QStringLiteral("\\b(__(?!stack_)\\w+_chk)@"));
    for (const char* programa : {"bin/brelvo", "bin/brelvo-criabanco"}) {
        const Saida r = executa(READELF_EXE, {"--wide", "--dyn-syms", prefixo() + u'/' + QLatin1String(programa)});
        QCOMPARE(r.codigo, 0);
        for (const QRegularExpressionMatch& m : verificada.globalMatch(r.saida))
            verificadas << m.captured(1);
    }
    QVERIFY2(!verificadas.isEmpty(), "nenhuma chamada __*_chk: a compilação não está fortificada");
}

QTEST_GUILESS_MAIN(TestePacote)
#include "tst_pacote.moc"
