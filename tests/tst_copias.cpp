// The automatic copies of the database: when they are made, what they hold, how many are kept,
// and the damaged file's message that points at them.

#include "TelaMovimentos.h"

#include "app/BrelvoFuncoes.h"
#include "app/Copias.h"
#include "app/Globais.h"
#include "data/Banco.h"
#include "data/Esquema.h"
#include "movements/ModeloGrade.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int modo(const QString& caminho) {
    struct stat info {};
    return ::stat(QFile::encodeName(caminho).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

const QStringList Automaticos{
    "insert into CONTAS values (1, 'Salário', 1, ' ')",
    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, data_cad, data_venc, tipo_pagamento, situacao, "
    "criar_automatico, usuario) values (1, 1, 1, 100, '2026-11-01', '2026-11-10', 1, 0, 1, 0), "
    "(2, 1, 1, 50, '2026-11-01', '2026-11-20', 1, 0, 0, 0)",
};

QStringList nomes(const QStringList& caminhos) {
    QStringList n;
    for (const QString& c : caminhos)
        n << QFileInfo(c).fileName();
    return n;
}

QString pastaCopias(const Ambiente& amb) {
    return amb.pastaAppData() + "copias/";
}

// Flips one byte inside a page of the file, as a failing disk would.
// A small memory disk mounted over a folder for as long as it lives (root only).
class DiscoPequeno {
public:
    DiscoPequeno(const QString& pasta, qint64 bytes) : m_pasta(QFile::encodeName(pasta)) {
        QDir().mkpath(pasta);
        const QByteArray opcoes = "size=" + QByteArray::number(std::max<qint64>(bytes, 4096)) + ",mode=0700";
        m_ok = ::mount("brelvo-teste", m_pasta.constData(), "tmpfs", 0, opcoes.constData()) == 0;
    }
    ~DiscoPequeno() {
        if (m_ok) ::umount2(m_pasta.constData(), MNT_DETACH);
    }
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;
    bool ok() const { return m_ok; }

private:
    QByteArray m_pasta;
    bool m_ok = false;
};

void danificaPagina(const QString& arquivo, qint64 pagina) {
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 posicao = (pagina - 1) * 1024 + 200;
    f.seek(posicao);
    char byte = 0;
    QVERIFY(f.getChar(&byte));
    f.seek(posicao);
    QVERIFY(f.putChar(char(byte ^ 0x5a)));
}

} // namespace

class TesteCopias : public QObject {
    Q_OBJECT

private slots:
    void geracaoFazCopiaQueAbreComAChave();
    void guardaSoAsUltimasDeCadaBanco();
    void copiaRemoveRestosDeCopiasInterrompidas();
    void copiaDoDiaAntesDaPrimeiraEscrita();
    void mudancaDeLayoutFazCopiaAntes();
    void copiaQueFalhaAvisaUmaVez();
    void copiaSemEspacoNaoImpedeAGravacao();
    void copiaDeArquivoDanificadoEApagadaEAvisada();
    void arquivoDanificadoIndicaACopia_data();
    void arquivoDanificadoIndicaACopia();
};

void TesteCopias::geracaoFazCopiaQueAbreComAChave() {
    Ambiente amb;
    TelaMovimentos t(amb, Automaticos);
    QVERIFY(!QFileInfo::exists(pastaCopias(amb)));
    t.c<QCheckBox>("chkSoAutomaticos")->click();
    t.lista();
    amb.plataforma.entradas.enqueue("01/2027");
    t.aperta("cmdGerarAutomaticos");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Foram criados  1 movimentos."});
    Conclui_Verificacoes();

    const QString pasta = Pasta_Copias_Do_Banco(CaminhoBanco);
    QVERIFY2(QRegularExpression("^" + pastaCopias(amb) + "brelvo-[0-9a-f]{8}/$").match(pasta).hasMatch(),
             qPrintable(pasta));
    const QString copia = pasta + "brelvo_2026-12-12_10-00-00.dbk";
    QCOMPARE(Copias_Do_Banco(CaminhoBanco), QStringList{copia});
    QCOMPARE(modo(pastaCopias(amb)), 0700);
    QCOMPARE(modo(pasta), 0700);
    QCOMPARE(modo(copia), 0600);
    // A standard client opens the copy with the database's key; it holds the file as it was
    // before the generation.
    QCOMPARE(shellSqlcipher(copia, "select count(*), sum(criar_automatico) from MOVIMENTOS;").trimmed(), "2|1");
    QCOMPARE(BancoDados->valor("select count(*) from MOVIMENTOS").toInt(), 3);
}

