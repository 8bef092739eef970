// Two programs on one database file, and a writer killed in the middle of its write. The other
// program is the helper ajudante_banco, run as a child process on real files.

#include "Ambiente.h"

#include "app/BrelvoFuncoes.h"
#include "app/Copias.h"
#include "app/Globais.h"
#include "data/Banco.h"
#include "data/Esquema.h"
#include "movements/Movimentos.h"
#include "screens/frmMovimentos.h"
#include "settings/Configuracao.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <ctime>
#include <functional>
#include <grp.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child process running the helper with the test's settings.
class Ajudante {
public:
    // antes runs in the child before the helper starts (to change its user or its limits).
    Ajudante(const Ambiente& amb, const QStringList& argumentos, std::function<void()> antes = {}) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), amb.caminho(QStringLiteral("config")));
        m_processo.setProcessEnvironment(ambiente);
        if (antes) m_processo.setChildProcessModifier(antes);
        m_processo.start(QStringLiteral(AJUDANTE_BANCO), argumentos);
    }
    ~Ajudante() {
        if (m_processo.state() == QProcess::NotRunning) return;
        m_processo.kill();
        m_processo.waitForFinished();
    }
    // The next line it prints; empty when it ends or stays silent for 20 s.
    QString linha() {
        while (!m_processo.canReadLine())
            if (!m_processo.waitForReadyRead(20000)) return QString();
        return QString::fromUtf8(m_processo.readLine()).trimmed();
    }
    QString erros() { return QString::fromUtf8(m_processo.readAllStandardError()); }
    // Closing its input lets an "abre" helper close the file and end.
    int termina() {
        m_processo.closeWriteChannel();
        return m_processo.waitForFinished(20000) ? m_processo.exitCode() : -1;
    }
    void mata() {
        m_processo.kill(); // SIGKILL
        m_processo.waitForFinished();
    }
    QProcess& processo() { return m_processo; }
    // False when a helper meant to run as another user could not start as that user.
    bool rodouComoNobody() {
        m_processo.waitForFinished(20000);
        return m_processo.error() != QProcess::FailedToStart && m_processo.exitCode() != 3;
    }

private:
    QProcess m_processo;
};

QString criaBancoCompleto(const Ambiente& amb, const QString& nome) {
    const QString arquivo = amb.caminho(nome);
    QStringList todas;
    for (const DefTabela& t : tabelasDoSistema())
        todas << t.nome;
    criaBancoTeste(arquivo, todas);
    return arquivo;
}

qint64 numero(Banco& banco, const QString& sql) {
    return banco.valor(sql).toLongLong();
}

constexpr uid_t Nobody = 65534;

// In the child, before the helper starts: the identity of an ordinary user.
void comoNobody() {
    if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) ::_exit(3);
}

// In the child: a disk that takes no more bytes (the limit on file sizes stands in for it).
void comDiscoCheio() {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit zero{0, 0};
    if (::setrlimit(RLIMIT_FSIZE, &zero) != 0) ::_exit(3);
}

constexpr int AntesDoInicio = -1;

qint64 inicioDaMaquina() {
    QFile f("/proc/stat");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("btime ")) return linha.mid(6).toLongLong();
    return 0;
}

void envelhece(const QString& arquivo, qint64 segundos) {
    const timeval antes{std::time(nullptr) - segundos, 0};
    const timeval tempos[2] = {antes, antes};
    QVERIFY(::utimes(QFile::encodeName(arquivo).constData(), tempos) == 0);
}

} // namespace

class TesteConcorrencia : public QObject {
    Q_OBJECT

private slots:
    void segundoProgramaEhRecusadoAteOPrimeiroFechar();
    void travaDeProgramaMortoEhRetomada();
    void inicioComArquivoDeOutroProgramaFicaSemBanco();
    void travaApagadaNaoDeixaEntrarOutro();
    void outroCaminhoParaOMesmoArquivoEhRecusado_data();
    void outroCaminhoParaOMesmoArquivoEhRecusado();
    void semTravaPossivelNaoAbre_data();
    void semTravaPossivelNaoAbre();
    void travaSemDonoLegivelOuDeProcessoMorto_data();
    void travaSemDonoLegivelOuDeProcessoMorto();
    void travaDeOutroUsuarioQueSaiuDizOQueFazer();
    void gravacoesSimultaneasNaoRepetemNumeros();
    void copiaDoArquivoDuranteGravacoesDeOutroProcesso();
    void fimDoProgramaDuranteAVerificacaoGuardaAsCopias_data();
    void fimDoProgramaDuranteAVerificacaoGuardaAsCopias();
    void geracaoQueChegaDepoisDeOutraNaoGeraDeNovo();
    void escritaInterrompidaFicaInteiraOuNenhuma_data();
    void escritaInterrompidaFicaInteiraOuNenhuma();
    void atualizacaoInterrompidaFicaAntigaOuInteira_data();
    void atualizacaoInterrompidaFicaAntigaOuInteira();
};

