#pragma once

#include "Ambiente.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs acao on the modal screen named nome once it is open (opened by what the caller does next);
// whatever happens, the screen does not stay open, so that a failed check cannot hang the test.
// Events posted before the screen opens come first: the check waits for them, a few rounds.
inline void naTela(const QString& nome, std::function<void(QDialog*)> acao, bool* viu = nullptr, int rodadas = 20) {
    QTimer::singleShot(0, [nome, acao, viu, rodadas] {
        auto* tela = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        const bool certa = tela && tela->objectName() == nome;
        if (!certa && !tela && rodadas > 0) {
            naTela(nome, acao, viu, rodadas - 1);
            return;
        }
        if (viu) *viu = certa;
        if (!certa) {
            QTest::qFail(qPrintable(QStringLiteral("a tela %1 não abriu").arg(nome)), __FILE__, __LINE__);
            if (tela) tela->reject();
            return;
        }
        acao(tela);
        if (tela->isVisible()) tela->reject();
    });
}

// Clicks a screen's button with the mouse.
inline void clicaEm(QWidget* tela, const char* botao) {
    QTest::mouseClick(acha<QPushButton>(tela, QString::fromLatin1(botao)), Qt::LeftButton);
}

// Replaces the text of the reading box by keys, as the user does, and clicks OK.
inline void digitaELe(QDialog* tela, const QString& texto) {
    auto* caixa = acha<QLineEdit>(tela, QStringLiteral("txtCodigo"));
    caixa->setFocus();
    QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(caixa, Qt::Key_Backspace);
    QTest::keyClicks(caixa, texto);
    clicaEm(tela, "cmdOK");
}
