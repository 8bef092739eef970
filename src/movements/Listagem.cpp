#include "movements/Listagem.h"

#include "data/Consulta.h"
#include "movements/Datas.h"
#include "movements/Formatos.h"

namespace {

void condicao(QString& sql, const QString& comE, const QString& sozinho) {
    if (sql.contains(QLatin1String("where")))
        sql += comE;
    else
        sql += QStringLiteral(" where") + sozinho;
}

QString textoDaChave(const QHash<qint64, QString>& textos, const QVariant& chave) {
    if (!chave.isValid() || chave.isNull()) return QString();
    return textos.value(chave.toLongLong());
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
    static const char* const ordens[] = {" order by data_cad", " order by numero_conta",
                                         " order by numero_cliente", " order by data_venc"};
    if (f.ordem >= 0 && f.ordem <= 3) sql += QLatin1String(ordens[f.ordem]);
    return sql;
}

LeitorMovimentos::LeitorMovimentos(const Consulta& c, const TextosDasChaves& textos)
    : m_textos(textos), m_numero(c.indice(QStringLiteral("numero"))),
      m_conta(c.indice(QStringLiteral("numero_conta"))),
      m_tipoConta(c.indice(QStringLiteral("tipo_conta"))),
      m_cliente(c.indice(QStringLiteral("numero_cliente"))),
      m_observacao(c.indice(QStringLiteral("observacao"))),
      m_valor(c.indice(QStringLiteral("valor"))), m_cadastro(c.indice(QStringLiteral("data_cad"))),
      m_vencimento(c.indice(QStringLiteral("data_venc"))),
      m_tipoPagamento(c.indice(QStringLiteral("tipo_pagamento"))),
      m_situacao(c.indice(QStringLiteral("situacao"))),
      m_automatico(c.indice(QStringLiteral("criar_automatico"))) {}

LinhaGrade LeitorMovimentos::linha(const Consulta& r, Dinheiro& valorComSinal) const {
    static const QString data = QStringLiteral("dd/mm/yyyy");
    static const QString zero = QStringLiteral("0");
    const QVariant conta = r.campo(m_conta);
    const QVariant cliente = r.campo(m_cliente);
    const QVariant tipoPagamento = r.campo(m_tipoPagamento);
    const QVariant situacao = r.campo(m_situacao);

    LinhaGrade l = celulaValor(r.campo(m_tipoConta), r.campo(m_valor), valorComSinal);
    auto& c = l.celulas;
    c[Coluna::Numero] = r.campo(m_numero).toString();
    c[Coluna::Conta] = textoDaChave(m_textos.contas, conta);
    c[Coluna::Nome] = textoDaChave(m_textos.clientes, cliente);
    c[Coluna::Observacao] = Formata_Campo(r.campo(m_observacao), QString());
    c[Coluna::Vencimento] = Formata_Campo(r.campo(m_vencimento), data);
    c[Coluna::Cadastro] = Formata_Campo(r.campo(m_cadastro), data);
    c[Coluna::TipoPagamento] = textoDaChave(m_textos.tiposPagamento, tipoPagamento);
    c[Coluna::Situacao] = textoDaChave(m_textos.situacoes, situacao);
    c[Coluna::CodConta] = Formata_Campo(conta, zero);
    c[Coluna::CodNome] = Formata_Campo(cliente, zero);
    c[Coluna::CodTipoPagamento] = Formata_Campo(tipoPagamento, zero);
    c[Coluna::CodSituacao] = Formata_Campo(situacao, zero);
    c[Coluna::Automatico] =
        Formata_Campo(r.campo(m_automatico), zero).toInt() != 0 ? QStringLiteral("X") : QString();
    return l;
}

LinhaGrade celulaValor(const QVariant& tipoConta, const QVariant& valor, Dinheiro& valorComSinal) {
    LinhaGrade l;
    const Dinheiro quantia = Dinheiro::deDouble(valor.isValid() ? valor.toDouble() : 0.0);
    l.vermelho = Formata_Campo(tipoConta, QStringLiteral("0")).toInt() == -1;
    valorComSinal = l.vermelho ? -quantia : quantia;
    l.celulas[Coluna::Valor] = valorComSinal.formata();
    return l;
}
