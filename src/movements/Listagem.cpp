/*
 * Builds the SQL for the movements listing and keeps its rows compactly for the grid and the
 * report. textoListagem turns a FiltroListagem into a select with its conditions and order.
 * LeitorMovimentos, made from a query's column indexes, reads each row: compacto packs a row whose
 * fields have their usual storage into a fixed Movimento, and any other row is formatted by linha
 * into a LinhaGrade of cell texts. LinhasListadas keeps both kinds in m_linhas, told apart by the
 * EmTexto mark. The field observacao is a byte offset into m_observacoes for a compact row, and an
 * index into m_textos for a text row. Any edit first turns the row into a text row through
 * emTexto.
 */
#include "movements/Listagem.h"

#include "base/Texto.h"
#include "data/Consulta.h"

#include "movements/Codigos.h"
#include "movements/Datas.h"
#include "movements/Formatos.h"
#include "movements/Relatorio.h"
#include <QDate>
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace {

// The connective is chosen by looking for "where" in the SQL built so far: the first condition
// gets " where", each later one " and". The base text holds no "where", and only dates and numbers
// are appended after it.
void condicao(QString& sql, const QString& comE, const QString& sozinho) {
    if (sql.contains(QLatin1String("where")))
        sql += comE;
    else
        sql += QStringLiteral(" where") + sozinho;
}

} // namespace

QString textoListagem(const FiltroListagem& f) {
    QString sql = QStringLiteral("select * from MOVIMENTOS ");
    // Dates are wrapped in #. Example: de set and cliente 7 give "... MOVIMENTOS  where data_venc
    // >= #…# and numero_cliente = 7".
    if (!f.de.isEmpty()) sql += QStringLiteral(" where data_venc >= #") + Data_SQL(f.de) + u'#';
    if (!f.ate.isEmpty()) {
        condicao(sql, QStringLiteral(" and data_venc <= #"), QStringLiteral(" data_venc <= #"));
        sql += Data_SQL(f.ate) + u'#';
    }
    if (f.cliente) {
        condicao(sql, QStringLiteral(" and numero_cliente = "), QStringLiteral(" numero_cliente = "));
        sql += QString::number(*f.cliente);
    }
    if (f.conta) {
        condicao(sql, QStringLiteral(" and numero_conta = "), QStringLiteral(" numero_conta = "));
        sql += QString::number(*f.conta);
    }
    if (f.situacao) {
        condicao(sql, QStringLiteral(" and situacao = "), QStringLiteral(" situacao = "));
        sql += QString::number(*f.situacao);
    }
    if (f.emAberto) condicao(sql, QStringLiteral(" and ") + CondicaoEmAberto, QLatin1Char(' ') + CondicaoEmAberto);
    if (f.soAutomaticos)
        condicao(sql, QStringLiteral(" and criar_automatico = 1"), QStringLiteral(" criar_automatico = 1"));
    static const char* const ordens[] = {" order by data_cad", " order by numero_conta", " order by numero_cliente",
                                         " order by data_venc"};
    // Places 0 to 3 order by registration date, account, client and due date; any other ordem
    // leaves the listing without an order by.
    if (f.ordem >= 0 && f.ordem <= 3) sql += QLatin1String(ordens[f.ordem]);
    return sql;
}

// Gives the grid column whose order matches the SQL's only for a listing with no filter at all.
// Places 0 to 3 map to Cadastro, Conta, Nome and Vencimento. Any filter, or an ordem outside 0 to
// 3, gives nullopt.
std::optional<int> colunaDaOrdemPropria(const FiltroListagem& f) {
    if (!f.de.isEmpty() || !f.ate.isEmpty() || f.cliente || f.conta || f.situacao || f.emAberto || f.soAutomaticos)
        return std::nullopt;
    static const int colunas[] = {Coluna::Cadastro, Coluna::Conta, Coluna::Nome, Coluna::Vencimento};
    if (f.ordem < 0 || f.ordem > 3) return std::nullopt;
    return colunas[f.ordem];
}

QString instrucaoListagem(const FiltroListagem& f) {
    QString sql = textoListagem(f);
    // Only the date filters are checked here: with neither date set and ordem 3, the trailing "
    // order by data_venc" becomes " order by +data_venc". The '+' is inserted data_venc's length
    // (9) before the end.
    if (f.de.isEmpty() && f.ate.isEmpty() && f.ordem == 3) {
        static const QString ordem = QStringLiteral(" order by data_venc");
        if (sql.endsWith(ordem)) sql.insert(sql.size() - int(QStringLiteral("data_venc").size()), u'+');
    }
    return sql;
}

