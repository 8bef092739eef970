// The accounts register and the names register.

#include "Ambiente.h"

#include "app/Globais.h"
#include "data/Banco.h"
#include "screens/frmRegistro.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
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
        auto* lista = c<QListWidget>("lstgrupos");
        return lista->visualItemRect(lista->item(linha)).center();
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
    void escolhe(int linha) { clica(linha); }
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
};

void TesteRegistros::abreComAsLinhas() {
    Ambiente amb;
    Registro contas(amb, true, Contas);
    QCOMPARE(contas.linhas(), (QStringList{" -C-Salário", "d-D-Aluguel", " - -Estranha"}));
    QCOMPARE(contas.c<QListWidget>("lstgrupos")->item(2)->data(Qt::UserRole).toInt(), 5);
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
    nomes.escolhe(1);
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
        r.escolhe(0);
        r.c<QListWidget>("lstgrupos")->clearSelection();
        r.digita("Outro");
    } else if (caso == "sem tipo") {
        r.escolhe(2);
        r.digita("Outro");
    } else if (caso == "nova repetida") {
        r.aperta("cmdNovo");
        r.digita(desativado);
        if (contas) r.tipo(0);
    } else {
        r.escolhe(0);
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
    QTest::newRow("primeira conta") << true << QStringList{} << " -D- it's "
                                    << "1| it's |2| ";
    QTest::newRow("conta depois de 1, 2 e 5") << true << Contas << " -D- it's "
                                              << "6| it's |2| ";
    QTest::newRow("primeiro nome") << false << QStringList{} << " - it's "
                                   << "1| it's |1| ";
    QTest::newRow("nome depois de 1, 2 e 3") << false << Nomes << " - it's "
                                             << "4| it's |1| ";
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
    QCOMPARE(r.linhas().last(), linhaNova);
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
    r.escolhe(1);
    r.digita("José");
    r.aperta("cmdGravar");
    QCOMPARE(r.linhas(), (QStringList{" -Maria", "d-José"}));
    QCOMPARE(tabela("CLIENTES"), (QStringList{"1|Maria|1| ", "2|José|1|d", "3|NULL|1| "}));
    // The save empties the box; a click on the line, still selected, loads it again.
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), "");
    r.escolhe(1);
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), "José");
}

void TesteRegistros::mesmoNomeComOutroTipo() {
    Ambiente amb;
    Registro r(amb, true, Contas);
    r.escolhe(0);
    QVERIFY(r.c<QRadioButton>("optTipoConta", 0)->isChecked());
    r.tipo(1);
    QVERIFY(r.salvarLigado());
    r.aperta("cmdGravar");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    QCOMPARE(r.linhas().first(), " -D-Salário");
    QCOMPARE(tabela("CONTAS").first(), "1|Salário|2| ");
}

void TesteRegistros::tipoDesconhecidoDeixaOpcoesLimpas() {
    Ambiente amb;
    Registro r(amb, true, Contas);
    r.escolhe(0);
    r.escolhe(2);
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
    r.aperta("cmdExcluir");
    QCOMPARE(r.linhas().first(), ativa);
    r.escolhe(0);
    QCOMPARE(r.c<QPushButton>("cmdExcluir")->text(), "&Desativar");
    r.aperta("cmdExcluir");
    QCOMPARE(r.linhas().first(), desativada);
    QCOMPARE(r.c<QPushButton>("cmdExcluir")->text(), "&Ativar");
    QCOMPARE(BancoDados->valor("select situacao from " + tabelaNome + " where numero = 1").toString(), "d");
    QVERIFY(!r.salvarLigado());
    r.aperta("cmdExcluir");
    QCOMPARE(r.linhas().first(), ativa);
    QCOMPARE(r.c<QPushButton>("cmdExcluir")->text(), "&Desativar");
    QCOMPARE(BancoDados->valor("select situacao from " + tabelaNome + " where numero = 1").toString(), " ");
}

