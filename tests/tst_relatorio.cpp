// The report page written from the grid.

#include "TelaMovimentos.h"

#include "app/Globais.h"
#include "movements/Relatorio.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Two accounts, one client and two movements. The second movement has tipo_conta -1, no client, no
// payment type, and an observation that mixes markup with characters inside and outside
// windows-1252. Together they cover the escaping, the encoding and the sign in one small page.
const QStringList Dois{
    "insert into CONTAS values (1, 'Salário', 1, ' '), (2, 'Aluguel', 2, ' ')",
    "insert into CLIENTES values (1, 'João', 1, ' ')",
    "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, data_cad, "
    "data_venc, tipo_pagamento, situacao, criar_automatico) values "
    "(1, 1, 1, 1, 'ação', 1234.5, '2024-01-01', '2024-01-10', 4, 2, 1), "
    "(2, 2, -1, NULL, '<b>&\"x\"</b> €→', 100, '2024-01-02', '2024-01-20', NULL, 0, 0)",
};

// Start of every report, compared byte by byte: CRLF line endings, a windows-1252 meta tag, and
// header labels already in single-byte form. A report without rows still begins with exactly this
// text.
const char* const Cabeca =
    "<html>\r\n<HEAD>\r\n<meta charset=\"windows-1252\">\r\n<STYLE>\r\n"
    ".tit1 {FONT-WEIGHT: bold; FONT-SIZE: 14px; COLOR: #0707aa; FONT-FAMILY: Arial, Helvetica, sans-serif}\r\n"
    ".LinhaPar {FONT-WEIGHT: normal; COLOR: #000000; font-family: Arial; font-size:11px; BACKGROUND-COLOR: "
    "#E2F0FA;}\r\n"
    ".LinhaImpar {FONT-WEIGHT: normal; COLOR: #000000; font-family: Arial; font-size: 11px; BACKGROUND-COLOR: "
    "#F5F9FC;}\r\n"
    ".table1 {FONT-SIZE: 10px; COLOR: #000000; FONT-FAMILY: Verdana, Arial, Helvetica, sans-serif; BACKGROUND-COLOR: "
    "#a0a9cd; border-color: #a0a0c0; border-style: solid}\r\n"
    ".col2  {BORDER-RIGHT-STYLE: solid;  BORDER-RIGHT-COLOR: #000000; border-RIGHT-width: 1px;}\r\n"
    ".dados1 {text-align: left; padding:   1px 10px 1px 5px; FONT-WEIGHT: normal; FONT-SIZE: 12px; COLOR: #070707; "
    "FONT-FAMILY: Arial, Helvetica, sans-serif}\r\n"
    ".dados2 {text-align: center; padding: 1px 10px 1px 5px; FONT-WEIGHT: normal; FONT-SIZE: 12px; COLOR: #070707; "
    "FONT-FAMILY: Arial, Helvetica, sans-serif}\r\n"
    ".dados3 {text-align: right; padding:  1px 5px  1px 10px; FONT-WEIGHT: normal; FONT-SIZE: 13px; COLOR: #070707; "
    "FONT-FAMILY: Arial, Helvetica, sans-serif}\r\n"
    "</STYLE>\r\n</HEAD><body><table>\r\n"
    "<THEAD>\r\n<tr class='tit1'>\r\n<td>conta</td>\r\n<td>nome</td>\r\n<td>data venc.</td>\r\n<td>valor</td>\r\n"
    "<td>observa\xe7\xe3o</td>\r\n<td>data cad.</td>\r\n<td>tipo pagto.</td>\r\n<td>situa\xe7\xe3o</td>\r\n"
    "<td>A</td>\r\n</tr>\r\n</THEAD>\r\n";

// The page the shell was asked to open.
QByteArray relatorio(const Ambiente& amb) {
    // Gives bytes only when exactly one file was handed to the platform. With zero or two opened
    // files it gives an empty array, so a comparison against an expected page fails rather than
    // reading the wrong file.
    return amb.plataforma.arquivosAbertos.size() == 1 ? conteudo(amb.plataforma.arquivosAbertos[0]) : QByteArray();
}

