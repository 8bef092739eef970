#pragma once

#include "base/Erro.h"

#include <functional>

// An error raised by the database engine. Its description is a Portuguese sentence chosen by
// the engine's result code, saying what happened and what to do, followed by the engine's own
// text in parentheses; a code without a sentence of its own keeps the engine's text alone.
class ErroBanco : public Erro {
public:
    using Erro::Erro;
};

// A copy that failed because the file being copied cannot be read whole: the file itself is
// damaged. Its description is the engine's own text.
class ErroArquivoDanificado : public ErroBanco {
public:
    using ErroBanco::ErroBanco;
};

// The description for a result code (primary or extended) and the engine's text.
QString textoErroMotor(int codigo, const QString& textoMotor);

// The description of a copy's failure to write the copy, by the result code: a sentence about
// the copy (never about the database, which a failed copy leaves as it was), then the engine's
// text in parentheses.
QString textoErroCopia(int codigo, const QString& textoMotor);

// Where a damaged or unreadable file's message sends the user: whoever keeps copies of the
// database answers with a sentence naming the newest one (empty when there is none).
void defineIndicacaoCopia(std::function<QString()> indicacao);
