// The accounts register and the names register.

#include "Ambiente.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "registers/BuscaNomes.h"
#include "screens/frmRegistro.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

const QStringList Contas{"insert into CONTAS values (1, 'Salário', 1, ' '), (2, 'Aluguel', 2, 'd'), "
                         "(3, NULL, 1, ' '), (5, 'Estranha', 7, ' ')"};
const QStringList Nomes{"insert into CLIENTES values (1, 'Maria', 1, ' '), (2, 'Zé', 1, 'd'), (3, NULL, 1, ' ')"};

// One of the two registers over the test's database.
class Registro {
public:
    Registro(Ambiente& amb, bool contas, const QStringList& comandos) : m_contas(contas) {
        criaBancoPadrao(amb, comandos);
        BancoDados = std::make_unique<Banco>(amb.pastaAppData() + "brelvo.dbk", QStringLiteral("xTwb274eeu"));
        const auto recarrega = [this] { ++recargas; };
        if (contas)
            tela = std::make_unique<frmNomesContas>(recarrega);
        else
            tela = std::make_unique<frmNomes>(recarrega);
    }
    template <class T> T* c(const char* nome, int indice = -1) { return acha<T>(tela.get(), nome, indice); }
    QStringList linhas() {
        QStringList l;
        auto* lista = c<QListWidget>("lstgrupos");
        for (int i = 0; i < lista->count(); ++i)
            l << lista->item(i)->text();
        return l;
    }
    QPoint ponto(int linha) {
        // Lines move as names sort: the view lays them out again once events run, as they do
        // between a user's actions.
        QCoreApplication::processEvents();
        auto* lista = c<QListWidget>("lstgrupos");
        return lista->visualItemRect(lista->item(linha)).center();
    }
    // The list line of a name.
    int linha(const QString& nome) {
        const QStringList l = linhas();
        for (int i = 0; i < l.size(); ++i)
            if (l[i].mid(m_contas ? 4 : 2) == nome) return i;
        qFatal("sem a linha %s", qPrintable(nome));
    }
    void clica(int linha, Qt::MouseButton botao = Qt::LeftButton, Qt::KeyboardModifiers teclas = {}) {
        QTest::mouseClick(c<QListWidget>("lstgrupos")->viewport(), botao, teclas, ponto(linha));
    }
    // A drag with the left button. QTest's moves carry no button, so they are built as the
    // window system sends them.
    void arrasta(int de, int ate) {
        QWidget* area = c<QListWidget>("lstgrupos")->viewport();
        QTest::mousePress(area, Qt::LeftButton, {}, ponto(de));
        for (int linha = de + 1; linha <= ate; ++linha) {
            QMouseEvent movimento(QEvent::MouseMove, ponto(linha), area->mapToGlobal(ponto(linha)), Qt::NoButton,
                                  Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &movimento);
        }
        QTest::mouseRelease(area, Qt::LeftButton, {}, ponto(ate));
    }
    // The line the commands act on, by its name, or "" when none is selected.
    QString selecionada() {
        const QList<QListWidgetItem*> l = c<QListWidget>("lstgrupos")->selectedItems();
        return l.isEmpty() ? QString() : l.first()->text().mid(m_contas ? 4 : 2);
    }
    void escolhe(const QString& nome) { clica(linha(nome)); }
    void digita(const QString& nome) { c<QLineEdit>("txtgr")->setText(nome); }
    void tipo(int indice) { c<QRadioButton>("optTipoConta", indice)->click(); }
    void aperta(const char* botao) { c<QPushButton>(botao)->click(); }
    bool salvarLigado() { return c<QPushButton>("cmdGravar")->isEnabled(); }

    bool m_contas;
    std::unique_ptr<frmRegistro> tela;
    int recargas = 0;
};

QStringList tabela(const QString& nome) {
    QStringList linhas;
    for (auto c = BancoDados->consulta("select numero, nome, tipo, situacao from " + nome + " order by numero");
         !c.fim(); c.proximo())
        linhas << QStringLiteral("%1|%2|%3|%4")
                      .arg(c.campo(0).toString(), c.campo(1).isValid() ? c.campo(1).toString() : "NULL",
                           c.campo(2).toString(), c.campo(3).toString());
    return linhas;
}

} // namespace

