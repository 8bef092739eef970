#include "movements/Movimentos.h"

#include "data/Banco.h"
#include "data/Esquema.h"
#include "movements/Codigos.h"
#include "movements/Datas.h"
#include "movements/Formatos.h"
#include "movements/RegraVencimento.h"

qint64 proximoNumeroMovimento(Banco& banco) {
    const QVariant maior = banco.valor(QStringLiteral("select max(numero) from MOVIMENTOS"));
    return maior.isValid() ? maior.toLongLong() + 1 : 1;
}

ConjuntoAtualizavel novoMovimento(Banco& banco) {
    // A selection that finds no row, only there to add one.
    return ConjuntoAtualizavel(banco, QStringLiteral("select * from MOVIMENTOS where numero = -9876"));
}

ConjuntoAtualizavel movimento(Banco& banco, qint64 numero) {
    return ConjuntoAtualizavel(banco,
                               QStringLiteral("select * from MOVIMENTOS where numero = ") + QString::number(numero));
}

qint64 gravaNovoMovimento(Banco& banco, ConjuntoAtualizavel& novo) {
    GuardaTransacao transacao(banco);
    const qint64 numero = proximoNumeroMovimento(banco);
    novo.define(QStringLiteral("numero"), numero);
    novo.atualiza();
    transacao.confirma();
    return numero;
}

std::optional<LinhaGrade> linhaDoMovimento(Banco& banco, qint64 numero, const TextosDasChaves& textos) {
    auto registro = banco.consulta(QStringLiteral("select * from MOVIMENTOS where numero = ?"), {numero});
    if (registro.fim()) return std::nullopt;
    const LeitorMovimentos leitor(registro, textos);
    Dinheiro valor;
    return leitor.linha(registro, valor);
}

void excluiMovimentos(Banco& banco, const QList<qint64>& numeros) {
    QList<QVariant> valores;
    valores.reserve(numeros.size());
    for (const qint64 numero : numeros)
        valores << numero;
    GuardaTransacao transacao(banco);
    banco.executaParaCada(QStringLiteral("delete * from MOVIMENTOS where numero=?"), valores);
    transacao.confirma();
}

