#include "registers/ConsultasRegistros.h"

#include <QStringList>

QString consultaClientes(bool usarGrupos, const QString& gruposPagar, const QString& gruposReceber) {
    if (!usarGrupos) return QStringLiteral("select * from CLIENTES");
    const QStringList pedacos = (gruposPagar + gruposReceber).split(u'|');
    QString condicao;
    QString separador;
    for (qsizetype i = 0; i + 1 < pedacos.size(); ++i) {
        if (condicao.isEmpty())
            condicao = QStringLiteral("(");
        else
            separador = QStringLiteral(" or ");
        // Only the number of each piece reaches the statement, whatever the stored text holds.
        condicao += separador + QStringLiteral(" numero_grupo=") + QString::number(pedacos[i].trimmed().toLongLong());
    }
    if (condicao.isEmpty())
        condicao = QStringLiteral(" 4=5 ");
    else
        condicao += u')';
    return QStringLiteral("select DISTINCTROW nome,numero from CLIENTES inner join CLIENTES_GRUPOS "
                          "on CLIENTES.numero = CLIENTES_GRUPOS.numero_cliente where ") +
           condicao;
}
