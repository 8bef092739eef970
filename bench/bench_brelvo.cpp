// Every speed and memory figure of the program next to its floor, in one run:
//
//   QT_QPA_PLATFORM=offscreen build-rel/bench_brelvo [rodadas]
//
// builds databases of 0, 10 000, 100 000 and 1 000 000 movements (300 accounts, 2 000 names;
// the empty one has no rows at all) in a temporary folder, then runs each measure in a process
// of its own, rodadas times (default 5), and prints the median and the range of each figure
// with the peak memory of its process:
//   - one key derivation (opening the empty file), the floor of the start-up;
//   - start-up to the first painted window, empty file and 100 000 movements, no first listing
//     (the program's own start-up: QApplication, Form_Load, show, first paint);
//   - listing 100 000 movements into the grid against the bare query of the same rows in the
//     same process (both once the file's pages are in the cache), and the heap the listed rows
//     hold;
//   - a narrow listing (one name) in a fresh process, and another narrow listing after it;
//   - the report of the 100 000 listed rows against writing the same rows as plain HTML from
//     the query, and the peak memory before and after the report;
//   - the save of a new movement at 10 000, 100 000 and 1 000 000 movements (median of 21
//     saves), and the block delete of 1 000 movements of 100 000.
// One measure alone: build-rel/bench_brelvo --cria CAMINHO MOVIMENTOS, then --listagem CAMINHO,
// --estreita CAMINHO, --relatorio CAMINHO or --escrita CAMINHO RODADA (-1: no block delete).
// The machine this runs on may be shared: the ranges say how much the runs spread.

#include "BancoBench.h"

#include "app/Copias.h"
#include "app/Globais.h"
#include "base/Erro.h"
#include "data/Banco.h"
#include "data/ConjuntoAtualizavel.h"
#include "data/Esquema.h"
#include "movements/Geracao.h"
#include "movements/ModeloGrade.h"
#include "movements/Movimentos.h"
#include "platform/PlataformaConsole.h"
#include "platform/PlataformaQt.h"
#include "screens/CaixaData.h"
#include "screens/frmMovimentos.h"
#include "settings/Configuracao.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QItemSelection>
#include <QLibraryInfo>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

namespace {

qint64 agoraNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qint64 cpuNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double ms(qint64 nanos) {
    return double(nanos) / 1e6;
}

QTextStream& saida() {
    static QTextStream s(stdout);
    return s;
}

// A child reports "name=value" lines; the peak memory is always among them.
void informa(const char* nome, double valor) {
    saida() << nome << '=' << QString::number(valor, 'f', 3) << Qt::endl;
}

void informaPico() {
    informa("pico_mib", double(picoDeMemoriaKb()) / 1024.0);
}

// Bytes in use on the heap, large blocks included.
qint64 heapEmUso() {
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

// ----- measures, each run in a child process -----

// The program's start-up, as main.cpp does it, up to the end of the main window's first paint.
int medeInicio(int argc, char* argv[], qint64 inicio) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brelvo"));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTranslator traducaoQt;
    if (traducaoQt.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traducaoQt);
    PlataformaQt plataformaQt;
    definePlataforma(&plataformaQt);

    struct Pintura : QObject {
        qint64 fim = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && fim == 0)
                // Measured once this paint is over and the event loop is back.
                QTimer::singleShot(0, [this] {
                    fim = agoraNs();
                    QApplication::quit();
                });
            return false;
        }
    } pintura;
    frmMovimentos principal;
    principal.installEventFilter(&pintura);
    principal.Form_Load();
    principal.show();
    QApplication::exec();
    if (!BancoDados) return 1;
    informa("inicio_ms", ms(pintura.fim - inicio));
    informaPico();
    BancoDados.reset();
    return 0;
}

frmMovimentos* telaDeListagem(const QString& caminho) {
    BancoDados = std::make_unique<Banco>(caminho, senhaBanco());
    auto* tela = new frmMovimentos;
    tela->Carrega_Clientes();
    tela->Carrega_Contas();
    tela->Limpa_grid();
    tela->show();
    QApplication::processEvents();
    return tela;
}

