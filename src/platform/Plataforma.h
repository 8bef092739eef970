#pragma once

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

// What the operating system gives a desktop program. Every prompt, dialog, shell request and
// system folder goes through here, so that tests can answer and watch them.

enum class Botoes { OK, SimNao, SalvarDescartarCancelar, SimNaoCancelar };
enum class Resposta { OK, Sim, Nao, Salvar, Descartar, Cancelar };

// A message box's title: the program's title, or none (the window system then shows the
// application's default title).
using Titulo = std::optional<QString>;
inline const Titulo SemTitulo = std::nullopt;

class Plataforma {
public:
    virtual ~Plataforma();

    // A message box without icon: OK; Yes and No; Save, Discard and Cancel; or Yes, No and
    // Cancel. padrao is the button that Enter presses (ignored for OK); Esc answers No, or
    // Cancel where there is one.
    virtual Resposta mensagem(const QString& texto, const Titulo& titulo, Botoes botoes, Resposta padrao) = 0;
    // An input box, by default without a title of its own; empty when cancelled.
    virtual QString caixaEntrada(const QString& prompt, const QString& padrao, const Titulo& titulo = SemTitulo) = 0;
    // A file-open dialog; the filter is written "description|pattern"; empty when cancelled.
    virtual QString dialogoAbrirArquivo(const QString& extensaoPadrao, const QString& filtro,
                                        const QString& pastaInicial) = 0;
    // A file-save dialog that asks before replacing a file; empty when cancelled.
    virtual QString dialogoSalvarArquivo(const QString& extensaoPadrao, const QString& filtro,
                                         const QString& caminhoInicial) = 0;
    // The clipboard: its text (empty when it holds none), its image (null when it holds none),
    // and putting a text on it.
    virtual QString textoAreaTransferencia() = 0;
    virtual QImage imagemAreaTransferencia() = 0;
    virtual void copiaTexto(const QString& texto) = 0;

    // The desktop shell: a web address, a file with its default program, a folder in the
    // file manager. Each answers whether the shell took the request.
    virtual bool abreEndereco(const QString& endereco) = 0;
    virtual bool abreArquivo(const QString& caminho) = 0;
    virtual bool mostraPasta(const QString& pasta) = 0;
    // A help file or page, with the desktop's handler for it. The handler may fail after the
    // call returns (no program for the type): `seFalhar` then runs, later, on this thread.
    virtual void abreAjuda(const QString& arquivoAjuda, std::function<void()> seFalhar) = 0;

    // System folders, without a trailing separator; empty when the system has none.
    virtual QString pastaTemporaria() = 0;
    virtual QString pastaDadosUsuario() = 0;
    virtual QString pastaPrograma() = 0;
    // Where an installed program keeps its help and other files (share/brelvo beside bin/).
    virtual QString pastaCompartilhada() = 0;

    // The width of the display in pixels.
    virtual int larguraTela() = 0;

    // Ends the program at once; the caller returns right after asking.
    virtual void encerra() = 0;
    virtual void ponteiroOcupado(bool ocupado) = 0;

    // A desktop notification that asks nothing and blocks nothing; without a notification
    // service it is simply not shown.
    virtual void notifica(const QString& titulo, const QString& texto) = 0;

    // The clock: everything that depends on today asks here.
    virtual QDate hoje() = 0;
    virtual QDateTime agora() = 0;
};

Plataforma& plataforma();
// Installs the platform in use (not owned); the program installs the Qt one, tests a double.
void definePlataforma(Plataforma* p);

// Shortcuts for the kinds of message box the program shows. A question whose Yes deletes or
// throws work away takes No as its default button.
void Mensagem(const QString& texto, const Titulo& titulo = SemTitulo);
bool Pergunta(const QString& texto, const Titulo& titulo = SemTitulo, Resposta padrao = Resposta::Sim);
// Unsaved work: Salvar, Descartar or Cancelar, Salvar by default.
Resposta PerguntaSalvar(const QString& texto, const Titulo& titulo = SemTitulo);
// Yes, No or Cancel, Cancel by default: for a question whose Yes and No both change the data.
Resposta PerguntaSimNaoCancelar(const QString& texto, const Titulo& titulo = SemTitulo);
