/*
 * Reads a pasted or scanned boleto text into a Boleto. leBoleto keeps the digits, drops separators
 * and refuses any other character. It then picks a reader by digit count and first digit: the bank
 * reader, or the utility and tax reader. Each reader checks a typed line's field digits, rebuilds
 * the 44-digit barcode, checks the general digit over it, and then derives the other line form and
 * the amount, plus the due date for bank boletos. Every refusal is a LeituraBoleto that holds only
 * a message.
 */
#include "movements/Boleto.h"

#include <QStringList>
#include <cstdlib>

namespace {

// Factor 1000 fell on 03/07/2000; 9999 on 21/02/2025, after which the count went on from 1000,
// so every 9000 days a factor comes round again.
const QDate BaseFator(1997, 10, 7);
// A factor read again after a full turn lands 9000 days later; factors below the minimum are read
// only once.
constexpr int CicloFator = 9000;
constexpr int FatorMinimoDoCiclo = 1000;

const QString CampoNaoConfere =
    QStringLiteral("O %1º campo da linha digitável não confere (dígito verificador). Confira os números digitados.");
const QString GeralDaLinhaNaoConfere =
    QStringLiteral("O dígito verificador geral da linha digitável não confere. Confira os números digitados.");
const QString GeralDoCodigoNaoConfere =
    QStringLiteral("O dígito verificador do código de barras não confere. Confira os números lidos.");

int digito(QChar c) {
    return c.unicode() - u'0';
}

// Weights 2, 1, 2, ... from the right; the digits of each product are added.
int modulo10(QStringView d) {
    // For example, 123 gives 3*2 + 2*1 + 1*2 = 10, so the digit is 0. A product such as 8*2 = 16
    // adds 1 + 6.
    int soma = 0;
    int peso = 2;
    for (qsizetype i = d.size() - 1; i >= 0; --i) {
        const int produto = digito(d[i]) * peso;
        soma += produto / 10 + produto % 10;
        peso = 3 - peso;
    }
    return (10 - soma % 10) % 10;
}

// Weights 2 to 9 from the right, starting again at 2; the remainder of the sum by 11.
int resto11(QStringView d) {
    // For example, 123 gives 3*2 + 2*3 + 1*4 = 16, so the remainder is 5.
    int soma = 0;
    int peso = 2;
    for (qsizetype i = d.size() - 1; i >= 0; --i) {
        soma += digito(d[i]) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    return soma % 11;
}

// A bank boleto's general check digit is never 0: 11 and 10 become 1.
int geralBancario(QStringView d) {
    // A remainder of 5 gives 6.
    const int dv = 11 - resto11(d);
    return dv >= 10 ? 1 : dv;
}

int modulo11Arrecadacao(QStringView d) {
    // Remainders 0 and 1 give 0 here, where the bank rule gives 1.
    const int resto = resto11(d);
    return resto <= 1 ? 0 : 11 - resto;
}

LeituraBoleto recusa(const QString& erro) {
    return {std::nullopt, erro};
}

std::optional<Dinheiro> valorEmCentavos(QStringView digitos) {
    const qint64 centavos = digitos.toLongLong();
    // An all-zero amount field gives no valor rather than a zero amount.
    if (centavos == 0) return std::nullopt;
    return Dinheiro::deCentavos(centavos);
}

QString linhaBancaria(const QString& barras) {
    // The three fields are barcode digits 0-3 with 19-23, then 24-33, then 34-43, each followed by
    // its modulo-10 digit, for 32 characters. The general digit at barcode position 4 and 14
    // digits of factor and amount bring the line to 47.
    const QString campos[] = {barras.left(4) + barras.mid(19, 5), barras.mid(24, 10), barras.mid(34, 10)};
    QString linha;
    for (const QString& campo : campos)
        linha += campo + QString::number(modulo10(campo));
    return linha + barras[4] + barras.mid(5, 14);
}

LeituraBoleto leBancario(const QString& d, const QDate& hoje) {
    QString barras = d;
    if (d.size() == 47) {
        // Each field: its start and length, with its check digit right after it.
        static constexpr int campos[3][2] = {{0, 9}, {10, 10}, {21, 10}};
        for (int i = 0; i < 3; ++i) {
            const auto [inicio, tamanho] = campos[i];
            if (modulo10(QStringView(d).mid(inicio, tamanho)) != digito(d[inicio + tamanho]))
                return recusa(CampoNaoConfere.arg(i + 1));
        }
        // Undoes linhaBancaria: 4 digits, the general digit from line position 32, 14 digits of
        // factor and amount, then the three fields without their check digits (5 + 10 + 10), 44 in
        // all.
        barras = d.left(4) + d[32] + d.mid(33, 14) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
    }
    // The general digit at barcode position 4 is computed over the other 43 digits, for a typed
    // line and a read barcode alike.
    if (geralBancario(QString(barras.left(4) + barras.mid(5))) != digito(barras[4]))
        return recusa(d.size() == 47 ? GeralDaLinhaNaoConfere : GeralDoCodigoNaoConfere);
    if (barras[3] != u'9')
        return recusa(
            QStringLiteral("O boleto não é em reais: o código da moeda é %1, e o do real é 9.").arg(barras[3]));
    Boleto b;
    b.tipo = Boleto::Tipo::Bancario;
    b.codigoBarras = barras;
    b.linha = linhaBancaria(barras);
    b.vencimento = vencimentoDoFator(barras.mid(5, 4).toInt(), hoje);
    b.valor = valorEmCentavos(QStringView(barras).mid(9, 10));
    return {b, {}};
}

LeituraBoleto leArrecadacao(const QString& d) {
    const int identificador = digito(d[2]);
    // Identifiers 6 and 7 check every digit by modulo 10, and 8 and 9 by the modulo-11 rule;
    // smaller identifiers are refused before any check.
    if (identificador < 6)
        return recusa(QStringLiteral("O 3º número de uma conta de consumo ou tributo diz como ler o valor e é 6, 7, 8 "
                                     "ou 9; neste é %1. Confira os números digitados.")
                          .arg(identificador));
    const auto verificador = identificador <= 7 ? modulo10 : modulo11Arrecadacao;
    QString barras = d;
    if (d.size() == 48) {
        barras.clear();
        // Each block is 11 digits with its check digit at 12i+11; the bare blocks join into the
        // barcode.
        for (int i = 0; i < 4; ++i) {
            const QStringView bloco = QStringView(d).mid(12 * i, 11);
            if (verificador(bloco) != digito(d[12 * i + 11])) return recusa(CampoNaoConfere.arg(i + 1));
            barras += bloco;
        }
    }
    // The general digit is at position 3 and is checked over the other 43 digits by the same rule
    // as the blocks.
    if (verificador(QString(barras.left(3) + barras.mid(4))) != digito(barras[3]))
        return recusa(d.size() == 48 ? GeralDaLinhaNaoConfere : GeralDoCodigoNaoConfere);
    Boleto b;
    b.tipo = Boleto::Tipo::Arrecadacao;
    b.codigoBarras = barras;
    // The line is always rebuilt from the barcode, so a scanned code gets the same 48-digit form.
    for (int i = 0; i < 4; ++i) {
        const QStringView bloco = QStringView(barras).mid(11 * i, 11);
        b.linha += bloco;
        b.linha += QString::number(verificador(bloco));
    }
    // 7 and 9 carry a quantity in some reference unit, not an amount in reais.
    if (identificador == 6 || identificador == 8) b.valor = valorEmCentavos(QStringView(barras).mid(4, 11));
    return {b, {}};
}

bool separador(QChar c) {
    // Spaces, dots and dash-like characters are dropped, so grouped lines read the same as bare
    // digits.
    return c.isSpace() || c == u'.' || c == u'-' || c.category() == QChar::Punctuation_Dash || c == QChar(0x2212);
}

} // namespace

// A character that shows nothing on screen (a control or format character such as U+200B, a mark
// with nothing to sit on, a lone half of a pair) is told by its code, or the message would quote
// nothing.
QString caractereVisto(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        // The code is padded to four hex digits, so character 7 shows as U+0007.
        return QStringLiteral("o caractere invisível U+") +
               QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
    default:
        return u'"' + QString::fromUcs4(&c, 1) + u'"';
    }
}