class TesteRegistros : public QObject {
    Q_OBJECT

private slots:
    void abreComAsLinhas();
    void gravarRecusa_data();
    void gravarRecusa();
    void incluiComProximoNumero_data();
    void incluiComProximoNumero();
    void numeroAlemDe32767EhRecusado();
    void renomeiaMantendoASituacao();
    void mesmoNomeComOutroTipo();
    void tipoDesconhecidoDeixaOpcoesLimpas();
    void alternaSituacao_data();
    void alternaSituacao();
    void novoComEdicaoPendentePergunta();
    void outraLinhaSalvaNaLinhaQueEstavaEmEdicao();
    void fecharPerguntaERecarrega();
    void f1AbreOArquivoDeAjuda_data();
    void f1AbreOArquivoDeAjuda();
    void gestoNaListaLevaAEscolhaParaACaixa_data();
    void gestoNaListaLevaAEscolhaParaACaixa();
    void primeiraSetaParaBaixoEscolheAPrimeiraLinha();
    void novaContaComecaSemTipo();
    void nomeRepetidoIgnoraCaixaEBrancos_data();
    void nomeRepetidoIgnoraCaixaEBrancos();
    void enterNaCaixaSalva_data();
    void enterNaCaixaSalva();
    void listaEmOrdemDeNome();
    void digitarNaListaAchaSemAcento_data();
    void digitarNaListaAchaSemAcento();
    void buscaDigitada_data();
    void buscaDigitada();
};

void TesteRegistros::abreComAsLinhas() {
    Ambiente amb;
    Registro contas(amb, true, Contas);
    QCOMPARE(contas.linhas(), (QStringList{"d-D-Aluguel", " - -Estranha", " -C-Salário"}));
    QCOMPARE(contas.c<QListWidget>("lstgrupos")->item(1)->data(Qt::UserRole).toInt(), 5);
    QCOMPARE(contas.c<QLineEdit>("txtgr")->maxLength(), 100);
    QVERIFY(!contas.c<QLineEdit>("txtgr")->isEnabled());
    QVERIFY(!contas.salvarLigado());
    QVERIFY(!contas.c<QPushButton>("cmdExcluir")->isEnabled());
    QCOMPARE(contas.c<QPushButton>("cmdNovo")->text(), "&NOVA");
    QVERIFY(contas.c<QListWidget>("lstgrupos")->font().fixedPitch() ||
            contas.c<QListWidget>("lstgrupos")->font().styleHint() == QFont::TypeWriter);

    Ambiente amb2;
    Registro nomes(amb2, false, Nomes);
    QCOMPARE(nomes.linhas(), (QStringList{" -Maria", "d-Zé"}));
    QCOMPARE(nomes.c<QPushButton>("cmdNovo")->text(), "&NOVO");
    nomes.escolhe("Zé");
    QCOMPARE(nomes.c<QPushButton>("cmdExcluir")->text(), "&Ativar");
    QCOMPARE(nomes.c<QLineEdit>("txtgr")->text(), "Zé");
    QCOMPARE(nomes.c<QLineEdit>("txtgr")->palette().color(QPalette::Base), QColor(250, 250, 200));
}

void TesteRegistros::gravarRecusa_data() {
    QTest::addColumn<bool>("contas");
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("conta em branco") << true << "branco"
                                     << "Preencher o nome da conta.";
    QTest::newRow("conta sem linha escolhida") << true << "sem linha"
                                               << "Escolher uma conta primeiro.";
    QTest::newRow("conta sem tipo") << true << "sem tipo"
                                    << "Informar o tipo da conta.";
    QTest::newRow("conta nova que existe desativada") << true << "nova repetida"
                                                      << "Nome da conta já existe.";
    QTest::newRow("conta renomeada para outra") << true << "renomeada"
                                                << "Nome do conta já existe.";
    QTest::newRow("nome em branco") << false << "branco"
                                    << "Preencher o nome.";
    QTest::newRow("nome sem linha escolhida") << false << "sem linha"
                                              << "Escolher um nome primeiro.";
    QTest::newRow("nome novo que existe desativado") << false << "nova repetida"
                                                     << "Nome já existe.";
    QTest::newRow("nome renomeado para outro") << false << "renomeada"
                                               << "Nome já existe.";
}

