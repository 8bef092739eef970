#pragma once

#include <QLabel>

// A one-line label whose text, when longer than the room it is given, ends in "…" instead of
// widening the window; the whole text is its tool tip.
class RotuloElidido : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void defineTextoCompleto(const QString& texto);
    const QString& textoCompleto() const { return m_completo; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void elide();
    QString m_completo;
};