void TesteConcorrencia::segundoProgramaEhRecusadoAteOPrimeiroFechar() {
    Ambiente amb;
    const QString arquivo = criaBancoCompleto(amb, QStringLiteral("b.dbk"));
    const QString trava = arquivo + QStringLiteral(".lock");

    Ajudante primeiro(amb, {QStringLiteral("abre"), arquivo});
    QCOMPARE(primeiro.linha(), QStringLiteral("aberto"));
    QVERIFY(QFileInfo::exists(trava));

    // This program, and a third one, are refused while the first holds the file.
    QVERIFY(!Abre_banco_Dados(arquivo, {}));
    QVERIFY(!BancoDados);
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    const auto& m = amb.plataforma.mensagens[0];
    QVERIFY2(m.texto.startsWith("O banco de dados " + arquivo +
                                " já está aberto em outra janela do Brelvo ou "
                                "por outro usuário"),
             qPrintable(m.texto));
    // A live program here holds the file itself: removing the lock file is no advice to give.
    QVERIFY2(!m.texto.contains("apague o arquivo"), qPrintable(m.texto));
    QCOMPARE(m.titulo, Titulo(QStringLiteral("Brelvo")));
    Ajudante terceiro(amb, {QStringLiteral("abre"), arquivo});
    QCOMPARE(terceiro.linha(), QStringLiteral("recusado"));
    QCOMPARE(terceiro.termina(), 1);
    QVERIFY(terceiro.erros().contains("já está aberto"));

    // Once the first closes, the file is free; opening it again from here keeps it ours.
    QCOMPARE(primeiro.termina(), 0);
    QVERIFY(!QFileInfo::exists(trava));
    QVERIFY(Abre_banco_Dados(arquivo, {}));
    QVERIFY(Abre_banco_Dados(arquivo, {}));
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    Ajudante quarto(amb, {QStringLiteral("abre"), arquivo});
    QCOMPARE(quarto.linha(), QStringLiteral("recusado"));
    BancoDados.reset();
    QVERIFY(!QFileInfo::exists(trava));
}

void TesteConcorrencia::travaDeProgramaMortoEhRetomada() {
    Ambiente amb;
    const QString arquivo = criaBancoCompleto(amb, QStringLiteral("b.dbk"));
    Ajudante morto(amb, {QStringLiteral("abre"), arquivo});
    QCOMPARE(morto.linha(), QStringLiteral("aberto"));
    morto.mata();
    QVERIFY(QFileInfo::exists(arquivo + QStringLiteral(".lock")));

    QVERIFY(Abre_banco_Dados(arquivo, {}));
    QVERIFY(amb.plataforma.mensagens.isEmpty());
}

void TesteConcorrencia::inicioComArquivoDeOutroProgramaFicaSemBanco() {
    // The main screen starts as with no database: the message, the reduced screen and the
    // parameters screen to choose another file.
    Ambiente amb;
    criaBancoPadrao(amb);
    const QString arquivo = amb.pastaAppData() + "brelvo.dbk";
    Ajudante outro(amb, {QStringLiteral("abre"), arquivo});
    QCOMPARE(outro.linha(), QStringLiteral("aberto"));
    const QByteArray antes = conteudo(arquivo);

    frmMovimentos tela;
    QString modal;
    QTimer::singleShot(0, [&modal] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            modal = w->objectName();
            w->close();
        }
    });
    tela.Form_Load();
    QCOMPARE(modal, QStringLiteral("frmParametros"));
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    QVERIFY(amb.plataforma.mensagens[0].texto.startsWith("O banco de dados " + arquivo + " já está aberto"));
    QVERIFY(!BancoDados);
    for (const char* nome : {"fraOcorrencias", "Frame1", "flxMovi", "cmdNomes", "cmdContas"})
        QVERIFY2(!acha<QWidget>(&tela, nome)->isEnabled(), nome);
    QCOMPARE(conteudo(arquivo), antes);
    QCOMPARE(outro.termina(), 0);
}

void TesteConcorrencia::travaApagadaNaoDeixaEntrarOutro() {
    Ambiente amb;
    const QString arquivo = criaBancoCompleto(amb, QStringLiteral("b.dbk"));
    const QString trava = arquivo + QStringLiteral(".lock");
    Ajudante primeiro(amb, {QStringLiteral("abre"), arquivo});
    QCOMPARE(primeiro.linha(), QStringLiteral("aberto"));
    QVERIFY(QFile::remove(trava));

    // The first still holds the file: neither this program nor a third one gets in.
    QVERIFY(!Abre_banco_Dados(arquivo, {}));
    QVERIFY(amb.plataforma.mensagens.value(0).texto.contains("já está aberto"));
    Ajudante terceiro(amb, {QStringLiteral("abre"), arquivo});
    QCOMPARE(terceiro.linha(), QStringLiteral("recusado"));

    // A lock file made meanwhile by someone else is not the first program's to remove.
    escreveArquivo(trava, "1\noutro\noutra-maquina\n");
    QCOMPARE(primeiro.termina(), 0);
    QCOMPARE(conteudo(trava), QByteArray("1\noutro\noutra-maquina\n"));

    // Held now only through the lock file of another machine: the message says which file to
    // remove once that program is closed.
    amb.plataforma.mensagens.clear();
    QVERIFY(!Abre_banco_Dados(arquivo, {}));
    const QString texto = amb.plataforma.mensagens.value(0).texto;
    QVERIFY2(texto.contains("computador outra-maquina") && texto.contains("apague o arquivo " + trava),
             qPrintable(texto));
}