void TesteRegistros::gravarRecusa() {
    QFETCH(bool, contas);
    QFETCH(QString, caso);
    QFETCH(QString, mensagem);
    Ambiente amb;
    Registro r(amb, contas, contas ? Contas : Nomes);
    const QString desativado = contas ? "Aluguel" : "Zé";
    if (caso == "branco") {
        r.aperta("cmdNovo");
        r.digita("   ");
    } else if (caso == "sem linha") {
        r.escolhe(contas ? "Salário" : "Maria");
        r.c<QListWidget>("lstgrupos")->clearSelection();
        r.digita("Outro");
    } else if (caso == "sem tipo") {
        r.escolhe("Estranha");
        r.digita("Outro");
    } else if (caso == "nova repetida") {
        r.aperta("cmdNovo");
        r.digita(desativado);
        if (contas) r.tipo(0);
    } else {
        r.escolhe(contas ? "Salário" : "Maria");
        r.digita(desativado);
    }
    const QStringList antes = tabela(contas ? "CONTAS" : "CLIENTES");
    r.aperta("cmdGravar");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{mensagem});
    QCOMPARE(amb.plataforma.mensagens[0].titulo, SemTitulo);
    QCOMPARE(tabela(contas ? "CONTAS" : "CLIENTES"), antes);
    QVERIFY(r.salvarLigado());
}

void TesteRegistros::incluiComProximoNumero_data() {
    QTest::addColumn<bool>("contas");
    QTest::addColumn<QStringList>("comandos");
    QTest::addColumn<QString>("linhaNova");
    QTest::addColumn<QString>("gravada");
    QTest::newRow("primeira conta") << true << QStringList{} << " -D-it's"
                                    << "1|it's|2| ";
    QTest::newRow("conta depois de 1, 2 e 5") << true << Contas << " -D-it's"
                                              << "6|it's|2| ";
    QTest::newRow("primeiro nome") << false << QStringList{} << " -it's"
                                   << "1|it's|1| ";
    QTest::newRow("nome depois de 1, 2 e 3") << false << Nomes << " -it's"
                                             << "4|it's|1| ";
}

void TesteRegistros::incluiComProximoNumero() {
    QFETCH(bool, contas);
    QFETCH(QStringList, comandos);
    QFETCH(QString, linhaNova);
    QFETCH(QString, gravada);
    Ambiente amb;
    Registro r(amb, contas, comandos);
    r.aperta("cmdNovo");
    QVERIFY(!r.salvarLigado());
    r.digita(" it's ");
    if (contas) r.tipo(1);
    r.aperta("cmdGravar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(tabela(contas ? "CONTAS" : "CLIENTES").last(), gravada);
    QVERIFY(r.linhas().contains(linhaNova));
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), "");
    QCOMPARE(r.c<QLineEdit>("txtgr")->palette().color(QPalette::Base), QColor(255, 255, 255));
    QVERIFY(!r.salvarLigado());
    QVERIFY(r.c<QListWidget>("lstgrupos")->selectedItems().isEmpty());
    // The duplicate test finds the name with its apostrophe.
    r.aperta("cmdNovo");
    r.digita(" it's ");
    if (contas) r.tipo(1);
    r.aperta("cmdGravar");
    QCOMPARE(amb.plataforma.textosMensagens().size(), 1);
}

void TesteRegistros::numeroAlemDe32767EhRecusado() {
    Ambiente amb;
    Registro r(amb, false, {"insert into CLIENTES values (32767, 'Último', 1, ' ')"});
    r.aperta("cmdNovo");
    r.digita("Mais um");
    r.aperta("cmdGravar");
    QCOMPARE(amb.plataforma.textosMensagens(),
             QStringList{"O cadastro chegou ao número máximo (32767); não é possível incluir mais."});
    QCOMPARE(tabela("CLIENTES").size(), 1);
}

void TesteRegistros::renomeiaMantendoASituacao() {
    Ambiente amb;
    Registro r(amb, false, Nomes);
    r.escolhe("Zé");
    r.digita("José");
    r.aperta("cmdGravar");
    QCOMPARE(r.linhas(), (QStringList{"d-José", " -Maria"}));
    QCOMPARE(tabela("CLIENTES"), (QStringList{"1|Maria|1| ", "2|José|1|d", "3|NULL|1| "}));
    // The save empties the box; a click on the line, still selected, loads it again.
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), "");
    QCOMPARE(r.selecionada(), "José");
    r.escolhe("José");
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), "José");
}

