#include "screens/frmRegistro.h"

#include "app/Ajuda.h"
#include "app/Globais.h"
#include "data/Banco.h"
#include "movements/Cores.h"
#include "registers/BuscaNomes.h"
#include "screens/Controles.h"
#include "screens/Paleta.h"
#include "screens/Protecao.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>

namespace {


// A line of the list, kept in the order of the names (the state mark and type letter aside).
class LinhaLista : public QListWidgetItem {
public:
    LinhaLista(const QString& texto, qint64 numero, int inicioNome) : QListWidgetItem(texto), m_inicioNome(inicioNome) {
        setData(Qt::UserRole, numero);
    }
    bool operator<(const QListWidgetItem& outra) const override {
        const int c = comparaNomes(text().mid(m_inicioNome), outra.text().mid(m_inicioNome));
        if (c != 0) return c < 0;
        return data(Qt::UserRole).toLongLong() < outra.data(Qt::UserRole).toLongLong();
    }

private:
    int m_inicioNome;
};

} // namespace

ListaRegistro::ListaRegistro(QWidget* pai) : QListWidget(pai) {
    connect(this, &QListWidget::itemSelectionChanged, this, &ListaRegistro::selecaoMudou);
}

void ListaRegistro::keyPressEvent(QKeyEvent* evento) {
    m_pelaTecla = true;
    QListWidget::keyPressEvent(evento);
    m_pelaTecla = false;
}

void ListaRegistro::mousePressEvent(QMouseEvent* evento) {
    const QModelIndex indice = indexAt(evento->position().toPoint());
    m_jaSelecionada = indice.isValid() && selectionModel()->isSelected(indice) ? indice.row() : -1;
    QListWidget::mousePressEvent(evento);
}

void ListaRegistro::mouseReleaseEvent(QMouseEvent* evento) {
    const int linha = m_jaSelecionada;
    m_jaSelecionada = -1;
    QListWidget::mouseReleaseEvent(evento);
    // A press that moved the selection has already chosen; a click on the chosen line again
    // reloads it.
    if (evento->button() == Qt::LeftButton && linha >= 0 && indexAt(evento->position().toPoint()).row() == linha)
        emit escolheu(linha);
}

