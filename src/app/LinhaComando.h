#pragma once

#include <QStringList>
#include <memory>

class QCommandLineParser;
class QTranslator;

// The command lines of the program and of the database creator. Both answer --help/-h and
// --version/-v on the standard output and end with status 0; a wrong argument is reported on
// the error output and ends with status 2. None of this needs a window system.

inline constexpr int SaidaErroUso = 2;

struct LinhaComando {
    bool terminar = false; // help, version or an error was answered: end with `codigo`
    int codigo = 0;
};

// Adds the help and version options to `parser`, parses `argumentos` (the first being the
// command) and answers help, version and errors. An argument that starts with "-" and is not
// an option is refused unless it follows "--".
LinhaComando analisaLinhaComando(QCommandLineParser& parser, const QStringList& argumentos);
// Reports a wrong use of the command and gives the status to end with.
int erroDeUso(const QString& texto);
// Qt's own texts in Portuguese (dialogs, the parser's headings), in use while this lives.
class TraducaoQt {
public:
    TraducaoQt();
    ~TraducaoQt();
    TraducaoQt(const TraducaoQt&) = delete;
    TraducaoQt& operator=(const TraducaoQt&) = delete;
    bool carregada() const { return m_carregada; }

private:
    std::unique_ptr<QTranslator> m_base;
    std::unique_ptr<QTranslator> m_icones;
    bool m_carregada = false;
};