// Permission bits of a path, or -1 when it cannot be examined.
int modo(const QString& caminho) {
    struct stat info {};
    // lstat reports a symbolic link itself rather than its target, and the 07777 mask keeps the
    // setuid, setgid and sticky bits along with rwx. A private file gives 0600, and a /tmp-like
    // folder gives 01777.
    return ::lstat(QFile::encodeName(caminho).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The environment variable set for one test, as it was afterwards.
class Variavel {
public:
    // Records the previous value and, separately, whether the variable existed, because qgetenv
    // gives an empty array both for an unset variable and for one set to empty. A null valor
    // unsets the variable; any other value, empty included, is set.
    Variavel(const char* nome, const QString& valor)
        : m_nome(nome), m_antes(qgetenv(nome)), m_havia(qEnvironmentVariableIsSet(nome)) {
        if (valor.isNull())
            qunsetenv(nome);
        else
            qputenv(nome, QFile::encodeName(valor));
    }
    // Puts back the exact earlier state: the old bytes if the variable existed, otherwise no
    // variable at all.
    ~Variavel() {
        if (m_havia)
            qputenv(m_nome, m_antes);
        else
            qunsetenv(m_nome);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* m_nome;
    QByteArray m_antes;
    // Tells unset apart from set-to-empty, which m_antes alone cannot.
    bool m_havia;
};

} // namespace

class TesteRelatorio : public QObject {
    Q_OBJECT

private slots:
    void arquivoExatoComDuasLinhas();
    void listagemVazia();
    void celulaDesmarcadaGuardaUmEspaco();
    void celulasSaoOsTextosDaGrade();
    void windows1252_data();
    void windows1252();
    void falhaAoGravarEhMostrada();
    void relatorioQueODiscoNaoAceitaEhAvisado();
    void escapaHtml_data();
    void escapaHtml();
    void relatorioSoDoUsuario_data();
    void relatorioSoDoUsuario();
    void relatoriosDeExecucoesAnterioresSaoApagados();
    void totalEhASomaDasLinhas();
    void semProgramaParaAbrirDizOndeFicou();

    // Qt Test runs init before every test function and every data row. relatorioSoDoUsuario sets
    // XDG_RUNTIME_DIR without restoring it, so this keeps one row's runtime folder, or the
    // shell's, from choosing where a later report goes.
    void init() { qunsetenv("XDG_RUNTIME_DIR"); }
};

// Lists the two movements of Dois and compares the whole report byte for byte. Row 2 shows the 100
// as -100,00 and the total row shows 1234.5 - 100 = 1.134,50, so the sign comes with the row's
// tipo_conta of -1. A NULL client or payment type leaves an empty cell, while situacao 0 gives a
// single space.
void TesteRelatorio::arquivoExatoComDuasLinhas() {
    Ambiente amb;
    TelaMovimentos t(amb, Dois);
    t.lista();
    t.aperta("cmdRelatorio");
    // Checked first so that a write error shows up as a message instead of as a confusing byte
    // mismatch below.
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(amb.plataforma.arquivosAbertos.size(), 1);
    // The euro sign becomes its single windows-1252 byte, while the arrow, which the code page
    // lacks, becomes a decimal character reference. Markup and quotes are escaped before
    // conversion.
    const QByteArray esperado =
        QByteArray(Cabeca) +
        "<tr class='LinhaImpar'>\r\n<td class='dados1'>Sal\xe1rio</td>\r\n<td class='dados1'>Jo\xe3o</td>\r\n"
        "<td class='dados1'>10/01/2024</td>\r\n<td class='dados3'>1.234,50</td>\r\n<td "
        "class='dados1'>a\xe7\xe3o</td>\r\n"
        "<td class='dados1'>01/01/2024</td>\r\n<td class='dados1'>D\xe9"
        "bito em conta</td>\r\n"
        "<td class='dados1'>Pago</td>\r\n<td class='dados1'>X</td>\r\n</tr>\r\n"
        "<tr class='LinhaPar'>\r\n<td class='dados1'>Aluguel</td>\r\n<td class='dados1'></td>\r\n"
        "<td class='dados1'>20/01/2024</td>\r\n<td class='dados3'>-100,00</td>\r\n"
        "<td class='dados1'>&lt;b&gt;&amp;&quot;x&quot;&lt;/b&gt; \x80&#8594;</td>\r\n"
        "<td class='dados1'>02/01/2024</td>\r\n<td class='dados1'></td>\r\n<td class='dados1'> </td>\r\n"
        "<td class='dados1'></td>\r\n</tr>\r\n"
        "<tr class='tit1'><td colspan='3'></td><td class='dados3'><b>1.134,50</b></td><td colspan='5'></td></tr>\r\n"
        "</table></body></html>\r\n";
    QCOMPARE(relatorio(amb), esperado);
}

void TesteRelatorio::listagemVazia() {
    Ambiente amb;
    // No inserts at all: the page is the header followed only by the total row, with 0,00.
    TelaMovimentos t(amb, {});
    t.lista();
    t.aperta("cmdRelatorio");
    QCOMPARE(relatorio(amb), QByteArray(Cabeca) +
                                 "<tr class='tit1'><td colspan='3'></td><td class='dados3'><b>0,00</b></td>"
                                 "<td colspan='5'></td></tr>\r\n</table></body></html>\r\n");
}

void TesteRelatorio::celulaDesmarcadaGuardaUmEspaco() {
    Ambiente amb;
    TelaMovimentos t(amb, Dois);
    t.lista();
    // Selects row 1, whose automatic mark is X in arquivoExatoComDuasLinhas. The double click on
    // that column toggles it off.
    t.clica(1);
    t.tela.flxMovi_DblClick(Coluna::Automatico);
    t.aperta("cmdRelatorio");
    const QByteArray pagina = relatorio(amb);
    // Row 1 after the toggle: the cell following Pago now holds a single space rather than X or
    // nothing.
    QVERIFY(pagina.contains("<td class='dados1'>Pago</td>\r\n<td class='dados1'> </td>\r\n</tr>"));
    // Row 2 untouched: its situação cell is a space and its A cell stays empty, so the space and
    // the empty cell are distinct outputs.
    QVERIFY(pagina.contains("<td class='dados1'> </td>\r\n<td class='dados1'></td>\r\n</tr>"));
}

// The report writes a listed row's cells from its fields, not from its texts: the page must
// still be the grid's texts, escaped and converted, for every kind of field and row.
void TesteRelatorio::celulasSaoOsTextosDaGrade() {
    // The rows hold a doubled quote in an account name, a NULL registration date, an account and
    // payment type with no match, bytes that are not UTF-8, a due date in another form, and a row
    // of NULLs. The report must follow the grid's texts for each of them.
    Ambiente amb;
    TelaMovimentos t(
        amb, {"insert into CONTAS values (1, 'Salário', 1, ' '), (2, 'Bar & \"Café\" d''Ana', 2, ' ')",
              "insert into CLIENTES values (1, 'João <Silva>', 1, ' ')",
              "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, observacao, valor, data_cad, "
              "data_venc, tipo_pagamento, situacao, criar_automatico) values "
              "(1, 1, 1, 1, 'ação', 1234.5, '2024-01-01', '2024-01-10', 4, 2, 1), "
              "(2, 2, -1, NULL, '<b>&\"x\"</b> €→ 😀', 99999999999.99, NULL, '2024-01-20', NULL, 0, 0), "
              // An account and a payment type that the pickers do not hold, a blank observation.
              "(3, 99, 1, 7, '', 0.01, '2023-12-31', NULL, 77, NULL, 0), "
              // Bytes that are not UTF-8 in the observation.
              "(4, 1, -1, 1, cast(x'61C3FF283C62' as text), 0, '2024-02-29', '2024-02-29', 1, 1, 0), "
              // A due date stored in another form: the row keeps its texts.
              "(5, 2, 1, 1, 'it''s', 12, '2024-03-01', '15/03/2024', 2, 5, 1), "
              "(6, 1, -1, NULL, NULL, -7.5, '2024-03-02', '2099-12-31', NULL, NULL, NULL)"});
    t.lista();
    QCOMPARE(t.linhas(), 7);
    // A row changed after the listing keeps its texts too.
    const QString marca = t.celula(1, Coluna::Automatico);
    // The mark is changed after listing and checked to differ. The page then has to show the
    // changed text, not the stored field.
    t.duploClique(1, Coluna::Automatico);
    QVERIFY(t.celula(1, Coluna::Automatico) != marca);
    t.aperta("cmdRelatorio");

    ArquivoTemp esperado;
    const ModeloGrade& modelo = *t.tela.modelo();
    // Builds the expected page through the same geraRelatorio, but with a cell writer that reads
    // the model's texts and escapes them. Any difference from the button's output means a
    // field-based cell disagrees with what the grid shows.
    geraRelatorio(
        modelo.linhas(),
        [&](int linha, int coluna, QByteArray& saida) { acrescentaHtml(modelo.texto(linha, coluna), saida); },
        modelo.soma().formata(), esperado);
    QCOMPARE(relatorio(amb), esperado.linha);
    // Some cells, to show that the texts compared are the expected ones.
    QVERIFY(esperado.linha.contains("<td class='dados1'>Bar &amp; &quot;Caf\xe9&quot; d&#39;Ana</td>"));
    // Invalid bytes in the observation reach the page as the replacement character, U+FFFD,
    // written as &#65533;.
    QVERIFY(esperado.linha.contains("<td class='dados1'>a&#65533;"));
    // 99999999999.99 on a row with tipo_conta -1 prints negative, with dots grouping thousands.
    QVERIFY(esperado.linha.contains("<td class='dados3'>-99.999.999.999,99</td>"));
}

void TesteRelatorio::windows1252_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("acentos") << "ação é" << QByteArray("a\xe7\xe3o \xe9");
    // These characters sit in windows-1252's 0x80–0x9F range, so each becomes one byte: the euro
    // sign becomes 0x80 and the curly quotes 0x93 and 0x94.
    QTest::newRow("euro e aspas curvas") << "€ “x”" << QByteArray("\x80 \x93x\x94");
    // Code points outside the code page become decimal references of the whole code point. U+1F600
    // is 128512, written once rather than as two surrogate halves.
    QTest::newRow("fora da página de código") << "→ 😀" << QByteArray("&#8594; &#128512;");
    // U+0081 has no windows-1252 byte, although a Latin-1 conversion would emit 0x81 for it, so it
    // must come out as a reference.
    QTest::newRow("controle da faixa 80") << QString(QChar(0x81)) << QByteArray("&#129;");
    QTest::newRow("misturado") << "a€b😀c"
                               << QByteArray("a\x80"
                                             "b&#128512;c");
    // A lone high surrogate is not a character. It becomes &#65533;, and the following x is still
    // converted.
    QTest::newRow("metade de um par") << QString(QChar(0xD83D)) + "x" << QByteArray("&#65533;x");
}

void TesteRelatorio::windows1252() {
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QCOMPARE(paraWindows1252(texto), bytes);
}

void TesteRelatorio::falhaAoGravarEhMostrada() {
    Ambiente amb;
    TelaMovimentos t(amb, Dois);
    t.lista();
    // Another user's link in place of the report folder is not followed.
    QVERIFY(QFile::link(amb.caminho("temp"), amb.pastaAppData() + "relatorios"));
    t.aperta("cmdRelatorio");
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    QVERIFY2(amb.plataforma.mensagens[0].texto.startsWith("Erro: Não foi possível preparar a pasta do relatório"),
             qPrintable(amb.plataforma.mensagens[0].texto));
    QVERIFY(amb.plataforma.arquivosAbertos.isEmpty());
    // Nothing was written through the link: the folder it points to stays empty.
    QVERIFY(QDir(amb.caminho("temp")).isEmpty());
}

// The page is written by a thread of its own while the next lines are made: a write the disk
// refuses midway is still told, and no part of a report is left or opened.
void TesteRelatorio::relatorioQueODiscoNaoAceitaEhAvisado() {
    Ambiente amb;
    // 4000 rows, each with an accented observation, make a page several times the file-size limit
    // set below. The write therefore fails partway through, not at the start.
    TelaMovimentos t(amb, {"insert into CONTAS values (1, 'Salário', 1, ' ')",
                           "with recursive n(i) as (select 1 union all select i + 1 from n where i < 4000) "
                           "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, observacao, data_cad, "
                           "data_venc) select i, 1, 1, i, 'observação ' || i, '2024-01-01', '2024-01-02' from n"});
    t.lista();
    QCOMPARE(t.linhas(), 4001);
    // From here on no file of this process may grow past 300 000 bytes (about a quarter of the
    // page): the write past it fails with EFBIG instead of ending the process.
    struct rlimit antes {};
    // The current limits are saved so both can be restored after the press.
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &antes) == 0);
    // By default, passing RLIMIT_FSIZE sends SIGXFSZ, which ends the process. Ignoring it makes
    // the write fail with EFBIG instead.
    const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = antes;
    // Only the soft limit is lowered and the hard limit stays, so setting the old soft value back
    // is allowed without privileges.
    limite.rlim_cur = 300000;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &limite) == 0);
    t.aperta("cmdRelatorio");
    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);

    // Exactly one message, ending with the system's text for EFBIG, so the error from the writing
    // thread reaches the user unchanged.
    QCOMPARE(amb.plataforma.mensagens.size(), 1);
    QVERIFY2(amb.plataforma.mensagens[0].texto.startsWith("Erro: Não foi possível gravar ") &&
                 amb.plataforma.mensagens[0].texto.endsWith(qt_error_string(EFBIG)),
             qPrintable(amb.plataforma.mensagens[0].texto));
    QVERIFY(amb.plataforma.arquivosAbertos.isEmpty());
    // No partial page is left behind in the report folder.
    QCOMPARE(QDir(amb.pastaAppData() + "relatorios").entryList(QDir::Files), QStringList());
    // The next report, with room for it, is whole.
    t.aperta("cmdRelatorio");
    // With the limit restored, the same press must produce a complete page.
    QCOMPARE(amb.plataforma.arquivosAbertos.size(), 1);
    QVERIFY(relatorio(amb).endsWith("</table></body></html>\r\n"));
}

