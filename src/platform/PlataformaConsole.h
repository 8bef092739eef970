#pragma once

#include "platform/Plataforma.h"

// The platform of the command-line tools: the system's folders and clock, messages on the error
// output, and no prompts (a question is answered No, an input box or file dialog is cancelled).
class PlataformaConsole : public Plataforma {
public:
    Resposta mensagem(const QString& texto, const Titulo& titulo, Botoes botoes, Resposta padrao) override;
    QString caixaEntrada(const QString&, const QString&, const Titulo& = SemTitulo) override { return {}; }
    QString dialogoAbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString dialogoSalvarArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString textoAreaTransferencia() override { return {}; }
    QImage imagemAreaTransferencia() override { return {}; }
    void copiaTexto(const QString&) override {}
    bool abreEndereco(const QString&) override { return false; }
    bool abreArquivo(const QString&) override { return false; }
    bool mostraPasta(const QString&) override { return false; }
    void abreAjuda(const QString&, std::function<void()> seFalhar) override {
        if (seFalhar) seFalhar();
    }
    QString pastaTemporaria() override;
    QString pastaDadosUsuario() override;
    QString pastaPrograma() override;
    QString pastaCompartilhada() override;
    int larguraTela() override { return 1024; }
    void encerra() override {}
    void ponteiroOcupado(bool) override {}
    void notifica(const QString&, const QString&) override {}
    QDate hoje() override { return QDate::currentDate(); }
    QDateTime agora() override { return QDateTime::currentDateTime(); }
};
