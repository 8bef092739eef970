// Settling the selected movements and undoing it.

#include "screens/frmMovimentos.h"

#include "movements/Baixa.h"
#include "movements/ModeloGrade.h"
#include "screens/Protecao.h"
#include "screens/frmBaixa.h"
#include "settings/Configuracao.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

QList<qint64> frmMovimentos::numerosSelecionados() const {
    QList<qint64> numeros;
    for (const int linha : linhasSelecionadas())
        if (const auto numero = m_modelo->numero(linha)) numeros << *numero;
    return numeros;
}

void frmMovimentos::atualizaComandosDaSelecao() {
    const QList<int> linhas = linhasSelecionadas();
    cmdBaixar->setEnabled(!linhas.isEmpty());
    bool pago = false;
    for (const int linha : linhas)
        pago = pago || comPagamento(m_modelo->texto(linha, Coluna::CodSituacao).toInt());
    actEstornar->setEnabled(pago);
}

void frmMovimentos::cmdBaixar_Click() {
    // The panel may hold changes to one of these movements: they are saved or dropped first.
    if (!confirmaAlteracoes()) return;
    const QList<qint64> numeros = numerosSelecionados();
    if (numeros.isEmpty()) return;
    const SelecaoParaBaixa selecao = selecaoParaBaixa(*BancoDados, numeros);
    if (selecao.abertos.isEmpty()) {
        QStringList avisos{textoDeixados(selecao.deixados), textoSumidos(selecao.sumidos)};
        avisos.removeAll(QString());
        Mensagem(avisos.join(u'\n'), TituloSistema);
        return;
    }
    frmBaixa tela(int(selecao.abertos.size()), selecao.totalRestante(), plataforma().hoje(), this);
    if (tela.exec() != QDialog::Accepted) return;

    PedidoBaixa pedido;
    for (const MovimentoEmAberto& m : selecao.abertos)
        pedido.numeros << m.numero;
    pedido.pagamento = tela.dataPagamento();
    pedido.valor = tela.valorPago();
    pedido.quitar = tela.quitar();
    const ResultadoBaixa resultado = baixaMovimentos(*BancoDados, pedido, feriadosLocais());
    mostraPagamentos(resultado.alterados);
    // Those left out before the screen opened and those another program settled meanwhile.
    QStringList avisos{textoDeixados(selecao.deixados + resultado.deixados),
                       textoSumidos(selecao.sumidos + resultado.sumidos)};
    avisos.removeAll(QString());
    if (!avisos.isEmpty()) Mensagem(avisos.join(u'\n'), TituloSistema);
}

void frmMovimentos::actEstornar_Click() {
    if (!confirmaAlteracoes()) return;
    const QList<qint64> pagos = movimentosComPagamento(*BancoDados, numerosSelecionados());
    if (pagos.isEmpty()) return;
    if (!Pergunta(QStringLiteral("Estornar o pagamento de %1 movimento(s)? A data e o valor pagos serão apagados.")
                      .arg(pagos.size()),
                  TituloSistema, Resposta::Nao))
        return;
    mostraPagamentos(estornaMovimentos(*BancoDados, pagos));
}

void frmMovimentos::mostraPagamentos(const QList<qint64>& numeros) {
    // The rows show the movements as the file now holds them; the selection stays.
    for (const qint64 numero : numeros)
        if (const int linha = linhaDoNumero(numero); linha > 0) poeLinhaDoArquivo(linha, numero);
    mostraTotalDaGrade();
    // A panel holding one of them is loaded again, so that a later Save starts from the file.
    if (movimentoCarregado && numeros.contains(*movimentoCarregado)) {
        const int linha = linhaDoNumero(*movimentoCarregado);
        if (linha > 0) {
            defineLinhaAtual(linha);
            flxMovi_Click();
        } else {
            desativaPainel();
        }
    }
    atualizaComandosDaSelecao();
    atualizaVencimentos();
}