void TesteConcorrencia::outroCaminhoParaOMesmoArquivoEhRecusado_data() {
    QTest::addColumn<QString>("ligacao");
    QTest::addColumn<bool>("ajudantePelaLigacao");
    QTest::newRow("link simbólico, aberto pelo original") << "simbolico" << false;
    QTest::newRow("link simbólico, aberto pelo link") << "simbolico" << true;
    QTest::newRow("link físico, aberto pelo original") << "fisico" << false;
    QTest::newRow("link físico, aberto pelo link") << "fisico" << true;
}

// Whatever path reaches the file, one program at a time has it.
void TesteConcorrencia::outroCaminhoParaOMesmoArquivoEhRecusado() {
    QFETCH(QString, ligacao);
    QFETCH(bool, ajudantePelaLigacao);
    Ambiente amb;
    const QString arquivo = criaBancoCompleto(amb, QStringLiteral("b.dbk"));
    QDir().mkpath(amb.caminho(QStringLiteral("outra")));
    const QString link = amb.caminho(QStringLiteral("outra/l.dbk"));
    QVERIFY(ligacao == "simbolico" ? QFile::link(arquivo, link)
                                   : ::link(QFile::encodeName(arquivo).constData(), QFile::encodeName(link)) == 0);
    const QString& dele = ajudantePelaLigacao ? link : arquivo;
    const QString& nosso = ajudantePelaLigacao ? arquivo : link;

    Ajudante primeiro(amb, {QStringLiteral("abre"), dele});
    QCOMPARE(primeiro.linha(), QStringLiteral("aberto"));
    QVERIFY(!Abre_banco_Dados(nosso, {}));
    QVERIFY(!BancoDados);
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    QVERIFY2(amb.plataforma.mensagens[0].texto.contains("já está aberto"),
             qPrintable(amb.plataforma.mensagens[0].texto));
    Ajudante terceiro(amb, {QStringLiteral("abre"), nosso});
    QCOMPARE(terceiro.linha(), QStringLiteral("recusado"));
    // A symbolic link shares the original's lock file.
    if (ligacao == "simbolico") QVERIFY(!QFileInfo::exists(link + QStringLiteral(".lock")));

    QCOMPARE(primeiro.termina(), 0);
    QVERIFY(Abre_banco_Dados(nosso, {}));
    // This program, too, opens the file again by another path only after letting it go.
    QVERIFY(Abre_banco_Dados(dele, {}));
    BancoDados.reset();
    QVERIFY(QDir(amb.caminho(QString())).entryList({QStringLiteral("*.lock")}).isEmpty());
    QVERIFY(QDir(amb.caminho(QStringLiteral("outra"))).entryList({QStringLiteral("*.lock")}).isEmpty());
}

void TesteConcorrencia::semTravaPossivelNaoAbre_data() {
    QTest::addColumn<QString>("situacao");
    QTest::newRow("pasta somente para leitura") << "leitura";
    QTest::newRow("disco cheio") << "cheio";
}

// Without a lock another program could write at the same time: the file is not opened, and
// the message says why and what to do.
void TesteConcorrencia::semTravaPossivelNaoAbre() {
    QFETCH(QString, situacao);
    if (situacao == "leitura" && ::geteuid() != 0) QSKIP("a pasta é tornada somente leitura para outro usuário");
    Ambiente amb;
    const QString pasta = amb.caminho(QStringLiteral("banco"));
    QDir().mkpath(pasta);
    const QString arquivo = criaBancoCompleto(amb, QStringLiteral("banco/b.dbk"));
    const QByteArray antes = conteudo(arquivo);
    std::function<void()> antesDoAjudante = comDiscoCheio;
    if (situacao == "leitura") {
        QVERIFY(::chmod(QFile::encodeName(amb.caminho(QString())).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(arquivo).constData(), 0666) == 0);
        QVERIFY(::chmod(QFile::encodeName(pasta).constData(), 0555) == 0);
        antesDoAjudante = comoNobody;
    }
    Ajudante ajudante(amb, {QStringLiteral("abre"), arquivo}, antesDoAjudante);
    const QString linha = ajudante.linha();
    if (linha.isEmpty() && situacao == "leitura" && !ajudante.rodouComoNobody())
        QSKIP("o ajudante não pode rodar como nobody aqui (pasta do build fechada a outros usuários?)");
    QCOMPARE(linha, QStringLiteral("recusado"));
    QCOMPARE(ajudante.termina(), 1);
    const QString erros = ajudante.erros();
    QVERIFY2(erros.startsWith("O banco de dados " + arquivo +
                              " não foi aberto: não foi possível criar o arquivo de trava que impede outro programa "
                              "de gravar nele ao mesmo tempo (" +
                              arquivo + ".lock: "),
             qPrintable(erros));
    QVERIFY2(erros.contains("Verifique se a pasta " + pasta + " permite gravação e se há espaço livre no disco"),
             qPrintable(erros));
    QCOMPARE(conteudo(arquivo), antes);
    QVERIFY(!QFileInfo::exists(arquivo + QStringLiteral(".lock")));
    QVERIFY(::chmod(QFile::encodeName(pasta).constData(), 0755) == 0);
}

