#include "screens/TabelaParcelas.h"

#include "screens/Controles.h"

#include <QHeaderView>
#include <QTableWidget>

QTableWidget* tabelaParcelas(QWidget* pai, const char* nome) {
    auto* tabela = cria<QTableWidget>(pai, nome);
    tabela->setColumnCount(3);
    tabela->setHorizontalHeaderLabels(
        {QStringLiteral("Parcela"), QStringLiteral("Vencimento"), QStringLiteral("Valor")});
    tabela->verticalHeader()->hide();
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return tabela;
}

void poeParcela(QTableWidget* tabela, int k, int n, const QDate& vencimento, const std::optional<Dinheiro>& valor) {
    const auto celula = [&](int coluna, const QString& texto, Qt::Alignment alinhamento) {
        auto* item = new QTableWidgetItem(texto);
        item->setTextAlignment(alinhamento | Qt::AlignVCenter);
        tabela->setItem(k, coluna, item);
    };
    celula(0, QStringLiteral("%1/%2").arg(k + 1).arg(n), Qt::AlignHCenter);
    celula(1, vencimento.isValid() ? vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("—"),
           Qt::AlignHCenter);
    celula(2, valor ? valor->formata() : QStringLiteral("—"), Qt::AlignRight);
}