// Wall and CPU time of one listing.
std::pair<qint64, qint64> listaNaGrade(frmMovimentos& tela) {
    const qint64 t = agoraNs(), c = cpuNs();
    tela.Carrega_Movimentos();
    tela.repaint();
    QApplication::processEvents();
    return {agoraNs() - t, cpuNs() - c};
}

// The bare sorted query, then the listing of the same rows into the grid (model filled and view
// painted), and the heap that the listed rows keep.
int medeListagem(int argc, char* argv[], const QString& caminho) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    PlataformaConsole plataformaConsole;
    definePlataforma(&plataformaConsole);
    std::unique_ptr<frmMovimentos> tela(telaDeListagem(caminho));
    const int movimentos = BancoDados->valor(QStringLiteral("select count(*) from MOVIMENTOS")).toInt();

    // Both timed with the file's pages in the connection's cache: a first pass reads them.
    qint64 consulta = 0, consultaCpu = 0;
    for (int vez = 0; vez < 2; ++vez) {
        const qint64 t = agoraNs(), cpu = cpuNs();
        int linhas = 0;
        for (auto c = BancoDados->consulta(QStringLiteral("select * from MOVIMENTOS order by +data_venc")); !c.fim();
             c.proximo())
            ++linhas;
        consulta = agoraNs() - t;
        consultaCpu = cpuNs() - cpu;
        if (linhas != movimentos) return 1;
    }

    const qint64 heapAntes = heapEmUso();
    const auto [listagem, listagemCpu] = listaNaGrade(*tela);
    const qint64 heapDepois = heapEmUso();
    if (tela->modelo()->linhas() != movimentos + 1) return 1;
    informa("consulta_ms", ms(consulta));
    informa("listagem_ms", ms(listagem));
    informa("razao", double(listagem) / double(consulta));
    informa("razao_cpu", double(listagemCpu) / double(consultaCpu));
    informa("bytes_por_linha", double(heapDepois - heapAntes) / std::max(1, movimentos));
    informaPico();
    tela.reset();
    BancoDados.reset();
    return 0;
}

// Two narrow listings in a fresh process: one name, then another name.
int medeListagemEstreita(int argc, char* argv[], const QString& caminho) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    PlataformaConsole plataformaConsole;
    definePlataforma(&plataformaConsole);
    std::unique_ptr<frmMovimentos> tela(telaDeListagem(caminho));
    auto* nomes = tela->findChild<QComboBox*>(QStringLiteral("cmbCliente2"));
    nomes->setCurrentIndex(nomes->findData(17));
    const qint64 primeira = listaNaGrade(*tela).first;
    nomes->setCurrentIndex(nomes->findData(1234));
    const qint64 segunda = listaNaGrade(*tela).first;
    if (tela->modelo()->linhas() < 2) return 1;
    informa("estreita1_ms", ms(primeira));
    informa("estreita2_ms", ms(segunda));
    informa("razao", double(segunda) / double(primeira));
    informaPico();
    tela.reset();
    BancoDados.reset();
    return 0;
}

// The report's floor: the listed fields as plain table cells straight from the query, one reused
// line buffer. False when the file cannot be written.
bool escrevePisoDoRelatorio(const QString& arquivo) {
    QFile html(arquivo);
    if (!html.open(QIODevice::WriteOnly)) return false;
    QByteArray linha;
    const int campos[] = {1, 3, 7, 5, 4, 6, 8, 9};
    for (auto c = BancoDados->consulta(QStringLiteral("select * from MOVIMENTOS order by +data_venc")); !c.fim();
         c.proximo()) {
        linha = "<tr>";
        for (const int i : campos)
            linha += "<td>" + QByteArray(c.bytes(i).data(), c.bytes(i).size()) + "</td>";
        linha += "</tr>\r\n";
        html.write(linha);
    }
    return true;
}