void TesteConcorrencia::travaSemDonoLegivelOuDeProcessoMorto_data() {
    // The lock file's text (VIVO: a live helper's process number, ESTE: this test's), how many
    // seconds ago it was written (AntesDoInicio: before the machine last started), and whether
    // it is taken over.
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<int>("idade");
    QTest::addColumn<bool>("retomada");
    QTest::newRow("vazia, antiga") << QByteArray() << 60 << true;
    QTest::newRow("ilegível, antiga") << QByteArray("\x01\x02lixo") << 60 << true;
    QTest::newRow("só o número, antiga") << QByteArray("12") << 60 << true;
    QTest::newRow("vazia, recém-criada") << QByteArray() << 0 << false;
    QTest::newRow("processo vivo deste programa") << QByteArray("VIVO\najudante_banco\nMAQUINA\n") << 10 << false;
    QTest::newRow("número dado a outro programa") << QByteArray("VIVO\nbrelvo\nMAQUINA\n") << 10 << true;
    QTest::newRow("processo que terminou") << QByteArray("MORTO\najudante_banco\nMAQUINA\n") << 10 << true;
    QTest::newRow("processo que terminou sem ser recolhido")
        << QByteArray("ZUMBI\najudante_banco\nMAQUINA\n") << 10 << true;
    QTest::newRow("escrita antes de a máquina iniciar")
        << QByteArray("VIVO\najudante_banco\nMAQUINA\n") << AntesDoInicio << true;
    QTest::newRow("o número deste processo") << QByteArray("ESTE\ntst_concorrencia\nMAQUINA\n") << 10 << true;
    QTest::newRow("outra máquina") << QByteArray("VIVO\najudante_banco\noutra-maquina\n") << 10 << false;
}

// A lock whose owner cannot be read (a kill or a power loss between creating and writing it),
// or whose process is gone, does not keep the user out; one of a live program does.
void TesteConcorrencia::travaSemDonoLegivelOuDeProcessoMorto() {
    QFETCH(QByteArray, texto);
    QFETCH(int, idade);
    QFETCH(bool, retomada);
    Ambiente amb;
    const QString arquivo = criaBancoCompleto(amb, QStringLiteral("b.dbk"));
    const QString outro = criaBancoCompleto(amb, QStringLiteral("outro.dbk"));
    const QString trava = arquivo + QStringLiteral(".lock");
    // A live helper (on another file) and the number of one that has ended.
    Ajudante vivo(amb, {QStringLiteral("abre"), outro});
    QCOMPARE(vivo.linha(), QStringLiteral("aberto"));
    qint64 morto = 0;
    {
        Ajudante terminado(amb, {QStringLiteral("abre"), arquivo});
        QCOMPARE(terminado.linha(), QStringLiteral("aberto"));
        morto = terminado.processo().processId();
        QCOMPARE(terminado.termina(), 0);
    }
    // A child that has ended and is not collected yet: its number still answers kill(pid, 0).
    const pid_t zumbi = ::fork();
    if (zumbi == 0) ::_exit(0);
    QVERIFY(zumbi > 0);
    const auto recolhe = qScopeGuard([zumbi] { ::waitpid(zumbi, nullptr, 0); });
    QTRY_VERIFY(conteudo(QStringLiteral("/proc/%1/stat").arg(zumbi)).contains(") Z "));
    texto.replace("ZUMBI", QByteArray::number(zumbi));
    texto.replace("VIVO", QByteArray::number(vivo.processo().processId()));
    texto.replace("MORTO", QByteArray::number(morto));
    texto.replace("ESTE", QByteArray::number(QCoreApplication::applicationPid()));
    texto.replace("MAQUINA", QSysInfo::machineHostName().toUtf8());
    escreveArquivo(trava, texto);
    envelhece(trava, idade == AntesDoInicio ? std::time(nullptr) - inicioDaMaquina() + 60 : idade);

    QCOMPARE(Abre_banco_Dados(arquivo, {}), retomada);
    if (retomada) {
        QVERIFY(amb.plataforma.mensagens.isEmpty());
        QVERIFY(conteudo(trava).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(trava).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 07777, 0600u);
    } else {
        QCOMPARE(amb.plataforma.mensagens.size(), 1);
        QVERIFY(amb.plataforma.mensagens[0].texto.contains("já está aberto"));
        QCOMPARE(conteudo(trava), texto);
    }
    QCOMPARE(vivo.termina(), 0);
}