// Indexes are looked up once per query. data_pagto and valor_baixado may be absent, giving a
// negative index, which pagamento, valorPago and compacto test before reading.
LeitorMovimentos::LeitorMovimentos(const Consulta& c, const TextosDasChaves& textos)
    : m_textos(textos), m_numero(c.indice(QStringLiteral("numero"))), m_conta(c.indice(QStringLiteral("numero_conta"))),
      m_tipoConta(c.indice(QStringLiteral("tipo_conta"))), m_cliente(c.indice(QStringLiteral("numero_cliente"))),
      m_observacao(c.indice(QStringLiteral("observacao"))), m_valor(c.indice(QStringLiteral("valor"))),
      m_cadastro(c.indice(QStringLiteral("data_cad"))), m_vencimento(c.indice(QStringLiteral("data_venc"))),
      m_tipoPagamento(c.indice(QStringLiteral("tipo_pagamento"))), m_situacao(c.indice(QStringLiteral("situacao"))),
      m_automatico(c.indice(QStringLiteral("criar_automatico"))),
      m_pagamento(c.indiceSeHouver(QStringLiteral("data_pagto"))),
      m_valorPago(c.indiceSeHouver(QStringLiteral("valor_baixado"))) {}

namespace {

// Digits are written from the end of the buffer backwards. The magnitude is taken as unsigned so
// that the most negative qint64 still has one. Example: -305 writes "305" at the end, then '-'
// before it. 24 places hold 19 digits and a sign.
void acrescentaNumero(QString& texto, qint64 n) {
    char16_t buffer[24];
    int pos = 24;
    quint64 resto = n < 0 ? quint64(0) - quint64(n) : quint64(n);
    do {
        buffer[--pos] = char16_t(u'0' + resto % 10);
        resto /= 10;
    } while (resto > 0);
    if (n < 0) buffer[--pos] = u'-';
    texto.append(reinterpret_cast<const QChar*>(buffer + pos), 24 - pos);
}

// Pure ASCII is appended as Latin-1, which gives the same characters; the UTF-8 decoder runs only
// when some byte is 0x80 or above.
void acrescentaUtf8(QString& texto, QByteArrayView utf8) {
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80) {
            texto += QString::fromUtf8(utf8);
            return;
        }
    texto += QLatin1StringView(utf8.data(), utf8.size());
}

} // namespace

// The fields are read straight from the row where their storage is the usual one, and through
// Formata_Campo otherwise; both give the same texts.

std::optional<qint64> LeitorMovimentos::chave(const Consulta& r, int indice) const {
    // A null key gives nullopt, an integer is read directly, and any other storage goes through
    // the field's variant, where text that is no number reads as 0.
    switch (r.tipo(indice)) {
    case Consulta::Tipo::Nulo:
        return std::nullopt;
    case Consulta::Tipo::Inteiro:
        return r.inteiro(indice);
    default:
        return r.campo(indice).toLongLong();
    }
}

// Each distinct integer code is formatted once and cached in m_numeros, which must be mutable
// since this method is const; a null code shows as "0".
QString LeitorMovimentos::codigo(const Consulta& r, int indice) const {
    static const QString zero = QStringLiteral("0");
    switch (r.tipo(indice)) {
    case Consulta::Tipo::Nulo:
        return zero;
    case Consulta::Tipo::Inteiro: {
        const qint64 n = r.inteiro(indice);
        auto it = m_numeros.constFind(n);
        if (it == m_numeros.cend()) it = m_numeros.insert(n, QString::number(n));
        return *it;
    }
    default:
        return Formata_Campo(r.campo(indice), zero);
    }
}

