#include "movements/Listagem.h"

#include "data/Consulta.h"

#include "movements/Datas.h"
#include "movements/Formatos.h"
#include <QDate>

namespace {

void condicao(QString& sql, const QString& comE, const QString& sozinho) {
    if (sql.contains(QLatin1String("where")))
        sql += comE;
    else
        sql += QStringLiteral(" where") + sozinho;
}

} // namespace

QString textoListagem(const FiltroListagem& f) {
    QString sql = QStringLiteral("select * from MOVIMENTOS ");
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
    if (f.soAutomaticos)
        condicao(sql, QStringLiteral(" and criar_automatico = 1"), QStringLiteral(" criar_automatico = 1"));
    static const char* const ordens[] = {" order by data_cad", " order by numero_conta", " order by numero_cliente",
                                         " order by data_venc"};
    if (f.ordem >= 0 && f.ordem <= 3) sql += QLatin1String(ordens[f.ordem]);
    return sql;
}

LeitorMovimentos::LeitorMovimentos(const Consulta& c, const TextosDasChaves& textos)
    : m_textos(textos), m_numero(c.indice(QStringLiteral("numero"))), m_conta(c.indice(QStringLiteral("numero_conta"))),
      m_tipoConta(c.indice(QStringLiteral("tipo_conta"))), m_cliente(c.indice(QStringLiteral("numero_cliente"))),
      m_observacao(c.indice(QStringLiteral("observacao"))), m_valor(c.indice(QStringLiteral("valor"))),
      m_cadastro(c.indice(QStringLiteral("data_cad"))), m_vencimento(c.indice(QStringLiteral("data_venc"))),
      m_tipoPagamento(c.indice(QStringLiteral("tipo_pagamento"))), m_situacao(c.indice(QStringLiteral("situacao"))),
      m_automatico(c.indice(QStringLiteral("criar_automatico"))) {}

namespace {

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
    switch (r.tipo(indice)) {
    case Consulta::Tipo::Nulo:
        return std::nullopt;
    case Consulta::Tipo::Inteiro:
        return r.inteiro(indice);
    default:
        return r.campo(indice).toLongLong();
    }
}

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

void LeitorMovimentos::data(const Consulta& r, int indice, QString& saida) const {
    if (r.tipo(indice) == Consulta::Tipo::Nulo) {
        saida += DataVazia;
        return;
    }
    if (r.tipo(indice) == Consulta::Tipo::Texto) {
        const QByteArrayView iso = r.bytes(indice);
        const auto digito = [&](int i) { return iso[i] >= '0' && iso[i] <= '9'; };
        if (iso.size() >= 10 && iso[4] == '-' && iso[7] == '-' && digito(0) && digito(1) && digito(2) && digito(3) &&
            digito(5) && digito(6) && digito(8) && digito(9)) {
            const int ano = (iso[0] - '0') * 1000 + (iso[1] - '0') * 100 + (iso[2] - '0') * 10 + (iso[3] - '0');
            const int mes = (iso[5] - '0') * 10 + (iso[6] - '0');
            const int dia = (iso[8] - '0') * 10 + (iso[9] - '0');
            if (QDate::isValid(ano, mes, dia)) {
                for (int i : {8, 9, -1, 5, 6, -1, 0, 1, 2, 3})
                    saida += i < 0 ? QChar(u'/') : QChar(char16_t(iso[i]));
                return;
            }
        }
    }
    saida += Formata_Campo(r.campo(indice), QStringLiteral("dd/mm/yyyy"));
}

LinhaGrade LeitorMovimentos::linha(const Consulta& r, Dinheiro& valorComSinal) const {
    static const QString marcado = QStringLiteral("X");
    LinhaGrade l;
    const auto tipoConta = chave(r, m_tipoConta);
    const Consulta::Tipo tipoValor = r.tipo(m_valor);
    const Dinheiro quantia = tipoValor == Consulta::Tipo::Nulo      ? Dinheiro()
                             : tipoValor == Consulta::Tipo::Inteiro ? Dinheiro::deReais(r.inteiro(m_valor))
                             : tipoValor == Consulta::Tipo::Real    ? Dinheiro::deDouble(r.real(m_valor))
                                                                    : Dinheiro::deDouble(r.campo(m_valor).toDouble());
    l.vermelho = tipoConta.value_or(0) == -1;
    valorComSinal = l.vermelho ? -quantia : quantia;

    const auto conta = chave(r, m_conta);
    const auto cliente = chave(r, m_cliente);
    const auto tipoPagamento = chave(r, m_tipoPagamento);
    const auto situacao = chave(r, m_situacao);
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
    const bool automatico = r.tipo(m_automatico) == Consulta::Tipo::Inteiro ? r.inteiro(m_automatico) != 0
                                                                            : codigo(r, m_automatico).toInt() != 0;
    if (automatico) t += u'X';
    l.fechaCelula();
    t.squeeze();
    return l;
}

void LinhaGrade::defineCelula(int coluna, QStringView texto) {
    const auto c = size_t(coluna);
    const qsizetype inicio = m_inicio[c];
    const qsizetype tamanho = m_inicio[c + 1] - m_inicio[c];
    m_texto.replace(inicio, tamanho, texto.toString());
    const auto diferenca = quint32(texto.size() - tamanho);
    for (size_t i = c + 1; i < m_inicio.size(); ++i)
        m_inicio[i] += diferenca;
}
