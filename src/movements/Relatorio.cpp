#include "movements/Relatorio.h"

#include "base/Erro.h"
#include "base/Escrita.h"
#include "base/Texto.h"
#include "movements/Listagem.h"

#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace {

const char* const Cabeca[] = {
    "<html>",
    "<HEAD>",
    // The page is written in Windows-1252: said here, a browser need not guess.
    "<meta charset=\"windows-1252\">",
    "<STYLE>",
    ".tit1 {FONT-WEIGHT: bold; FONT-SIZE: 14px; COLOR: #0707aa; FONT-FAMILY: Arial, Helvetica, sans-serif}",
    ".LinhaPar {FONT-WEIGHT: normal; COLOR: #000000; font-family: Arial; font-size:11px; BACKGROUND-COLOR: "
    "#E2F0FA;}",
    ".LinhaImpar {FONT-WEIGHT: normal; COLOR: #000000; font-family: Arial; font-size: 11px; BACKGROUND-COLOR: "
    "#F5F9FC;}",
    ".table1 {FONT-SIZE: 10px; COLOR: #000000; FONT-FAMILY: Verdana, Arial, Helvetica, sans-serif; "
    "BACKGROUND-COLOR: #a0a9cd; border-color: #a0a0c0; border-style: solid}",
    ".col2  {BORDER-RIGHT-STYLE: solid;  BORDER-RIGHT-COLOR: #000000; border-RIGHT-width: 1px;}",
    ".dados1 {text-align: left; padding:   1px 10px 1px 5px; FONT-WEIGHT: normal; FONT-SIZE: 12px; COLOR: "
    "#070707; FONT-FAMILY: Arial, Helvetica, sans-serif}",
    ".dados2 {text-align: center; padding: 1px 10px 1px 5px; FONT-WEIGHT: normal; FONT-SIZE: 12px; COLOR: "
    "#070707; FONT-FAMILY: Arial, Helvetica, sans-serif}",
    ".dados3 {text-align: right; padding:  1px 5px  1px 10px; FONT-WEIGHT: normal; FONT-SIZE: 13px; COLOR: "
    "#070707; FONT-FAMILY: Arial, Helvetica, sans-serif}",
    "</STYLE>",
    "</HEAD><body><table>",
};

// Unicode characters that Windows-1252 puts at 0x80 to 0x9F, with their bytes.
struct Faixa80 {
    char32_t unicode;
    char byte;
};
constexpr Faixa80 faixa80[] = {{0x20AC, '\x80'}, {0x201A, '\x82'}, {0x0192, '\x83'}, {0x201E, '\x84'}, {0x2026, '\x85'},
                               {0x2020, '\x86'}, {0x2021, '\x87'}, {0x02C6, '\x88'}, {0x2030, '\x89'}, {0x0160, '\x8A'},
                               {0x2039, '\x8B'}, {0x0152, '\x8C'}, {0x017D, '\x8E'}, {0x2018, '\x91'}, {0x2019, '\x92'},
                               {0x201C, '\x93'}, {0x201D, '\x94'}, {0x2022, '\x95'}, {0x2013, '\x96'}, {0x2014, '\x97'},
                               {0x02DC, '\x98'}, {0x2122, '\x99'}, {0x0161, '\x9A'}, {0x203A, '\x9B'}, {0x0153, '\x9C'},
                               {0x017E, '\x9E'}, {0x0178, '\x9F'}};

// ASCII and Latin-1 characters are the page's bytes as they are.
constexpr bool direto(char16_t u) {
    return u < 0x80 || (u >= 0xA0 && u <= 0xFF);
}

} // namespace