namespace {

// dd/mm/yyyy with a four-digit year, as the grid shows a date.
template <typename Caractere> std::array<Caractere, 10> digitosData(QDate d) {
    int ano = 0, mes = 0, dia = 0;
    d.getDate(&ano, &mes, &dia);
    // Assumes a year of 0 to 9999. Example: day 7 gives digits 0 and 7; the year gives its
    // thousands, hundreds, tens and units in turn.
    const auto digito = [](int n) { return Caractere('0' + n); };
    return {digito(dia / 10), digito(dia % 10),   Caractere('/'),         digito(mes / 10),      digito(mes % 10),
            Caractere('/'),   digito(ano / 1000), digito(ano / 100 % 10), digito(ano / 10 % 10), digito(ano % 10)};
}

// Two outputs of the same ten characters: UTF-16 for the grid, and bytes for the report page.
void acrescentaData(QString& saida, QDate d) {
    const auto texto = digitosData<char16_t>(d);
    saida.append(reinterpret_cast<const QChar*>(texto.data()), qsizetype(texto.size()));
}

void acrescentaData(QByteArray& saida, QDate d) {
    const auto texto = digitosData<char>(d);
    acrescentaBytes(saida, QByteArrayView(texto.data(), qsizetype(texto.size())));
}

} // namespace

void LeitorMovimentos::data(const Consulta& r, int indice, QString& saida) const {
    // A null date shows DataVazia; text that dataIso reads is written directly; any other storage,
    // or text dataIso rejects, goes through Formata_Campo.
    if (r.tipo(indice) == Consulta::Tipo::Nulo) {
        saida += DataVazia;
        return;
    }
    if (r.tipo(indice) == Consulta::Tipo::Texto) {
        const QDate d = dataIso(r.bytes(indice));
        if (d.isValid()) {
            acrescentaData(saida, d);
            return;
        }
    }
    saida += Formata_Campo(r.campo(indice), QStringLiteral("dd/mm/yyyy"));
}

// An integer amount is read as whole reais, a real as a double, other storage through the variant,
// and null as an empty Dinheiro. Only tipo_conta -1 makes the row red and negates the amount; a
// null tipo_conta counts as 0.
Dinheiro LeitorMovimentos::valorComSinal(const Consulta& r, bool& vermelho) const {
    const auto tipoConta = chave(r, m_tipoConta);
    const Consulta::Tipo tipoValor = r.tipo(m_valor);
    const Dinheiro quantia = tipoValor == Consulta::Tipo::Nulo      ? Dinheiro()
                             : tipoValor == Consulta::Tipo::Inteiro ? Dinheiro::deReais(r.inteiro(m_valor))
                             : tipoValor == Consulta::Tipo::Real    ? Dinheiro::deDouble(r.real(m_valor))
                                                                    : Dinheiro::deDouble(r.campo(m_valor).toDouble());
    vermelho = tipoConta.value_or(0) == -1;
    return vermelho ? -quantia : quantia;
}

