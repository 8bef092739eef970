// The commands of the main screen: exit, parameters, help, about, the registers and the page
// buttons.

#include "screens/frmMovimentos.h"

#include "app/Ajuda.h"
#include "screens/Protecao.h"
#include "screens/frmAbout.h"
#include "screens/frmParametros.h"
#include "screens/frmRegistro.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

void frmMovimentos::cmdTela1_Click(int indice) {
    // The window grows and shrinks to fit the screen, and its layout keeps every control in
    // place, so there is nothing left to shift: the first page button lays the screen out again
    // (its home arrangement) and the others leave it as it is.
    if (indice == 0) reorganiza();
}

void frmMovimentos::cmdParametros_Click() {
    // The parameters may change the database and end the program: unsaved changes are asked
    // about first, and no panel stays loaded from a grid that is emptied.
    if (!confirmaAlteracoes()) return;
    desativaPainel();
    cmdMovExcluir->setEnabled(false);
    Limpa_grid();
    // An empty grid shows no total.
    lblTotal->clear();
    lblTotal->setToolTip(QString());
    abreParametros();
}

void frmMovimentos::abreParametros() {
    frmParametros tela({[this](bool mostrar) { cmdNomes->setVisible(mostrar); }, [this] { Parametros(); }}, this);
    tela.exec();
    mostraBancoNoTitulo();
    // The warning days and the holidays may have changed.
    atualizaVencimentos();
}

void frmMovimentos::cmdSair_Click() {
    if (cmdMovSalvar->isEnabled() &&
        !Pergunta(QStringLiteral("Deseja sair sem salvar ?"), TituloSistema, Resposta::Nao))
        return;
    // Sair ends the program at once, without closing the window: the window is kept here.
    guardaJanela();
    plataforma().encerra();
}

void frmMovimentos::closeEvent(QCloseEvent* evento) {
    // The close box and Alt+F4 ask as Sair does.
    if (cmdMovSalvar->isEnabled() &&
        !Pergunta(QStringLiteral("Deseja sair sem salvar ?"), TituloSistema, Resposta::Nao)) {
        evento->ignore();
        return;
    }
    guardaJanela();
    evento->accept();
}

void frmMovimentos::cmdAjuda_Click() {
    abreAjuda(PaginaMovimentos);
}

void frmMovimentos::cmdSobre_Click() {
    frmAbout tela(this);
    tela.exec();
}

void frmMovimentos::cmdContas_Click() {
    frmNomesContas tela([this] { Carrega_Contas(); }, this);
    tela.exec();
}

void frmMovimentos::cmdNomes_Click() {
    frmNomes tela([this] { Carrega_Clientes(); }, this);
    tela.exec();
}
