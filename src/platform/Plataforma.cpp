#include "platform/Plataforma.h"

#include <cstdio>
#include <cstdlib>

namespace {
Plataforma* g_plataforma = nullptr;
}

Plataforma::~Plataforma() = default;

Plataforma& plataforma() {
    if (!g_plataforma) {
        std::fputs("Nenhuma plataforma instalada.\n", stderr);
        std::abort();
    }
    return *g_plataforma;
}

void definePlataforma(Plataforma* p) {
    g_plataforma = p;
}

void Mensagem(const QString& texto, const Titulo& titulo) {
    plataforma().mensagem(texto, titulo, Botoes::OK, Resposta::OK);
}

bool Pergunta(const QString& texto, const Titulo& titulo, Resposta padrao) {
    return plataforma().mensagem(texto, titulo, Botoes::SimNao, padrao) == Resposta::Sim;
}

Resposta PerguntaSimNaoCancelar(const QString& texto, const Titulo& titulo) {
    return plataforma().mensagem(texto, titulo, Botoes::SimNaoCancelar, Resposta::Cancelar);
}

Resposta PerguntaSalvar(const QString& texto, const Titulo& titulo) {
    return plataforma().mensagem(texto, titulo, Botoes::SalvarDescartarCancelar, Resposta::Salvar);
}