// The report of a 100 000-row listing against writing the same rows as plain HTML straight from
// the query, and the peak memory before and after the report.
int medeRelatorio(int argc, char* argv[], const QString& caminho) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    PlataformaConsole plataformaConsole;
    definePlataforma(&plataformaConsole);
    QTemporaryDir pasta;
    Pasta_App_Data = pasta.path() + u'/';
    std::unique_ptr<frmMovimentos> tela(telaDeListagem(caminho));

    listaNaGrade(*tela);
    const qint64 picoListagem = picoDeMemoriaKb();

    // The floor, with the pages in the cache as for the report: the rows' fields as table
    // cells, one reused line buffer.
    qint64 t = agoraNs();
    if (!escrevePisoDoRelatorio(pasta.filePath(QStringLiteral("simples.htm")))) return 1;
    const qint64 simples = agoraNs() - t;

    t = agoraNs();
    try {
        tela->cmdRelatorio_Click();
    } catch (const Erro&) {
        // The file is written; there is no browser to open it here.
    }
    const qint64 relatorio = agoraNs() - t;
    informa("relatorio_ms", ms(relatorio));
    informa("html_ms", ms(simples));
    informa("razao", double(relatorio) / double(simples));
    informa("pico_listagem_mib", double(picoListagem) / 1024.0);
    informaPico();
    tela.reset();
    BancoDados.reset();
    return 0;
}

// One new movement, through the same calls as the main screen's save.
void salvaNovo(Banco& banco) {
    ConjuntoAtualizavel r = novoMovimento(banco);
    r.adiciona();
    r.define(QStringLiteral("numero_conta"), 7);
    r.define(QStringLiteral("situacao"), 0);
    r.define(QStringLiteral("criar_automatico"), 0);
    r.define(QStringLiteral("numero_cliente"), 15);
    r.define(QStringLiteral("observacao"), QStringLiteral("luz de março"));
    r.define(QStringLiteral("valor"), QStringLiteral("1.234,56"));
    r.define(QStringLiteral("data_cad"), QStringLiteral("01/03/2025"));
    r.define(QStringLiteral("data_venc"), QStringLiteral("10/03/2025"));
    r.define(QStringLiteral("tipo_pagamento"), 2);
    r.define(QStringLiteral("tipo_conta"), -1);
    r.define(QStringLiteral("usuario"), 0);
    gravaNovoMovimento(banco, r);
}

// The median of 21 saves; with a round number, also the delete of a block of 1 000 movements
// scattered through the table (another block each round).
int medeEscrita(int argc, char* argv[], const QString& caminho, int rodada) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    PlataformaConsole plataformaConsole;
    definePlataforma(&plataformaConsole);
    Banco banco(caminho, senhaBanco());
    QList<qint64> tempos;
    for (int vez = 0; vez < 21; ++vez) {
        const qint64 t = agoraNs();
        salvaNovo(banco);
        tempos << agoraNs() - t;
    }
    std::sort(tempos.begin(), tempos.end());
    informa("salvar_ms", ms(tempos[tempos.size() / 2]));
    if (rodada >= 0) {
        const qint64 movimentos = banco.valor(QStringLiteral("select max(numero) from MOVIMENTOS")).toLongLong();
        QList<qint64> numeros;
        for (qint64 i = 0; i < 1000; ++i)
            numeros << (i * 97 + rodada) % (movimentos - 100) + 1;
        const qint64 antes = banco.valor(QStringLiteral("select count(*) from MOVIMENTOS")).toLongLong();
        const qint64 t = agoraNs();
        excluiMovimentos(banco, numeros);
        const qint64 exclusao = agoraNs() - t;
        if (banco.valor(QStringLiteral("select count(*) from MOVIMENTOS")).toLongLong() != antes - 1000) return 1;
        informa("excluir_ms", ms(exclusao));
    }
    informaPico();
    return 0;
}

// Answers Yes to every question, as the user confirming a delete.
class PlataformaSim : public PlataformaConsole {
public:
    Resposta mensagem(const QString& texto, const Titulo& titulo, Botoes botoes, Resposta padrao) override {
        if (botoes == Botoes::SimNao) return Resposta::Sim;
        return PlataformaConsole::mensagem(texto, titulo, botoes, padrao);
    }
};

// Wall time of a click's handler up to the end of the repaint it causes.
template <class F> qint64 clique(frmMovimentos& tela, F&& acao) {
    const qint64 t = agoraNs();
    acao();
    tela.repaint();
    QApplication::processEvents();
    return agoraNs() - t;
}

