#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The caption of the frame where the PIX key, name and city are set; the charge names it.
inline const QString TituloQuadroPix = QStringLiteral("Cobrança por PIX");

// What the parameters screen does to the main screen: show or hide its Names button, and apply
// the due-date mode when it is left without a restart.
struct LigacoesParametros {
    std::function<void(bool)> mostraNomes;
    std::function<void()> parametros;
};

// The parameters screen: what to list at start, how due dates are typed, the reminder of what is
// due and the local holidays, the sibling product's groups, whom PIX charges pay, and the
// database file. Everything is
// saved when it is left with Back; a new database or a change of groups then ends the program
// with a request to start it again.
class frmParametros : public QDialog {
    Q_OBJECT
public:
    explicit frmParametros(LigacoesParametros ligacoes, QWidget* pai = nullptr);

    void Carrega_Grupos();
    void chkUsarZelvan_Click();
    void cmdProcurarBanco_Click();
    void cmdAbrirPasta_Click();
    void cmdVoltar_Click();
    void done(int resultado) override;
    bool marcaBanco() const { return m_marcaBanco; }
    bool marcaGrupos() const { return m_marcaGrupos; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaControles();
    QWidget* criaVencimentos();
    QWidget* criaPix();
    // Holiday pieces that cannot be read: told, naming them; false keeps the screen open.
    bool feriadosAceitos();
    // The PIX key, name and city: a key that is not one, or a text a code cannot carry, is told
    // with the box focused; false keeps the screen open.
    bool pixAceito();
    void marcaGrupo();
    void encerraParaReiniciar(const QString& falhaGravacao);

    LigacoesParametros m_ligacoes;
    bool m_marcaBanco = false;
    bool m_marcaGrupos = false;
    bool m_carregando = false;
    bool m_gruposLidos = false; // the lists hold the groups of the open database
    bool m_saindo = false;

    std::array<QRadioButton*, 4> optIniciar{};
    std::array<QRadioButton*, 2> optDtVenc{};
    QGroupBox* Frame1 = nullptr;
    QCheckBox* chkUsarZelvan = nullptr;
    QCheckBox* chkAvisos = nullptr;
    QSpinBox* txtDiasAviso = nullptr;
    QLineEdit* txtFeriados = nullptr;
    QLineEdit* txtPixChave = nullptr;
    QLineEdit* txtPixNome = nullptr;
    QLineEdit* txtPixCidade = nullptr;
    QGroupBox* fraPagar = nullptr;
    QGroupBox* fraReceber = nullptr;
    QListWidget* lstPagar = nullptr;
    QListWidget* lstReceber = nullptr;
    QLineEdit* txtBancoPadrao = nullptr;
    QPushButton* cmdProcurarBanco = nullptr;
    QPushButton* cmdAbrirPasta = nullptr;
    QPushButton* cmdVoltar = nullptr;
    QPushButton* cmdAjuda = nullptr;
};

// The groups string of a list: the item data of each selected line, in list order, each
// followed by "|" ("3|7|"); empty when nothing is selected.
QString textoGrupos(const QListWidget* lista);