QItemSelectionModel::SelectionFlags ListaRegistro::selectionCommand(const QModelIndex& indice,
                                                                    const QEvent* evento) const {
    // Ctrl+click (or Ctrl+Space) on the selected line would leave the name box without a line.
    const QItemSelectionModel::SelectionFlags comando = QListWidget::selectionCommand(indice, evento);
    if (comando.testFlag(QItemSelectionModel::Deselect) || comando.testFlag(QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return comando;
}

void ListaRegistro::keyboardSearch(const QString& busca) {
    const int linha = m_busca.procura(busca, QApplication::keyboardInputInterval(), currentRow(), count(),
                                      [this](int i) { return item(i)->text().mid(m_inicioNome); });
    if (linha < 0) return;
    const QModelIndex indice = model()->index(linha, 0);
    selectionModel()->setCurrentIndex(indice, selectionCommand(indice, nullptr));
    scrollTo(indice);
}

void ListaRegistro::selecaoMudou() {
    // Read the selection, not the current row: keys move the selection before the current row.
    const QList<QListWidgetItem*> escolhidas = selectedItems();
    if (escolhidas.size() == 1) emit escolheu(row(escolhidas.first()));
}

frmRegistro::frmRegistro(const DefRegistro& def, std::function<void()> aoFechar, QWidget* pai)
    : QDialog(pai), m_def(def), m_aoFechar(std::move(aoFechar)) {}

void frmRegistro::criaControles(const QString& instrucao, const QString& legendaNovo, const QString& dicaNovo,
                                const QString& dicaExcluir) {
    // The taskbar and a screen reader tell the two registers apart by their titles.
    setWindowTitle(TituloSistema + (m_def.comTipo ? QStringLiteral(" — Contas") : QStringLiteral(" — Nomes")));
    auto* grade = new QGridLayout(this);

    lblGrupos = new QLabel(instrucao, this);
    lblGrupos->setObjectName(QStringLiteral("lblGrupos"));
    lblGrupos->setWordWrap(true);
    grade->addWidget(lblGrupos, 0, 0, 1, 2);

    lstgrupos = new ListaRegistro(this);
    lstgrupos->setObjectName(QStringLiteral("lstgrupos"));
    lstgrupos->setSelectionMode(QAbstractItemView::SingleSelection);
    lstgrupos->defineInicioDoNome(inicioDoNome(m_def));
    lstgrupos->setAccessibleName(m_def.comTipo ? QStringLiteral("Contas cadastradas")
                                               : QStringLiteral("Nomes cadastrados"));
    // Lines line up their state mark and type letter: a fixed-width font, of the screen's size.
    QFont fixa(QStringLiteral("Courier New"));
    fixa.setStyleHint(QFont::TypeWriter);
    if (font().pointSizeF() > 0)
        fixa.setPointSizeF(font().pointSizeF());
    else
        fixa.setPixelSize(font().pixelSize());
    lstgrupos->setFont(fixa);
    grade->addWidget(lstgrupos, 1, 0);

    txtgr = new QLineEdit(this);
    txtgr->setObjectName(QStringLiteral("txtgr"));
    txtgr->setMaxLength(100);
    txtgr->setAccessibleName(m_def.comTipo ? QStringLiteral("Nome da conta") : QStringLiteral("Nome"));
    txtgr->setEnabled(false);
    grade->addWidget(txtgr, 2, 0);

    if (m_def.comTipo) {
        auto* linhaTipo = new QHBoxLayout;
        auto* grupo = new QButtonGroup(this);
        const QString legendas[] = {QStringLiteral("Crédito"), QStringLiteral("Débito")};
        for (int i = 0; i < 2; ++i) {
            auto* o = new QRadioButton(legendas[i], this);
            o->setObjectName(QStringLiteral("optTipoConta"));
            o->setProperty("Index", i);
            grupo->addButton(o);
            optTipoConta[size_t(i)] = o;
            linhaTipo->addWidget(o);
            connect(o, &QRadioButton::clicked, this, &frmRegistro::marcaAlteracao);
        }
        linhaTipo->addStretch();
        grade->addLayout(linhaTipo, 3, 0);
    }

    // The commands beside the list, Back level with its foot.
    auto* comandos = new QVBoxLayout;
    cmdNovo = botao(this, "cmdNovo", legendaNovo, dicaNovo);
    cmdGravar =
        botao(this, "cmdGravar", QStringLiteral("&SALVAR"), QStringLiteral("Salvar os dados alterados/incluidos"));
    cmdExcluir = botao(this, "cmdExcluir", QStringLiteral("&Desativar"), dicaExcluir);
    cmdVoltar = botao(this, "cmdVoltar", QStringLiteral("&Voltar"), QStringLiteral("Voltar"));
    for (QPushButton* b : {cmdNovo, cmdGravar, cmdExcluir}) {
        b->setMinimumWidth(100);
        comandos->addWidget(b);
    }
    comandos->addStretch(1);
    comandos->addWidget(cmdVoltar);
    grade->addLayout(comandos, 1, 1);
    cmdGravar->setEnabled(false);
    cmdExcluir->setEnabled(false);

    // The list takes whatever room the screen gains.
    grade->setRowStretch(1, 1);
    grade->setColumnStretch(0, 1);

    connect(txtgr, &QLineEdit::textChanged, this, &frmRegistro::marcaAlteracao);
    // Enter in the name box saves, as the Save button does.
    connect(txtgr, &QLineEdit::returnPressed, this, [this] {
        if (cmdGravar->isEnabled()) cmdGravar->click();
    });
    connect(lstgrupos, &ListaRegistro::escolheu, this, [this](int linha) {
        // A choice by keyboard keeps the focus in the list, so that the next key walks on.
        protege([&] { escolhe(linha, !lstgrupos->pelaTecla()); });
    });
    connect(cmdNovo, &QPushButton::clicked, this, [this] { protege([&] { cmdNovo_Click(); }); });
    connect(cmdGravar, &QPushButton::clicked, this, [this] { protege([&] { cmdGravar_Click(); }); });
    connect(cmdExcluir, &QPushButton::clicked, this, [this] { protege([&] { cmdExcluir_Click(); }); });
    connect(cmdVoltar, &QPushButton::clicked, this, &QDialog::reject);
    auto* ajuda = new QShortcut(QKeySequence(Qt::Key_F1), this);
    ajuda->setContext(Qt::WindowShortcut);
    connect(ajuda, &QShortcut::activated, this, [] { abreAjuda(PaginaCadastros); });
    tamanhoPadrao(this, QSize(440, m_def.comTipo ? 380 : 350));
    centraNaTela(this);

    protege([&] { carregaLista(); });
    cmdGravar->setEnabled(false);
}

void frmRegistro::carregaLista() {
    // Sorted once the lines are in, rather than line by line.
    lstgrupos->setSortingEnabled(false);
    m_lembrada = nullptr;
    lstgrupos->clear();
    for (const ItemRegistro& item : carregaRegistro(*BancoDados, m_def))
        lstgrupos->addItem(new LinhaLista(item.linha, item.numero, inicioDoNome(m_def)));
    lstgrupos->setSortingEnabled(true);
    lstgrupos->sortItems();
    semLinhaAtual();
}

void frmRegistro::semLinhaAtual() {
    // No current line, and none given on focus: the first Down then lands on the first line.
    lstgrupos->setCurrentIndex(QModelIndex());
}

void frmRegistro::pintaNome(bool editando) {
    pintaFundo(txtgr, editando ? Cores::Amarelo : Cores::Branco);
}

void frmRegistro::marcaAlteracao() {
    cmdGravar->setEnabled(true);
}

void frmRegistro::lstgrupos_Click() {
    escolhe(lstgrupos->currentRow());
}

void frmRegistro::escolhe(int indice, bool focaNome) {
    // The line is held before the offer to save: a save may move lines.
    QListWidgetItem* item = lstgrupos->item(indice);
    Atualizou_Dados();
    m_lembrada = item;
    if (!item) return;
    const QString linha = item->text();
    txtgr->setEnabled(true);
    cmdExcluir->setEnabled(true);
    cmdExcluir->setText(linhaDesativada(linha) ? QStringLiteral("&Ativar") : QStringLiteral("&Desativar"));
    if (m_def.comTipo) {
        limpaTipo();
        const QChar letra = letraDaLinha(linha);
        if (letra == u'D') optTipoConta[1]->setChecked(true);
        if (letra == u'C') optTipoConta[0]->setChecked(true);
    }
    m_modo = Modo::Edicao;
    if (focaNome) txtgr->setFocus();
    txtgr->setText(nomeDaLinha(m_def, linha));
    pintaNome(true);
    cmdGravar->setEnabled(false);
}

void frmRegistro::limpaTipo() {
    // An exclusive group cannot have all its buttons cleared.
    QButtonGroup* grupo = optTipoConta[0]->group();
    grupo->setExclusive(false);
    for (QRadioButton* o : optTipoConta)
        o->setChecked(false);
    grupo->setExclusive(true);
}

void frmRegistro::cmdNovo_Click() {
    Atualizou_Dados();
    txtgr->setEnabled(true);
    pintaNome(true);
    txtgr->clear();
    // A new account has no type until the user gives it one: the previous account's would
    // otherwise be saved with it unnoticed.
    if (m_def.comTipo) limpaTipo();
    cmdGravar->setEnabled(false);
    semLinhaAtual();
    lstgrupos->clearSelection();
    txtgr->setFocus();
    m_modo = Modo::Inclusao;
}

void frmRegistro::cmdGravar_Click() {
    // Blanks around a name are never part of it.
    const QString nome = txtgr->text().trimmed();
    if (nome.isEmpty()) {
        Mensagem(m_def.faltaNome);
        return;
    }
    if (m_modo == Modo::Edicao && lstgrupos->selectedItems().isEmpty()) {
        Mensagem(m_def.escolhaPrimeiro);
        return;
    }
    if (m_def.comTipo && !optTipoConta[0]->isChecked() && !optTipoConta[1]->isChecked()) {
        Mensagem(m_def.faltaTipo);
        return;
    }
    QListWidgetItem* lembrada = m_lembrada;
    const std::optional<qint64> proprio =
        m_modo == Modo::Edicao && lembrada ? std::optional(lembrada->data(Qt::UserRole).toLongLong()) : std::nullopt;
    if (outroComONome(*BancoDados, m_def, nome, proprio)) {
        Mensagem(m_modo == Modo::Inclusao ? m_def.jaExiste : m_def.jaExisteOutro);
        return;
    }
    const int tipo = !m_def.comTipo ? 1 : optTipoConta[0]->isChecked() ? 1 : 2;
    if (m_modo == Modo::Inclusao) {
        qint64 numero = 0;
        try {
            numero = incluiRegistro(*BancoDados, m_def, nome, tipo);
        } catch (const ErroNumeroMaximo& e) {
            Mensagem(e.descricao());
            return;
        }
        // The line takes its place among the names; moving lines chooses none.
        const QSignalBlocker semEscolha(lstgrupos);
        lstgrupos->addItem(new LinhaLista(linhaRegistro(m_def, false, tipo, nome), numero, inicioDoNome(m_def)));
    } else if (lembrada) {
        atualizaRegistro(*BancoDados, m_def, lembrada->data(Qt::UserRole).toLongLong(), nome, tipo);
        const QSignalBlocker semEscolha(lstgrupos);
        lembrada->setText(linhaRenomeada(m_def, lembrada->text(), tipo, nome));
        lstgrupos->scrollToItem(lembrada);
    }
    m_modo = Modo::Edicao;
    txtgr->clear();
    cmdGravar->setEnabled(false);
    pintaNome(false);
}

void frmRegistro::cmdExcluir_Click() {
    const QList<QListWidgetItem*> escolhidas = lstgrupos->selectedItems();
    if (escolhidas.isEmpty()) return;
    QListWidgetItem* item = escolhidas.first();
    const bool desativar = !linhaDesativada(item->text());
    defineSituacaoRegistro(*BancoDados, m_def, item->data(Qt::UserRole).toLongLong(), desativar);
    item->setText(linhaComSituacao(item->text(), desativar));
    cmdExcluir->setText(desativar ? QStringLiteral("&Ativar") : QStringLiteral("&Desativar"));
}

bool frmRegistro::Atualizou_Dados() {
    bool resultado = true;
    if (cmdGravar->isEnabled()) {
        if (Pergunta(QStringLiteral("Deseja salvar as alterações ?")))
            protege([&] { cmdGravar_Click(); });
        else
            resultado = false;
    }
    cmdGravar->setEnabled(false);
    return resultado;
}

void frmRegistro::done(int resultado) {
    // Every way of closing (Back, the close box, Esc) offers to save and reloads the pickers.
    if (!m_fechando) {
        m_fechando = true;
        Atualizou_Dados();
        if (m_aoFechar) protege([&] { m_aoFechar(); });
    }
    QDialog::done(resultado);
}

frmNomesContas::frmNomesContas(std::function<void()> aoFechar, QWidget* pai)
    : frmRegistro(registroContas(), std::move(aoFechar), pai) {
    setObjectName(QStringLiteral("frmNomesContas"));
    criaControles(QStringLiteral("Escolha uma CONTA da lista para alterar ou, clique em nova para acrescentar uma."),
                  QStringLiteral("&NOVA"), QStringLiteral("Incluir nova conta"), QStringLiteral("Desativar ou Ativar"));
}

frmNomes::frmNomes(std::function<void()> aoFechar, QWidget* pai)
    : frmRegistro(registroNomes(), std::move(aoFechar), pai) {
    setObjectName(QStringLiteral("frmNomes"));
    criaControles(QStringLiteral("Escolha um NOME da lista para alterar ou, clique em novo para acrescentar um."),
                  QStringLiteral("&NOVO"), QStringLiteral("Incluir novo grupo"),
                  QStringLiteral("Desativar ou Ativar um grupo"));
}
