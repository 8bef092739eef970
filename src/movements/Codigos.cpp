#include "movements/Codigos.h"

const QList<ItemCodigo>& tiposPagamento() {
    static const QList<ItemCodigo> lista{{QStringLiteral(" "), 0},
                                         {QStringLiteral("Dinheiro"), 1},
                                         {QStringLiteral("Cheque"), 2},
                                         {QStringLiteral("Cartão Crédito"), 3},
                                         {QStringLiteral("Débito em conta"), 4},
                                         {QStringLiteral("Boleto"), 5},
                                         {QStringLiteral("PIX"), 7},
                                         {QStringLiteral("Outro"), 999}};
    return lista;
}

const QList<ItemCodigo>& situacoes() {
    static const QList<ItemCodigo> lista{
        {QStringLiteral(" "), 0},         {QStringLiteral("Em Aberto"), 1},      {QStringLiteral("Pago"), 2},
        {QStringLiteral("Cancelado"), 3}, {QStringLiteral("Pago em atraso"), 4}, {QStringLiteral("Parcial pago"), 5},
        {QStringLiteral("Outra"), 999}};
    return lista;
}

QString textoDoCodigo(const QList<ItemCodigo>& lista, const QVariant& codigo) {
    if (!codigo.isValid() || codigo.isNull()) return QString();
    bool ok = false;
    const qlonglong c = codigo.toLongLong(&ok);
    if (!ok) return QString();
    for (const ItemCodigo& item : lista)
        if (item.codigo == c) return item.texto;
    return QString();
}

int tipoContaDoTipo(int tipoDaConta) {
    switch (tipoDaConta) {
    case TipoDaConta::Credito:
        return TipoConta::Credito;
    case TipoDaConta::Debito:
        return TipoConta::Debito;
    default:
        return 0;
    }
}

QString anoComSeculo(const QString& anoDoisDigitos) {
    const QString ano = anoDoisDigitos.trimmed();
    return (ano.toInt() > 50 ? QStringLiteral("19") : QStringLiteral("20")) + ano;
}

QString vencimentoMesAno(int mes, const QString& anoDoisDigitos) {
    return QStringLiteral("15/%1/%2").arg(mes, 2, 10, QLatin1Char('0')).arg(anoComSeculo(anoDoisDigitos));
}

bool situacaoEmAberto(std::optional<qint64> situacao) {
    return !situacao || *situacao == Situacao::Nenhuma || *situacao == Situacao::EmAberto ||
           *situacao == Situacao::ParcialPago;
}

bool situacaoComPagamento(std::optional<qint64> situacao) {
    return situacao && (*situacao == Situacao::Pago || *situacao == Situacao::PagoEmAtraso ||
                        *situacao == Situacao::ParcialPago);
}
