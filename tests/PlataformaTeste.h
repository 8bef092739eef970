#pragma once

#include "platform/Plataforma.h"

#include <QQueue>
#include <QStringList>
#include <functional>

// The scripted platform of the tests: it answers prompts from queues the test fills, records
// every message, address, file, folder and end request, and fails the test on a prompt that
// nobody queued an answer for.
class PlataformaTeste : public Plataforma {
public:
    struct MensagemVista {
        QString texto;
        Titulo titulo;
        Botoes botoes;
        Resposta padrao; // the button Enter presses
    };

    Resposta mensagem(const QString& texto, const Titulo& titulo, Botoes botoes, Resposta padrao) override;
    QString caixaEntrada(const QString& prompt, const QString& padrao, const Titulo& titulo = SemTitulo) override;
    QString dialogoAbrirArquivo(const QString& extensaoPadrao, const QString& filtro,
                                const QString& pastaInicial) override;
    QString dialogoSalvarArquivo(const QString& extensaoPadrao, const QString& filtro,
                                 const QString& caminhoInicial) override;
    QString textoAreaTransferencia() override { return areaTexto; }
    QImage imagemAreaTransferencia() override { return areaImagem; }
    void copiaTexto(const QString& texto) override { areaTexto = texto; }
    bool abreEndereco(const QString& endereco) override;
    bool abreArquivo(const QString& caminho) override;
    bool mostraPasta(const QString& pasta) override;
    void abreAjuda(const QString& arquivoAjuda, std::function<void()> seFalhar) override;
    QString pastaTemporaria() override { return pastaTemp; }
    QString pastaDadosUsuario() override { return pastaDados; }
    QString pastaPrograma() override { return pastaExe; }
    QString pastaCompartilhada() override { return pastaShare; }
    int larguraTela() override { return largura; }
    void encerra() override { ++encerramentos; }
    void ponteiroOcupado(bool o) override { ocupado = o; }
    void notifica(const QString& titulo, const QString& texto) override {
        notificacoes << titulo + QStringLiteral(": ") + texto;
    }
    QDate hoje() override { return dataHoje; }
    QDateTime agora() override { return QDateTime(dataHoje, horaAgora); }

    // Answers, consumed in order.
    QQueue<Resposta> respostas; // Yes/No and Save/Discard/Cancel boxes
    QQueue<QString> entradas;   // input boxes
    QQueue<QString> arquivos;   // file dialogs, open and save ("" cancels)

    // What the program asked for.
    QList<MensagemVista> mensagens;
    QStringList prompts;           // input boxes: prompt + "|" + default text
    QList<Titulo> titulosEntradas; // input boxes: their titles
    QStringList dialogos;          // file dialogs: extension + "|" + filter + "|" + folder or file
    QStringList enderecos;
    QStringList arquivosAbertos;
    QStringList pastasMostradas;
    QStringList ajudas;
    int encerramentos = 0;
    QStringList notificacoes; // title + ": " + text
    bool ocupado = false;

    // The clipboard.
    QString areaTexto;
    QImage areaImagem;

    // The machine.
    QString pastaTemp;
    QString pastaDados;
    QString pastaExe;
    QString pastaShare;
    int largura = 1024;
    bool abreArquivos = true; // false: no program opens a file
    bool abreAjudas = true;   // false: the desktop has no handler for the help

    QDate dataHoje{2026, 12, 12};
    QTime horaAgora{10, 0};

    QStringList textosMensagens() const;
    // Runs when an address is opened, to see the state at that moment.
    std::function<void(const QString&)> aoAbrirEndereco;
};