// A lock left by another user's program that has ended, in a shared folder with the sticky bit,
// cannot be removed by us: the message says whose it is and who can remove it.
void TesteConcorrencia::travaDeOutroUsuarioQueSaiuDizOQueFazer() {
    if (::geteuid() != 0) QSKIP("precisa de dois usuários: roda como root, que passa o ajudante a nobody");
    Ambiente amb;
    const QString pasta = amb.caminho(QStringLiteral("comum"));
    QDir().mkpath(pasta);
    const QString arquivo = criaBancoCompleto(amb, QStringLiteral("comum/b.dbk"));
    QVERIFY(::chmod(QFile::encodeName(amb.caminho(QString())).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(pasta).constData(), 01777) == 0);
    QVERIFY(::chmod(QFile::encodeName(arquivo).constData(), 0666) == 0);
    const QString trava = arquivo + QStringLiteral(".lock");
    {
        Ajudante deRoot(amb, {QStringLiteral("abre"), arquivo});
        QCOMPARE(deRoot.linha(), QStringLiteral("aberto"));
        deRoot.mata();
    }
    QVERIFY(QFileInfo::exists(trava));
    const QByteArray antes = conteudo(arquivo);

    Ajudante deNobody(amb, {QStringLiteral("abre"), arquivo}, comoNobody);
    const QString linha = deNobody.linha();
    if (linha.isEmpty() && !deNobody.rodouComoNobody())
        QSKIP("o ajudante não pode rodar como nobody aqui (pasta do build fechada a outros usuários?)");
    QCOMPARE(linha, QStringLiteral("recusado"));
    const QString erros = deNobody.erros();
    QVERIFY2(erros.startsWith("O banco de dados " + arquivo + " não está aberto, mas o arquivo de trava " + trava +
                              " foi deixado pelo usuário root quando o Brelvo dele foi fechado de forma anormal."),
             qPrintable(erros));
    QVERIFY2(erros.contains("Peça ao usuário root que abra e feche o Brelvo com este banco de dados, ou a um "
                            "administrador do computador que apague o arquivo " +
                            trava),
             qPrintable(erros));
    QCOMPARE(conteudo(arquivo), antes);

    // Its owner (here root, the test) opens the file again and takes its own lock back.
    QVERIFY(Abre_banco_Dados(arquivo, {}));
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    BancoDados.reset();
    QVERIFY(!QFileInfo::exists(trava));
}

void TesteConcorrencia::gravacoesSimultaneasNaoRepetemNumeros() {
    // Two writers that bypass the lock, saving movements and names at the same time.
    Ambiente amb;
    const QString arquivo = criaBancoCompleto(amb, QStringLiteral("b.dbk"));
    const int vezes = 50;
    Ajudante a(amb, {QStringLiteral("salva"), arquivo, QString::number(vezes)});
    Ajudante b(amb, {QStringLiteral("salva"), arquivo, QString::number(vezes)});
    for (Ajudante* x : {&a, &b}) {
        QVERIFY(x->processo().waitForFinished(120000));
        QVERIFY2(x->processo().exitCode() == 0, qPrintable(x->erros()));
    }
    Banco banco(arquivo, senhaBanco());
    for (const char* tabela : {"MOVIMENTOS", "CLIENTES"}) {
        const QString t = QString::fromLatin1(tabela);
        QCOMPARE(numero(banco, "select count(*) from " + t), 2 * vezes);
        QCOMPARE(numero(banco, "select count(distinct numero) from " + t), 2 * vezes);
        QCOMPARE(numero(banco, "select max(numero) from " + t), 2 * vezes);
    }
}