void TesteRegistros::mesmoNomeComOutroTipo() {
    Ambiente amb;
    Registro r(amb, true, Contas);
    r.escolhe("Salário");
    QVERIFY(r.c<QRadioButton>("optTipoConta", 0)->isChecked());
    r.tipo(1);
    QVERIFY(r.salvarLigado());
    r.aperta("cmdGravar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(r.linhas().last(), " -D-Salário");
    QCOMPARE(tabela("CONTAS").first(), "1|Salário|2| ");
}

void TesteRegistros::tipoDesconhecidoDeixaOpcoesLimpas() {
    Ambiente amb;
    Registro r(amb, true, Contas);
    r.escolhe("Salário");
    r.escolhe("Estranha");
    QVERIFY(!r.c<QRadioButton>("optTipoConta", 0)->isChecked());
    QVERIFY(!r.c<QRadioButton>("optTipoConta", 1)->isChecked());
    r.digita("Estranha mas certa");
    r.aperta("cmdGravar");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Informar o tipo da conta."});
    r.tipo(0);
    r.aperta("cmdGravar");
    QCOMPARE(tabela("CONTAS").last(), "5|Estranha mas certa|1| ");
}

void TesteRegistros::alternaSituacao_data() {
    QTest::addColumn<bool>("contas");
    QTest::addColumn<QString>("ativa");
    QTest::addColumn<QString>("desativada");
    QTest::newRow("conta") << true << " -C-Salário"
                           << "d-C-Salário";
    QTest::newRow("nome") << false << " -Maria"
                          << "d-Maria";
}

void TesteRegistros::alternaSituacao() {
    QFETCH(bool, contas);
    QFETCH(QString, ativa);
    QFETCH(QString, desativada);
    Ambiente amb;
    Registro r(amb, contas, contas ? Contas : Nomes);
    const QString tabelaNome = contas ? "CONTAS" : "CLIENTES";
    const QString nome = contas ? "Salário" : "Maria";
    const int linha = r.linha(nome);
    r.aperta("cmdExcluir");
    QCOMPARE(r.linhas()[linha], ativa);
    r.escolhe(nome);
    QCOMPARE(r.c<QPushButton>("cmdExcluir")->text(), "&Desativar");
    r.aperta("cmdExcluir");
    QCOMPARE(r.linhas()[linha], desativada);
    QCOMPARE(r.c<QPushButton>("cmdExcluir")->text(), "&Ativar");
    QCOMPARE(BancoDados->valor("select situacao from " + tabelaNome + " where numero = 1").toString(), "d");
    QVERIFY(!r.salvarLigado());
    r.aperta("cmdExcluir");
    QCOMPARE(r.linhas()[linha], ativa);
    QCOMPARE(r.c<QPushButton>("cmdExcluir")->text(), "&Desativar");
    QCOMPARE(BancoDados->valor("select situacao from " + tabelaNome + " where numero = 1").toString(), " ");
}

void TesteRegistros::novoComEdicaoPendentePergunta() {
    Ambiente amb;
    Registro r(amb, true, Contas);
    r.escolhe("Salário");
    r.aperta("cmdNovo");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    r.escolhe("Salário");
    r.digita("Salário novo");
    amb.plataforma.respostas.enqueue(Resposta::Nao);
    r.aperta("cmdNovo");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Deseja salvar as alterações ?"});
    QCOMPARE(amb.plataforma.mensagens[0].botoes, Botoes::SimNao);
    QCOMPARE(r.linhas().last(), " -C-Salário");
    QCOMPARE(tabela("CONTAS").first(), "1|Salário|1| ");
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), "");
    QVERIFY(!r.salvarLigado());
}

void TesteRegistros::outraLinhaSalvaNaLinhaQueEstavaEmEdicao() {
    Ambiente amb;
    Registro r(amb, true, Contas);
    r.escolhe("Salário");
    // The saved name sorts before the line clicked, which moves down under the pointer's
    // click: the clicked account is the one loaded.
    r.digita("Abono");
    amb.plataforma.respostas.enqueue(Resposta::Sim);
    r.escolhe("Aluguel");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Deseja salvar as alterações ?"});
    QCOMPARE(r.linhas(), (QStringList{" -C-Abono", "d-D-Aluguel", " - -Estranha"}));
    QCOMPARE(tabela("CONTAS").first(), "1|Abono|1| ");
    QCOMPARE(r.selecionada(), "Aluguel");
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), "Aluguel");
}

