#include "screens/CaixaData.h"

#include "movements/Datas.h"
#include "movements/Formatos.h"

#include <QKeyEvent>

CaixaData::CaixaData(QWidget* pai) : QLineEdit(pai) {
    setInputMask(QStringLiteral("99/99/9999; "));
    defineTexto(DataVazia);
}

void CaixaData::defineTexto(const QString& texto) {
    setText(texto == DataVazia ? QString() : texto);
    // Typing into an empty box starts at the day.
    if (vazia()) setCursorPosition(0);
}

void CaixaData::focusInEvent(QFocusEvent* evento) {
    QLineEdit::focusInEvent(evento);
    if (vazia()) setCursorPosition(0);
}

bool CaixaData::vazia() const {
    return texto() == DataVazia;
}

void CaixaValor::keyPressEvent(QKeyEvent* evento) {
    // Only typed characters are filtered; keys without text (arrows, Delete) keep their work.
    const QString t = evento->text();
    if (t.size() == 1) {
        int codigo = t[0].unicode();
        Filtra_Tecla(text(), codigo);
        if (codigo == 0) {
            evento->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(evento);
}