// The bytes of a file copied to another with fsync: the floor of the day's copy.
qint64 copiaDeBytes(const QString& de, const QString& para) {
    const qint64 t = agoraNs();
    QFile origem(de), destino(para);
    if (!origem.open(QIODevice::ReadOnly) || !destino.open(QIODevice::WriteOnly)) return 0;
    QByteArray bloco;
    while (!(bloco = origem.read(1 << 20)).isEmpty())
        destino.write(bloco);
    destino.flush();
    ::fsync(destino.handle());
    destino.close();
    ::fsync(QFile(QFileInfo(para).absolutePath()).handle());
    return agoraNs() - t;
}

// The clicks that wait on the whole file, each from the user's event to the repaint, in a fresh
// process on a copy of the file (the measures change it): the first save of the day with its
// copy, a month's listing, the listing of everything, the block delete of 1 000 listed rows and
// the report of everything listed. Each has its floor beside it.
int medeCliques(int argc, char* argv[], const QString& modelo) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    PlataformaSim plataformaSim;
    definePlataforma(&plataformaSim);
    QTemporaryDir pasta(QFileInfo(modelo).absolutePath() + QStringLiteral("/medida-XXXXXX"));
    Pasta_App_Data = pasta.path() + u'/';
    const QString caminho = pasta.filePath(QStringLiteral("brelvo.dbk"));
    // The floor of the copy, which also puts the file in the system's cache as a run would find it.
    if (!QFile::copy(modelo, caminho)) return 1;
    const qint64 pisoCopia = copiaDeBytes(caminho, pasta.filePath(QStringLiteral("piso.dbk")));
    QFile::remove(pasta.filePath(QStringLiteral("piso.dbk")));
    CaminhoBanco = caminho;
    std::unique_ptr<frmMovimentos> tela(telaDeListagem(caminho));
    BancoDados->defineAntesDeEscrever(&Copia_Do_Dia);

    // The first save of the day, right after the start (nothing listed yet), then a plain save.
    const qint64 salvarComCopia = clique(*tela, [] { salvaNovo(*BancoDados); });
    // The copy's sync and check go on on their own thread after the click; they are waited for
    // here so that they do not weigh on the next measures.
    qint64 verificacao = agoraNs();
    Conclui_Verificacoes();
    verificacao = agoraNs() - verificacao;
    if (Copias_Do_Banco(caminho).size() != 1) return 1;
    const qint64 salvar = clique(*tela, [] { salvaNovo(*BancoDados); });

    // A month, as the month button sets it.
    auto* de = tela->findChild<CaixaData*>(QStringLiteral("txtDe"));
    auto* ate = tela->findChild<CaixaData*>(QStringLiteral("txtAte"));
    de->defineTexto(QStringLiteral("01/03/2020"));
    ate->defineTexto(QStringLiteral("31/03/2020"));
    const qint64 mes = clique(*tela, [&] { tela->Carrega_Movimentos(); });
    qint64 pisoMes = agoraNs();
    for (auto c = BancoDados->consulta(QStringLiteral("select * from MOVIMENTOS where data_venc >= '2020-03-01' and "
                                                      "data_venc <= '2020-03-31' order by data_venc"));
         !c.fim(); c.proximo()) {
    }
    pisoMes = agoraNs() - pisoMes;

    de->defineTexto(DataVazia);
    ate->defineTexto(DataVazia);
    const qint64 tudo = clique(*tela, [&] { tela->Carrega_Movimentos(); });
    const qint64 picoListagem = picoDeMemoriaKb();
    const int linhas = tela->modelo()->linhas() - 1;

    // 1 000 rows scattered over the grid, selected as a Ctrl-click each would.
    auto* grade = tela->findChild<QTableView*>(QStringLiteral("flxMovi"));
    QItemSelection selecao;
    QList<qint64> outros;
    for (int i = 0; i < 1000; ++i) {
        const int linha = int((qint64(i) * 7919) % linhas);
        selecao.select(tela->modelo()->index(linha, 0), tela->modelo()->index(linha, Coluna::Total - 1));
    }
    grade->selectionModel()->select(selecao, QItemSelectionModel::ClearAndSelect);
    const qint64 excluir = clique(*tela, [&] { tela->cmdMovExcluir_Click(); });
    if (tela->modelo()->linhas() - 1 > linhas - 1000) return 1;
    // The floor: the delete statements alone, on another block.
    for (int i = 0; i < 1000; ++i)
        if (const auto n = tela->modelo()->numero(1 + int((qint64(i) * 104729) % (linhas - 1000)))) outros << *n;
    qint64 pisoExcluir = agoraNs();
    excluiMovimentos(*BancoDados, outros);
    pisoExcluir = agoraNs() - pisoExcluir;

    qint64 relatorio = 0;
    try {
        relatorio = clique(*tela, [&] { tela->cmdRelatorio_Click(); });
    } catch (const Erro&) {
    }
    qint64 pisoRelatorio = agoraNs();
    if (!escrevePisoDoRelatorio(pasta.filePath(QStringLiteral("simples.htm")))) return 1;
    pisoRelatorio = agoraNs() - pisoRelatorio;

    // The generation, with its copy, of one movement in 200 marked automatic; then its floor: the
    // same rows written by bare set-based statements (the new copies are the sources now), plus
    // the byte copy.
    BancoDados->executa(
        QStringLiteral("UPDATE MOVIMENTOS SET criar_automatico = CASE WHEN numero % 200 = 0 THEN 1 ELSE 0 END"));
    const MesAno alvo{1, 2031};
    const qint64 existentes = automaticosNoMes(*BancoDados, alvo);
    qint64 gerar = agoraNs();
    Copia_Automatica();
    const auto criados = geraCopiasAutomaticas(*BancoDados, alvo, QDate::currentDate(), existentes);
    tela->repaint();
    QApplication::processEvents();
    gerar = agoraNs() - gerar;
    Conclui_Verificacoes();
    if (!criados || *criados < 1) return 1;
    qint64 pisoGerar = agoraNs();
    {
        GuardaTransacao transacao(*BancoDados);
        BancoDados->executa(QStringLiteral(
            "INSERT INTO MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, data_cad, "
            "data_venc, tipo_pagamento, situacao, criar_automatico, usuario, dia_venc) SELECT numero + 5000000, "
            "numero_conta, tipo_conta, numero_cliente, observacao, valor, '2030-12-01', "
            "date('2031-02-01', '+' || (min(dia_venc, 28) - 1) || ' days'), tipo_pagamento, 0, 9, 0, dia_venc "
            "FROM MOVIMENTOS WHERE criar_automatico <> 0 AND criar_automatico = 1"));
        BancoDados->executa(
            QStringLiteral("UPDATE MOVIMENTOS SET criar_automatico = CASE criar_automatico WHEN 1 THEN 0 ELSE 1 END "
                           "WHERE criar_automatico <> 0 AND criar_automatico IN (1, 9)"));
        transacao.confirma();
    }
    pisoGerar = agoraNs() - pisoGerar + pisoCopia;

    informa("gerar_ms", ms(gerar));
    informa("piso_gerar_ms", ms(pisoGerar));
    informa("gerados", double(*criados));
    informa("salvar_copia_ms", ms(salvarComCopia));
    informa("piso_copia_ms", ms(pisoCopia + salvar));
    informa("salvar_ms", ms(salvar));
    informa("verificacao_copia_ms", ms(verificacao));
    informa("mes_ms", ms(mes));
    informa("piso_mes_ms", ms(pisoMes));
    informa("tudo_ms", ms(tudo));
    informa("excluir_ms", ms(excluir));
    informa("piso_excluir_ms", ms(pisoExcluir));
    informa("relatorio_ms", ms(relatorio));
    informa("piso_relatorio_ms", ms(pisoRelatorio));
    informa("pico_listagem_mib", double(picoListagem) / 1024.0);
    informaPico();
    tela.reset();
    BancoDados.reset();
    return 0;
}

