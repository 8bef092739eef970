/*
 * Turns what the user types or pastes into found codes, and a carnê's boletos into a plan of
 * instalments. leTextoDigitado first reads the whole text as one code: a PIX code when it starts
 * with "000201", otherwise a boleto. That code's own refusal is kept. Only when that read fails is
 * the text searched with leTexto, and anything found there replaces the refusal. planoDoCarne
 * copies each boleto's amount and due date in order, and stops at the first boleto it cannot take.
 */
#include "movements/Lidos.h"

#include "movements/Formatos.h"

namespace {

// Only the start is checked here; the walk through the fields and the CRC are left to lePix, whose
// error is then shown to the user.
bool pareceCodigoPix(const QString& texto) {
    return texto.trimmed().startsWith(QLatin1String("000201"));
}

} // namespace

TextoLido leTextoDigitado(const QString& texto, const QDate& hoje) {
    TextoLido lido;
    // One code on its own is read as the user typed it, whatever separates its digits.
    if (pareceCodigoPix(texto)) {
        const LeituraPix pix = lePix(texto);
        if (pix.codigo) {
            lido.documento.pix << *pix.codigo;
            return lido;
        }
        lido.erro = pix.erro;
    } else {
        const LeituraBoleto boleto = leBoleto(texto, hoje);
        if (boleto.boleto) {
            lido.documento.boletos << *boleto.boleto;
            return lido;
        }
        lido.erro = boleto.erro;
    }
    // A longer text may hold codes among other words.
    const DocumentoLido documento = leTexto(texto, hoje);
    // The single-code refusal stays only when the wider search finds nothing, so a mistyped line
    // still tells which field or check digit failed.
    if (!documento.vazio()) {
        lido.documento = documento;
        lido.erro.clear();
    }
    return lido;
}

PlanoParcelas planoDoCarne(const QList<Boleto>& boletos) {
    PlanoParcelas plano;
    // Checked before any boleto is looked at; a carnê over MaximoParcelas gets only the error and
    // empty lists.
    if (boletos.size() > MaximoParcelas) {
        plano.erro = QStringLiteral("O carnê tem %1 boletos; um carnê de até %2 vira um movimento por boleto.")
                         .arg(boletos.size())
                         .arg(MaximoParcelas);
        return plano;
    }
    for (qsizetype i = 0; i < boletos.size(); ++i) {
        const Boleto& b = boletos.at(i);
        const QString qual = QStringLiteral("%1º").arg(i + 1);
        if (!b.valor || !b.vencimento.isValid()) {
            plano.erro = QStringLiteral("O %1 boleto do carnê não traz %2: preencha o painel com ele e digite o que "
                                        "falta.")
                             .arg(qual, !b.valor ? QStringLiteral("o valor") : QStringLiteral("o vencimento"));
            break;
        }
        if (*b.valor > ValorMaximo) {
            plano.erro = QStringLiteral("O valor do %1 boleto do carnê, %2, passa do máximo aceito, %3.")
                             .arg(qual, b.valor->formata(), ValorMaximo.formata());
            break;
        }
        plano.valores << *b.valor;
        plano.vencimentos << b.vencimento;
    }
    // When the plan is not valid, the amounts and due dates taken before the failing boleto are
    // dropped, so no partial list leaves with an error.
    if (!plano.valido()) {
        plano.valores.clear();
        plano.vencimentos.clear();
    }
    return plano;
}
