// Bills read into the panel: what the reading screen or a drop onto the window found, a boleto
// with its PIX code beside it, and a carnê of several boletos.

#include "screens/frmMovimentos.h"

#include "app/Globais.h"
#include "data/Esquema.h"
#include "movements/Codigos.h"
#include "movements/Datas.h"
#include "movements/Leitura.h"
#include "movements/Lidos.h"
#include "movements/ModeloGrade.h"
#include "movements/Parcelas.h"
#include "platform/Plataforma.h"
#include "registers/Seletores.h"
#include "screens/CaixaData.h"
#include "screens/Protecao.h"
#include "screens/frmCarne.h"
#include "screens/frmLeitura.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <algorithm>

namespace {

// What a drop brought, copied out of the drag before it ends.
struct Solto {
    QStringList arquivos;
    QImage imagem;
    QString texto;
    bool vazio() const { return arquivos.isEmpty() && imagem.isNull() && texto.trimmed().isEmpty(); }
};

Solto doArraste(const QMimeData* dados) {
    Solto solto;
    if (!dados) return solto;
    if (dados->hasUrls()) {
        // A web address is no document to read here; its text is not taken either.
        for (const QUrl& url : dados->urls())
            if (url.isLocalFile()) solto.arquivos << url.toLocalFile();
        return solto;
    }
    if (dados->hasImage()) {
        solto.imagem = qvariant_cast<QImage>(dados->imageData());
        if (!solto.imagem.isNull()) return solto;
    }
    if (dados->hasText()) solto.texto = dados->text();
    return solto;
}

} // namespace

bool frmMovimentos::poeDocumento(const DocumentoLido& documento) {
    if (documento.boletos.size() > 1) return poeCarne(documento.boletos);
    if (documento.boletos.size() == 1) {
        if (!poeBoleto(documento.boletos.first())) return false;
        // A boleto with a PIX code printed beside it (a "boleto híbrido") is paid either way:
        // both are kept, and a code of an earlier bill goes.
        codigoPix.clear();
        for (const CodigoPix& pix : documento.pix)
            if (pix.texto.size() <= campoCodigoPix().tamanho) {
                codigoPix = pix.texto;
                break;
            }
        return true;
    }
    if (documento.pix.isEmpty()) return false;
    if (!poePix(documento.pix.first())) return false;
    linhaBoleto.clear();
    return true;
}

bool frmMovimentos::poeCarne(const QList<Boleto>& boletos) {
    // One movement per boleto is made from a new movement, as installments are, and takes its
    // account: without them only filling the panel is offered.
    PlanoParcelas plano;
    QString motivo;
    QString cadastro = txtDtCadastro->texto();
    if (!incluindo)
        motivo = QStringLiteral("Para criar um movimento por boleto, comece um movimento novo (N).");
    else if (cmbContas->currentIndex() <= 0)
        motivo = QStringLiteral("Para criar um movimento por boleto, escolha antes a conta no painel.");
    else if (!txtDtCadastro->vazia() && !Data_Valida(cadastro))
        motivo = QStringLiteral("Para criar um movimento por boleto, corrija antes a data de cadastro do painel.");
    if (motivo.isEmpty()) {
        plano = planoDoCarne(boletos);
        motivo = plano.erro;
    }

    frmCarne tela(boletos, motivo.isEmpty(), motivo, this);
    if (tela.exec() != QDialog::Accepted) return false;
    if (tela.escolha() == frmCarne::Escolha::Preencher) {
        DocumentoLido um;
        um.boletos << boletos.at(tela.escolhido());
        return poeDocumento(um);
    }
    if (tela.escolha() != frmCarne::Escolha::Criar || !motivo.isEmpty()) return false;

    const ValoresPainel v = valoresPainel();
    QHash<QString, QVariant> campos = camposDeVarios(v);
    // Each movement keeps its own boleto's line, to be paid with.
    QList<QHash<QString, QVariant>> deCada;
    for (const Boleto& b : boletos) {
        QHash<QString, QVariant> proprios;
        proprios.insert(campoLinhaDigitavel().nome, b.linha);
        if (b.tipo == Boleto::Tipo::Bancario) proprios.insert(QStringLiteral("tipo_pagamento"), CodigoPagamentoBoleto);
        deCada << proprios;
    }
    mostraMovimentosNovos(gravaParcelas(*BancoDados, campos, v.observacao, plano, deCada));
    return true;
}

