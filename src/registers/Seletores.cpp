#include "registers/Seletores.h"

#include "data/Banco.h"
#include "registers/ConsultasRegistros.h"
#include "settings/Configuracao.h"

#include <QComboBox>
#include <QSignalBlocker>

void adicionaItem(QComboBox* cmb, const QString& texto, qint64 chave) {
    const QSignalBlocker bloqueio(cmb);
    cmb->addItem(texto, chave);
}

void iniciaSeletor(QComboBox* cmb) {
    // Filling a picker is no choice of the user's: it raises no change event.
    const QSignalBlocker bloqueio(cmb);
    cmb->clear();
    adicionaItem(cmb, QStringLiteral(" "), 0);
    cmb->setCurrentIndex(-1);
}

std::optional<qint64> chaveEscolhida(const QComboBox* cmb) {
    if (cmb->currentIndex() <= 0) return std::nullopt;
    return cmb->currentData().toLongLong();
}

std::optional<qint64> chaveSelecionada(const QComboBox* cmb) {
    if (cmb->currentIndex() < 0) return std::nullopt;
    return cmb->currentData().toLongLong();
}

QHash<qint64, QString> textosDasChaves(const QComboBox* cmb) {
    QHash<qint64, QString> textos;
    textos.reserve(cmb->count());
    for (int i = 0; i < cmb->count(); ++i) {
        const qint64 chave = cmb->itemData(i).toLongLong();
        if (!textos.contains(chave)) textos.insert(chave, cmb->itemText(i));
    }
    return textos;
}

void Seleciona_Por_Codigo(QComboBox* cmb, const QVariant& valor) {
    if (valor.isValid() && !valor.isNull()) {
        bool ok = false;
        const qint64 chave = valor.toLongLong(&ok);
        for (int i = 0; ok && i < cmb->count(); ++i) {
            if (cmb->itemData(i).toLongLong() == chave) {
                cmb->setCurrentIndex(i);
                return;
            }
        }
    }
    cmb->setCurrentIndex(-1);
}

void Seleciona_Por_Texto(QComboBox* cmb, const QString& texto) {
    cmb->setCurrentIndex(cmb->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void Carrega_Clientes(QComboBox* cmbCliente, QComboBox* cmbCliente2, Banco& banco) {
    iniciaSeletor(cmbCliente);
    iniciaSeletor(cmbCliente2);
    auto c = banco.consulta(consultaClientes(Opc_Zelvan, Opc_Grupos_Pagar, Opc_Grupos_Receber));
    const int nome = c.indice(QStringLiteral("nome"));
    const int numero = c.indice(QStringLiteral("numero"));
    for (; !c.fim(); c.proximo()) {
        const QString texto = c.campo(nome).toString();
        const qint64 chave = c.campo(numero).toLongLong();
        adicionaItem(cmbCliente, texto, chave);
        adicionaItem(cmbCliente2, texto, chave);
    }
}

void Carrega_Contas(QComboBox* cmbContas, QComboBox* cmbContas2, std::vector<QString>& tipos_contas, Banco& banco) {
    iniciaSeletor(cmbContas);
    iniciaSeletor(cmbContas2);
    auto c = banco.consulta(ConsultaContasAtivas);
    const int nome = c.indice(QStringLiteral("nome"));
    const int numero = c.indice(QStringLiteral("numero"));
    const int tipo = c.indice(QStringLiteral("tipo"));
    for (; !c.fim(); c.proximo()) {
        const QString texto = c.campo(nome).toString();
        const qint64 chave = c.campo(numero).toLongLong();
        adicionaItem(cmbContas, texto, chave);
        adicionaItem(cmbContas2, texto, chave);
        const auto posicao = size_t(cmbContas->count() - 1);
        if (posicao >= tipos_contas.size()) tipos_contas.resize(posicao + 1);
        tipos_contas[posicao] = c.campo(tipo).toString();
    }
}
