#include "registers/ConsultasRegistros.h"

#include <QStringList>

QList<qint64> gruposDoTexto(const QString& texto) {
    const QStringList pedacos = texto.split(u'|');
    QList<qint64> grupos;
    for (qsizetype i = 0; i + 1 < pedacos.size(); ++i) {
        bool ok = false;
        const qint64 n = pedacos[i].trimmed().toLongLong(&ok); // refuses overflow
        if (ok) grupos << n;
    }
    return grupos;
}

QString consultaClientes(bool usarGrupos, const QString& gruposPagar, const QString& gruposReceber) {
    if (!usarGrupos) return QStringLiteral("select * from CLIENTES");
    QString condicao;
    QString separador;
    // Only group numbers reach the statement, whatever the stored text holds.
    for (const qint64 grupo : gruposDoTexto(gruposPagar + gruposReceber)) {
        if (condicao.isEmpty())
            condicao = QStringLiteral("(");
        else
            separador = QStringLiteral(" or ");
        condicao += separador + QStringLiteral(" numero_grupo=") + QString::number(grupo);
    }
    if (condicao.isEmpty())
        condicao = QStringLiteral(" 4=5 ");
    else
        condicao += u')';
    return QStringLiteral("select DISTINCTROW nome,numero from CLIENTES inner join CLIENTES_GRUPOS "
                          "on CLIENTES.numero = CLIENTES_GRUPOS.numero_cliente where ") +
           condicao;
}