bool frmMovimentos::painelParaDocumento() {
    // A new movement being typed takes the reading; anything else gives way to a new movement,
    // after the user says what becomes of unsaved changes.
    if (cmdMovSalvar->isEnabled()) {
        if (!confirmaAlteracoes()) return false;
    } else if (incluindo) {
        return true;
    }
    if (!incluindo) cmdMovNovo_Click();
    return incluindo;
}

bool frmMovimentos::aceitaSolto(const QDropEvent* evento) const {
    // Text dragged inside the program itself is no bill; without a file open there is no panel.
    if (evento->source() || !cmdMovNovo->isEnabled()) return false;
    const QMimeData* dados = evento->mimeData();
    if (!dados) return false;
    // Told by what the drag offers, without decoding an image at every move of the mouse.
    if (dados->hasUrls()) {
        const QList<QUrl> urls = dados->urls();
        return std::any_of(urls.cbegin(), urls.cend(), [](const QUrl& url) { return url.isLocalFile(); });
    }
    return dados->hasImage() || !dados->text().trimmed().isEmpty();
}

bool frmMovimentos::arquivoSobreCaixa(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if ((tipo != QEvent::DragEnter && tipo != QEvent::DragMove && tipo != QEvent::Drop) ||
        !qobject_cast<QLineEdit*>(objeto))
        return false;
    // Dragged text goes into the box, as in any program.
    auto* solto = static_cast<QDropEvent*>(evento);
    if (!solto->mimeData() || !solto->mimeData()->hasUrls()) return false;
    if (tipo == QEvent::Drop)
        dropEvent(solto);
    else
        dragMoveEvent(static_cast<QDragMoveEvent*>(evento));
    return true;
}

void frmMovimentos::dragEnterEvent(QDragEnterEvent* evento) {
    dragMoveEvent(evento);
}

void frmMovimentos::dragMoveEvent(QDragMoveEvent* evento) {
    if (aceitaSolto(evento))
        evento->acceptProposedAction();
    else
        evento->ignore();
}

void frmMovimentos::dropEvent(QDropEvent* evento) {
    if (!aceitaSolto(evento)) {
        evento->ignore();
        return;
    }
    const Solto solto = doArraste(evento->mimeData());
    evento->acceptProposedAction();
    // The program that the drag came from waits until the drop returns: the reading, which may
    // ask questions and open screens, runs right after.
    QMetaObject::invokeMethod(
        this, [this, solto] { protege([&] { leSolto(solto.arquivos, solto.imagem, solto.texto); }); },
        Qt::QueuedConnection);
}

void frmMovimentos::leSolto(const QStringList& arquivos, const QImage& imagem, const QString& texto) {
    std::optional<DocumentoLido> documento;
    if (arquivos.size() > 1) {
        Mensagem(QStringLiteral("Arraste um arquivo de cada vez."), TituloSistema);
        return;
    }
    if (!arquivos.isEmpty())
        documento = leArquivoParaOPainel(arquivos.first());
    else if (!imagem.isNull())
        documento = leImagemParaOPainel(imagem, QStringLiteral("Nenhuma linha digitável, código de barras ou código "
                                                               "PIX foi encontrado na imagem arrastada."));
    else
        documento = leTextoParaOPainel(texto);
    if (!documento || !painelParaDocumento()) return;
    poeDocumento(*documento);
}