// False as soon as a field has storage other than the usual one; m may then be partly filled,
// which is why acrescenta resets it before falling back to linha.
bool LeitorMovimentos::compacto(const Consulta& r, LinhasListadas::Movimento& m) const {
    using Tipo = Consulta::Tipo;
    if (r.tipo(m_numero) != Tipo::Inteiro) return false;
    m.numero = r.inteiro(m_numero);
    // The four keys go to chaves[0..3] in this order (account, client, payment type, situation),
    // with bit ChaveNula << i marking a null one. escreveCompacto, prazo and ordena index the keys
    // by this order.
    const int chaves[4] = {m_conta, m_cliente, m_tipoPagamento, m_situacao};
    for (int i = 0; i < 4; ++i) {
        const Tipo t = r.tipo(chaves[i]);
        if (t == Tipo::Nulo) {
            m.marcas |= quint16(LinhasListadas::ChaveNula << i);
            continue;
        }
        if (t != Tipo::Inteiro) return false;
        const qint64 k = r.inteiro(chaves[i]);
        // chaves are qint32, so a key outside that range keeps the row as text.
        if (k < INT32_MIN || k > INT32_MAX) return false;
        m.chaves[i] = qint32(k);
    }
    // datas[0] is the due date and datas[1] the registration date, both as Julian days. DataLonga
    // marks stored text longer than the bare 10 characters, and ordena refuses to sort such rows.
    const int datas[2] = {m_vencimento, m_cadastro};
    for (int i = 0; i < 2; ++i) {
        const Tipo t = r.tipo(datas[i]);
        if (t == Tipo::Nulo) {
            m.marcas |= quint16(LinhasListadas::DataNula << i);
            continue;
        }
        if (t != Tipo::Texto) return false;
        const QByteArrayView guardada = r.bytes(datas[i]);
        const QDate d = dataIso(guardada);
        if (!d.isValid()) return false;
        m.datas[i] = qint32(d.toJulianDay());
        if (guardada.size() > 10) m.marcas |= quint16(LinhasListadas::DataLonga << i);
    }
    // The payment date goes to datas[2] with no null mark; prazo and emTexto read a datas[2] of 0
    // as no payment.
    if (m_pagamento >= 0) {
        const Tipo t = r.tipo(m_pagamento);
        if (t == Tipo::Texto) {
            const QDate d = dataIso(r.bytes(m_pagamento));
            if (!d.isValid()) return false;
            m.datas[2] = qint32(d.toJulianDay());
        } else if (t != Tipo::Nulo) {
            return false;
        }
    }
    if (const auto pago = valorPago(r)) {
        if (pago->centavos() < INT64_MIN || pago->centavos() > INT64_MAX) return false;
        m.valorPago = qint64(pago->centavos());
        m.marcas |= LinhasListadas::ComValorPago;
    }
    const Tipo automatico = r.tipo(m_automatico);
    if (automatico == Tipo::Inteiro) {
        if (r.inteiro(m_automatico) != 0) m.marcas |= LinhasListadas::Automatico;
    } else if (automatico != Tipo::Nulo) {
        return false;
    }
    // The observation's length must fit the quint16 tamanhoObservacao (up to 65535 bytes). Its
    // bytes are not copied here; acrescenta appends them once the row is known to be compact.
    const Tipo observacao = r.tipo(m_observacao);
    if (observacao == Tipo::Texto) {
        const qsizetype tamanho = r.bytes(m_observacao).size();
        if (tamanho > 0xFFFF) return false;
        m.tamanhoObservacao = quint16(tamanho);
    } else if (observacao != Tipo::Nulo) {
        return false;
    }
    bool vermelho = false;
    const Dinheiro valor = valorComSinal(r, vermelho);
    if (valor.centavos() < INT64_MIN || valor.centavos() > INT64_MAX) return false;
    m.centavos = qint64(valor.centavos());
    if (vermelho) m.marcas |= LinhasListadas::Vermelho;
    return true;
}

// Returns the row's signed amount for the caller's total. A compact row appends its observation
// bytes to m_observacoes and records their offset. Otherwise the row is formatted as text, and
// observacao holds its index in m_textos.
Dinheiro LeitorMovimentos::acrescenta(const Consulta& r, LinhasListadas& linhas) const {
    LinhasListadas::Movimento m;
    if (compacto(r, m)) {
        if (m.tamanhoObservacao > 0) {
            m.observacao = quint32(linhas.m_observacoes.size());
            linhas.m_observacoes.append(r.bytes(m_observacao));
        }
        linhas.m_linhas.push_back(m);
        return Dinheiro::deCentavos(m.centavos);
    }
    Dinheiro valor;
    m = {};
    m.marcas = LinhasListadas::EmTexto;
    m.observacao = quint32(linhas.m_textos.size());
    linhas.m_textos.push_back(linha(r, valor));
    linhas.m_linhas.push_back(m);
    return valor;
}

QDate LeitorMovimentos::pagamento(const Consulta& r) const {
    if (m_pagamento < 0) return {};
    switch (r.tipo(m_pagamento)) {
    case Consulta::Tipo::Nulo:
        return {};
    case Consulta::Tipo::Texto:
        // Text that dataIso rejects falls through to the variant's own conversion, as any other
        // storage does.
        if (const QDate d = dataIso(r.bytes(m_pagamento)); d.isValid()) return d;
        [[fallthrough]];
    default:
        return r.campo(m_pagamento).toDate();
    }
}

std::optional<Dinheiro> LeitorMovimentos::valorPago(const Consulta& r) const {
    if (m_valorPago < 0) return std::nullopt;
    switch (r.tipo(m_valorPago)) {
    case Consulta::Tipo::Nulo:
        return std::nullopt;
    case Consulta::Tipo::Inteiro:
        return Dinheiro::deReais(r.inteiro(m_valorPago));
    case Consulta::Tipo::Real:
        return Dinheiro::deDouble(r.real(m_valorPago));
    default:
        return Dinheiro::deDouble(r.campo(m_valorPago).toDouble());
    }
}

