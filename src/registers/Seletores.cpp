#include "registers/Seletores.h"

#include "data/Banco.h"
#include "registers/BuscaNomes.h"
#include "registers/ConsultasRegistros.h"
#include "settings/Configuracao.h"

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QSet>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// Marks the lines put in for a deactivated item.
constexpr int PapelExtra = Qt::UserRole + 1;

struct Linha {
    QString texto;
    qint64 chave = 0;
    QString tipo;
};

void ordena(std::vector<Linha>& linhas) {
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const Linha& a, const Linha& b) { return comparaNomes(a.texto, b.texto) < 0; });
}

// The list of a picker, whose type-ahead ignores accents and case.
class ListaSemAcentos : public QListView {
public:
    using QListView::QListView;

    void keyboardSearch(const QString& busca) override {
        if (!model()) return;
        const auto texto = [this](int linha) { return indiceDa(linha).data().toString(); };
        const int atual = currentIndex().isValid() ? currentIndex().row() : -1;
        const int linha =
            m_busca.procura(busca, QApplication::keyboardInputInterval(), atual, model()->rowCount(rootIndex()), texto);
        if (linha >= 0) setCurrentIndex(indiceDa(linha));
    }

private:
    QModelIndex indiceDa(int linha) const { return model()->index(linha, modelColumn(), rootIndex()); }

    BuscaNomes m_busca;
};

} // namespace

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

void Carrega_Clientes(QComboBox* cmbCliente, QComboBox* cmbCliente2, Desativados& desativados, Banco& banco) {
    iniciaSeletor(cmbCliente);
    iniciaSeletor(cmbCliente2);
    desativados.clear();
    {
        auto d = banco.consulta(QStringLiteral("select numero, nome from CLIENTES where situacao = 'd'"));
        for (; !d.fim(); d.proximo())
            desativados.insert(d.campo(0).toLongLong(),
                               {d.campo(1).toString() + QStringLiteral(" (desativado)"), QString()});
    }
    std::vector<Linha> linhas;
    auto c = banco.consulta(consultaClientes(Opc_Zelvan, Opc_Grupos_Pagar, Opc_Grupos_Receber));
    const int nome = c.indice(QStringLiteral("nome"));
    const int numero = c.indice(QStringLiteral("numero"));
    for (; !c.fim(); c.proximo()) {
        const qint64 chave = c.campo(numero).toLongLong();
        if (!desativados.contains(chave)) linhas.push_back({c.campo(nome).toString(), chave, {}});
    }
    ordena(linhas);
    for (const Linha& l : linhas) {
        adicionaItem(cmbCliente, l.texto, l.chave);
        adicionaItem(cmbCliente2, l.texto, l.chave);
    }
}

void Carrega_Contas(QComboBox* cmbContas, QComboBox* cmbContas2, std::vector<QString>& tipos_contas,
                    Desativados& desativadas, Banco& banco) {
    iniciaSeletor(cmbContas);
    iniciaSeletor(cmbContas2);
    std::vector<Linha> linhas;
    QSet<qint64> ativas;
    {
        auto c = banco.consulta(ConsultaContasAtivas);
        const int nome = c.indice(QStringLiteral("nome"));
        const int numero = c.indice(QStringLiteral("numero"));
        const int tipo = c.indice(QStringLiteral("tipo"));
        for (; !c.fim(); c.proximo()) {
            linhas.push_back({c.campo(nome).toString(), c.campo(numero).toLongLong(), c.campo(tipo).toString()});
            ativas.insert(linhas.back().chave);
        }
    }
    // Every account the pickers leave out is one that was deactivated.
    desativadas.clear();
    auto d = banco.consulta(QStringLiteral("select numero, nome, tipo from CONTAS"));
    for (; !d.fim(); d.proximo())
        if (const qint64 chave = d.campo(0).toLongLong(); !ativas.contains(chave))
            desativadas.insert(chave, {d.campo(1).toString() + QStringLiteral(" (desativada)"), d.campo(2).toString()});
    ordena(linhas);
    for (const Linha& l : linhas) {
        adicionaItem(cmbContas, l.texto, l.chave);
        adicionaItem(cmbContas2, l.texto, l.chave);
        const auto posicao = size_t(cmbContas->count() - 1);
        if (posicao >= tipos_contas.size()) tipos_contas.resize(posicao + 1);
        tipos_contas[posicao] = l.tipo;
    }
}

int poeItemExtra(QComboBox* cmb, const QString& texto, qint64 chave) {
    adicionaItem(cmb, texto, chave);
    const int posicao = cmb->count() - 1;
    cmb->setItemData(posicao, true, PapelExtra);
    return posicao;
}

void tiraItensExtras(QComboBox* cmb) {
    for (int i = cmb->count() - 1; i > 0; --i) {
        if (!cmb->itemData(i, PapelExtra).toBool()) continue;
        if (cmb->currentIndex() == i) cmb->setCurrentIndex(-1);
        const QSignalBlocker bloqueio(cmb);
        cmb->removeItem(i);
    }
}

void usaBuscaSemAcentos(QComboBox* cmb) {
    cmb->setView(new ListaSemAcentos(cmb));
}