void TesteRegistros::fecharPerguntaERecarrega() {
    Ambiente amb;
    Registro r(amb, false, Nomes);
    r.escolhe("Maria");
    r.digita("Mariana");
    amb.plataforma.respostas.enqueue(Resposta::Nao);
    r.aperta("cmdVoltar");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Deseja salvar as alterações ?"});
    QCOMPARE(r.recargas, 1);
    QCOMPARE(tabela("CLIENTES").first(), "1|Maria|1| ");
}

void TesteRegistros::f1AbreOArquivoDeAjuda_data() {
    // Files present (relative to the test's folder) and what F1 opens; "aviso" when the user is
    // told where the help is instead.
    QTest::addColumn<QStringList>("presentes");
    QTest::addColumn<QString>("aberto");
    QTest::newRow("chm ao lado do programa")
        << QStringList{"exe/Brelvo.chm", "share/Brelvo.chm", "exe/ajuda/index.html"} << "exe/Brelvo.chm";
    QTest::newRow("chm do programa instalado") << QStringList{"share/Brelvo.chm"} << "share/Brelvo.chm";
    QTest::newRow("páginas ao lado do programa")
        << QStringList{"exe/ajuda/index.html", "exe/ajuda/cadastros.html", "share/ajuda/cadastros.html"}
        << "exe/ajuda/cadastros.html";
    QTest::newRow("páginas instaladas") << QStringList{"share/ajuda/index.html", "share/ajuda/cadastros.html"}
                                        << "share/ajuda/cadastros.html";
    QTest::newRow("sem a página da tela, a inicial") << QStringList{"share/ajuda/index.html"}
                                                     << "share/ajuda/index.html";
    QTest::newRow("nenhuma ajuda") << QStringList{} << "aviso";
}

void TesteRegistros::f1AbreOArquivoDeAjuda() {
    QFETCH(QStringList, presentes);
    QFETCH(QString, aberto);
    Ambiente amb;
    for (const QString& f : presentes) {
        QDir().mkpath(QFileInfo(amb.caminho(f)).path());
        escreveArquivo(amb.caminho(f), "ajuda");
    }
    Registro r(amb, true, Contas);
    Pasta_Exe = amb.caminho("exe/");
    QDir::setCurrent(amb.caminho("temp"));
    r.tela->show();
    QVERIFY(QTest::qWaitForWindowActive(r.tela.get()));
    QTest::keyClick(r.c<QListWidget>("lstgrupos"), Qt::Key_F1);
    if (aberto == "aviso") {
        QVERIFY(amb.plataforma.ajudas.isEmpty());
        QCOMPARE(amb.plataforma.textosMensagens(),
                 QStringList{"Não foi possível abrir a ajuda. Ela está em " + amb.caminho("share/ajuda") + "."});
    } else {
        QCOMPARE(amb.plataforma.ajudas, QStringList{amb.caminho(aberto)});
        QVERIFY(amb.plataforma.mensagens.isEmpty());
    }
    r.tela->hide();
}

void TesteRegistros::gestoNaListaLevaAEscolhaParaACaixa_data() {
    QTest::addColumn<QString>("gesto");
    QTest::addColumn<QString>("escolhida");
    QTest::newRow("botão direito noutra linha") << "direito"
                                                << "Aluguel";
    QTest::newRow("arrastar até outra linha") << "arrastar"
                                              << "Salário";
    QTest::newRow("ctrl+clique na linha escolhida") << "ctrl"
                                                    << "Estranha";
    QTest::newRow("seta para cima") << "seta"
                                    << "Aluguel";
}

// Whatever moves the selection brings that line into the name box, so that Save and the
// toggle act on the line the box shows.
void TesteRegistros::gestoNaListaLevaAEscolhaParaACaixa() {
    QFETCH(QString, gesto);
    QFETCH(QString, escolhida);
    Ambiente amb;
    Registro r(amb, true, Contas);
    r.tela->show();
    QVERIFY(QTest::qWaitForWindowExposed(r.tela.get()));
    auto* lista = r.c<QListWidget>("lstgrupos");
    r.clica(1);
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), "Estranha");
    if (gesto == "direito") {
        r.clica(0, Qt::RightButton);
    } else if (gesto == "arrastar") {
        r.arrasta(0, 2);
    } else if (gesto == "ctrl") {
        r.clica(1, Qt::LeftButton, Qt::ControlModifier);
    } else {
        QTest::keyClick(lista, Qt::Key_Up);
    }
    QCOMPARE(r.selecionada(), escolhida);
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), escolhida);
    QVERIFY(amb.plataforma.mensagens.isEmpty());

    const QStringList antes = tabela("CONTAS");
    r.aperta("cmdExcluir");
    const QStringList depois = tabela("CONTAS");
    QCOMPARE(depois.size(), antes.size());
    for (int i = 0; i < antes.size(); ++i)
        QCOMPARE(antes[i] != depois[i], antes[i].section('|', 1, 1) == escolhida);
    r.aperta("cmdExcluir");

    r.digita(escolhida + " 2");
    r.tipo(0);
    r.aperta("cmdGravar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QVERIFY(tabela("CONTAS").filter("|" + escolhida + " 2|").size() == 1);
}