// Cells are appended to one text, each closed by fechaCelula, in Coluna's order: emTexto builds
// the same cells by column number, so both must keep that order. The signed amount and the red
// mark come from valorComSinal, and the payment fields are kept beside the cells for prazo.
LinhaGrade LeitorMovimentos::linha(const Consulta& r, Dinheiro& valorComSinal) const {
    LinhaGrade l;
    valorComSinal = this->valorComSinal(r, l.vermelho);
    l.pagamento = pagamento(r);
    l.valorPago = valorPago(r);

    const auto conta = chave(r, m_conta);
    const auto cliente = chave(r, m_cliente);
    const auto tipoPagamento = chave(r, m_tipoPagamento);
    const auto situacao = chave(r, m_situacao);
    // A null key, or one missing from its table, gives an empty cell.
    const auto texto = [](const QHash<qint64, QString>& textos, std::optional<qint64> k) {
        return k ? textos.value(*k) : QString();
    };

    QString& t = l.montagem();
    t.reserve(160);
    if (r.tipo(m_numero) == Consulta::Tipo::Inteiro)
        acrescentaNumero(t, r.inteiro(m_numero));
    else
        t += r.campo(m_numero).toString();
    l.fechaCelula();
    t += texto(m_textos.contas, conta);
    l.fechaCelula();
    t += texto(m_textos.clientes, cliente);
    l.fechaCelula();
    data(r, m_vencimento, t);
    l.fechaCelula();
    valorComSinal.acrescentaEm(t);
    l.fechaCelula();
    if (r.tipo(m_observacao) == Consulta::Tipo::Texto)
        acrescentaUtf8(t, r.bytes(m_observacao));
    else
        t += Formata_Campo(r.campo(m_observacao), QString());
    l.fechaCelula();
    data(r, m_cadastro, t);
    l.fechaCelula();
    t += texto(m_textos.tiposPagamento, tipoPagamento);
    l.fechaCelula();
    for (int indice : {m_conta, m_cliente, m_tipoPagamento, m_situacao}) {
        t += codigo(r, indice);
        l.fechaCelula();
    }
    t += texto(m_textos.situacoes, situacao);
    l.fechaCelula();
    // Integer storage is tested directly; any other storage goes through the code's text, where
    // text that is no number reads as 0 and so not automatic.
    const bool automatico = r.tipo(m_automatico) == Consulta::Tipo::Inteiro ? r.inteiro(m_automatico) != 0
                                                                            : codigo(r, m_automatico).toInt() != 0;
    if (automatico) t += u'X';
    l.fechaCelula();
    // After the reserve of 160, the spare room is given back, since every row of the listing may
    // be kept this way.
    t.squeeze();
    return l;
}

// m_inicio holds each cell's start and one start past the last cell. Replacing a cell moves every
// later start by the change in length; for example, a 3-character cell replaced by 5 characters
// moves each later start 2 places on.
void LinhaGrade::defineCelula(int coluna, QStringView texto) {
    const auto c = size_t(coluna);
    const qsizetype inicio = m_inicio[c];
    const qsizetype tamanho = m_inicio[c + 1] - m_inicio[c];
    m_texto.replace(inicio, tamanho, texto.toString());
    const auto diferenca = quint32(texto.size() - tamanho);
    for (size_t i = c + 1; i < m_inicio.size(); ++i)
        m_inicio[i] += diferenca;
}

LinhasListadas::LinhasListadas(TextosDasChaves textos) : m_chaves(std::move(textos)) {}

// One switch serves both writers, so the grid's text and the report's HTML come from the same cell
// logic. The code columns compute i as coluna - CodConta, so CodConta to CodSituacao must follow
// the key order of chaves; a null code writes 0. An unknown column writes nothing.
template <class Escrita> void LinhasListadas::escreveCompacto(const Movimento& m, int coluna, Escrita& e) const {
    const auto chave = [&](int i, const QHash<qint64, QString>& textos) {
        if (m.marcas & (ChaveNula << i)) return e.texto(nullptr);
        const auto it = textos.constFind(m.chaves[i]);
        e.texto(it == textos.cend() ? nullptr : &*it);
    };
    const auto data = [&](int i) {
        e.data(m.marcas & (DataNula << i) ? std::nullopt : std::optional<QDate>(QDate::fromJulianDay(m.datas[i])));
    };
    switch (coluna) {
    case Coluna::Numero:
        return e.numero(m.numero);
    case Coluna::Conta:
        return chave(0, m_chaves.contas);
    case Coluna::Nome:
        return chave(1, m_chaves.clientes);
    case Coluna::Vencimento:
        return data(0);
    case Coluna::Valor:
        return e.valor(Dinheiro::deCentavos(m.centavos));
    case Coluna::Observacao:
        return e.observacao(QByteArrayView(m_observacoes.constData() + m.observacao, m.tamanhoObservacao));
    case Coluna::Cadastro:
        return data(1);
    case Coluna::TipoPagamento:
        return chave(2, m_chaves.tiposPagamento);
    case Coluna::CodConta:
    case Coluna::CodNome:
    case Coluna::CodTipoPagamento:
    case Coluna::CodSituacao: {
        const int i = coluna - Coluna::CodConta;
        return e.numero(m.marcas & (ChaveNula << i) ? 0 : m.chaves[i]);
    }
    case Coluna::Situacao:
        return chave(3, m_chaves.situacoes);
    case Coluna::Automatico:
        return e.automatico((m.marcas & Automatico) != 0);
    default:
        return;
    }
}