namespace {

// "<", ">", "&" and quotes, which a cell writes as character references.
constexpr const char* referenciaHtml(char16_t u) {
    switch (u) {
    case u'<':
        return "&lt;";
    case u'>':
        return "&gt;";
    case u'&':
        return "&amp;";
    case u'"':
        return "&quot;";
    case u'\'':
        return "&#39;";
    default:
        return nullptr;
    }
}

constexpr bool especialHtml(char16_t u) {
    return referenciaHtml(u) != nullptr;
}

// The text as Windows-1252 bytes, in one pass: runs of ASCII and Latin-1 go in as they are, a
// character of 0x80 to 0x9F by its byte, any other by a numeric reference; with `escapa`, the
// HTML specials as references too. The units are UTF-16, or bytes that are all ASCII.
template <typename Unidade>
void acrescenta1252(const Unidade* const u, const qsizetype n, QByteArray& saida, bool escapa) {
    static_assert(sizeof(Unidade) <= sizeof(char16_t));
    const auto unidade = [u](qsizetype i) { return char16_t(std::make_unsigned_t<Unidade>(u[i])); };
    qsizetype i = 0;
    while (i < n) {
        // Room for the rest as one byte a character; what is not used is given back.
        const qsizetype antes = saida.size();
        saida.resize(antes + (n - i));
        char* const destino = saida.data() + antes;
        qsizetype k = 0;
        for (; i < n; ++i) {
            const char16_t c = unidade(i);
            if (!direto(c) || (escapa && especialHtml(c))) break;
            destino[k++] = char(c);
        }
        saida.resize(antes + k);
        if (i == n) break;
        if (escapa && especialHtml(unidade(i))) {
            acrescentaBytes(saida, referenciaHtml(unidade(i)));
            ++i;
            continue;
        }
        char32_t c = unidade(i);
        if (QChar::isSurrogate(c)) {
            const bool par = QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(unidade(i + 1));
            c = par ? QChar::surrogateToUcs4(unidade(i), unidade(i + 1)) : char32_t(QChar::ReplacementCharacter);
            if (par) ++i;
        }
        ++i;
        const auto it =
            std::find_if(std::begin(faixa80), std::end(faixa80), [c](const Faixa80& f) { return f.unicode == c; });
        if (it != std::end(faixa80))
            saida += it->byte;
        else
            saida += "&#" + QByteArray::number(quint32(c)) + ';';
    }
}

void acrescenta1252(QStringView texto, QByteArray& saida, bool escapa) {
    acrescenta1252(texto.utf16(), texto.size(), saida, escapa);
}

} // namespace

void acrescentaWindows1252(QStringView texto, QByteArray& saida) {
    acrescenta1252(texto, saida, false);
}

void acrescentaHtml(QStringView texto, QByteArray& saida) {
    acrescenta1252(texto, saida, true);
}

void acrescentaHtmlUtf8(QByteArrayView utf8, QByteArray& saida) {
    // Most texts are ASCII, written from their bytes; any other is read as the grid reads it.
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char b) { return uchar(b) < 0x80; });
    if (ascii)
        acrescenta1252(utf8.data(), utf8.size(), saida, true);
    else
        acrescenta1252(QString::fromUtf8(utf8), saida, true);
}

QByteArray paraWindows1252(const QString& texto) {
    QByteArray saida;
    saida.reserve(texto.size());
    acrescentaWindows1252(texto, saida);
    return saida;
}

void geraRelatorio(int linhas, const CelulaRelatorio& celula, const QString& total, ArquivoTemp& arquivo) {
    for (const char* cabeca : Cabeca)
        arquivo.escreveLinha(cabeca);
    static constexpr QByteArrayView par = "<tr class='LinhaPar'>", impar = "<tr class='LinhaImpar'>", titulo = "<td>",
                                    valor = "<td class='dados3'>", dado = "<td class='dados1'>", fim = "</td>";
    for (int r = 0; r < linhas; ++r) {
        if (r == 0) {
            arquivo.escreveLinha("<THEAD>");
            arquivo.escreveLinha("<tr class='tit1'>");
        } else {
            arquivo.escreveLinha(r % 2 == 0 ? par : impar);
        }
        for (int c = 1; c < Coluna::Total; ++c) {
            if (c >= Coluna::CodConta && c <= Coluna::CodSituacao) continue;
            celula(r, c, arquivo.comecaLinha(r == 0 ? titulo : c == Coluna::Valor ? valor : dado));
            arquivo.terminaLinha(fim);
        }
        arquivo.escreveLinha("</tr>");
        if (r == 0) arquivo.escreveLinha("</THEAD>");
    }
    arquivo.escreveCelula("<tr class='tit1'><td colspan='3'></td><td class='dados3'><b>", total,
                          "</b></td><td colspan='5'></td></tr>");
    arquivo.escreveLinha("</table></body></html>");
}

