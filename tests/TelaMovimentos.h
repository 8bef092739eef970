#pragma once

#include "Ambiente.h"

#include "movements/ModeloGrade.h"
#include "screens/frmMovimentos.h"
#include "settings/Configuracao.h"

#include <QPushButton>
#include <QTableView>

// The real main screen over the test's database, started as the program starts it.
class TelaMovimentos {
public:
    explicit TelaMovimentos(Ambiente& amb, const QStringList& comandos, const char* dtVenc = "0") {
        criaBancoPadrao(amb, comandos);
        SaveSetting("zuz3", "config", "Opc_dtVenc", QString::fromLatin1(dtVenc));
        tela.Form_Load();
    }
    template <class T> T* c(const char* nome, int indice = -1) { return acha<T>(&tela, nome, indice); }
    QString celula(int linha, int coluna) const { return tela.modelo()->texto(linha, coluna); }
    int linhas() const { return tela.modelo()->linhas(); }
    // Clicks a movement row as the user would; with ate, selects the block down to that row.
    void clica(int linha, int ate = 0) {
        auto* grade = c<QTableView>("flxMovi");
        grade->setCurrentIndex(tela.modelo()->index(linha - 1, 1));
        if (ate > 0) {
            const QItemSelection bloco(tela.modelo()->index(linha - 1, 0),
                                       tela.modelo()->index(ate - 1, Coluna::Total - 1));
            grade->selectionModel()->select(bloco, QItemSelectionModel::ClearAndSelect);
        }
        tela.flxMovi_Click();
    }
    // Presses a button as the user would: an error reaches the screen's own handler.
    void aperta(const char* botao) { c<QPushButton>(botao)->click(); }
    void lista() { aperta("cmdOK"); }
    frmMovimentos tela;
};