void TesteRegistros::primeiraSetaParaBaixoEscolheAPrimeiraLinha() {
    Ambiente amb;
    Registro r(amb, false, Nomes);
    r.tela->show();
    QVERIFY(QTest::qWaitForWindowActive(r.tela.get()));
    auto* lista = r.c<QListWidget>("lstgrupos");
    QCOMPARE(QApplication::focusWidget(), lista);
    QTest::keyClick(lista, Qt::Key_Down);
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), "Maria");
    QCOMPARE(r.selecionada(), "Maria");
    // Choosing by keyboard leaves the focus in the list, so that the next key walks on.
    QCOMPARE(QApplication::focusWidget(), lista);
    QTest::keyClick(lista, Qt::Key_Down);
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), "Zé");
    r.tela->hide();
}

// New starts an account without a type: the one shown before would otherwise be saved with it.
void TesteRegistros::novaContaComecaSemTipo() {
    Ambiente amb;
    Registro r(amb, true, Contas);
    r.tela->show();
    QVERIFY(QTest::qWaitForWindowActive(r.tela.get()));
    r.escolhe("Salário");
    QVERIFY(r.c<QRadioButton>("optTipoConta", 0)->isChecked());
    QTest::mouseClick(r.c<QPushButton>("cmdNovo"), Qt::LeftButton);
    QVERIFY(!r.c<QRadioButton>("optTipoConta", 0)->isChecked());
    QVERIFY(!r.c<QRadioButton>("optTipoConta", 1)->isChecked());
    QTest::keyClicks(QApplication::focusWidget(), "Luz");
    const QStringList antes = tabela("CONTAS");
    QTest::mouseClick(r.c<QPushButton>("cmdGravar"), Qt::LeftButton);
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Informar o tipo da conta."});
    QCOMPARE(tabela("CONTAS"), antes);
    QTest::mouseClick(r.c<QRadioButton>("optTipoConta", 1), Qt::LeftButton);
    QTest::mouseClick(r.c<QPushButton>("cmdGravar"), Qt::LeftButton);
    QCOMPARE(tabela("CONTAS").last(), "6|Luz|2| ");
    QVERIFY(r.linhas().contains(" -D-Luz"));
}

void TesteRegistros::nomeRepetidoIgnoraCaixaEBrancos_data() {
    QTest::addColumn<bool>("contas");
    QTest::addColumn<QString>("editado"); // the line chosen first; empty for New
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mensagem"); // empty when the save goes through
    QTest::addColumn<QString>("gravado");
    QTest::newRow("conta nova em minúsculas") << true << ""
                                              << "vendas"
                                              << "Nome da conta já existe."
                                              << "";
    QTest::newRow("conta nova com brancos") << true << ""
                                            << " Vendas "
                                            << "Nome da conta já existe."
                                            << "";
    QTest::newRow("conta nova em maiúsculas") << true << ""
                                              << "VENDAS"
                                              << "Nome da conta já existe."
                                              << "";
    QTest::newRow("conta nova acentuada, desativada") << true << ""
                                                      << "ÁGUA"
                                                      << "Nome da conta já existe."
                                                      << "";
    QTest::newRow("conta renomeada para outra") << true << "Luz"
                                                << " vendas"
                                                << "Nome do conta já existe."
                                                << "";
    QTest::newRow("conta com o próprio nome em maiúsculas") << true << "Vendas"
                                                            << "VENDAS "
                                                            << ""
                                                            << "1|VENDAS|1| ";
    QTest::newRow("nome novo em minúsculas") << false << ""
                                             << "vendas"
                                             << "Nome já existe."
                                             << "";
    QTest::newRow("nome novo com brancos, desativado") << false << ""
                                                       << " água\t"
                                                       << "Nome já existe."
                                                       << "";
    QTest::newRow("nome renomeado para outro") << false << "Luz"
                                               << "VENDAS"
                                               << "Nome já existe."
                                               << "";
    QTest::newRow("nome novo guardado sem brancos") << false << ""
                                                    << "  Vendas Sul "
                                                    << ""
                                                    << "4|Vendas Sul|1| ";
}

