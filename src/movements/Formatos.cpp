#include "movements/Formatos.h"

#include "movements/Datas.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace {

QString formataNumero(double valor, const QString& padrao) {
    const qsizetype ponto = padrao.indexOf(u'.');
    const int casas = ponto < 0 ? 0 : int(padrao.size() - ponto - 1);
    const bool agrupa = padrao.left(ponto < 0 ? padrao.size() : ponto).contains(u',');
    const double escala = std::pow(10.0, casas);
    const qint64 inteiro = std::llround(std::fabs(valor) * escala); // halves away from zero
    QString parteInteira = QString::number(inteiro / qint64(escala));
    if (agrupa)
        for (qsizetype pos = parteInteira.size() - 3; pos > 0; pos -= 3)
            parteInteira.insert(pos, u'.');
    QString texto = (valor < 0 && inteiro != 0 ? QStringLiteral("-") : QString()) + parteInteira;
    if (casas > 0) texto += u',' + QStringLiteral("%1").arg(inteiro % qint64(escala), casas, 10, QLatin1Char('0'));
    return texto;
}

} // namespace

QString Formata_Campo(const QVariant& campo, const QString& padrao) {
    const bool nulo = !campo.isValid() || campo.isNull();
    if (padrao == QLatin1String("dd/mm/yyyy")) {
        if (nulo) return DataVazia;
        QDate d = campo.toDate();
        if (!d.isValid()) d = QDate::fromString(campo.toString().left(10), Qt::ISODate);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : campo.toString();
    }
    if (padrao.contains(u'0')) {
        bool ok = false;
        const double valor = nulo ? 0.0 : campo.toDouble(&ok);
        return formataNumero(nulo || ok ? valor : 0.0, padrao);
    }
    if (nulo) return QString();
    if (campo.typeId() == QMetaType::Double) return QLocale().toString(campo.toDouble(), 'g', 15);
    return campo.toString();
}

void Filtra_Tecla(const QString& texto, int& KeyAscii) {
    const bool digito = KeyAscii >= '0' && KeyAscii <= '9';
    if (!digito && KeyAscii != 8 && KeyAscii != ',') {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == ',' && texto.contains(u',')) KeyAscii = 0;
}

QString Valor_SQL(const QString& texto) {
    QString saida;
    saida.reserve(texto.size());
    for (const QChar c : texto) {
        if (c == u'.') continue;
        saida += c == u',' ? QChar(u'.') : c;
    }
    return saida;
}
