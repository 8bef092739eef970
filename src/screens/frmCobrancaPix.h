#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// A PIX charge shown to the user: the BR Code as a QR image to scan from the screen and as the
// "copia e cola" text, with Copiar (the clipboard), Salvar imagem... (a PNG to send) and Fechar.
class frmCobrancaPix : public QDialog {
    Q_OBJECT
public:
    // codigo: the BR Code; resumo: one line saying what is charged, to whom it is paid;
    // arquivo: the name the saved image is offered under.
    frmCobrancaPix(const QString& codigo, const QString& resumo, const QString& arquivo, QWidget* pai = nullptr);

    void cmdCopiar_Click();
    void cmdSalvarImagem_Click();

    // The side the QR is drawn at on the screen, in the screen's logical pixels, at least.
    static constexpr int LadoNaTela = 264;
    // Pixels per module of the saved image: sharp when printed or sent, small as a file.
    static constexpr int PixelsPorModuloArquivo = 10;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    // Draws the QR for the display the screen is on: whole device pixels per module.
    void desenhaNaTela();

    QString m_codigo;
    QString m_arquivo;
    bool m_seguindoTela = false;
    QLabel* picQrCode = nullptr;
    QPlainTextEdit* txtCodigoPix = nullptr;
    QLabel* lblSituacao = nullptr;
    QPushButton* cmdCopiar = nullptr;
    QPushButton* cmdSalvarImagem = nullptr;
    QPushButton* cmdFechar = nullptr;
};
