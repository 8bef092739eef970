#include "movements/Pix.h"

#include "base/Texto.h"

#include <QList>
#include <QRegularExpression>

namespace {

// A literal, not a QString object, so that codes made while other files' globals are built
// (before this file's own would be) come out whole.
constexpr auto IdentificadorPix = u"br.gov.bcb.pix";

QString incompleto(const QString& motivo) {
    return QStringLiteral("O código PIX está incompleto ou foi alterado (%1).").arg(motivo);
}

struct Campo {
    QString id;
    QString valor;
};

// The fields of a text (or of a template's value), in order; empty with `erro` set when a
// length is not two digits or runs past the end.
QList<Campo> campos(const QString& texto, QString& erro) {
    QList<Campo> lidos;
    qsizetype i = 0;
    while (i < texto.size()) {
        if (i + 4 > texto.size()) {
            erro = incompleto(QStringLiteral("sobra \"%1\" no fim").arg(texto.mid(i)));
            return {};
        }
        const QString id = texto.mid(i, 2);
        bool ok = false;
        const int tamanho = texto.mid(i + 2, 2).toInt(&ok);
        if (!ok || !texto.at(i + 2).isDigit() || !texto.at(i + 3).isDigit()) {
            erro = incompleto(QStringLiteral("o tamanho do campo %1 não é um número").arg(id));
            return {};
        }
        if (i + 4 + tamanho > texto.size()) {
            erro = incompleto(QStringLiteral("o campo %1 passa do fim do código").arg(id));
            return {};
        }
        lidos.append({id, texto.mid(i + 4, tamanho)});
        i += 4 + tamanho;
    }
    return lidos;
}

const Campo* acha(const QList<Campo>& lista, const QString& id) {
    for (const Campo& c : lista)
        if (c.id == id) return &c;
    return nullptr;
}

std::optional<Dinheiro> valorPix(const QString& texto) {
    static const QRegularExpression forma(QStringLiteral(R"(^(\d{1,10})(?:\.(\d{1,2}))?$)"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch()) return std::nullopt;
    const QString decimais = m.captured(2).leftJustified(2, u'0');
    return Dinheiro::deCentavos(Dinheiro::Centavos(m.captured(1).toLongLong()) * 100 + decimais.toInt());
}

QString campo(const char* id, const QString& valor) {
    return QString::fromLatin1(id) + QStringLiteral("%1").arg(valor.size(), 2, 10, QLatin1Char('0')) + valor;
}

// The two check digits of a CPF (9 digits) or CNPJ (12 digits), by modulo 11.
bool digitosConferem(const QString& digitos, bool cnpj) {
    const int base = cnpj ? 12 : 9;
    for (int dv = 0; dv < 2; ++dv) {
        const int n = base + dv;
        int soma = 0;
        for (int i = 0; i < n; ++i) {
            const int peso = cnpj ? (n - i - 1) % 8 + 2 : n + 1 - i;
            soma += digitos.at(i).digitValue() * peso;
        }
        const int resto = soma % 11;
        if (digitos.at(n).digitValue() != (resto < 2 ? 0 : 11 - resto)) return false;
    }
    // All digits equal pass the arithmetic and are no one's number.
    return digitos.count(digitos.at(0)) != digitos.size();
}

} // namespace

ChavePix confereChavePix(const QString& texto) {
    static const QRegularExpression documento(QStringLiteral(R"(^[\d./-]+$)"));
    static const QRegularExpression telefone(QStringLiteral(R"(^\+55\d{10,11}$)"));
    static const QRegularExpression email(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"));
    static const QRegularExpression aleatoria(
        QStringLiteral(R"(^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$)"));
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {QString(), QStringLiteral("Informe a chave PIX.")};
    if (t.startsWith(u'+')) {
        if (telefone.match(t).hasMatch()) return {t, QString()};
        return {QString(), QStringLiteral("O telefone da chave PIX deve ter +55, o DDD e o número, só com dígitos "
                                          "(por exemplo +5541999998888).")};
    }
    if (aleatoria.match(t).hasMatch()) return {t.toLower(), QString()};
    if (t.contains(u'@')) {
        if (email.match(t).hasMatch() && t.size() <= 77) return {t.toLower(), QString()};
        return {QString(), QStringLiteral("O e-mail \"%1\" não serve de chave PIX.").arg(t)};
    }
    if (documento.match(t).hasMatch()) {
        QString digitos = t;
        digitos.remove(QRegularExpression(QStringLiteral("[./-]")));
        if (digitos.size() == 11 || digitos.size() == 14) {
            const bool cnpj = digitos.size() == 14;
            if (digitosConferem(digitos, cnpj)) return {digitos, QString()};
            QString erro = QStringLiteral("O %1 %2 não é válido: os dígitos verificadores não conferem.")
                               .arg(cnpj ? QStringLiteral("CNPJ") : QStringLiteral("CPF"), t);
            // Eleven digits are also a mobile number written without the country.
            if (!cnpj && t == digitos) erro += QStringLiteral(" Um telefone se escreve com +55, o DDD e o número.");
            return {QString(), erro};
        }
    }
    return {QString(), QStringLiteral("A chave PIX deve ser um CPF, um CNPJ, um e-mail, um telefone (+55, DDD e "
                                      "número) ou uma chave aleatória.")};
}

QString crcPix(const QByteArray& bytes) {
    quint16 crc = 0xFFFF;
    for (const char c : bytes) {
        crc ^= quint16(quint8(c)) << 8;
        for (int b = 0; b < 8; ++b)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

LeituraPix lePix(const QString& entrada) {
    LeituraPix r;
    const QString texto = entrada.trimmed();
    // Every BR Code starts with its format, field 00 holding "01".
    if (!texto.startsWith(QLatin1String("000201")))
        return {std::nullopt, QStringLiteral("Este texto não é um código PIX (ele começa com \"000201\").")};
    QString erro;
    const QList<Campo> lista = campos(texto, erro);
    if (!erro.isEmpty()) return {std::nullopt, erro};
    // The CRC closes the text and covers everything before its value, its own id and length
    // included.
    const Campo& ultimo = lista.constLast();
    if (ultimo.id != QLatin1String("63") || ultimo.valor.size() != 4)
        return {std::nullopt, incompleto(QStringLiteral("falta o CRC no fim"))};
    if (crcPix(texto.left(texto.size() - 4).toUtf8()) != ultimo.valor.toUpper())
        return {std::nullopt, incompleto(QStringLiteral("CRC não confere"))};

    CodigoPix c;
    c.texto = texto;
    // The PIX account: a template (ids 26 to 51) naming the PIX arrangement.
    bool achouConta = false;
    for (const Campo& conta : lista) {
        const int id = conta.id.toInt();
        if (id < 26 || id > 51) continue;
        const QList<Campo> dentro = campos(conta.valor, erro);
        if (!erro.isEmpty()) return {std::nullopt, erro};
        const Campo* gui = acha(dentro, QStringLiteral("00"));
        if (!gui || gui->valor.compare(QStringView(IdentificadorPix), Qt::CaseInsensitive) != 0) continue;
        achouConta = true;
        if (const Campo* f = acha(dentro, QStringLiteral("01"))) c.chave = f->valor;
        if (const Campo* f = acha(dentro, QStringLiteral("02"))) c.descricao = f->valor;
        if (const Campo* f = acha(dentro, QStringLiteral("25"))) c.url = f->valor;
        break;
    }
    if (!achouConta)
        return {std::nullopt, QStringLiteral("Este código não é de PIX: falta a conta com o identificador "
                                              "br.gov.bcb.pix.")};
    if (c.chave.isEmpty() && c.url.isEmpty())
        return {std::nullopt, QStringLiteral("O código PIX não traz a chave nem o endereço da cobrança.")};

    static const struct {
        const char* id;
        const char* nome;
    } obrigatorios[] = {{"52", "categoria"}, {"53", "moeda"}, {"58", "país"}, {"59", "nome do recebedor"},
                        {"60", "cidade"}};
    for (const auto& o : obrigatorios)
        if (!acha(lista, QString::fromLatin1(o.id)))
            return {std::nullopt, incompleto(QStringLiteral("falta o campo %1, %2")
                                                     .arg(QString::fromLatin1(o.id), QString::fromUtf8(o.nome)))};
    const QString moeda = acha(lista, QStringLiteral("53"))->valor;
    if (moeda != QLatin1String("986"))
        return {std::nullopt, QStringLiteral("O código PIX não é em reais (moeda %1).").arg(moeda)};
    if (const Campo* v = acha(lista, QStringLiteral("54"))) {
        c.valor = valorPix(v->valor);
        if (!c.valor) return {std::nullopt, QStringLiteral("O valor do código PIX não é válido: \"%1\".").arg(v->valor)};
    }
    c.nome = acha(lista, QStringLiteral("59"))->valor;
    c.cidade = acha(lista, QStringLiteral("60"))->valor;
    if (const Campo* adicionais = acha(lista, QStringLiteral("62"))) {
        const QList<Campo> dentro = campos(adicionais->valor, erro);
        if (!erro.isEmpty()) return {std::nullopt, erro};
        if (const Campo* t = acha(dentro, QStringLiteral("05"))) c.txid = t->valor;
    }
    r.codigo = c;
    return r;
}

QString caracteresForaDoPix(const QString& texto) {
    QString fora;
    for (const char32_t c : tiraAcentos(texto).toUcs4()) {
        const QString letra = QString::fromUcs4(&c, 1);
        if ((c < 0x20 || c > 0x7E) && !fora.contains(letra)) fora += letra;
    }
    return fora;
}

QString montaPix(const QString& chave, const QString& nome, const QString& cidade, std::optional<Dinheiro> valor,
                 const QString& txid) {
    QString identificador;
    for (const QChar ch : txid)
        if (ch.isLetterOrNumber() && ch.unicode() < 128) identificador += ch;
    identificador = identificador.left(25);
    if (identificador.isEmpty()) identificador = QStringLiteral("***");
    QString texto = campo("00", QStringLiteral("01"));
    texto += campo("26", campo("00", QString::fromUtf16(IdentificadorPix)) + campo("01", chave));
    texto += campo("52", QStringLiteral("0000"));
    texto += campo("53", QStringLiteral("986"));
    if (valor) {
        const Dinheiro::Centavos c = valor->centavos();
        texto += campo("54", QStringLiteral("%1.%2")
                                 .arg(qint64(c / 100))
                                 .arg(int(c % 100), 2, 10, QLatin1Char('0')));
    }
    texto += campo("58", QStringLiteral("BR"));
    texto += campo("59", tiraAcentos(nome).left(25));
    texto += campo("60", tiraAcentos(cidade).left(15));
    texto += campo("62", campo("05", identificador));
    texto += QStringLiteral("6304");
    return texto + crcPix(texto.toUtf8());
}