// ----- the driver -----

using Medidas = QMap<QString, QList<double>>;

// Runs this program again as a child for one measure and gathers what it reports.
bool roda(const QStringList& argumentos, Medidas& medidas, const QString& prefixo,
          const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) {
    QProcess filho;
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    filho.start(QCoreApplication::applicationFilePath(), argumentos);
    if (!filho.waitForFinished(600000) || filho.exitCode() != 0) {
        QTextStream(stderr) << "falhou: " << argumentos.join(u' ') << Qt::endl;
        return false;
    }
    for (const QByteArray& linha : filho.readAllStandardOutput().split('\n')) {
        const qsizetype igual = linha.indexOf('=');
        if (igual > 0) medidas[prefixo + QString::fromLatin1(linha.left(igual))] << linha.mid(igual + 1).toDouble();
    }
    return true;
}

double mediana(QList<double> v) {
    if (v.isEmpty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

QString faixa(const QList<double>& v, int casas) {
    if (v.isEmpty()) return QStringLiteral("?");
    const auto [menor, maior] = std::minmax_element(v.begin(), v.end());
    return QStringLiteral("%1 (%2–%3)")
        .arg(mediana(v), 0, 'f', casas)
        .arg(*menor, 0, 'f', casas)
        .arg(*maior, 0, 'f', casas);
}

// A start-up's data folder and settings, pointing at the given database file.
QProcessEnvironment ambienteDeInicio(const QString& pasta, const QString& banco) {
    QDir().mkpath(pasta + QStringLiteral("/dados/Quenda/Brelvo"));
    QDir().mkpath(pasta + QStringLiteral("/config"));
    QFile db(pasta + QStringLiteral("/dados/Quenda/Brelvo/Db.txt"));
    if (db.open(QIODevice::WriteOnly)) db.write(banco.toUtf8() + "\r\n");
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("XDG_DATA_HOME"), pasta + QStringLiteral("/dados"));
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), pasta + QStringLiteral("/config"));
    return ambiente;
}