void TesteCopias::guardaSoAsUltimasDeCadaBanco() {
    // Two databases of one name in two folders, and copies of that name from before copies were
    // kept per file.
    Ambiente amb;
    Define_Pastas();
    SaveSetting("zuz3", "config", "Opc_Copias", "3");
    QStringList todas;
    for (const DefTabela& t : tabelasDoSistema())
        todas << t.nome;
    const QString casa = amb.caminho("casa/brelvo.dbk");
    const QString empresa = amb.caminho("empresa/brelvo.dbk");
    QDir().mkpath(amb.caminho("casa"));
    QDir().mkpath(amb.caminho("empresa"));
    criaBancoTeste(casa, todas);
    criaBancoTeste(empresa, todas);
    QDir().mkpath(pastaCopias(amb));
    const QStringList antigas{pastaCopias(amb) + "brelvo_2026-12-01_10-00-00.dbk",
                              pastaCopias(amb) + "brelvo_2026-12-02_10-00-00.dbk"};
    const QString outroNome = pastaCopias(amb) + "outro_2020-01-01_00-00-00.dbk";
    const QString alheio = pastaCopias(amb) + "brelvo_notas.txt";
    for (const QString& f : antigas + QStringList{outroNome, alheio})
        escreveArquivo(f, "x");

    const auto copia = [&](const QString& banco, const QList<QTime>& horas) {
        CaminhoBanco = banco;
        QVERIFY(Abre_banco_Dados(banco, {}));
        for (const QTime hora : horas) {
            amb.plataforma.horaAgora = hora;
            QVERIFY(!Faz_Copia_Automatica().isEmpty());
        }
    };
    copia(casa, {QTime(9, 0), QTime(10, 0), QTime(10, 0), QTime(8, 0)});
    // Two copies in one second are told apart and kept in the order they were made; the oldest
    // beyond the three kept is gone. While casa is the only file of its name with copies, the
    // older copies of the name count as its own, and rotation leaves them alone.
    const QStringList deCasa{"brelvo_2026-12-12_09-00-00.dbk", "brelvo_2026-12-12_10-00-00.dbk",
                             "brelvo_2026-12-12_10-00-00_2.dbk"};
    QCOMPARE(nomes(Copias_Do_Banco(casa)),
             QStringList({"brelvo_2026-12-01_10-00-00.dbk", "brelvo_2026-12-02_10-00-00.dbk"}) + deCasa);
    QVERIFY(!QFileInfo::exists(Pasta_Copias_Do_Banco(casa) + "brelvo_2026-12-12_08-00-00.dbk"));

    copia(empresa, {QTime(11, 0), QTime(12, 0), QTime(13, 0), QTime(14, 0)});
    QCOMPARE(nomes(Copias_Do_Banco(empresa)),
             (QStringList{"brelvo_2026-12-12_12-00-00.dbk", "brelvo_2026-12-12_13-00-00.dbk",
                          "brelvo_2026-12-12_14-00-00.dbk"}));
    // Each file keeps its own; the older copies now might be either's, so they count for neither
    // and stay.
    QCOMPARE(nomes(Copias_Do_Banco(casa)), deCasa);
    QVERIFY(Pasta_Copias_Do_Banco(casa) != Pasta_Copias_Do_Banco(empresa));
    for (const QString& f : antigas + QStringList{outroNome, alheio})
        QVERIFY2(QFileInfo::exists(f), qPrintable(f));
    CaminhoBanco = casa;
    QCOMPARE(Indicacao_Copia_Recente(),
             "A cópia automática mais recente é brelvo_2026-12-12_10-00-00_2.dbk, na pasta " +
                 Pasta_Copias_Do_Banco(casa) + ".");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
}

