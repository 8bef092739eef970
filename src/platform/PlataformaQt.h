#pragma once

#include "platform/Plataforma.h"

// The platform of the running program: Qt's dialogs and the desktop's shell.
class PlataformaQt : public Plataforma {
public:
    Resposta mensagem(const QString& texto, const Titulo& titulo, Botoes botoes, Resposta padrao) override;
    QString caixaEntrada(const QString& prompt, const QString& padrao, const Titulo& titulo = SemTitulo) override;
    QString dialogoAbrirArquivo(const QString& extensaoPadrao, const QString& filtro,
                                const QString& pastaInicial) override;
    QString dialogoSalvarArquivo(const QString& extensaoPadrao, const QString& filtro,
                                 const QString& caminhoInicial) override;
    QString textoAreaTransferencia() override;
    QImage imagemAreaTransferencia() override;
    void copiaTexto(const QString& texto) override;
    bool abreEndereco(const QString& endereco) override;
    bool abreArquivo(const QString& caminho) override;
    bool mostraPasta(const QString& pasta) override;
    void abreAjuda(const QString& arquivoAjuda, std::function<void()> seFalhar) override;
    QString pastaTemporaria() override;
    QString pastaDadosUsuario() override;
    QString pastaPrograma() override;
    QString pastaCompartilhada() override;
    int larguraTela() override;
    void encerra() override;
    void ponteiroOcupado(bool ocupado) override;
    void notifica(const QString& titulo, const QString& texto) override;
    QDate hoje() override;
    QDateTime agora() override;

private:
    bool m_ocupado = false;
};

// "description|pattern|..." as a file dialog filter: "Banco|*.dbk" gives "Banco (*.dbk)".
QString filtroDialogo(const QString& filtro);