void criaBancoVazio(const QString& caminho) {
    Banco banco(caminho, senhaBanco(), Banco::Modo::Criar);
    for (const DefTabela& t : tabelasDoSistema())
        criaTabelaDoSistema(banco, t);
}

int dirige(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir pasta;
    // The benchmark's own settings store, so the default password is the one in use.
    qputenv("XDG_CONFIG_HOME", pasta.filePath(QStringLiteral("config")).toUtf8());
    QTextStream erros(stderr);
    const auto banco = [&](int n) { return pasta.filePath(QStringLiteral("mov%1.dbk").arg(n)); };
    erros << "criando os bancos de dados..." << Qt::endl;
    criaBancoVazio(banco(0));
    for (const int n : {10000, 100000, 1000000})
        criaBancoBench(banco(n), n);

    Medidas m;
    // The first open of a process also loads the crypto library's tables.
    { Banco b(banco(0), senhaBanco()); }
    const auto ambienteVazio = ambienteDeInicio(pasta.filePath(QStringLiteral("inicio0")), banco(0));
    const auto ambienteCheio = ambienteDeInicio(pasta.filePath(QStringLiteral("inicio100000")), banco(100000));
    for (int r = 0; r < rodadas; ++r) {
        erros << "rodada " << r + 1 << " de " << rodadas << Qt::endl;
        // One key derivation: opening the empty file in this process.
        const qint64 t = agoraNs();
        { Banco b(banco(0), senhaBanco()); }
        const double chave = ms(agoraNs() - t);
        m[QStringLiteral("chave_ms")] << chave;
        // Each start-up against the derivation of its own round.
        for (const QString& prefixo : {QStringLiteral("vazio_"), QStringLiteral("cheio_")}) {
            if (!roda({"--inicio", QString::number(agoraNs())}, m, prefixo,
                      prefixo == QLatin1String("vazio_") ? ambienteVazio : ambienteCheio))
                continue;
            m[prefixo + QStringLiteral("razao")] << m[prefixo + QStringLiteral("inicio_ms")].last() / chave;
        }
        roda({"--listagem", banco(100000)}, m, QStringLiteral("listagem_"));
        roda({"--estreita", banco(100000)}, m, QStringLiteral("estreita_"));
        roda({"--relatorio", banco(100000)}, m, QStringLiteral("relatorio_"));
        for (const int n : {10000, 100000, 1000000})
            roda({"--escrita", banco(n), QString::number(n == 100000 ? r : -1)}, m, QStringLiteral("%1_").arg(n));
    }

    const double chave = mediana(m.value(QStringLiteral("chave_ms")));
    const double salvar10k = mediana(m.value(QStringLiteral("10000_salvar_ms")));
    for (const int n : {100000, 1000000})
        for (const double t : m.value(QStringLiteral("%1_salvar_ms").arg(n)))
            m[QStringLiteral("%1_razao").arg(n)] << t / salvar10k;
    for (const double t : m.value(QStringLiteral("100000_excluir_ms")))
        m[QStringLiteral("excluir_razao")] << t / 200.0;

    QTextStream& s = saida();
    s << Qt::endl
      << "Medianas (faixa) de " << rodadas << " rodadas; a razão é tomada em cada rodada" << Qt::endl
      << Qt::endl;
    s << "| medida | tempo (ms) | piso ou meta | razão | pico de memória (MiB) |" << Qt::endl;
    s << "|---|---|---|---|---|" << Qt::endl;
    const auto linha = [&](const QString& nome, const QString& tempo, const QString& piso, const QString& razao,
                           const QString& pico, int casas = 1) {
        s << "| " << nome << " | " << (tempo.isEmpty() ? QString() : faixa(m.value(tempo), casas)) << " | " << piso
          << " | " << (razao.isEmpty() ? QString() : faixa(m.value(razao), 2)) << " | "
          << (pico.isEmpty() ? QString() : faixa(m.value(pico), 0)) << " |" << Qt::endl;
    };
    const QString pisoChave = QStringLiteral("uma derivação da chave (%1 ms)").arg(chave, 0, 'f', 1);
    linha(QStringLiteral("derivação da chave (abrir o arquivo vazio)"), QStringLiteral("chave_ms"), QString(),
          QString(), QString());
    linha(QStringLiteral("início até a janela pintada, arquivo vazio"), QStringLiteral("vazio_inicio_ms"), pisoChave,
          QStringLiteral("vazio_razao"), QStringLiteral("vazio_pico_mib"));
    linha(QStringLiteral("início até a janela pintada, 100 000 movimentos"), QStringLiteral("cheio_inicio_ms"),
          pisoChave, QStringLiteral("cheio_razao"), QStringLiteral("cheio_pico_mib"));
    linha(QStringLiteral("consulta pura de 100 000 (select * ... order by +data_venc)"),
          QStringLiteral("listagem_consulta_ms"), QString(), QString(), QString());
    linha(QStringLiteral("listagem de 100 000 na grade"), QStringLiteral("listagem_listagem_ms"),
          QStringLiteral("a consulta pura"), QStringLiteral("listagem_razao"), QStringLiteral("listagem_pico_mib"));
    linha(QStringLiteral("o mesmo em tempo de CPU"), QString(), QStringLiteral("a consulta pura"),
          QStringLiteral("listagem_razao_cpu"), QString());
    linha(QStringLiteral("memória por linha listada (bytes, não ms)"), QStringLiteral("listagem_bytes_por_linha"),
          QStringLiteral("meta: 150"), QString(), QString(), 0);
    linha(QStringLiteral("listagem estreita (um nome), a primeira"), QStringLiteral("estreita_estreita1_ms"), QString(),
          QString(), QStringLiteral("estreita_pico_mib"));
    linha(QStringLiteral("listagem estreita (outro nome), a seguinte"), QStringLiteral("estreita_estreita2_ms"),
          QStringLiteral("meta: metade da primeira"), QStringLiteral("estreita_razao"), QString());
    linha(QStringLiteral("HTML simples das mesmas linhas, direto da consulta"), QStringLiteral("relatorio_html_ms"),
          QString(), QString(), QString());
    linha(QStringLiteral("relatório de 100 000 linhas listadas"), QStringLiteral("relatorio_relatorio_ms"),
          QStringLiteral("o HTML simples"), QStringLiteral("relatorio_razao"), QStringLiteral("relatorio_pico_mib"));
    linha(QStringLiteral("o pico antes do relatório, só com a listagem"), QString(), QString(), QString(),
          QStringLiteral("relatorio_pico_listagem_mib"));
    for (const int n : {10000, 100000, 1000000})
        linha(QStringLiteral("salvar um movimento novo, %1 movimentos")
                  .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n)),
              QStringLiteral("%1_salvar_ms").arg(n),
              n == 10000 ? QString() : QStringLiteral("meta: até 2x o de 10 000 (%1 ms)").arg(salvar10k, 0, 'f', 1),
              n == 10000 ? QString() : QStringLiteral("%1_razao").arg(n), QStringLiteral("%1_pico_mib").arg(n));
    linha(QStringLiteral("excluir um bloco de 1 000 de 100 000"), QStringLiteral("100000_excluir_ms"),
          QStringLiteral("meta: 200 ms"), QStringLiteral("excluir_razao"), QString());
    return 0;
}

