// The main screen's menu bar: every command of the screen, each entry running what its button
// runs and enabled and shown exactly when its button is.

#include "screens/frmMovimentos.h"

#include "screens/Protecao.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>

namespace {

// Keeps an entry enabled and shown as its button is: the button's own changes and those of the
// frames it sits in both reach it as events.
class SegueBotao : public QObject {
public:
    SegueBotao(QAbstractButton* botao, QAction* acao) : QObject(acao), m_acao(acao) {
        botao->installEventFilter(this);
        segue(botao);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            segue(static_cast<QAbstractButton*>(objeto));
            break;
        default:
            break;
        }
        return false;
    }

private:
    void segue(const QAbstractButton* botao) {
        m_acao->setEnabled(botao->isEnabled());
        m_acao->setVisible(!botao->isHidden());
    }
    QAction* m_acao;
};

// The desktop's keys for a standard command, with the usual key first even on a desktop that
// has none for it (some have no key to quit).
QList<QKeySequence> teclas(QKeySequence::StandardKey padrao, const QKeySequence& usual) {
    QList<QKeySequence> lista = QKeySequence::keyBindings(padrao);
    lista.removeAll(usual);
    lista.prepend(usual);
    return lista;
}

} // namespace

QMenuBar* frmMovimentos::criaMenu() {
    auto* barra = new QMenuBar(this);
    barra->setObjectName(QStringLiteral("mnuPrincipal"));
    // The menu titles take letters no button of the screen uses for its access key.
    const auto menu = [barra](const char* nome, const QString& titulo) {
        QMenu* m = barra->addMenu(titulo);
        m->setObjectName(QString::fromLatin1(nome));
        return m;
    };
    const auto entrada = [this](QMenu* m, const char* nome, const QString& texto, QAbstractButton* botao,
                                const QList<QKeySequence>& atalhos = {}) {
        auto* acao = new QAction(texto, this);
        acao->setObjectName(QString::fromLatin1(nome));
        acao->setShortcuts(atalhos);
        m->addAction(acao);
        // The button's click runs its command under the same error handling as a press of it,
        // and does nothing while the button is disabled.
        connect(acao, &QAction::triggered, botao, &QAbstractButton::click);
        new SegueBotao(botao, acao);
        return acao;
    };

    QMenu* arquivo = menu("mnuArquivo", QStringLiteral("Arq&uivo"));
    entrada(arquivo, "mnuConfig", QStringLiteral("&Config..."), cmdParametros);
    entrada(arquivo, "mnuRelatorio", QStringLiteral("&Relatório"), cmdRelatorio);
    arquivo->addSeparator();
    entrada(arquivo, "mnuSair", QStringLiteral("&Sair"), cmdSair,
            teclas(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));

    QMenu* movimento = menu("mnuMovimento", QStringLiteral("Mo&vimento"));
    entrada(movimento, "mnuNovo", QStringLiteral("&Novo"), cmdMovNovo,
            teclas(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
    entrada(movimento, "mnuSalvar", QStringLiteral("&Salvar"), cmdMovSalvar,
            teclas(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    // Delete removes the selected rows only while the grid has the focus: in a text box it
    // stays the box's own key.
    QAction* excluir = entrada(movimento, "mnuExcluir", QStringLiteral("&Excluir"), cmdMovExcluir,
                               teclas(QKeySequence::Delete, QKeySequence(Qt::Key_Delete)));
    excluir->setShortcutContext(Qt::WidgetShortcut);
    flxMovi->addAction(excluir);
    movimento->addSeparator();
    entrada(movimento, "actBaixar", QStringLiteral("B&aixar..."), cmdBaixar);
    // An entry without a button of its own: it starts disabled and its state is kept by the
    // screen; its command runs as a button's does.
    const auto semBotao = [this](QMenu* dono, const char* nome, const QString& legenda,
                                 void (frmMovimentos::*clique)()) {
        auto* acao = new QAction(legenda, this);
        acao->setObjectName(QLatin1String(nome));
        acao->setEnabled(false);
        dono->addAction(acao);
        connect(acao, &QAction::triggered, this, [this, clique] { protege([&] { (this->*clique)(); }); });
        return acao;
    };
    // Splitting has no button: the entry is there while a new movement is being typed.
    actParcelar = semBotao(movimento, "actParcelar", QStringLiteral("&Parcelar..."), &frmMovimentos::actParcelar_Click);
    // Undoing has no button: the entry follows what the selected rows show.
    actEstornar =
        semBotao(movimento, "actEstornar", QStringLiteral("Es&tornar pagamento"), &frmMovimentos::actEstornar_Click);
    movimento->addSeparator();
    entrada(movimento, "mnuBoleto", QStringLiteral("&Boleto/PIX..."), cmdBoleto);
    // The panel has no room for a button of its own: the entry follows the loaded movement.
    actCobrarPix =
        semBotao(movimento, "actCobrarPix", QStringLiteral("&Cobrar por PIX..."), &frmMovimentos::actCobrarPix_Click);
    entrada(movimento, "mnuGerar", QStringLiteral("&Gerar automáticos..."), cmdGerarAutomaticos);

    QMenu* listar = menu("mnuListagem", QStringLiteral("L&istar"));
    entrada(listar, "mnuListar", QStringLiteral("&Listar"), cmdOK,
            teclas(QKeySequence::Refresh, QKeySequence(Qt::Key_F5)));
    listar->addSeparator();
    entrada(listar, "mnuHoje", QStringLiteral("&Hoje"), cmdHoje);
    entrada(listar, "mnuSemana", QStringLiteral("S&emana"), cmdSemana);
    entrada(listar, "mnuMes", QStringLiteral("&Mês"), cmdMes);
    listar->addSeparator();
    // What the line beside the total counts; there is no button for it, so it follows the filter.
    auto* vencidas = new QAction(QStringLiteral("&Vencidas e a vencer"), this);
    vencidas->setObjectName(QStringLiteral("actVencidas"));
    listar->addAction(vencidas);
    connect(vencidas, &QAction::triggered, this, [this] { protege([&] { lblVencimentos_Click(); }); });
    new SegueBotao(chkEmAberto, vencidas);

    // Every letter of "Cadastros" opens a button already: this title has no access key.
    QMenu* cadastros = menu("mnuCadastros", QStringLiteral("Cadastros"));
    entrada(cadastros, "mnuContas", QStringLiteral("&Contas..."), cmdContas);
    entrada(cadastros, "mnuNomes", QStringLiteral("&Nomes..."), cmdNomes);

    QMenu* ajuda = menu("mnuAjudas", QStringLiteral("A&juda"));
    entrada(ajuda, "mnuAjuda", QStringLiteral("&Ajuda"), cmdAjuda,
            teclas(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    entrada(ajuda, "mnuSobre", QStringLiteral("&Sobre..."), cmdSobre);
    return barra;
}
