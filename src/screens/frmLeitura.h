#pragma once

#include "movements/Leitura.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// Reads a bill into the movement panel: a digitable line, a barcode number or a PIX code typed
// or pasted into the box, a PDF or an image chosen with the file dialog, or what the clipboard
// holds (its text, or its image when it has no text). What was read goes to `aplica`, which fills
// the panel and says whether it took it; the screen closes when it did. A text refused, by the
// reading or by the panel, stays in the box with the message, to be fixed.
class frmLeitura : public QDialog {
    Q_OBJECT
public:
    using Aplica = std::function<bool(const DocumentoLido&)>;
    // inicial: what the movement holds (its line, formatted, or its PIX code); pixGuardado: the
    // PIX code it keeps beside its boleto line, shown to be copied.
    frmLeitura(const QString& inicial, const QString& pixGuardado, Aplica aplica, QWidget* pai = nullptr);

    void cmdOK_Click();
    void cmdArquivo_Click();
    void cmdColar_Click();

private:
    void leTextoDaCaixa(const QString& texto);
    void entrega(const std::optional<DocumentoLido>& documento);

    QString m_inicial;
    Aplica m_aplica;
    QLineEdit* txtCodigo = nullptr;
    QLineEdit* txtPixGuardado = nullptr;
    QPushButton* cmdArquivo = nullptr;
    QPushButton* cmdColar = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancelar = nullptr;
};

// The reading of a text, a file or an image for the panel, each saying in a message box why it
// gives nothing (a refused code, a file that cannot be read, nothing found in it).
std::optional<DocumentoLido> leTextoParaOPainel(const QString& texto);
std::optional<DocumentoLido> leArquivoParaOPainel(const QString& caminho);
// nadaEncontrado is the message when nothing is found in the image.
std::optional<DocumentoLido> leImagemParaOPainel(const QImage& imagem, const QString& nadaEncontrado);
