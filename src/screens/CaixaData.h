#pragma once

#include <QLineEdit>

// A masked date box, mask dd/mm/yyyy with a blank as prompt: its text reads "  /  /    " when
// empty.
class CaixaData : public QLineEdit {
    Q_OBJECT
public:
    explicit CaixaData(QWidget* pai = nullptr);
    // The box's text as shown, blanks included.
    QString texto() const { return displayText(); }
    void defineTexto(const QString& texto);
    bool vazia() const;
    // As wide as a date, rather than as the generic box's room for seventeen characters.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void focusInEvent(QFocusEvent* evento) override;
};

// The amount box: typed characters pass the amount typing rule (digits, backspace, one comma),
// whether they come from a key or from an input method (dead keys, compose). Editing keys and
// shortcuts are not typing and keep their work.
class CaixaValor : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
};
