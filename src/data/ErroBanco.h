#pragma once

#include "app/Erro.h"

// An error raised by the database engine; its description is the engine's own text.
class ErroBanco : public Erro {
public:
    using Erro::Erro;
};
