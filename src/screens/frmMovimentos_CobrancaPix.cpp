// Charging a receivable by PIX: the static BR Code of what remains of the loaded movement, to
// the key, name and city set in the parameters, shown by frmCobrancaPix.

#include "screens/frmMovimentos.h"

#include "app/Globais.h"
#include "movements/Baixa.h"
#include "movements/Movimentos.h"
#include "movements/Pix.h"
#include "platform/Plataforma.h"
#include "screens/frmCobrancaPix.h"
#include "screens/frmParametros.h"
#include "settings/Configuracao.h"

#include <QAction>
#include <QComboBox>
#include <QDir>

namespace {

// Where the user sets what a charge needs, naming what is missing.
QString textoFaltaPix(const QStringList& faltam) {
    QString lista = faltam.first();
    for (qsizetype i = 1; i < faltam.size(); ++i)
        lista += (i + 1 == faltam.size() ? QStringLiteral(" e ") : QStringLiteral(", ")) + faltam.at(i);
    return QStringLiteral("Para cobrar por PIX, informe %1 em Config (menu Arquivo, Config...), no quadro \"%2\".")
        .arg(lista, TituloQuadroPix);
}

} // namespace

void frmMovimentos::atualizaCobrarPix() {
    if (actCobrarPix) actCobrarPix->setEnabled(!incluindo && movimentoCarregado && m_aReceber.has_value());
}

void frmMovimentos::actCobrarPix_Click() {
    if (incluindo || !movimentoCarregado) return;
    QStringList faltam;
    if (Opc_PixChave.isEmpty()) faltam << QStringLiteral("a sua chave PIX");
    if (Opc_PixNome.isEmpty()) faltam << QStringLiteral("o nome de quem recebe");
    if (Opc_PixCidade.isEmpty()) faltam << QStringLiteral("a cidade");
    if (!faltam.isEmpty()) {
        Mensagem(textoFaltaPix(faltam), TituloSistema);
        return;
    }
    // The settings file may have been written by hand.
    const ChavePix chave = confereChavePix(Opc_PixChave);
    if (!chave.erro.isEmpty()) {
        Mensagem(QStringLiteral("A chave PIX informada em Config, no quadro \"%1\", não serve: %2")
                     .arg(TituloQuadroPix, chave.erro),
                 TituloSistema);
        return;
    }
    const qint64 numero = *movimentoCarregado;
    const QString cliente = cmbCliente->currentIndex() > 0 ? cmbCliente->currentText().trimmed() : QString();
    // Unsaved changes are saved or dropped first: the charge is for the movement as stored.
    if (!confirmaAlteracoes()) return;
    // What remains is read again: a payment may have been recorded since the movement was loaded.
    const ConjuntoAtualizavel registro = movimento(*BancoDados, numero);
    const std::optional<Dinheiro> falta =
        registro.fim()
            ? std::nullopt
            : aReceber(registro.campo(QStringLiteral("tipo_conta")), registro.campo(QStringLiteral("situacao")),
                       registro.campo(QStringLiteral("valor")), registro.campo(QStringLiteral("valor_baixado")));
    if (!falta) {
        Mensagem(QStringLiteral("Este movimento não tem mais nada a receber."), TituloSistema);
        return;
    }
    const QString codigo = montaPix(chave.chave, Opc_PixNome, Opc_PixCidade, *falta, QString::number(numero));
    const QString resumo =
        (cliente.isEmpty() ? QStringLiteral("Cobrança de R$ %1").arg(falta->formata())
                           : QStringLiteral("Cobrança de R$ %1 a %2").arg(falta->formata(), cliente)) +
        QStringLiteral(" (movimento %1), a pagar a %2, %3, chave %4.")
            .arg(QString::number(numero), Opc_PixNome, Opc_PixCidade, chave.chave);
    const QString arquivo = QDir::home().filePath(QStringLiteral("cobranca-pix-%1.png").arg(numero));
    frmCobrancaPix tela(codigo, resumo, arquivo, this);
    tela.exec();
}