void TesteCopias::copiaRemoveRestosDeCopiasInterrompidas() {
    Ambiente amb;
    criaBancoPadrao(amb);
    Define_Pastas();
    QVERIFY(Localiza_BancoDados());
    const QString pasta = Pasta_Copias_Do_Banco(CaminhoBanco);
    QDir().mkpath(pasta);
    const QString feita = pasta + "brelvo_2026-12-11_10-00-00.dbk";
    const QStringList restos{pasta + "brelvo_2026-12-11_11-00-00.dbk.parcial",
                             pasta + "brelvo_2026-12-11_11-00-00.dbk.parcial-journal",
                             pasta + "brelvo_2026-12-11_12-00-00_2.dbk.parcial-journal"};
    // In the folder shared with the older naming, only what a day has passed over.
    const QString antigoResto = pastaCopias(amb) + "brelvo_2026-11-01_10-00-00.dbk.parcial-journal";
    const QString recenteResto = pastaCopias(amb) + "brelvo_2026-12-12_09-59-00.dbk.parcial";
    const QStringList alheios{pasta + "brelvo_notas.dbk.parcial",
                              pastaCopias(amb) + "outro_2026-11-01_10-00-00.dbk.parcial"};
    for (const QString& f : restos + alheios + QStringList{feita, antigoResto, recenteResto})
        escreveArquivo(f, "x");
    for (const QString& f : alheios + QStringList{antigoResto}) {
        QFile velho(f);
        QVERIFY(velho.open(QIODevice::ReadWrite));
        QVERIFY(velho.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    }

    QVERIFY(!Faz_Copia_Automatica().isEmpty());
    for (const QString& f : restos + QStringList{antigoResto})
        QVERIFY2(!QFileInfo::exists(f), qPrintable(f));
    for (const QString& f : alheios + QStringList{feita, recenteResto})
        QVERIFY2(QFileInfo::exists(f), qPrintable(f));
    QCOMPARE(QDir(pasta).entryList({"*.dbk"}, QDir::Files).size(), 2);
}

void TesteCopias::copiaDoDiaAntesDaPrimeiraEscrita() {
    Ambiente amb;
    TelaMovimentos t(amb, Automaticos);
    t.lista();
    QVERIFY(Copias_Do_Banco(CaminhoBanco).isEmpty());

    // The first write of the day copies the file as it was; later writes of the day do not.
    t.duploClique(2, Coluna::Automatico);
    Conclui_Verificacoes();
    QCOMPARE(Copias_Do_Banco(CaminhoBanco).size(), 1);
    QCOMPARE(
        shellSqlcipher(Copias_Do_Banco(CaminhoBanco)[0], "select criar_automatico from MOVIMENTOS where numero = 2;")
            .trimmed(),
        "0");
    t.duploClique(2, Coluna::Automatico);
    QCOMPARE(Copias_Do_Banco(CaminhoBanco).size(), 1);

    amb.plataforma.dataHoje = amb.plataforma.dataHoje.addDays(1);
    t.duploClique(2, Coluna::Automatico);
    Conclui_Verificacoes();
    QCOMPARE(nomes(Copias_Do_Banco(CaminhoBanco)),
             (QStringList{"brelvo_2026-12-12_10-00-00.dbk", "brelvo_2026-12-13_10-00-00.dbk"}));
    QVERIFY(amb.plataforma.mensagens.isEmpty());
}

void TesteCopias::mudancaDeLayoutFazCopiaAntes() {
    Ambiente amb;
    Define_Pastas();
    const QString arquivo = amb.pastaAppData() + "brelvo.dbk";
    criaBancoTeste(arquivo, {"CLIENTES", "CONTAS", "GRUPOS", "CLIENTES_GRUPOS"});
    shellSqlcipher(arquivo, "CREATE TABLE MOVIMENTOS (numero INTEGER, valor REAL);");
    QVERIFY(Localiza_BancoDados());
    const QStringList copias = Copias_Do_Banco(arquivo);
    QCOMPARE(copias.size(), 1);
    QCOMPARE(shellSqlcipher(copias[0], "PRAGMA table_info(MOVIMENTOS);").trimmed().split('\n').size(), 2);
    BancoDados.reset();

    // A file that lacks a table and fields too is copied once, as it was, before either change.
    const QString velho = amb.caminho("velho.dbk");
    criaBancoTeste(velho, {"CLIENTES", "CONTAS", "CLIENTES_GRUPOS"});
    shellSqlcipher(velho, "CREATE TABLE MOVIMENTOS (numero INTEGER, valor REAL);");
    escreveArquivo(amb.pastaAppData() + "Db.txt", velho.toUtf8());
    QVERIFY(Localiza_BancoDados());
    QVERIFY(Existe_Tabela("GRUPOS", *BancoDados));
    const QStringList copiasVelho = Copias_Do_Banco(velho);
    QCOMPARE(copiasVelho.size(), 1);
    QCOMPARE(shellSqlcipher(copiasVelho[0], "select count(*) from sqlite_master where name = 'GRUPOS';").trimmed(),
             "0");
    BancoDados.reset();
    escreveArquivo(amb.pastaAppData() + "Db.txt", arquivo.toUtf8());

    // An up-to-date file opens without a copy.
    QVERIFY(QFile::remove(copias[0]));
    QVERIFY(Localiza_BancoDados());
    QVERIFY(Copias_Do_Banco(arquivo).isEmpty());
    QVERIFY(amb.plataforma.mensagens.isEmpty());
}

void TesteCopias::copiaQueFalhaAvisaUmaVez() {
    // The folder of the copies cannot be made: the upgrade of an old file says so once, and the
    // day's first write, right after it, does not try again.
    Ambiente amb;
    Define_Pastas();
    const QString arquivo = amb.pastaAppData() + "brelvo.dbk";
    criaBancoTeste(arquivo, {"CLIENTES", "CONTAS", "GRUPOS", "CLIENTES_GRUPOS"});
    shellSqlcipher(arquivo, "CREATE TABLE MOVIMENTOS (numero INTEGER, valor REAL);");
    escreveArquivo(amb.pastaAppData() + "copias", "x");
    QVERIFY(Localiza_BancoDados());
    const QStringList vistas = amb.plataforma.textosMensagens();
    QCOMPARE(vistas.size(), 1);
    QVERIFY2(vistas[0].startsWith("Não foi possível fazer a cópia automática"), qPrintable(vistas[0]));
    BancoDados->executa("insert into CONTAS values (1, 'Salário', 1, ' ')");
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
}

void TesteCopias::copiaSemEspacoNaoImpedeAGravacao() {
    Ambiente amb;
    TelaMovimentos t(amb, Automaticos);
    const QString pasta = Pasta_Copias_Do_Banco(CaminhoBanco);
    amb.plataforma.dataHoje = QDate(2026, 12, 11);
    QVERIFY(!Faz_Copia_Automatica().isEmpty());
    amb.plataforma.dataHoje = QDate(2026, 12, 12);
    // The folder of the copies lies on a disk with room for half the file; the database's disk
    // is not full.
    DiscoPequeno disco(pasta, QFileInfo(CaminhoBanco).size() / 2);
    if (!disco.ok()) QSKIP("não foi possível montar um disco pequeno (só como root)");
    t.lista();

    // The day's first write: the automatic mark of movement 2.
    t.duploClique(2, Coluna::Automatico);
    Conclui_Verificacoes();
    QCOMPARE(amb.plataforma.textosMensagens(),
             QStringList{"Não foi possível fazer a cópia automática do banco de dados: não há espaço livre no disco "
                         "para a cópia (database or disk is full). A gravação continua sem esta cópia."});
    QCOMPARE(BancoDados->valor("select criar_automatico from MOVIMENTOS where numero = 2").toInt(), 1);
    // Nothing of the failed copy is left on the small disk.
    QCOMPARE(QDir(pasta).entryList(QDir::Files | QDir::Hidden), QStringList());

    // The failure is told once a day.
    t.duploClique(2, Coluna::Automatico);
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    QCOMPARE(BancoDados->valor("select criar_automatico from MOVIMENTOS where numero = 2").toInt(), 0);
}

void TesteCopias::copiaDeArquivoDanificadoEApagadaEAvisada() {
    Ambiente amb;
    TelaMovimentos t(amb, Automaticos);
    const QString pasta = Pasta_Copias_Do_Banco(CaminhoBanco);
    amb.plataforma.dataHoje = QDate(2026, 12, 11);
    QVERIFY(!Faz_Copia_Automatica().isEmpty());
    const QStringList anteriores = Copias_Do_Banco(CaminhoBanco);
    const QByteArray anterior = conteudo(anteriores.value(0));
    amb.plataforma.dataHoje = QDate(2026, 12, 12);
    // A page that neither the listing nor the write reads, so only the copy's check finds it;
    // the file is opened again, as the next start would, so that no page of it is in memory.
    const qint64 pagina = BancoDados->valor("select rootpage from sqlite_master where name = 'GRUPOS'").toLongLong();
    BancoDados.reset();
    danificaPagina(CaminhoBanco, pagina);
    QVERIFY(Localiza_BancoDados());
    t.lista();

    // The day's first write does not wait for the check of its copy.
    t.duploClique(2, Coluna::Automatico);
    QCOMPARE(BancoDados->valor("select criar_automatico from MOVIMENTOS where numero = 2").toInt(), 1);
    QVERIFY(amb.plataforma.mensagens.isEmpty());

    // The check finds the damage: the copy goes, the earlier one stays as it was, and the user
    // is told what to do.
    Conclui_Verificacoes();
    QStringList vistas = amb.plataforma.textosMensagens();
    QCOMPARE(vistas.size(), 1);
    QVERIFY2(vistas[0].startsWith("O arquivo do banco de dados pode estar danificado: a cópia automática feita há "
                                  "pouco não passou na leitura de verificação (") &&
                 vistas[0].endsWith("Feche o programa e volte a uma cópia do arquivo. Até lá, cada gravação lê o "
                                    "arquivo inteiro antes e é recusada se ele estiver danificado. A cópia automática "
                                    "mais recente é brelvo_2026-12-11_10-00-00.dbk, na pasta " +
                                    pasta + "."),
             qPrintable(vistas[0]));
    QCOMPARE(Copias_Do_Banco(CaminhoBanco), anteriores);
    QCOMPARE(conteudo(anteriores[0]), anterior);
    QCOMPARE(QDir(pasta).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(anteriores[0]).fileName()});

    // From then on every write reads the file first, and is refused while it stays damaged.
    for (int vez = 0; vez < 2; ++vez) {
        t.duploClique(2, Coluna::Automatico);
        vistas = amb.plataforma.textosMensagens();
        QCOMPARE(vistas.size(), 2 + vez);
        QVERIFY2(vistas.last().startsWith(
                     "Erro: O arquivo do banco de dados está danificado: a cópia automática não conseguiu lê-lo (") &&
                     vistas.last().endsWith("). Nada foi gravado nele; volte a uma cópia do arquivo. A cópia "
                                            "automática mais recente é brelvo_2026-12-11_10-00-00.dbk, na pasta " +
                                            pasta + "."),
                 qPrintable(vistas.last()));
        QCOMPARE(BancoDados->valor("select criar_automatico from MOVIMENTOS where numero = 2").toInt(), 1);
    }
    Conclui_Verificacoes();
    QCOMPARE(Copias_Do_Banco(CaminhoBanco), anteriores);
}