// The clicks on files made beforehand with --cria (so the long build of a large file is done
// once): bench_brelvo --cliques-todos RODADAS ARQUIVO...
int dirigeCliques(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int rodadas = std::max(1, atoi(argv[2]));
    QTextStream& s = saida();
    s << "| medida | arquivo | tempo (ms) | piso (ms) | pico (MiB) |" << Qt::endl
      << "|---|---|---|---|---|" << Qt::endl;
    for (int a = 3; a < argc; ++a) {
        const QString arquivo = QString::fromLocal8Bit(argv[a]);
        Medidas m;
        for (int r = 0; r < rodadas; ++r) {
            QTextStream(stderr) << arquivo << ": rodada " << r + 1 << " de " << rodadas << Qt::endl;
            roda({"--cliques", arquivo}, m, QString());
        }
        const QString nome = QFileInfo(arquivo).fileName();
        const auto linha = [&](const char* medida, const char* tempo, const char* piso, const char* pico) {
            s << "| " << medida << " | " << nome << " | " << faixa(m.value(QString::fromLatin1(tempo)), 1) << " | "
              << (piso ? faixa(m.value(QString::fromLatin1(piso)), 1) : QString()) << " | "
              << (pico ? faixa(m.value(QString::fromLatin1(pico)), 0) : QString()) << " |" << Qt::endl;
        };
        linha("primeira gravação do dia, com a cópia", "salvar_copia_ms", "piso_copia_ms", nullptr);
        linha("gravação seguinte", "salvar_ms", nullptr, nullptr);
        linha("sincronização e verificação da cópia, na sua linha de execução, depois do clique",
              "verificacao_copia_ms", nullptr, nullptr);
        linha("listagem de um mês", "mes_ms", "piso_mes_ms", nullptr);
        linha("listagem de tudo", "tudo_ms", nullptr, "pico_listagem_mib");
        linha("excluir 1 000 linhas listadas", "excluir_ms", "piso_excluir_ms", nullptr);
        linha("relatório de tudo", "relatorio_ms", "piso_relatorio_ms", nullptr);
        linha("gerar os automáticos (1 em 200), com a cópia", "gerar_ms", "piso_gerar_ms", nullptr);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const QString modo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (modo == QLatin1String("--inicio") && argc > 2) return medeInicio(argc, argv, atoll(argv[2]));
    if (modo == QLatin1String("--listagem") && argc > 2)
        return medeListagem(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (modo == QLatin1String("--estreita") && argc > 2)
        return medeListagemEstreita(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (modo == QLatin1String("--relatorio") && argc > 2)
        return medeRelatorio(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (modo == QLatin1String("--escrita") && argc > 3)
        return medeEscrita(argc, argv, QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
    if (modo == QLatin1String("--cliques") && argc > 2) return medeCliques(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (modo == QLatin1String("--cliques-todos") && argc > 3) return dirigeCliques(argc, argv);
    if (modo == QLatin1String("--cria") && argc > 3) {
        // A database for running one measure by hand.
        QCoreApplication app(argc, argv);
        criaBancoBench(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
        return 0;
    }
    return dirige(argc, argv);
}