// Writes the blocks it is given to the file, in order, on a thread of its own. At most two
// blocks wait, so a long report holds little more than three blocks in memory.
class ArquivoTemp::Gravador {
public:
    explicit Gravador(int descritor) : m_descritor(descritor), m_fio([this] { trabalha(); }) {}
    ~Gravador() {
        {
            const std::lock_guard trava(m_trava);
            m_fim = true;
        }
        m_mudou.notify_all();
        m_fio.join();
    }
    // Gives errno of a write that failed (the block is not taken then), 0 otherwise.
    int entrega(QByteArray bloco) {
        std::unique_lock trava(m_trava);
        m_mudou.wait(trava, [this] { return m_fila.size() < 2 || m_erro != 0; });
        if (m_erro != 0) return m_erro;
        m_fila.push_back(std::move(bloco));
        m_mudou.notify_all();
        return 0;
    }
    int espera() {
        std::unique_lock trava(m_trava);
        m_mudou.wait(trava, [this] { return (m_fila.empty() && !m_escrevendo) || m_erro != 0; });
        return m_erro;
    }

private:
    void trabalha() {
        std::unique_lock trava(m_trava);
        for (;;) {
            m_mudou.wait(trava, [this] { return !m_fila.empty() || m_fim; });
            // Ended early (the report failed): what waits is not wanted any more.
            if (m_fim) return;
            const QByteArray bloco = std::move(m_fila.front());
            m_fila.pop_front();
            m_escrevendo = true;
            trava.unlock();
            int erro = 0;
            if (!escreveTudo(m_descritor, bloco.constData(), bloco.size())) erro = errno ? errno : EIO;
            trava.lock();
            m_escrevendo = false;
            if (erro != 0) {
                m_erro = erro;
                m_fila.clear();
            }
            m_mudou.notify_all();
        }
    }

    const int m_descritor;
    std::mutex m_trava;
    std::condition_variable m_mudou;
    std::deque<QByteArray> m_fila;
    bool m_escrevendo = false;
    bool m_fim = false;
    int m_erro = 0;
    std::thread m_fio; // last: started once the rest is ready
};

ArquivoTemp::ArquivoTemp() = default;
ArquivoTemp::~ArquivoTemp() = default;

void ArquivoTemp::escreveLinha(QByteArrayView texto) {
    acrescentaBytes(linha, texto);
    acrescentaBytes(linha, "\r\n");
    if (linha.size() >= TamanhoBloco) descarrega();
}

void ArquivoTemp::escreveCelula(QByteArrayView antes, QStringView texto, QByteArrayView depois) {
    acrescentaHtml(texto, comecaLinha(antes));
    terminaLinha(depois);
}

QByteArray& ArquivoTemp::comecaLinha(QByteArrayView antes) {
    acrescentaBytes(linha, antes);
    return linha;
}

void ArquivoTemp::terminaLinha(QByteArrayView depois) {
    acrescentaBytes(linha, depois);
    acrescentaBytes(linha, "\r\n");
    // A report writes a line per cell: the file gets them in large blocks.
    if (linha.size() >= TamanhoBloco) descarrega();
}

void ArquivoTemp::descarrega() {
    if (linha.isEmpty()) return;
    if (!m_gravador) m_gravador = std::make_unique<Gravador>(arquivo->handle());
    const int erro = m_gravador->entrega(std::exchange(linha, QByteArray()));
    if (erro != 0)
        throw Erro(QStringLiteral("Não foi possível gravar %1: %2").arg(arquivo->fileName(), qt_error_string(erro)));
    linha.reserve(TamanhoBloco + TamanhoBloco / 4);
}

void ArquivoTemp::conclui() {
    const int erro = m_gravador ? m_gravador->espera() : 0;
    if (erro != 0)
        throw Erro(QStringLiteral("Não foi possível gravar %1: %2").arg(arquivo->fileName(), qt_error_string(erro)));
}