void TesteRelatorio::relatorioSoDoUsuario_data() {
    QTest::addColumn<QString>("execucao"); // XDG_RUNTIME_DIR: "" unset, else a folder with its mode
    QTest::addColumn<int>("modoExecucao");
    QTest::addColumn<QString>("pasta"); // where the report is expected, under the test's folder
    // A runtime folder only the user can enter is used, and the report goes into its Brelvo
    // subfolder.
    QTest::newRow("pasta de execução do usuário") << "run" << 0700 << "run/Brelvo";
    QTest::newRow("sem pasta de execução") << "" << 0 << "dados/Quenda/Brelvo/relatorios";
    // A runtime folder open to everyone, with the sticky bit, is passed over just as a missing one
    // is.
    QTest::newRow("pasta de execução aberta a todos") << "run" << 01777 << "dados/Quenda/Brelvo/relatorios";
}

void TesteRelatorio::relatorioSoDoUsuario() {
    QFETCH(QString, execucao);
    QFETCH(int, modoExecucao);
    QFETCH(QString, pasta);
    Ambiente amb;
    // A folder every user can write, as /tmp, given as the temporary folder, where another user
    // has planted the report's old name as a link to the user's database.
    const QString compartilhada = amb.caminho("tmp");
    QVERIFY(QDir().mkpath(compartilhada));
    // Mode 01777 makes the folder writable by all with the sticky bit, as /tmp usually is.
    QVERIFY(::chmod(QFile::encodeName(compartilhada).constData(), 01777) == 0);
    // On Unix, QDir::tempPath follows TMPDIR, so the platform's temp folder below becomes this
    // shared folder.
    const Variavel tmpdir("TMPDIR", compartilhada);
    amb.plataforma.pastaTemp = QDir::tempPath();
    if (!execucao.isEmpty()) {
        QVERIFY(QDir().mkpath(amb.caminho(execucao)));
        QVERIFY(::chmod(QFile::encodeName(amb.caminho(execucao)).constData(), mode_t(modoExecucao)) == 0);
        // Not restored here; init clears it before the next row.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(amb.caminho(execucao)));
    }
    TelaMovimentos t(amb, Dois);
    const QString banco = amb.pastaAppData() + "brelvo.dbk";
    // The fixed name relatorio.htm in the shared folder points at the database. Writing to that
    // name would overwrite the database.
    QVERIFY(QFile::link(banco, compartilhada + "/relatorio.htm"));
    const QByteArray antes = conteudo(banco);
    t.lista();
    t.aperta("cmdRelatorio");

    QVERIFY(amb.plataforma.mensagens.isEmpty());
    // The database bytes are unchanged, and the next check shows the planted link is still in
    // place, unfollowed.
    QCOMPARE(conteudo(banco), antes);
    QCOMPARE(QFileInfo(compartilhada + "/relatorio.htm").symLinkTarget(), banco);
    QCOMPARE(amb.plataforma.arquivosAbertos.size(), 1);
    const QFileInfo pagina(amb.plataforma.arquivosAbertos[0]);
    QCOMPARE(pagina.absolutePath(), amb.caminho(pasta));
    // The name gets six random word characters, so it never matches a name planted in advance.
    QVERIFY2(QRegularExpression("^relatorio-\\w{6}\\.htm$").match(pagina.fileName()).hasMatch(),
             qPrintable(pagina.fileName()));
    // The page is readable only by its owner, and so is the folder it sits in.
    QCOMPARE(modo(pagina.filePath()), 0600);
    QCOMPARE(modo(pagina.absolutePath()), 0700);
    QVERIFY(relatorio(amb).startsWith("<html>\r\n"));
}

