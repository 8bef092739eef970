#include "movements/Movimentos.h"

#include "data/Banco.h"
#include "data/Esquema.h"
#include "movements/Codigos.h"
#include "movements/Datas.h"
#include "movements/Formatos.h"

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

QString textoSql(const QVariant& v) {
    return v.isValid() ? v.toString() : QString();
}

} // namespace

std::optional<int> geraCopiasAutomaticas(Banco& banco, MesAno alvo, const QDate& hoje, qint64 existentes) {
    const QString cadastro = Data_SQL(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    // The intended day goes with each copy, where the file has the field (the statement shown
    // on an error keeps its usual text).
    const bool comDia = Existe_Campo(QStringLiteral("MOVIMENTOS"), campoDiaVencimento().nome, banco);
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
            const QString vencimento = vencimentoOrigem.isValid() ? Data_SQL(vencimentoGerado(dia, alvo)) : QString();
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
            banco.executa((comDia ? InsercaoComDia : InsercaoCampos) + QStringLiteral("(?,?,?,?,?,?,#") + cadastro +
                              QStringLiteral("#,#") + vencimento + QStringLiteral("#,?,0,9,0") +
                              (comDia ? QStringLiteral(",?)") : QStringLiteral(")")),
                          comDia ? valores + Parametros{dia} : valores);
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