void TesteCopias::arquivoDanificadoIndicaACopia_data() {
    QTest::addColumn<QString>("pagina");
    QTest::addColumn<QString>("erro");
    QTest::newRow("primeira página") << "1"
                                     << "Erro ao abrir banco de dados: O arquivo não é um banco de dados";
    QTest::newRow("página dos movimentos") << "MOVIMENTOS"
                                           << "Erro: O arquivo do banco de dados está danificado";
}

void TesteCopias::arquivoDanificadoIndicaACopia() {
    QFETCH(QString, pagina);
    QFETCH(QString, erro);
    Ambiente amb;
    qint64 numeroPagina = 1;
    {
        TelaMovimentos t(amb, Automaticos);
        QVERIFY(!Faz_Copia_Automatica().isEmpty());
        if (pagina != "1")
            numeroPagina =
                BancoDados->valor("select rootpage from sqlite_master where name = '" + pagina + "'").toLongLong();
    }
    // Another database of the same name has a newer copy: it is not this file's.
    const QString outro = amb.caminho("outro/brelvo.dbk");
    QDir().mkpath(amb.caminho("outro"));
    criaBancoTeste(outro, {"CLIENTES"});
    CaminhoBanco = outro;
    QVERIFY(Abre_banco_Dados(outro, {}));
    amb.plataforma.horaAgora = QTime(11, 0);
    QVERIFY(!Faz_Copia_Automatica().isEmpty());
    BancoDados.reset();
    const QString arquivo = amb.pastaAppData() + "brelvo.dbk";
    danificaPagina(arquivo, numeroPagina);

    amb.plataforma.mensagens.clear();
    frmMovimentos tela;
    // Without a database the start-up opens the parameters screen: close it once it is up.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    tela.Form_Load();
    if (BancoDados) acha<QPushButton>(&tela, "cmdOK")->click();
    const QStringList vistas = amb.plataforma.textosMensagens();
    QVERIFY2(!vistas.isEmpty() && vistas[0].startsWith(erro), qPrintable(vistas.join('\n')));
    QVERIFY2(vistas[0].endsWith("A cópia automática mais recente é brelvo_2026-12-12_10-00-00.dbk, na pasta " +
                                Pasta_Copias_Do_Banco(arquivo) + "."),
             qPrintable(vistas[0]));
}

QTEST_MAIN(TesteCopias)
#include "tst_copias.moc"