void TesteRegistros::novoComEdicaoPendentePergunta() {
    Ambiente amb;
    Registro r(amb, true, Contas);
    r.escolhe(0);
    r.aperta("cmdNovo");
    QVERIFY(amb.plataforma.mensagens.isEmpty());
    r.escolhe(0);
    r.digita("Salário novo");
    amb.plataforma.respostas.enqueue(Resposta::Nao);
    r.aperta("cmdNovo");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Deseja salvar as alterações ?"});
    QCOMPARE(amb.plataforma.mensagens[0].botoes, Botoes::SimNao);
    QCOMPARE(r.linhas().first(), " -C-Salário");
    QCOMPARE(tabela("CONTAS").first(), "1|Salário|1| ");
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), "");
    QVERIFY(!r.salvarLigado());
}

void TesteRegistros::outraLinhaSalvaNaLinhaQueEstavaEmEdicao() {
    Ambiente amb;
    Registro r(amb, true, Contas);
    r.escolhe(0);
    r.digita("Ordenado");
    amb.plataforma.respostas.enqueue(Resposta::Sim);
    r.escolhe(1);
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Deseja salvar as alterações ?"});
    QCOMPARE(r.linhas(), (QStringList{" -C-Ordenado", "d-D-Aluguel", " - -Estranha"}));
    QCOMPARE(tabela("CONTAS").first(), "1|Ordenado|1| ");
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), "Aluguel");
}

void TesteRegistros::fecharPerguntaERecarrega() {
    Ambiente amb;
    Registro r(amb, false, Nomes);
    r.escolhe(0);
    r.digita("Mariana");
    amb.plataforma.respostas.enqueue(Resposta::Nao);
    r.aperta("cmdVoltar");
    QCOMPARE(amb.plataforma.textosMensagens(), QStringList{"Deseja salvar as alterações ?"});
    QCOMPARE(r.recargas, 1);
    QCOMPARE(tabela("CLIENTES").first(), "1|Maria|1| ");
}

void TesteRegistros::f1AbreOArquivoDeAjuda_data() {
    // Files present (relative to the test's folder) and what F1 opens: the help file, or the
    // help pages through the desktop ("arquivo:").
    QTest::addColumn<QStringList>("presentes");
    QTest::addColumn<QString>("aberto");
    QTest::newRow("chm ao lado do programa")
        << QStringList{"exe/Brelvo.chm", "share/Brelvo.chm", "exe/ajuda/index.html"} << "exe/Brelvo.chm";
    QTest::newRow("chm do programa instalado") << QStringList{"share/Brelvo.chm"} << "share/Brelvo.chm";
    QTest::newRow("sem chm, páginas ao lado do programa")
        << QStringList{"exe/ajuda/index.html", "share/ajuda/index.html"} << "arquivo:exe/ajuda/index.html";
    QTest::newRow("sem chm, páginas instaladas")
        << QStringList{"share/ajuda/index.html"} << "arquivo:share/ajuda/index.html";
    QTest::newRow("nenhuma ajuda") << QStringList{} << "exe/Brelvo.chm";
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
    if (aberto.startsWith("arquivo:")) {
        QCOMPARE(amb.plataforma.arquivosAbertos, QStringList{amb.caminho(aberto.mid(8))});
        QVERIFY(amb.plataforma.ajudas.isEmpty());
    } else {
        QCOMPARE(amb.plataforma.ajudas, QStringList{amb.caminho(aberto)});
        QVERIFY(amb.plataforma.arquivosAbertos.isEmpty());
    }
    r.tela->hide();
}

void TesteRegistros::gestoNaListaLevaAEscolhaParaACaixa_data() {
    QTest::addColumn<QString>("gesto");
    QTest::addColumn<QString>("escolhida");
    QTest::newRow("botão direito noutra linha") << "direito"
                                                << "Salário";
    QTest::newRow("arrastar até outra linha") << "arrastar"
                                              << "Estranha";
    QTest::newRow("ctrl+clique na linha escolhida") << "ctrl"
                                                    << "Aluguel";
    QTest::newRow("seta para cima") << "seta"
                                    << "Salário";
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
    QCOMPARE(r.c<QLineEdit>("txtgr")->text(), "Aluguel");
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

QTEST_MAIN(TesteRegistros)
#include "tst_registros.moc"
