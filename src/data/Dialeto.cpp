#include "data/Dialeto.h"

#include "data/ErroBanco.h"

#include <QDate>
#include <QRegularExpression>

namespace {

QString dataIso(const QString& literal) {
    static const QRegularExpression formato(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const auto m = formato.match(literal);
    const QDate d = m.hasMatch() ? QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt()) : QDate();
    if (!d.isValid())
        throw ErroBanco(QStringLiteral("Erro de sintaxe na data da expressão de consulta: '#%1#'.").arg(literal));
    return QLatin1Char('\'') + d.toString(Qt::ISODate) + QLatin1Char('\'');
}

QString traduzTrecho(QString trecho) {
    static const QRegularExpression apagaTudo(QStringLiteral("\\bdelete\\s+\\*\\s+from\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression distinctRow(QStringLiteral("\\bdistinctrow\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    trecho.replace(apagaTudo, QStringLiteral("delete from"));
    trecho.replace(distinctRow, QStringLiteral("DISTINCT"));
    if (!trecho.contains(u'#')) return trecho;

    QString saida;
    qsizetype inicio = 0;
    while (true) {
        const qsizetype abre = trecho.indexOf(u'#', inicio);
        if (abre < 0) break;
        const qsizetype fecha = trecho.indexOf(u'#', abre + 1);
        if (fecha < 0)
            throw ErroBanco(
                QStringLiteral("Erro de sintaxe na data da expressão de consulta: '%1'.").arg(trecho.mid(abre)));
        saida += trecho.mid(inicio, abre - inicio);
        saida += dataIso(trecho.mid(abre + 1, fecha - abre - 1));
        inicio = fecha + 1;
    }
    return saida + trecho.mid(inicio);
}

} // namespace

QString traduzDialeto(const QString& sql) {
    QString saida;
    saida.reserve(sql.size());
    qsizetype inicio = 0;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (c != u'\'' && c != u'"') {
            ++i;
            continue;
        }
        // A quoted literal runs to its closing quote; a doubled quote stays inside it.
        saida += traduzTrecho(sql.mid(inicio, i - inicio));
        qsizetype fim = i + 1;
        while (fim < sql.size()) {
            if (sql[fim] == c) {
                if (fim + 1 < sql.size() && sql[fim + 1] == c) {
                    fim += 2;
                    continue;
                }
                break;
            }
            ++fim;
        }
        saida += sql.mid(i, fim + 1 - i);
        i = inicio = fim + 1;
    }
    if (inicio < sql.size()) saida += traduzTrecho(sql.mid(inicio));
    return saida;
}
