#include "documents/DocumentoPdf.h"

#include "documents/CodigosImagem.h"

#include <poppler-qt6.h>

#include <QtMath>

namespace {

// Poppler reports every oddity of a damaged file on stderr; what matters reaches the user.
void calaPoppler(const QString&, const QVariant&) {}

} // namespace

DocumentoPdf::DocumentoPdf(const QString& caminho) {
    Poppler::setDebugErrorFunction(calaPoppler, QVariant());
    documento_ = Poppler::Document::load(caminho);
    if (!documento_) return;
    if (documento_->isLocked()) {
        estado_ = Estado::Protegido;
        return;
    }
    if (documento_->numPages() <= 0) return;
    documento_->setRenderHint(Poppler::Document::Antialiasing, true);
    // Pages are drawn only to find codes in them: smooth text would double the time.
    documento_->setRenderHint(Poppler::Document::TextAntialiasing, false);
    estado_ = Estado::Aberto;
}

DocumentoPdf::~DocumentoPdf() = default;

int DocumentoPdf::paginas() const {
    return estado_ == Estado::Aberto ? documento_->numPages() : 0;
}

QString DocumentoPdf::texto(int pagina) const {
    const std::unique_ptr<Poppler::Page> p = estado_ == Estado::Aberto ? documento_->page(pagina) : nullptr;
    return p ? p->text(QRectF()) : QString();
}

QImage DocumentoPdf::desenho(int pagina, double dpi) const {
    const std::unique_ptr<Poppler::Page> p = estado_ == Estado::Aberto ? documento_->page(pagina) : nullptr;
    if (!p) return {};
    const QSizeF pontos = p->pageSizeF(); // 1/72 inch
    const double pixels = pontos.width() * pontos.height() * dpi * dpi / (72.0 * 72.0);
    if (pixels > MaximoPixelsProcura) dpi *= qSqrt(MaximoPixelsProcura / pixels);
    return p->renderToImage(dpi, dpi);
}

bool pareceDocumentoPdf(const QByteArray& inicio) {
    return inicio.left(1024).contains("%PDF-");
}