void marcaAutomatico(Banco& banco, qint64 numero, bool automatico) {
    banco.executa(QStringLiteral("UPDATE MOVIMENTOS set criar_automatico=") +
                  (automatico ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral(" where   numero = ") +
                  QString::number(numero));
}

namespace {

QString contagemNoMes(MesAno alvo) {
    return QStringLiteral("SELECT count(*) from MOVIMENTOS where criar_automatico = 1 and data_venc >= #") +
           Data_SQL(primeiroDia(alvo)) + QStringLiteral("# and data_venc <= #") + Data_SQL(ultimoDia(alvo)) +
           QStringLiteral("#");
}

} // namespace

qint64 automaticosNoMes(Banco& banco, MesAno alvo) {
    return banco.valor(contagemNoMes(alvo)).toLongLong();
}

namespace {

const QString InsercaoCampos = QStringLiteral(
    "INSERT into MOVIMENTOS (numero,numero_conta,tipo_conta,numero_cliente,observacao,valor,data_cad,data_venc,"
    "tipo_pagamento,situacao,criar_automatico,usuario) values ");
const QString InsercaoComDia = QStringLiteral(
    "INSERT into MOVIMENTOS (numero,numero_conta,tipo_conta,numero_cliente,observacao,valor,data_cad,data_venc,"
    "tipo_pagamento,situacao,criar_automatico,usuario,dia_venc) values ");

// What the file can hold of a copy beyond the original fields.
struct CamposDaCopia {
    bool dia = false;   // dia_venc
    bool regra = false; // regra_venc, only looked at beside dia_venc
};

QString textoSql(const QVariant& v) {
    return v.isValid() ? v.toString() : QString();
}

// The copy's due date as "dd/mm/yyyy": the intended day in the month, or where its rule puts it.
QString vencimentoDaCopia(RegraVencimento regra, int dia, MesAno alvo, const Feriados& locais) {
    if (regra.tipo != TipoRegraVenc::MesmoDia) {
        const QDate pelaRegra = vencimentoPelaRegra(regra, dia, alvo, locais);
        if (pelaRegra.isValid()) return pelaRegra.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return vencimentoGerado(dia, alvo);
}

// The business-day calendar is not SQL's: the copies from numero on that carry a rule get their
// date here, one statement per rule and intended day, inside the generation's transaction.
void aplicaRegras(Banco& banco, qint64 numero, MesAno alvo, const Feriados& locais) {
    QList<std::pair<QVariant, QVariant>> pares;
    for (auto c = banco.consulta(QStringLiteral("SELECT DISTINCT regra_venc, dia_venc FROM MOVIMENTOS WHERE numero >= "
                                                "? AND regra_venc IS NOT NULL AND regra_venc <> 0"),
                                 {numero});
         !c.fim(); c.proximo())
        pares.append({c.campo(0), c.campo(1)});
    for (const auto& [codigo, dia] : pares) {
        const QString vencimento = vencimentoDaCopia(regraDoCodigo(codigo), dia.toInt(), alvo, locais);
        banco.executa(
            QStringLiteral("UPDATE MOVIMENTOS SET data_venc = ? WHERE numero >= ? AND regra_venc = ? AND "
                           "dia_venc = ?"),
            {QDate::fromString(vencimento, QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate), numero, codigo, dia});
    }
}

} // namespace

namespace {

// One source at a time: each copy's statement is the one an error shows. Used when a source holds
// what the set-based form would not copy the same way, and to name the row a failure stops at.
std::optional<int> geraPorLinha(Banco& banco, MesAno alvo, const QDate& hoje, qint64 existentes, CamposDaCopia extras,
                                const Feriados& locais) {
    const bool comDia = extras.dia;
    const QString cadastro = Data_SQL(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    int criados = 0;
    QString q;
    try {
        // The guard, the numbers, the sources and every write belong to one write transaction,
        // so two generations cannot both copy the same month.
        GuardaTransacao transacao(banco);
        q = contagemNoMes(alvo);
        if (banco.valor(q).toLongLong() != existentes)
            throw Erro(QStringLiteral("outra geração para este mês foi feita enquanto esta esperava; nada foi "
                                      "gerado. Liste os automáticos de novo antes de gerar."));
        q.clear();
        qint64 numero = proximoNumeroMovimento(banco);
        ConjuntoAtualizavel origens(banco, QStringLiteral("SELECT * from MOVIMENTOS where criar_automatico = 1"));
        if (origens.fim()) return std::nullopt;
        for (; !origens.fim(); origens.proximo()) {
            const auto campo = [&](const char* nome) { return origens.campo(QString::fromLatin1(nome)); };
            const QDate vencimentoOrigem = campo("data_venc").toDate();
            const int dia = diaPretendido(comDia ? campo("dia_venc") : QVariant(), vencimentoOrigem);
            const QVariant codigoRegra = extras.regra ? campo("regra_venc") : QVariant();
            const QString vencimento = vencimentoOrigem.isValid()
                                           ? Data_SQL(vencimentoDaCopia(regraDoCodigo(codigoRegra), dia, alvo, locais))
                                           : QString();
            const Parametros valores{numero,
                                     campo("numero_conta"),
                                     campo("tipo_conta"),
                                     campo("numero_cliente"),
                                     campo("observacao"),
                                     campo("valor"),
                                     campo("tipo_pagamento")};
            // The statement as an error shows it; the values themselves are bound.
            q = InsercaoCampos + u'(' + QString::number(numero) + u',' + textoSql(valores[1]) + u',' +
                textoSql(valores[2]) + u',' + textoSql(valores[3]) + QStringLiteral(",'") + textoSql(valores[4]) +
                QStringLiteral("',") + Valor_SQL(Formata_Campo(valores[5], QString())) + QStringLiteral(",#") +
                cadastro + QStringLiteral("#,#") + vencimento + QStringLiteral("#,") + textoSql(valores[6]) +
                QStringLiteral(",0,9,0)");
            if (!vencimentoOrigem.isValid())
                throw Erro(QStringLiteral("o movimento %1 não tem data de vencimento").arg(textoSql(campo("numero"))));
            // The copy keeps the source's rule, so that the month after it falls due the same way.
            QString insercao = comDia ? InsercaoComDia : InsercaoCampos;
            if (extras.regra) insercao.replace(QStringLiteral(",dia_venc)"), QStringLiteral(",dia_venc,regra_venc)"));
            Parametros parametros = valores;
            if (comDia) parametros << dia;
            if (extras.regra) parametros << codigoRegra;
            banco.executa(insercao + QStringLiteral("(?,?,?,?,?,?,#") + cadastro + QStringLiteral("#,#") + vencimento +
                              QStringLiteral("#,?,0,9,0") + (comDia ? QStringLiteral(",?") : QString()) +
                              (extras.regra ? QStringLiteral(",?)") : QStringLiteral(")")),
                          parametros);
            ++numero;
            ++criados;
            origens.edita();
            origens.define(QStringLiteral("criar_automatico"), CriarAutomatico::Nao);
            origens.atualiza();
        }
        q = QStringLiteral("UPDATE MOVIMENTOS set criar_automatico=1 where  criar_automatico=9");
        banco.executa(q);
        transacao.confirma();
    } catch (const Erro& e) {
        throw ErroGeracao(e.descricao(), q);
    }
    return criados;
}

// The sources whose fields the set-based copy could take differently from geraPorLinha, which
// reads each field into a value and binds it back: a due date that is not a plain date, a day
// that is not a whole number, bytes where a text or number is kept.
QString origensIncomuns(CamposDaCopia extras) {
    QString sql = QStringLiteral(
        "SELECT count(*) FROM MOVIMENTOS WHERE criar_automatico <> 0 AND criar_automatico = 1 AND ("
        "typeof(data_venc) <> 'text' OR length(data_venc) < 10 OR substr(data_venc, 1, 4) = '0000' OR "
        "date(substr(data_venc, 1, 10)) IS NOT substr(data_venc, 1, 10) OR typeof(numero_conta) = 'blob' OR "
        "typeof(tipo_conta) = 'blob' OR typeof(numero_cliente) = 'blob' OR typeof(observacao) = 'blob' OR "
        "typeof(valor) = 'blob' OR typeof(tipo_pagamento) = 'blob'");
    if (extras.dia) sql += QStringLiteral(" OR typeof(dia_venc) NOT IN ('integer', 'null')");
    if (extras.regra) sql += QStringLiteral(" OR typeof(regra_venc) NOT IN ('integer', 'null')");
    return sql + u')';
}

// All copies in a few statements inside the transaction: the sources in the table's order (the
// order geraPorLinha reads them in) get consecutive numbers, the intended day and its date in
// the month. Gives how many were made, 0 when there is no source, and PorLinha when a source
// needs geraPorLinha.
constexpr int PorLinha = -1;
int geraEmConjunto(Banco& banco, MesAno alvo, const QDate& hoje, qint64 existentes, CamposDaCopia extras,
                   const Feriados& locais) {
    const bool comDia = extras.dia;
    if (alvo.ano < 1 || alvo.ano > 9999) return PorLinha;
    GuardaTransacao transacao(banco);
    if (banco.valor(contagemNoMes(alvo)).toLongLong() != existentes) return PorLinha;
    if (banco.valor(origensIncomuns(extras)).toLongLong() > 0) return PorLinha;
    const qint64 numero = proximoNumeroMovimento(banco);
    banco.executa(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS geracao_origens (ordem INTEGER PRIMARY KEY, "
                                 "origem INTEGER)"));
    banco.executa(QStringLiteral("DELETE FROM temp.geracao_origens"));
    banco.executa(QStringLiteral("INSERT INTO temp.geracao_origens (origem) SELECT rowid FROM MOVIMENTOS WHERE "
                                 "criar_automatico <> 0 AND criar_automatico = 1 ORDER BY rowid"));
    const qint64 criados = banco.valor(QStringLiteral("SELECT count(*) FROM temp.geracao_origens")).toLongLong();
    if (criados == 0) return 0;
    const QString diaDaData = QStringLiteral("CAST(substr(m.data_venc, 9, 2) AS INTEGER)");
    const QString dia =
        comDia ? QStringLiteral("(CASE WHEN m.dia_venc BETWEEN 1 AND 31 THEN m.dia_venc ELSE %1 END)").arg(diaDaData)
               : diaDaData;
    banco.executa(
        QStringLiteral("INSERT INTO MOVIMENTOS (numero, numero_conta, tipo_conta, numero_cliente, "
                       "observacao, valor, data_cad, data_venc, tipo_pagamento, situacao, "
                       "criar_automatico, usuario%1%4) SELECT ? + o.ordem, m.numero_conta, m.tipo_conta, "
                       "m.numero_cliente, m.observacao, m.valor, ?, date(?, '+' || (min(%2, ?) - 1) || "
                       "' days'), m.tipo_pagamento, 0, 9, 0%3%5 FROM temp.geracao_origens o JOIN MOVIMENTOS m "
                       "ON m.rowid = o.origem ORDER BY o.ordem")
            .arg(comDia ? QStringLiteral(", dia_venc") : QString(), dia,
                 comDia ? QStringLiteral(", ") + dia : QString(),
                 extras.regra ? QStringLiteral(", regra_venc") : QString(),
                 extras.regra ? QStringLiteral(", m.regra_venc") : QString()),
        {numero - 1, hoje.toString(Qt::ISODate), QDate(alvo.ano, alvo.mes, 1).toString(Qt::ISODate),
         diasNoMes(alvo.mes, alvo.ano)});
    if (extras.regra) aplicaRegras(banco, numero, alvo, locais);
    banco.executa(QStringLiteral("UPDATE MOVIMENTOS SET criar_automatico = 0 WHERE rowid IN (SELECT origem FROM "
                                 "temp.geracao_origens)"));
    banco.executa(
        QStringLiteral("UPDATE MOVIMENTOS set criar_automatico=1 where criar_automatico <> 0 and criar_automatico=9"));
    banco.executa(QStringLiteral("DELETE FROM temp.geracao_origens"));
    transacao.confirma();
    return int(criados);
}

} // namespace

std::optional<int> geraCopiasAutomaticas(Banco& banco, MesAno alvo, const QDate& hoje, qint64 existentes,
                                         const Feriados& locais) {
    // The intended day and the rule go with each copy, where the file has the fields (the
    // statement shown on an error keeps its usual text).
    CamposDaCopia extras;
    extras.dia = Existe_Campo(QStringLiteral("MOVIMENTOS"), campoDiaVencimento().nome, banco);
    extras.regra = extras.dia && Existe_Campo(QStringLiteral("MOVIMENTOS"), campoRegraVencimento().nome, banco);
    try {
        const int criados = geraEmConjunto(banco, alvo, hoje, existentes, extras, locais);
        if (criados > 0) return criados;
        if (criados == 0) return std::nullopt;
    } catch (const Erro&) {
        // Nothing of it stays; one source at a time tells which statement fails, and why.
    }
    return geraPorLinha(banco, alvo, hoje, existentes, extras, locais);
}
