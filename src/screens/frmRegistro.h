#pragma once

#include "registers/BuscaNomes.h"
#include "registers/Registro.h"

#include <QDialog>
#include <QListWidget>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The list of a register. The selected line is the chosen one: whatever moves the selection
// (any mouse button, a drag, the keys) chooses the line it lands on, and a left click on the
// line already selected chooses it again. Nothing the user does empties the selection.
class ListaRegistro : public QListWidget {
    Q_OBJECT
public:
    explicit ListaRegistro(QWidget* pai = nullptr);
    bool pelaTecla() const { return m_pelaTecla; }
    // Where the name begins in a line (after the state mark and, for accounts, the type letter).
    void defineInicioDoNome(int inicio) { m_inicioNome = inicio; }
    // Typing goes to the first line whose name begins with what was typed, accents and case
    // aside ("ag" finds "Água").
    void keyboardSearch(const QString& busca) override;

signals:
    void escolheu(int linha);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& indice,
                                                         const QEvent* evento) const override;

private:
    void selecaoMudou();

    bool m_pelaTecla = false;
    int m_jaSelecionada = -1; // the line under the press, when it was selected before it
    int m_inicioNome = 0;
    BuscaNomes m_busca;
};

// The accounts register and the names register share this screen: a list of lines, a name
// box, New, Save, Deactivate/Activate and Back, the offer to save pending typing, and F1 for
// help. Closing it makes the main screen reload its pickers (aoFechar).
class frmRegistro : public QDialog {
    Q_OBJECT
public:
    frmRegistro(const DefRegistro& def, std::function<void()> aoFechar, QWidget* pai);

    bool Atualizou_Dados();
    void lstgrupos_Click();
    // Takes a line as the chosen one (what a click on it does).
    void escolhe(int indice, bool focaNome = true);
    void cmdNovo_Click();
    void cmdGravar_Click();
    void cmdExcluir_Click();
    void done(int resultado) override;

protected:
    void criaControles(const QString& instrucao, const QString& legendaNovo, const QString& dicaNovo,
                       const QString& dicaExcluir);

private:
    enum class Modo { Edicao, Inclusao };
    void carregaLista();
    void semLinhaAtual();
    void pintaNome(bool editando);
    void limpaTipo();
    void marcaAlteracao();
    void grava();

    const DefRegistro& m_def;
    std::function<void()> m_aoFechar;
    Modo m_modo = Modo::Edicao;
    QListWidgetItem* m_lembrada = nullptr; // the line last chosen; lines move as names sort
    bool m_fechando = false;

    QLabel* lblGrupos = nullptr;
    ListaRegistro* lstgrupos = nullptr;
    QLineEdit* txtgr = nullptr;
    std::array<QRadioButton*, 2> optTipoConta{};
    QPushButton* cmdNovo = nullptr;
    QPushButton* cmdGravar = nullptr;
    QPushButton* cmdExcluir = nullptr;
    QPushButton* cmdVoltar = nullptr;
};

class frmNomesContas : public frmRegistro {
    Q_OBJECT
public:
    explicit frmNomesContas(std::function<void()> aoFechar, QWidget* pai = nullptr);
};

class frmNomes : public frmRegistro {
    Q_OBJECT
public:
    explicit frmNomes(std::function<void()> aoFechar, QWidget* pai = nullptr);
};