void TesteRelatorio::relatoriosDeExecucoesAnterioresSaoApagados() {
    Ambiente amb;
    TelaMovimentos t(amb, Dois);
    const QString pasta = amb.pastaAppData() + "relatorios/";
    QVERIFY(QDir().mkpath(pasta));
    // A leftover from an earlier run, whose modification time is then pushed far into the past.
    escreveArquivo(pasta + "relatorio-velho1.htm", "x");
    QFile velho(pasta + "relatorio-velho1.htm");
    QVERIFY(velho.open(QIODevice::ReadWrite));
    QVERIFY(velho.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    velho.close();
    // Same name pattern but a current time: it must survive, so deletion goes by age and not by
    // name alone.
    escreveArquivo(pasta + "relatorio-desta1.htm", "x");
    escreveArquivo(pasta + "notas.txt", "x");
    t.lista();
    t.aperta("cmdRelatorio");
    // Two reports in one run: the second press must not remove the first one's file.
    t.aperta("cmdRelatorio");
    QVERIFY(!QFileInfo::exists(pasta + "relatorio-velho1.htm"));
    QVERIFY(QFileInfo::exists(pasta + "relatorio-desta1.htm"));
    QVERIFY(QFileInfo::exists(pasta + "notas.txt"));
    // Each report of this run keeps its own file.
    QCOMPARE(amb.plataforma.arquivosAbertos.size(), 2);
    for (const QString& aberto : amb.plataforma.arquivosAbertos)
        QVERIFY(QFileInfo::exists(aberto));
}

void TesteRelatorio::escapaHtml_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("html");
    QTest::newRow("marcação") << "<b>&\"x\"</b>" << QByteArray("&lt;b&gt;&amp;&quot;x&quot;&lt;/b&gt;");
    // The apostrophe becomes &#39;.
    QTest::newRow("apóstrofo") << "it's" << QByteArray("it&#39;s");
    QTest::newRow("acentos ficam") << "ação €" << QByteArray("a\xe7\xe3o \x80");
    // Escaping and code-page conversion work in the same pass: the arrow between the brackets
    // becomes a reference and the brackets become entities.
    QTest::newRow("fora da página de código entre marcas") << "<→>" << QByteArray("&lt;&#8594;&gt;");
}

