#pragma once

#include <QStringList>

class QCommandLineParser;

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
