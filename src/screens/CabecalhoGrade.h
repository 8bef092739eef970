#pragma once

#include <QHeaderView>

// The movement grid's header. Styles shade a section's background colour into a gradient; the
// sections the model gives a colour are painted in that one flat colour, with their text in the
// model's font.
class CabecalhoGrade : public QHeaderView {
    Q_OBJECT
public:
    explicit CabecalhoGrade(QWidget* pai = nullptr);

protected:
    void paintSection(QPainter* pintor, const QRect& retangulo, int secao) const override;
};