void TesteRegistros::nomeRepetidoIgnoraCaixaEBrancos() {
    QFETCH(bool, contas);
    QFETCH(QString, editado);
    QFETCH(QString, digitado);
    QFETCH(QString, mensagem);
    QFETCH(QString, gravado);
    Ambiente amb;
    Registro r(amb, contas,
               {contas ? "insert into CONTAS values (1, 'Vendas', 1, ' '), (2, 'Água', 2, 'd'), (3, 'Luz', 2, ' ')"
                       : "insert into CLIENTES values (1, 'Vendas', 1, ' '), (2, 'Água', 1, 'd'), (3, 'Luz', 1, ' ')"});
    const QString nomeTabela = contas ? "CONTAS" : "CLIENTES";
    if (editado.isEmpty()) {
        r.aperta("cmdNovo");
        if (contas) r.tipo(0);
    } else {
        r.escolhe(editado);
    }
    r.digita(digitado);
    const QStringList antes = tabela(nomeTabela);
    r.aperta("cmdGravar");
    if (!mensagem.isEmpty()) {
        QCOMPARE(amb.plataforma.textosMensagens(), QStringList{mensagem});
        QCOMPARE(tabela(nomeTabela), antes);
        return;
    }
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QVERIFY(tabela(nomeTabela).contains(gravado));
    const QString nome = gravado.section('|', 1, 1);
    QCOMPARE(r.linhas().filter(QRegularExpression("-" + nome + "$")).size(), 1);
}

void TesteRegistros::enterNaCaixaSalva_data() {
    QTest::addColumn<bool>("contas");
    QTest::newRow("conta") << true;
    QTest::newRow("nome") << false;
}

// Enter in the name box saves, as the Save button does; with nothing to save it does nothing.
void TesteRegistros::enterNaCaixaSalva() {
    QFETCH(bool, contas);
    Ambiente amb;
    Registro r(amb, contas, contas ? Contas : Nomes);
    r.tela->show();
    QVERIFY(QTest::qWaitForWindowActive(r.tela.get()));
    auto* caixa = r.c<QLineEdit>("txtgr");
    QTest::mouseClick(r.c<QPushButton>("cmdNovo"), Qt::LeftButton);
    if (contas) {
        QTest::mouseClick(r.c<QRadioButton>("optTipoConta", 1), Qt::LeftButton);
        QTest::mouseClick(caixa, Qt::LeftButton);
    }
    QCOMPARE(QApplication::focusWidget(), caixa);
    QTest::keyClicks(QApplication::focusWidget(), "Luz");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(tabela(contas ? "CONTAS" : "CLIENTES").last(), contas ? "6|Luz|2| " : "4|Luz|1| ");
    QCOMPARE(caixa->text(), "");
    QVERIFY(!r.salvarLigado());
    QCOMPARE(QApplication::focusWidget(), caixa);
    const QStringList antes = tabela(contas ? "CONTAS" : "CLIENTES");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(tabela(contas ? "CONTAS" : "CLIENTES"), antes);
    QVERIFY(r.tela->isVisible());
    r.tela->hide();
}