namespace {

// A compact row's cell as the grid shows it.
struct EscritaTexto {
    QString t;
    void numero(qint64 n) { t = QString::number(n); }
    // A null name leaves the cell empty, as linha does for a missing key.
    void texto(const QString* chave) {
        if (chave) t = *chave;
    }
    void data(std::optional<QDate> d) {
        if (d)
            acrescentaData(t, *d);
        else
            t = DataVazia;
    }
    void valor(Dinheiro v) { v.acrescentaEm(t); }
    void observacao(QByteArrayView utf8) { t = QString::fromUtf8(utf8); }
    void automatico(bool marcado) {
        if (marcado) t = QStringLiteral("X");
    }
};

// The same cell as the report's page holds it: numbers, dates and amounts are ASCII with nothing
// to escape.
struct EscritaHtml {
    QByteArray& saida;
    // std::to_chars writes the digits without locale or allocation; 24 bytes hold any qint64.
    void numero(qint64 n) {
        char buffer[24];
        const auto fim = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
        acrescentaBytes(saida, QByteArrayView(buffer, fim - buffer));
    }
    void texto(const QString* chave) {
        if (chave) acrescentaHtml(*chave, saida);
    }
    void data(std::optional<QDate> d) {
        if (d)
            acrescentaData(saida, *d);
        else
            acrescentaHtml(DataVazia, saida);
    }
    void valor(Dinheiro v) { v.acrescentaEm(saida); }
    void observacao(QByteArrayView utf8) { acrescentaHtmlUtf8(utf8, saida); }
    void automatico(bool marcado) {
        if (marcado) acrescentaBytes(saida, "X");
    }
};

} // namespace

QString LinhasListadas::textoCompacto(const Movimento& m, int coluna) const {
    EscritaTexto e;
    escreveCompacto(m, coluna, e);
    return e.t;
}

// A text row's stored cell is HTML-escaped as a whole, while a compact row escapes only its names
// and observation.
void LinhasListadas::acrescentaCelulaHtml(int linha, int coluna, QByteArray& saida) const {
    const Movimento& m = m_linhas[size_t(linha)];
    if (m.marcas & EmTexto) {
        acrescentaHtml(m_textos[m.observacao].celula(coluna), saida);
        return;
    }
    EscritaHtml e{saida};
    escreveCompacto(m, coluna, e);
}

QString LinhasListadas::texto(int linha, int coluna) const {
    const Movimento& m = m_linhas[size_t(linha)];
    if (m.marcas & EmTexto) return m_textos[m.observacao].celula(coluna).toString();
    return textoCompacto(m, coluna);
}

bool LinhasListadas::vermelho(int linha) const {
    const Movimento& m = m_linhas[size_t(linha)];
    return m.marcas & EmTexto ? m_textos[m.observacao].vermelho : (m.marcas & Vermelho) != 0;
}

