#include "platform/PlataformaConsole.h"

#include "platform/PastasSistema.h"

#include <cstdio>

Resposta PlataformaConsole::mensagem(const QString& texto, const Titulo&, Botoes botoes, Resposta) {
    std::fprintf(stderr, "%s\n", qPrintable(texto));
    // Nobody answers: whatever changes nothing.
    if (botoes == Botoes::SalvarDescartarCancelar || botoes == Botoes::SimNaoCancelar) return Resposta::Cancelar;
    return botoes == Botoes::OK ? Resposta::OK : Resposta::Nao;
}

QString PlataformaConsole::pastaTemporaria() {
    return pastaTemporariaDoSistema();
}

QString PlataformaConsole::pastaDadosUsuario() {
    return pastaDadosDoSistema();
}

QString PlataformaConsole::pastaPrograma() {
    return pastaProgramaDoSistema();
}

QString PlataformaConsole::pastaCompartilhada() {
    return pastaCompartilhadaDoSistema();
}
