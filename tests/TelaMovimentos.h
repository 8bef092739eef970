#pragma once

#include "Ambiente.h"

#include "movements/ModeloGrade.h"
#include "screens/frmMovimentos.h"
#include "settings/Configuracao.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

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
    // Shows the screen: the mouse and the keys need it on screen.
    void mostra() {
        if (tela.isVisible()) return;
        tela.show();
        if (!QTest::qWaitForWindowExposed(&tela)) QTest::qFail("a tela não apareceu", __FILE__, __LINE__);
    }
    QTableView* grade() { return c<QTableView>("flxMovi"); }
    // The middle of a movement row's account cell, scrolled into view.
    QPoint ponto(int linha) {
        mostra();
        const QModelIndex i = tela.modelo()->index(linha - 1, Coluna::Conta);
        grade()->scrollTo(i);
        return grade()->visualRect(i).center();
    }
    // Clicks a movement row with the mouse; with ate, shift-clicks that row too (a block).
    void clica(int linha, int ate = 0, Qt::KeyboardModifiers teclas = Qt::ShiftModifier) {
        QTest::mouseClick(grade()->viewport(), Qt::LeftButton, {}, ponto(linha));
        if (ate > 0) QTest::mouseClick(grade()->viewport(), Qt::LeftButton, teclas, ponto(ate));
    }
    // Double-clicks one cell of a movement row with the mouse, as the user switches its mark.
    void duploClique(int linha, int coluna) {
        mostra();
        const QModelIndex i = tela.modelo()->index(linha - 1, coluna);
        grade()->scrollTo(i);
        // As the window system delivers it: a click, then a second press that also arrives as a
        // double click, then its release.
        QWidget* area = grade()->viewport();
        const QPoint p = grade()->visualRect(i).center();
        QTest::mouseClick(area, Qt::LeftButton, {}, p);
        QTest::mousePress(area, Qt::LeftButton, {}, p);
        QTest::mouseDClick(area, Qt::LeftButton, {}, p);
        QTest::mouseRelease(area, Qt::LeftButton, {}, p);
    }
    // Drags the mouse over the grid from one row to another.
    void arrasta(int de, int ate) {
        QWidget* area = grade()->viewport();
        QTest::mousePress(area, Qt::LeftButton, {}, ponto(de));
        for (int linha = de; linha != ate;) {
            linha += ate > de ? 1 : -1;
            QTest::mouseMove(area, ponto(linha));
        }
        QTest::mouseRelease(area, Qt::LeftButton, {}, ponto(ate));
    }
    // Presses a button as the user would: an error reaches the screen's own handler.
    void aperta(const char* botao) { c<QPushButton>(botao)->click(); }
    // Clicks a button with the mouse: nothing happens when it is disabled.
    void clicaBotao(const char* botao) {
        mostra();
        QTest::mouseClick(c<QPushButton>(botao), Qt::LeftButton);
    }
    void lista() { aperta("cmdOK"); }
    // Chooses a picker's line by its text (the pickers are sorted by name).
    void escolhe(const char* seletor, const QString& texto) {
        auto* cmb = c<QComboBox>(seletor);
        const int linha = cmb->findText(texto);
        if (linha < 0) QTest::qFail(qPrintable(QStringLiteral("sem a linha ") + texto), __FILE__, __LINE__);
        cmb->setCurrentIndex(linha);
    }
    frmMovimentos tela;
};