PrazoDaLinha LinhasListadas::prazo(int linha) const {
    const Movimento& m = m_linhas[size_t(linha)];
    PrazoDaLinha p;
    // A text row's deadline fields are read back from its cells: the situation from the code cell
    // and the due date from its "dd/MM/yyyy" text, which gives an invalid date when it does not
    // parse.
    if (m.marcas & EmTexto) {
        const LinhaGrade& l = m_textos[m.observacao];
        // A blank situation reads as 0, which is open as Null is.
        bool ok = false;
        const qint64 situacao = l.celula(Coluna::CodSituacao).toLongLong(&ok);
        if (ok) p.situacao = situacao;
        p.vencimento = QDate::fromString(l.celula(Coluna::Vencimento).toString(), QStringLiteral("dd/MM/yyyy"));
        p.pagamento = l.pagamento;
        p.valorPago = l.valorPago;
        return p;
    }
    // Bit 3 is the situation's null mark, following the key order that compacto gave chaves.
    if (!(m.marcas & (ChaveNula << 3))) p.situacao = m.chaves[3];
    if (!(m.marcas & DataNula)) p.vencimento = QDate::fromJulianDay(m.datas[0]);
    if (m.datas[2] != 0) p.pagamento = QDate::fromJulianDay(m.datas[2]);
    if (m.marcas & ComValorPago) p.valorPago = Dinheiro::deCentavos(m.valorPago);
    return p;
}

// Turns a compact row into a text row in place, keeping its red mark and payment fields and
// writing every cell through textoCompacto; the old observation bytes stay unused in
// m_observacoes. The reference points into m_textos, so it is held only until another text row is
// added.
LinhaGrade& LinhasListadas::emTexto(int linha) {
    Movimento& m = m_linhas[size_t(linha)];
    if (m.marcas & EmTexto) return m_textos[m.observacao];
    LinhaGrade l;
    l.vermelho = m.marcas & Vermelho;
    if (m.datas[2] != 0) l.pagamento = QDate::fromJulianDay(m.datas[2]);
    if (m.marcas & ComValorPago) l.valorPago = Dinheiro::deCentavos(m.valorPago);
    for (int c = 0; c < Coluna::Total; ++c) {
        l.montagem() += textoCompacto(m, c);
        l.fechaCelula();
    }
    m = {};
    m.marcas = EmTexto;
    m.observacao = quint32(m_textos.size());
    m_textos.push_back(std::move(l));
    return m_textos.back();
}

void LinhasListadas::defineTexto(int linha, int coluna, const QString& texto) {
    emTexto(linha).defineCelula(coluna, texto);
}

// Compact rows look their names up when written, so they follow the new tables at once. Text rows
// hold the names as text, so they are renamed from their code cells. A code of 0, one that does
// not parse, or one missing from the new table leaves the name as it was.
void LinhasListadas::defineTextosDasChaves(TextosDasChaves textos) {
    m_chaves = std::move(textos);
    // Rows kept as texts (saved since the listing) hold their key beside the name.
    for (const Movimento& m : m_linhas) {
        if (!(m.marcas & EmTexto)) continue;
        LinhaGrade& celulas = m_textos[m.observacao];
        const auto renomeia = [&](int coluna, int colunaCodigo, const QHash<qint64, QString>& nomes) {
            bool ok = false;
            const qint64 chave = celulas.celula(colunaCodigo).toString().toLongLong(&ok);
            if (ok && chave != 0 && nomes.contains(chave)) celulas.defineCelula(coluna, nomes.value(chave));
        };
        renomeia(Coluna::Conta, Coluna::CodConta, m_chaves.contas);
        renomeia(Coluna::Nome, Coluna::CodNome, m_chaves.clientes);
    }
}

void LinhasListadas::defineVermelho(int linha, bool vermelho) {
    Movimento& m = m_linhas[size_t(linha)];
    if (m.marcas & EmTexto)
        m_textos[m.observacao].vermelho = vermelho;
    else
        m.marcas = vermelho ? quint16(m.marcas | Vermelho) : quint16(m.marcas & ~Vermelho);
}

void LinhasListadas::defineLinha(int linha, LinhaGrade celulas) {
    emTexto(linha) = std::move(celulas);
}

// Text rows parse their Valor cell again; a cell that does not read as an amount adds zero.
Dinheiro LinhasListadas::soma() const {
    Dinheiro total;
    for (const Movimento& m : m_linhas)
        total += m.marcas & EmTexto
                     ? Dinheiro::le(m_textos[m.observacao].celula(Coluna::Valor).toString()).value_or(Dinheiro())
                     : Dinheiro::deCentavos(m.centavos);
    return total;
}

// The Numero cell holds a single space, which numero trims and cannot parse, so the new row has no
// number and removeNumeros never drops it.
void LinhasListadas::acrescentaVazia() {
    Movimento m;
    m.marcas = EmTexto;
    m.observacao = quint32(m_textos.size());
    LinhaGrade l;
    for (int c = 0; c < Coluna::Total; ++c) {
        if (c == Coluna::Numero) l.montagem() += u' ';
        l.fechaCelula();
    }
    m_textos.push_back(std::move(l));
    m_linhas.push_back(m);
}

