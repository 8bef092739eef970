#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace Poppler {
class Document;
}

// A PDF opened for reading its pages' text and drawing them. The file is read as pages are
// asked for, never whole.
class DocumentoPdf {
public:
    enum class Estado { Aberto, Danificado, Protegido };

    explicit DocumentoPdf(const QString& caminho);
    ~DocumentoPdf();
    DocumentoPdf(const DocumentoPdf&) = delete;
    DocumentoPdf& operator=(const DocumentoPdf&) = delete;

    Estado estado() const { return estado_; }
    int paginas() const;
    QString texto(int pagina) const;
    // The page drawn at `dpi`, or at less when that would take more pixels than an image is
    // scanned at (a page may be metres wide); null when it cannot be drawn.
    QImage desenho(int pagina, double dpi) const;

private:
    std::unique_ptr<Poppler::Document> documento_;
    Estado estado_ = Estado::Danificado;
};

// "%PDF-" within the first kilobyte, where readers look for it.
bool pareceDocumentoPdf(const QByteArray& inicio);