// The lines are in the order of the names as Portuguese sorts them, accents and case aside;
// a saved line takes its place among them, and stays the chosen one.
void TesteRegistros::listaEmOrdemDeNome() {
    Ambiente amb;
    Registro r(amb, false,
               {"insert into CLIENTES values (1, 'Zé', 1, ' '), (2, 'água', 1, ' '), (3, 'Ana', 1, 'd'), "
                "(4, 'Érica', 1, ' '), (5, 'bruno', 1, ' '), (6, 'Álvaro', 1, ' ')"});
    QCOMPARE(r.linhas(), (QStringList{" -água", " -Álvaro", "d-Ana", " -bruno", " -Érica", " -Zé"}));
    r.aperta("cmdNovo");
    r.digita("Beatriz");
    r.aperta("cmdGravar");
    QCOMPARE(r.linhas(), (QStringList{" -água", " -Álvaro", "d-Ana", " -Beatriz", " -bruno", " -Érica", " -Zé"}));
    r.escolhe("Zé");
    r.digita("Abel");
    r.aperta("cmdGravar");
    QCOMPARE(r.linhas(), (QStringList{" -Abel", " -água", " -Álvaro", "d-Ana", " -Beatriz", " -bruno", " -Érica"}));
    QCOMPARE(r.selecionada(), "Abel");
    QVERIFY(tabela("CLIENTES").contains("1|Abel|1| "));
    // Save again acts on the line that moved.
    r.digita("Abelardo");
    r.aperta("cmdGravar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QVERIFY(tabela("CLIENTES").contains("1|Abelardo|1| "));
    QCOMPARE(r.linhas().first(), " -Abelardo");
}

void TesteRegistros::digitarNaListaAchaSemAcento_data() {
    QTest::addColumn<bool>("contas");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("achado");
    QTest::newRow("ag acha água") << false << "ag"
                                  << "água";
    QTest::newRow("ALV acha Álvaro") << false << "ALV"
                                     << "Álvaro";
    QTest::newRow("er acha Érica") << false << "er"
                                   << "Érica";
    QTest::newRow("nome desativado") << false << "an"
                                     << "Ana";
    QTest::newRow("conta: sal acha Salário") << true << "sal"
                                             << "Salário";
}

void TesteRegistros::digitarNaListaAchaSemAcento() {
    QFETCH(bool, contas);
    QFETCH(QString, digitado);
    QFETCH(QString, achado);
    Ambiente amb;
    Registro r(amb, contas,
               contas ? Contas
                      : QStringList{"insert into CLIENTES values (1, 'Zé', 1, ' '), (2, 'água', 1, ' '), "
                                    "(3, 'Ana', 1, 'd'), (4, 'Érica', 1, ' '), (6, 'Álvaro', 1, ' ')"});
    r.tela->show();
    QVERIFY(QTest::qWaitForWindowActive(r.tela.get()));
    auto* lista = r.c<QListWidget>("lstgrupos");
    QCOMPARE(QApplication::focusWidget(), lista);
    QTest::keyClicks(QApplication::focusWidget(), digitado);
    QCOMPARE(r.selecionada(), achado);
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), achado);
    QCOMPARE(QApplication::focusWidget(), lista);
    r.tela->hide();
}

// The type-ahead rule the register lists and the main screen's pickers share.
void TesteRegistros::buscaDigitada_data() {
    QTest::addColumn<QString>("busca");
    QTest::addColumn<bool>("continua");
    QTest::addColumn<int>("atual");
    QTest::addColumn<int>("achada");
    // Lines: 0 Abel, 1 água, 2 Álvaro, 3 Ana, 4 Bruno, 5 Érica.
    QTest::newRow("sem acento acha com acento") << "ag" << false << -1 << 1;
    QTest::newRow("maiúsculas sem acento") << "ALV" << false << -1 << 2;
    QTest::newRow("acento digitado acha sem acento") << "Ábe" << false << -1 << 0;
    QTest::newRow("nova busca começa depois da atual") << "a" << false << 0 << 1;
    QTest::newRow("nova busca dá a volta") << "a" << false << 3 << 0;
    QTest::newRow("busca que continua fica na atual") << "an" << true << 3 << 3;
    QTest::newRow("busca que continua avança se preciso") << "al" << true << 1 << 2;
    QTest::newRow("letra repetida passa à próxima") << "aa" << true << 1 << 2;
    QTest::newRow("letra repetida de novo") << "aaa" << true << 2 << 3;
    QTest::newRow("sem linha atual começa na primeira") << "br" << true << -1 << 4;
    QTest::newRow("nenhuma começa assim") << "x" << false << 2 << -1;
    QTest::newRow("busca que continua e deixa de achar") << "abz" << true << 0 << -1;
}

void TesteRegistros::buscaDigitada() {
    QFETCH(QString, busca);
    QFETCH(bool, continua);
    QFETCH(int, atual);
    QFETCH(int, achada);
    const QStringList linhas{"Abel", "água", "Álvaro", "Ana", "Bruno", "Érica"};
    QCOMPARE(linhaDaBusca(busca, continua, atual, int(linhas.size()), [&](int i) { return linhas[i]; }), achada);
}

QTEST_MAIN(TesteRegistros)
#include "tst_registros.moc"