// Later rows shift up one place, so row indexes past this one change.
void LinhasListadas::remove(int linha) {
    // A text row's cells stay in m_textos until the next listing; rows are seldom removed.
    m_linhas.erase(m_linhas.begin() + linha);
}

// Only compact rows report their cents; a text row gives nullopt, even though its Valor cell holds
// an amount.
std::optional<qint64> LinhasListadas::centavos(int linha) const {
    const Movimento& m = m_linhas[size_t(linha)];
    if (m.marcas & EmTexto) return std::nullopt;
    return m.centavos;
}

std::optional<qint64> LinhasListadas::numero(int linha) const {
    const Movimento& m = m_linhas[size_t(linha)];
    if (!(m.marcas & EmTexto)) return m.numero;
    bool ok = false;
    const qint64 n = m_textos[m.observacao].celula(Coluna::Numero).trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

// Rows are compacted in one pass: each row that stays is copied down to the next free place, and
// the rest are cut at the end. Rows without a number always stay. Returns how many rows went.
int LinhasListadas::removeNumeros(const QSet<qint64>& numeros) {
    // One pass over the rows, however many go: a block of a thousand out of a million rows must
    // not move the rest a thousand times.
    size_t fica = 0;
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        const auto n = numero(int(i));
        if (n && numeros.contains(*n)) continue;
        if (fica != i) m_linhas[fica] = m_linhas[i];
        ++fica;
    }
    const int removidas = int(m_linhas.size() - fica);
    m_linhas.resize(fica);
    return removidas;
}

// Only Conta, Nome, Vencimento and Cadastro can be sorted here, and names sort by their numeric
// code. False is returned before any row moves, so a refused sort leaves the rows as they were.
// Null values sort first, as the minimum qint64.
bool LinhasListadas::ordena(int coluna) {
    int chave = -1, data = -1;
    switch (coluna) {
    case Coluna::Conta:
        chave = 0;
        break;
    case Coluna::Nome:
        chave = 1;
        break;
    case Coluna::Vencimento:
        data = 0;
        break;
    case Coluna::Cadastro:
        data = 1;
        break;
    default:
        return false;
    }
    // Each row's value and place: the places make equal values keep their order. A stored date
    // is compared as the engine compares its text, which is the date's order only for the bare
    // yyyy-mm-dd; a key stored other than as a whole number is not a compact row.
    std::vector<std::pair<qint64, quint32>> ordem;
    ordem.reserve(m_linhas.size());
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        const Movimento& m = m_linhas[i];
        if (m.marcas & EmTexto) return false;
        qint64 valor = 0;
        if (chave >= 0) {
            valor = m.marcas & (ChaveNula << chave) ? std::numeric_limits<qint64>::min() : m.chaves[chave];
        } else {
            if (m.marcas & (DataLonga << data)) return false;
            valor = m.marcas & (DataNula << data) ? std::numeric_limits<qint64>::min() : m.datas[data];
        }
        ordem.emplace_back(valor, quint32(i));
    }
    // Pairs compare by value and then by original place, so equal values keep their order.
    std::sort(ordem.begin(), ordem.end());
    // Each row goes to its place along the permutation's cycles, so the rows are never held
    // twice; a place filled is marked by pointing to itself.
    for (size_t i = 0; i < ordem.size(); ++i) {
        // A place already filled, or whose row is already there, is skipped. Example: places
        // taking rows [2,0,1] from i=0 save row 0, copy row 2 to place 0 and row 1 to place 2,
        // then put the saved row 0 in place 1.
        if (ordem[i].second == i) continue;
        const Movimento primeira = m_linhas[i];
        for (size_t j = i;;) {
            const size_t de = ordem[j].second;
            ordem[j].second = quint32(j);
            // The cycle closes when it comes back to i, whose row was saved in primeira before
            // being overwritten.
            if (de == i) {
                m_linhas[j] = primeira;
                break;
            }
            m_linhas[j] = m_linhas[de];
            j = de;
        }
    }
    return true;
}

// Called once the listing is complete; only m_observacoes is shrunk.
void LinhasListadas::ajusta() {
    // The rows' blocks have no spare room to give back; the observations' bytes are one block,
    // which shrinks in place.
    m_observacoes.squeeze();
}
