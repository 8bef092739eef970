#pragma once

#include "base/Erro.h"
#include "app/Globais.h"
#include "platform/Plataforma.h"

// Every user action runs through here: an error that nothing else traps is shown as
// "Erro: " and its description, and the program goes on. The box carries the title the screen's
// other boxes carry.
template <class Acao> void protege(Acao&& acao, const Titulo& titulo = TituloSistema) {
    try {
        acao();
    } catch (const Erro& e) {
        Mensagem(QStringLiteral("Erro: ") + e.descricao(), titulo);
    }
}