LeituraBoleto leBoleto(const QString& texto, const QDate& hoje) {
    QString d;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9') {
            d += c;
            continue;
        }
        if (separador(c)) continue;
        char32_t ponto = c.unicode();
        // A valid surrogate pair is joined so the message quotes the whole character; a lone
        // surrogate keeps its own code.
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
            ponto = QChar::surrogateToUcs4(c, texto[i + 1]);
        return recusa(QStringLiteral("A linha digitável e o código de barras só têm números; o texto tem %1. "
                                     "Confira o que foi colado.")
                          .arg(caractereVisto(ponto)));
    }
    // Every 47-digit line, and every 44-digit code not starting with 8, goes to the bank reader.
    if (d.size() == 47 || (d.size() == 44 && d[0] != u'8')) return leBancario(d, hoje);
    if (d.size() == 48 || d.size() == 44) {
        // Only a 48-digit line can fail this test, since any 44-digit text that reaches it already
        // starts with 8.
        if (d[0] != u'8')
            return recusa(QStringLiteral("Uma linha digitável de 48 números é de conta de consumo ou tributo e começa "
                                         "com 8; esta começa com %1. Confira os números digitados.")
                              .arg(d[0]));
        return leArrecadacao(d);
    }
    return recusa(QStringLiteral("O texto tem %1 números: a linha digitável de um boleto tem 47 (48 nas contas de "
                                 "consumo e tributos) e o código de barras, 44.")
                      .arg(d.size()));
}

QDate vencimentoDoFator(int fator, const QDate& hoje) {
    if (fator <= 0) return {};
    // Each turn gives a later reading; the nearest is the last one up to today or the first
    // after it (on a tie, the later one).
    QDate melhor;
    // Factors below FatorMinimoDoCiclo take one turn. Other factors add 9000 days per turn until a
    // reading passes today, and the <= comparison lets the later of two equally near readings win.
    for (qint64 volta = 0; volta == 0 || fator >= FatorMinimoDoCiclo; ++volta) {
        const QDate leitura = BaseFator.addDays(fator + volta * CicloFator);
        if (!melhor.isValid() || std::abs(hoje.daysTo(leitura)) <= std::abs(hoje.daysTo(melhor))) melhor = leitura;
        if (leitura > hoje) break;
    }
    return melhor;
}

QString formataLinhaDigitavel(const QString& d) {
    if (d.size() == 47)
        return d.left(5) + u'.' + d.mid(5, 5) + u' ' + d.mid(10, 5) + u'.' + d.mid(15, 6) + u' ' + d.mid(21, 5) + u'.' +
               d.mid(26, 6) + u' ' + d[32] + u' ' + d.mid(33);
    if (d.size() == 48) {
        QStringList blocos;
        for (int i = 0; i < 4; ++i)
            blocos << d.mid(12 * i, 11) + u'-' + d[12 * i + 11];
        return blocos.join(u' ');
    }
    // Text of any other length is returned unchanged.
    return d;
}