// A cell's line of the page: its text escaped and converted in one pass.
void TesteRelatorio::escapaHtml() {
    QFETCH(QString, texto);
    QFETCH(QByteArray, html);
    ArquivoTemp arquivo;
    // Writes the opening text, the escaped and converted cell, the closing text, then CRLF into
    // linha.
    arquivo.escreveCelula("<td>", texto, "</td>");
    QCOMPARE(arquivo.linha, "<td>" + html + "</td>\r\n");
}

// The total label, and the report's total, are what the listed rows add up to after every
// delete and save.
void TesteRelatorio::totalEhASomaDasLinhas() {
    Ambiente amb;
    // Sum: 999999999999.99 - 1 + 3407.29 + 2 - 2 = 1.000.000.003.406,28. Rows with tipo_conta -1
    // subtract.
    TelaMovimentos t(amb, {"insert into CONTAS values (1, 'Salário', 1, ' '), (2, 'Aluguel', 2, ' ')",
                           "insert into MOVIMENTOS (numero, numero_conta, tipo_conta, valor, data_venc) values "
                           "(1, 1, 1, 999999999999.99, '2024-01-01'), (2, 2, -1, 1, '2024-01-02'), "
                           "(3, 1, 1, 3407.29, '2024-01-03'), (4, 1, 1, 2, '2024-01-04'), "
                           "(5, 2, -1, 2, '2024-01-05')"});
    const auto total = [&] { return t.c<QLabel>("lblTotal")->text(); };
    // Presses the report button and pulls the bold total out of the newest opened page. Latin-1
    // decoding is enough because the total holds only ASCII digits, dots, commas and a sign.
    const auto totalDoRelatorio = [&] {
        t.clicaBotao("cmdRelatorio");
        static const QRegularExpression linhaTotal("<td class='dados3'><b>([^<]*)</b>");
        return linhaTotal.match(QString::fromLatin1(conteudo(amb.plataforma.arquivosAbertos.last()))).captured(1);
    };
    // Selects a row or a range and queues a Yes answer for the delete confirmation.
    const auto exclui = [&](int linha, int ate = 0) {
        t.clica(linha, ate);
        amb.plataforma.respostas.enqueue(Resposta::Sim);
        t.clicaBotao("cmdMovExcluir");
    };
    t.lista();
    QCOMPARE(total(), "1.000.000.003.406,28");
    QCOMPARE(totalDoRelatorio(), total());

    // Removes the 999999999999.99 row, leaving -1 + 3407.29 + 2 - 2 = 3.406,29.
    exclui(1);
    QCOMPARE(total(), "3.406,29");
    QCOMPARE(totalDoRelatorio(), "3.406,29");
    // Removes the -1 row, leaving 3407.29 + 2 - 2 = 3.407,29.
    exclui(1);
    QCOMPARE(total(), "3.407,29");

    // An amount changed, then the account's kind.
    t.clica(1);
    auto* valor = t.c<QLineEdit>("txtValor");
    valor->selectAll();
    // The selected 3407.29 becomes 10, giving 10 + 2 - 2 = 10,00.
    QTest::keyClicks(valor, "10");
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(total(), "10,00");
    t.clica(1);
    auto* contas = t.c<QComboBox>("cmbContas");
    // Aluguel has kind 2 and subtracts, so the same 10 now counts as -10, giving -10 + 2 - 2 =
    // -10,00.
    contas->setCurrentIndex(contas->findText("Aluguel"));
    t.clicaBotao("cmdMovSalvar");
    QCOMPARE(total(), "-10,00");
    // A negative total is painted red.
    QCOMPARE(t.c<QLabel>("lblTotal")->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // Deletes the +2 and -2 rows together, so the total stays at -10,00.
    exclui(2, 3);
    QCOMPARE(t.linhas(), 2);
    QCOMPARE(total(), "-10,00");
    QCOMPARE(totalDoRelatorio(), "-10,00");
    // Three exclui calls were made; the count also rules out any extra message from the saves or
    // the reports.
    QVERIFY(amb.plataforma.mensagens.size() == 3);
}

// With no program for web pages, the user is told where the report was written; it is there whole.
void TesteRelatorio::semProgramaParaAbrirDizOndeFicou() {
    Ambiente amb;
    // Makes the platform fail to open files. The path is still recorded in arquivosAbertos, which
    // the checks below rely on.
    amb.plataforma.abreArquivos = false;
    TelaMovimentos t(amb, Dois);
    t.lista();
    t.aperta("cmdRelatorio");
    QCOMPARE(amb.plataforma.arquivosAbertos.size(), 1);
    const QString caminho = amb.plataforma.arquivosAbertos[0];
    // The one message names the exact path that was written.
    QCOMPARE(amb.plataforma.textosMensagens(),
             QStringList{"O relatório foi gravado em " + caminho + ", mas nenhum programa conseguiu abri-lo."});
    QCOMPARE(amb.plataforma.mensagens[0].titulo, Titulo("Brelvo"));
    // Failing to open the page does not cut it short: it ends with the closing tags.
    QVERIFY(conteudo(caminho).endsWith("</table></body></html>\r\n"));
}

QTEST_MAIN(TesteRelatorio)
#include "tst_relatorio.moc"
