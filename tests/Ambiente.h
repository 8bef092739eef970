#pragma once

#include "PlataformaTeste.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

class QAction;
class QWidget;

// Each test's own world: a temporary folder holding the program, temporary and data folders
// and the settings store, with the scripted platform installed. Globals are reset on both
// ends.
class Ambiente {
public:
    Ambiente();
    ~Ambiente();
    Ambiente(const Ambiente&) = delete;
    Ambiente& operator=(const Ambiente&) = delete;

    QString caminho(const QString& relativo) const { return m_dir.filePath(relativo); }
    // The data folder the start-up computes: <dados>/Quenda/Brelvo/
    QString pastaAppData() const { return caminho(QStringLiteral("dados/Quenda/Brelvo/")); }

    PlataformaTeste plataforma;

private:
    QTemporaryDir m_dir;
};

// A fresh database file holding the named tables of the system (with their indexes), under the
// configured password.
void criaBancoTeste(const QString& caminho, const QStringList& tabelas);
// Runs the standard sqlcipher shell on a file with the configured key and a script; gives
// what it printed. Fails the test when the shell fails.
QString shellSqlcipher(const QString& caminho, const QString& script, const QString& senha = QString());
// The bytes of a file, to prove it was not touched.
QByteArray conteudo(const QString& caminho);
void escreveArquivo(const QString& caminho, const QByteArray& bytes);

// The default database of the test's data folder (where the start-up looks for it), holding
// every table of the system, with the statements run on it.
void criaBancoPadrao(const Ambiente& amb, const QStringList& comandos = {});

// A control of a screen by its name (and index, for control arrays); fails the test, naming
// what is missing, when there is none.
QObject* achaObjeto(QObject* raiz, const QString& nome, int indice);
template <class T> T* acha(QObject* raiz, const QString& nome, int indice = -1) {
    return qobject_cast<T*>(achaObjeto(raiz, nome, indice));
}

// Chooses an entry of the window's menu bar with the mouse: a click on its menu's title, then on
// the entry.
void escolheNoMenu(QWidget* tela, QAction* acao);

// Permissions only bind an ordinary user: run as root, the files under the given folder (if
// any) pass to "nobody" and the process takes that user's identity until the end of the scope.
// ok() is false when that could not be done (an ordinary user cannot change identity). SQLite
// also cannot then change the mode of a device a test links a journal to.
class ComoUsuarioComum {
public:
    explicit ComoUsuarioComum(const QString& pasta = QString());
    ~ComoUsuarioComum();
    ComoUsuarioComum(const ComoUsuarioComum&) = delete;
    ComoUsuarioComum& operator=(const ComoUsuarioComum&) = delete;
    bool ok() const { return m_trocou; }

private:
    bool m_trocou = false;
};

// Runs functions of this same test program again in a child process whose environment has these
// variables besides the parent's (a scale, a test platform with other screens). What the child
// printed, and whether it ended with status 0 in time.
struct TesteNoFilho {
    bool passou = false;
    QString saida;
};
TesteNoFilho rodaTesteNoFilho(const QStringList& argumentos, const QList<std::pair<QString, QString>>& variaveis,
                              int esperaMs = 120000);
// The offscreen test platform with these screens (name and place) at 96 dpi, its description
// written into the folder: the value for QT_QPA_PLATFORM.
QString plataformaComTelas(const QString& pasta, const QList<std::pair<QString, QRect>>& telas);
