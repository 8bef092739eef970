#include "movements/Formatos.h"

#include "movements/Datas.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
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

ValorDigitado confereValorDigitado(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.contains(u'-') || t.contains(u'+') || t.contains(QChar(0x2212)))
        return {{}, QStringLiteral("Informe o valor sem sinal: o sinal vem da conta, de crédito ou de débito.")};
    static const QRegularExpression forma(QStringLiteral("^([0-9]{1,3}(\\.[0-9]{3})+|[0-9]*)(,([0-9]*))?$"));
    const auto partes = forma.match(t);
    if (!partes.hasMatch() || (partes.captured(1).isEmpty() && partes.captured(4).isEmpty()))
        return {{}, QStringLiteral("Valor inválido: informe um número, por exemplo 1234,56.")};
    const QString decimais = partes.captured(4);
    if (decimais.size() > 2)
        return {{},
                QStringLiteral("Valor com mais de duas casas decimais: informe até os centavos, por exemplo 12,34.")};
    QString inteiros = partes.captured(1);
    inteiros.remove(u'.');
    while (inteiros.startsWith(u'0'))
        inteiros.remove(0, 1);
    // Past 12 digits before the comma the amount is above the largest one; it is not read.
    const auto valor = inteiros.size() <= 12 ? Dinheiro::le(u'0' + inteiros + u',' + decimais) : std::nullopt;
    if (!valor || *valor > ValorMaximo)
        return {{}, QStringLiteral("Valor acima do máximo aceito, %1.").arg(ValorMaximo.formata())};
    return {*valor, {}};
}
