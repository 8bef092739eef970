#include "movements/Parcelas.h"

#include "data/Banco.h"
#include "data/ConjuntoAtualizavel.h"
#include "data/Esquema.h"
#include "movements/Codigos.h"
#include "movements/Formatos.h"
#include "movements/Geracao.h"
#include "movements/Movimentos.h"

namespace {

constexpr int TamanhoObservacao = 100;

} // namespace

Dinheiro PlanoParcelas::total() const {
    Dinheiro soma;
    for (const Dinheiro& v : valores)
        soma += v;
    return soma;
}

PlanoParcelas divideParcelas(Dinheiro valor, int quantas, bool valorTotal) {
    PlanoParcelas plano;
    if (quantas < MinimoParcelas || quantas > MaximoParcelas) {
        plano.erro = QStringLiteral("Informe de %1 a %2 parcelas.").arg(MinimoParcelas).arg(MaximoParcelas);
        return plano;
    }
    if (valor <= Dinheiro()) {
        plano.erro = QStringLiteral("Informe um valor maior que zero para parcelar.");
        return plano;
    }
    if (valorTotal) {
        const Dinheiro::Centavos base = valor.centavos() / quantas;
        const Dinheiro::Centavos resto = valor.centavos() % quantas;
        if (base == 0) {
            plano.erro =
                QStringLiteral("Valor pequeno demais para %1 parcelas: cada uma ficaria com zero.").arg(quantas);
            return plano;
        }
        plano.valores.fill(Dinheiro::deCentavos(base), quantas);
        plano.valores.first() = Dinheiro::deCentavos(base + resto);
    } else {
        plano.valores.fill(valor, quantas);
    }
    // Each installment is a movement; the purchase as a whole is one amount too.
    if (plano.total() > ValorMaximo) {
        plano.erro = QStringLiteral("O total das parcelas, %1, passa do máximo aceito, %2.")
                         .arg(plano.total().formata(), ValorMaximo.formata());
        plano.valores.clear();
    }
    return plano;
}

QList<QDate> vencimentosParcelas(const QDate& primeiro, int quantas) {
    QList<QDate> datas;
    if (!primeiro.isValid()) return datas;
    datas.reserve(quantas);
    for (int k = 0; k < quantas; ++k) {
        const QDate mes = QDate(primeiro.year(), primeiro.month(), 1).addMonths(k);
        datas << QDate::fromString(vencimentoGerado(primeiro.day(), MesAno{mes.month(), mes.year()}),
                                   QStringLiteral("dd/MM/yyyy"));
    }
    return datas;
}

PlanoParcelas planejaParcelas(Dinheiro valor, int quantas, bool valorTotal, const QDate& primeiro) {
    PlanoParcelas plano = divideParcelas(valor, quantas, valorTotal);
    if (plano.valido() && !primeiro.isValid()) {
        plano.erro = QStringLiteral("Informe a data do primeiro vencimento.");
        plano.valores.clear();
    }
    if (plano.valido()) plano.vencimentos = vencimentosParcelas(primeiro, quantas);
    return plano;
}

QString observacaoParcela(const QString& observacao, int k, int n) {
    const QString sufixo = QStringLiteral("(%1/%2)").arg(k).arg(n);
    QString texto = observacao;
    // Trailing blanks would only push the suffix away; an empty observation is just the suffix.
    while (!texto.isEmpty() && texto.back().isSpace())
        texto.chop(1);
    if (texto.isEmpty()) return sufixo;
    const qsizetype cabe = TamanhoObservacao - sufixo.size() - 1;
    if (texto.size() > cabe) {
        texto.truncate(cabe);
        // Never half of a character that takes two code units.
        if (texto.back().isHighSurrogate()) texto.chop(1);
    }
    return texto + u' ' + sufixo;
}

QList<qint64> gravaParcelas(Banco& banco, const QHash<QString, QVariant>& campos, const QString& observacao,
                            const PlanoParcelas& plano, const QList<QHash<QString, QVariant>>& camposDeCada) {
    QList<qint64> numeros;
    if (!plano.valido() || plano.quantidade() == 0) return numeros;
    GuardaTransacao transacao(banco);
    ConjuntoAtualizavel r = novoMovimento(banco);
    const qint64 primeiro = proximoNumeroMovimento(banco);
    const int n = plano.quantidade();
    for (int k = 1; k <= n; ++k) {
        const qint64 numero = primeiro + k - 1;
        r.adiciona();
        r.define(QStringLiteral("numero"), numero);
        for (auto c = campos.cbegin(); c != campos.cend(); ++c)
            r.define(c.key(), c.value());
        r.define(QStringLiteral("criar_automatico"), 0);
        r.define(QStringLiteral("observacao"), observacaoParcela(observacao, k, n));
        r.define(QStringLiteral("valor"), plano.valores[k - 1].formata());
        r.define(QStringLiteral("data_venc"), plano.vencimentos[k - 1]);
        if (r.temCampo(campoDiaVencimento().nome)) r.define(campoDiaVencimento().nome, plano.vencimentos[0].day());
        r.define(campoParcelaGrupo().nome, primeiro);
        r.define(campoParcela().nome, k);
        r.define(campoParcelas().nome, n);
        if (k <= camposDeCada.size())
            for (auto c = camposDeCada[k - 1].cbegin(); c != camposDeCada[k - 1].cend(); ++c)
                if (r.temCampo(c.key())) r.define(c.key(), c.value());
        r.atualiza();
        numeros << numero;
    }
    transacao.confirma();
    return numeros;
}

bool ehParcela(Banco& banco, qint64 numero) {
    const QString grupo = campoParcelaGrupo().nome;
    if (!Existe_Campo(QStringLiteral("MOVIMENTOS"), grupo, banco)) return false;
    return !banco.valor(QStringLiteral("select %1 from MOVIMENTOS where numero = ?").arg(grupo), {numero}).isNull();
}

QList<qint64> parcelasSeguintesEmAberto(Banco& banco, qint64 numero) {
    QList<qint64> numeros;
    const QString grupo = campoParcelaGrupo().nome;
    const QString parcela = campoParcela().nome;
    if (!Existe_Campo(QStringLiteral("MOVIMENTOS"), grupo, banco)) return numeros;
    const QString daOrigem = QStringLiteral("(select %1 from MOVIMENTOS where numero = ?)");
    auto c =
        banco.consulta(QStringLiteral("select numero from MOVIMENTOS where %1 = ").arg(grupo) + daOrigem.arg(grupo) +
                           QStringLiteral(" and %1 > ").arg(parcela) + daOrigem.arg(parcela) + QStringLiteral(" and ") +
                           CondicaoEmAberto + QStringLiteral(" order by %1, numero").arg(parcela),
                       {numero, numero});
    for (; !c.fim(); c.proximo())
        numeros << c.campo(0).toLongLong();
    return numeros;
}
