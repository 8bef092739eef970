#include "data/Campo.h"

#include "base/Dinheiro.h"
#include "data/ErroBanco.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <limits>

QString tipoDeclarado(const DefCampo& campo) {
    switch (campo.tipo) {
    case TipoCampo::Integer:
        return QStringLiteral("SMALLINT");
    case TipoCampo::Long:
        return QStringLiteral("INTEGER");
    case TipoCampo::Single:
        return QStringLiteral("REAL");
    case TipoCampo::Date:
        return QStringLiteral("DATE");
    case TipoCampo::Text:
        break;
    }
    return campo.tamanho > 0 ? QStringLiteral("VARCHAR(%1)").arg(campo.tamanho) : QStringLiteral("TEXT");
}

DefCampo campoDeclarado(const QString& nome, const QString& tipo) {
    const QString t = tipo.toUpper();
    DefCampo c{nome, TipoCampo::Text, 0};
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("CLOB"))) {
        static const QRegularExpression tamanho(QStringLiteral("\\(\\s*(\\d+)\\s*\\)"));
        const auto m = tamanho.match(t);
        c.tamanho = m.hasMatch() ? m.captured(1).toInt() : 0;
    } else if (t.contains(QLatin1String("SMALLINT")) || t.contains(QLatin1String("SHORT"))) {
        c.tipo = TipoCampo::Integer;
    } else if (t.contains(QLatin1String("INT"))) {
        c.tipo = TipoCampo::Long;
    } else if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
               t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("SINGLE"))) {
        c.tipo = TipoCampo::Single;
    } else if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME"))) {
        c.tipo = TipoCampo::Date;
    }
    return c;
}

namespace {

[[noreturn]] void incompativel(const DefCampo& campo) {
    throw ErroBanco(QStringLiteral("Tipo de dados incompatível no campo '%1'.").arg(campo.nome));
}

QVariant inteiro(const DefCampo& campo, const QVariant& valor) {
    qint64 n = 0;
    bool ok = false;
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) {
        const double d = valor.toDouble();
        ok = std::isfinite(d) && std::fabs(d) < 9e18;
        if (ok) n = std::llround(d);
    } else if (valor.typeId() == QMetaType::QString) {
        n = valor.toString().trimmed().toLongLong(&ok);
    } else {
        n = valor.toLongLong(&ok);
    }
    if (!ok) incompativel(campo);
    const qint64 limite =
        campo.tipo == TipoCampo::Integer ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
    if (n > limite || n < -limite - 1)
        throw ErroBanco(QStringLiteral("Estouro: o valor %1 não cabe no campo '%2'.").arg(n).arg(campo.nome));
    return n;
}

QVariant simples(const DefCampo& campo, const QVariant& valor) {
    if (valor.typeId() == QMetaType::QString) {
        const auto d = Dinheiro::le(valor.toString());
        if (!d) incompativel(campo);
        return d->paraDouble();
    }
    bool ok = false;
    const double d = valor.toDouble(&ok);
    if (!ok || !std::isfinite(d)) incompativel(campo);
    return std::round(d * 100.0) / 100.0;
}

QVariant data(const DefCampo& campo, const QVariant& valor) {
    QDate d;
    if (valor.typeId() == QMetaType::QDate) {
        d = valor.toDate();
    } else if (valor.typeId() == QMetaType::QDateTime) {
        d = valor.toDateTime().date();
    } else if (valor.typeId() == QMetaType::QString) {
        // Day first, as typed on the screens.
        const QString t = valor.toString().trimmed();
        for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
            d = QDate::fromString(t, QLatin1String(formato));
            if (d.isValid()) break;
        }
    }
    if (!d.isValid()) incompativel(campo);
    return d.toString(Qt::ISODate);
}

QVariant texto(const DefCampo& campo, const QVariant& valor) {
    const QString t = valor.toString();
    if (campo.tamanho > 0 && t.size() > campo.tamanho)
        throw ErroBanco(QStringLiteral("O texto tem %1 caracteres e o campo '%2' aceita no máximo %3.")
                            .arg(t.size())
                            .arg(campo.nome)
                            .arg(campo.tamanho));
    return t;
}

} // namespace

QVariant valorParaCampo(const DefCampo& campo, const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return QVariant();
    switch (campo.tipo) {
    case TipoCampo::Integer:
    case TipoCampo::Long:
        return inteiro(campo, valor);
    case TipoCampo::Single:
        return simples(campo, valor);
    case TipoCampo::Date:
        return data(campo, valor);
    case TipoCampo::Text:
        break;
    }
    return texto(campo, valor);
}