// The automatic copy takes the file's bytes under a read lock while another process keeps saving:
// every copy opens with the key, passes the engine's full check and holds the state after a
// whole number of commits; the other process's saves all go through.
void TesteConcorrencia::copiaDoArquivoDuranteGravacoesDeOutroProcesso() {
    Ambiente amb;
    const QString arquivo = criaBancoCompleto(amb, QStringLiteral("b.dbk"));
    Banco banco(arquivo, senhaBanco());
    // A file of some size, so that a copy takes a while and the saves fall during the copies.
    banco.executa("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                  "INSERT INTO CONTAS (numero, nome, tipo, situacao) SELECT i, 'conta ' || i, 1, ' ' FROM n");
    const int vezes = 150;
    Ajudante a(amb, {QStringLiteral("salva"), arquivo, QString::number(vezes)});
    QCOMPARE(a.linha(), QStringLiteral("começando"));
    qint64 anterior = 0;
    int feitas = 0;
    for (; feitas < 1000 && (feitas < 3 || !a.processo().waitForFinished(0)); ++feitas) {
        const QString copia = amb.caminho(QStringLiteral("copia%1.dbk").arg(feitas));
        {
            QFile vazio(copia);
            QVERIFY(vazio.open(QIODevice::WriteOnly));
        }
        banco.copiaArquivoPara(copia, senhaBanco());
        Banco c(copia, senhaBanco());
        QCOMPARE(c.valor(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        // Each save writes a movement and then a name, in commits of their own.
        const qint64 movimentos = numero(c, QStringLiteral("select count(*) from MOVIMENTOS"));
        const qint64 nomes = numero(c, QStringLiteral("select count(*) from CLIENTES"));
        QVERIFY2(nomes == movimentos || nomes == movimentos - 1,
                 qPrintable(QStringLiteral("%1 movimentos, %2 nomes").arg(movimentos).arg(nomes)));
        QVERIFY(movimentos >= anterior);
        anterior = movimentos;
    }
    QVERIFY(a.processo().state() == QProcess::NotRunning || a.processo().waitForFinished(120000));
    QVERIFY2(a.processo().exitCode() == 0, qPrintable(a.erros()));
    QCOMPARE(numero(banco, QStringLiteral("select count(*) from MOVIMENTOS")), vezes);
    QVERIFY(feitas >= 3);
}

void TesteConcorrencia::fimDoProgramaDuranteAVerificacaoGuardaAsCopias_data() {
    QTest::addColumn<bool>("morto");
    QTest::newRow("janela fechada") << false;
    QTest::newRow("processo morto") << true;
}

// The program ends while the day's copy is being read back: the earlier copies stay as they
// were, and nothing unchecked takes a copy's name.
void TesteConcorrencia::fimDoProgramaDuranteAVerificacaoGuardaAsCopias() {
    QFETCH(bool, morto);
    Ambiente amb;
    Pasta_App_Data = amb.pastaAppData();
    QDir().mkpath(Pasta_App_Data);
    const QString arquivo = criaBancoCompleto(amb, QStringLiteral("dados/Quenda/Brelvo/b.dbk"));
    {
        Banco banco(arquivo, senhaBanco());
        // Large enough that reading it back takes a while.
        banco.executa("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                      "INSERT INTO CONTAS (numero, nome, tipo, situacao) SELECT i, 'conta ' || i, 1, ' ' FROM n");
    }
    CaminhoBanco = arquivo;
    QVERIFY(Abre_banco_Dados(arquivo, {}));
    for (const int hora : {8, 9, 10}) {
        amb.plataforma.horaAgora = QTime(hora, 0);
        QVERIFY(!Faz_Copia_Automatica().isEmpty());
    }
    const QStringList anteriores = Copias_Do_Banco(arquivo);
    QCOMPARE(anteriores.size(), 3);
    QList<QByteArray> bytes;
    for (const QString& c : anteriores)
        bytes << conteudo(c);
    BancoDados.reset();

    {
        Ajudante a(amb, {QStringLiteral("copia"), arquivo, Pasta_App_Data,
                         morto ? QStringLiteral("espera") : QStringLiteral("fecha")});
        QCOMPARE(a.linha(), QStringLiteral("verificando"));
        if (morto) {
            a.mata();
        } else {
            QVERIFY(a.processo().waitForFinished(20000));
            QVERIFY2(a.processo().exitCode() == 0, qPrintable(a.erros()));
        }
    }
    const QString pasta = Pasta_Copias_Do_Banco(arquivo);
    for (qsizetype i = 0; i < anteriores.size(); ++i)
        QCOMPARE(conteudo(anteriores[i]), bytes[i]);
    // Closed, the program waits for the check, and the copy takes its name whole; killed during
    // the check, the copy stays under its working name and never counts as a copy.
    const QStringList novas = Copias_Do_Banco(arquivo).mid(anteriores.size());
    const qsizetype parciais = QDir(pasta).entryList({QStringLiteral("*.parcial")}, QDir::Files).size();
    QCOMPARE(novas.size() + parciais, 1);
    if (!morto) QCOMPARE(novas.size(), 1);
    for (const QString& c : novas)
        QCOMPARE(shellSqlcipher(c, QStringLiteral("PRAGMA integrity_check;")).trimmed(), QStringLiteral("ok"));

    // The next copy takes away what a killed check left.
    QVERIFY(Abre_banco_Dados(arquivo, {}));
    amb.plataforma.horaAgora = QTime(11, 0);
    QVERIFY(!Faz_Copia_Automatica().isEmpty());
    QCOMPARE(QDir(pasta).entryList({QStringLiteral("*.parcial")}, QDir::Files), QStringList());
}

void TesteConcorrencia::geracaoQueChegaDepoisDeOutraNaoGeraDeNovo() {
    // Two programs both saw no automatic movement in March and asked the user; the one whose
    // write comes second finds the other's copies and writes nothing.
    Ambiente amb;
    const QString arquivo = criaBancoCompleto(amb, QStringLiteral("b.dbk"));
    Banco banco(arquivo, senhaBanco());
    banco.executa("insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, "
                  "data_venc, tipo_pagamento, criar_automatico) values "
                  "(1, 1, 1, 1, 'a', 10, '2030-02-10', 1, 1), (2, 1, -1, 1, 'b', 20, '2030-02-28', 1, 1)");
    const MesAno marco{3, 2030};
    const qint64 vistos = automaticosNoMes(banco, marco);
    QCOMPARE(vistos, 0);
    QCOMPARE(geraCopiasAutomaticas(banco, marco, QDate(2030, 2, 15), vistos), std::optional<int>(2));
    const qint64 linhas = numero(banco, "select count(*) from MOVIMENTOS");
    try {
        geraCopiasAutomaticas(banco, marco, QDate(2030, 2, 15), vistos);
        QFAIL("a segunda geração não podia gravar");
    } catch (const ErroGeracao& e) {
        QVERIFY2(e.descricao().startsWith("outra geração para este mês"), qPrintable(e.descricao()));
        QVERIFY(e.instrucao().startsWith("SELECT count(*) from MOVIMENTOS where criar_automatico = 1"));
    }
    QCOMPARE(numero(banco, "select count(*) from MOVIMENTOS"), linhas);
    QCOMPARE(numero(banco, "select count(*) from MOVIMENTOS where criar_automatico = 1"), 2);
}

void TesteConcorrencia::escritaInterrompidaFicaInteiraOuNenhuma_data() {
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<QStringList>("argumentos");
    QTest::newRow("salvar 20 vezes") << "salva" << QStringList{"20"};
    QTest::newRow("excluir um bloco de 3 000") << "exclui" << QStringList{};
    QTest::newRow("gerar 3 000") << "gera" << QStringList{"03/2030"};
}

void TesteConcorrencia::escritaInterrompidaFicaInteiraOuNenhuma() {
    QFETCH(QString, operacao);
    QFETCH(QStringList, argumentos);
    // 6 000 movements, the odd ones automatic and due in January 2025.
    Ambiente amb;
    const QString modelo = criaBancoCompleto(amb, QStringLiteral("modelo.dbk"));
    {
        Banco banco(modelo, senhaBanco());
        banco.executa("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
                      "INSERT INTO MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, "
                      "data_cad, data_venc, tipo_pagamento, situacao, criar_automatico, usuario) "
                      "SELECT i, 1 + i % 30, 1, 1 + i % 200, 'movimento ' || i, 10.5, '2024-12-01', "
                      "date('2025-01-01', '+' || (i % 28) || ' days'), 1, 0, i % 2, 0 FROM n");
    }

    // One run to the end gives the write's length; the kills then fall along it.
    qint64 duracao = 0;
    QStringList desfechos;
    for (const int porCento : {100, 20, 50, 85}) {
        const QString arquivo = amb.caminho(QStringLiteral("b%1.dbk").arg(porCento));
        QVERIFY(QFile::copy(modelo, arquivo));
        {
            Ajudante escritor(amb, QStringList{operacao, arquivo} + argumentos);
            QCOMPARE(escritor.linha(), QStringLiteral("começando"));
            QElapsedTimer relogio;
            relogio.start();
            if (porCento == 100) {
                QCOMPARE(escritor.linha(), QStringLiteral("feito"));
                duracao = relogio.elapsed();
            } else {
                QThread::msleep(duracao * porCento / 100);
                escritor.mata();
            }
        }
        Banco banco(arquivo, senhaBanco());
        QCOMPARE(banco.valor("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        const qint64 total = numero(banco, "select count(*) from MOVIMENTOS");
        QString desfecho;
        if (operacao == "salva") {
            // Each save is whole: numbers run on without a gap or a repeat, every new row complete.
            QCOMPARE(numero(banco, "select count(distinct numero) from MOVIMENTOS"), total);
            QCOMPARE(numero(banco, "select max(numero) from MOVIMENTOS"), total);
            QCOMPARE(numero(banco, "select count(*) from MOVIMENTOS where numero > 6000 and (observacao <> 'novo' or "
                                   "data_venc <> '2025-03-10' or valor <> 12.34 or numero_conta <> 1)"),
                     0);
            desfecho = QStringLiteral("%1 salvos").arg(total - 6000);
        } else if (operacao == "exclui") {
            const qint64 pares = numero(banco, "select count(*) from MOVIMENTOS where numero % 2 = 0");
            QVERIFY2((total == 6000 && pares == 3000) || (total == 3000 && pares == 0),
                     qPrintable(QStringLiteral("%1 linhas, %2 pares").arg(total).arg(pares)));
            desfecho = total == 6000 ? QStringLiteral("nada") : QStringLiteral("tudo");
        } else {
            const qint64 copias = numero(banco, "select count(*) from MOVIMENTOS where data_venc >= '2030-03-01'");
            const qint64 automaticos = numero(banco, "select count(*) from MOVIMENTOS where criar_automatico = 1");
            QCOMPARE(numero(banco, "select count(*) from MOVIMENTOS where criar_automatico = 9"), 0);
            QCOMPARE(automaticos, 3000);
            QVERIFY2((total == 6000 && copias == 0) ||
                         (total == 9000 && copias == 3000 &&
                          numero(banco, "select count(*) from MOVIMENTOS where criar_automatico = 1 and "
                                        "data_venc >= '2030-03-01'") == 3000),
                     qPrintable(QStringLiteral("%1 linhas, %2 cópias").arg(total).arg(copias)));
            desfecho = copias == 0 ? QStringLiteral("nada") : QStringLiteral("tudo");
        }
        desfechos << QStringLiteral("%1%: %2").arg(porCento).arg(desfecho);
    }
    qInfo("%s", qPrintable(QStringLiteral("escrita de %1 ms; morta em ").arg(duracao) +
                           desfechos.join(QStringLiteral("; "))));
}

void TesteConcorrencia::atualizacaoInterrompidaFicaAntigaOuInteira_data() {
    // The change of the layout at which the helper is killed: eight fields, then the commit.
    QTest::addColumn<int>("passo");
    QTest::newRow("ao primeiro campo") << 1;
    QTest::newRow("depois do primeiro campo") << 2;
    QTest::newRow("depois de cinco campos") << 6;
    QTest::newRow("ao último campo") << 8;
    QTest::newRow("ao confirmar") << 9;
}

void TesteConcorrencia::atualizacaoInterrompidaFicaAntigaOuInteira() {
    QFETCH(int, passo);
    Ambiente amb;
    const QString arquivo = amb.caminho(QStringLiteral("velho.dbk"));
    criaBancoTeste(arquivo, {"CLIENTES", "CONTAS", "GRUPOS", "CLIENTES_GRUPOS"});
    shellSqlcipher(
        arquivo, "CREATE TABLE MOVIMENTOS (numero INTEGER, numero_conta SMALLINT, tipo_conta SMALLINT, "
                 "numero_cliente SMALLINT, observacao VARCHAR(100), valor REAL, data_cad DATE, data_venc DATE, "
                 "tipo_pagamento SMALLINT, situacao SMALLINT, criar_automatico SMALLINT, usuario SMALLINT);\n"
                 "INSERT INTO MOVIMENTOS VALUES (1, 3, -1, 7, 'luz', 120.5, '2024-01-02', '2024-01-10', 5, 1, 1, 0);");
    const QString estado = QStringLiteral("PRAGMA table_info(MOVIMENTOS); select * from MOVIMENTOS;");
    const QString antes = shellSqlcipher(arquivo, estado);
    // A connection of this program stays open while the other one dies in the middle of its write.
    auto aberto = std::make_unique<Banco>(arquivo, senhaBanco());
    {
        Ajudante morto(amb, {QStringLiteral("atualiza"), arquivo, QString::number(passo)});
        QCOMPARE(morto.linha(), QStringLiteral("começando"));
        QVERIFY(morto.processo().waitForFinished(20000));
        QCOMPARE(morto.processo().exitStatus(), QProcess::CrashExit);
    }
    // The automatic copy taken then, with what the dead writer left beside the file, holds the
    // file as it was and passes the engine's full check.
    const QString copia = amb.caminho(QStringLiteral("copia.dbk"));
    {
        QFile vazio(copia);
        QVERIFY(vazio.open(QIODevice::WriteOnly));
    }
    aberto->copiaArquivoPara(copia, senhaBanco());
    aberto.reset();
    QCOMPARE(shellSqlcipher(copia, QStringLiteral("PRAGMA integrity_check;")).trimmed(), QStringLiteral("ok"));
    QCOMPARE(shellSqlcipher(copia, estado), antes);
    // Nothing of the upgrade was committed: the file has its old layout and rows.
    QCOMPARE(shellSqlcipher(arquivo, estado), antes);

    // The next start brings it whole.
    QVERIFY(Abre_banco_Dados(arquivo, {}));
    Atualiza_Campos();
    QVERIFY2(amb.plataforma.mensagens.isEmpty(), qPrintable(amb.plataforma.textosMensagens().join('\n')));
    QStringList campos;
    for (const DefCampo& c : BancoDados->campos(QStringLiteral("MOVIMENTOS")))
        campos << c.nome;
    QStringList esperados;
    for (const DefCampo& c : tabelaDoSistema(QStringLiteral("MOVIMENTOS")).campos)
        esperados << c.nome;
    esperados.move(esperados.indexOf(QStringLiteral("usuario")), 11);
    QCOMPARE(campos, esperados);
    QCOMPARE(BancoDados->valor(QStringLiteral("select observacao || valor from MOVIMENTOS")).toString(),
             QStringLiteral("luz120.5"));
    BancoDados.reset();
}

QTEST_MAIN(TesteConcorrencia)
#include "tst_concorrencia.moc"
