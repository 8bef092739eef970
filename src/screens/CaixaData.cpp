#include "screens/CaixaData.h"

#include "movements/Datas.h"
#include "movements/Formatos.h"

#include <QInputMethodEvent>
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

namespace {

// Whether every character of a typed text passes the typing rule, the box's text growing as
// each one goes in.
bool passaNaRegra(QString texto, const QString& digitado) {
    for (const QChar c : digitado) {
        int codigo = c.unicode();
        Filtra_Tecla(texto, codigo);
        if (codigo == 0) return false;
        texto += c;
    }
    return true;
}

} // namespace

void CaixaValor::keyPressEvent(QKeyEvent* evento) {
    // Only what would be inserted is typing. Delete carries "\x7f" on X11 and Ctrl+V "\x16":
    // control characters and shortcuts go to the box unfiltered.
    const QString t = evento->text();
    const bool atalho = evento->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!atalho && !t.isEmpty() && t[0].isPrint() && !passaNaRegra(text(), t)) {
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

void CaixaValor::inputMethodEvent(QInputMethodEvent* evento) {
    if (evento->commitString().isEmpty() || passaNaRegra(text(), evento->commitString())) {
        QLineEdit::inputMethodEvent(evento);
        return;
    }
    // The composition ends without its text: the preedit goes, the box keeps what it held.
    QInputMethodEvent semTexto(evento->preeditString(), evento->attributes());
    QLineEdit::inputMethodEvent(&semTexto);
    evento->accept();
}

QSize CaixaData::sizeHint() const {
    QSize tamanho = QLineEdit::sizeHint();
    const QFontMetrics medida(font());
    tamanho.rwidth() +=
        medida.horizontalAdvance(QStringLiteral("00/00/0000 ")) - 17 * medida.horizontalAdvance(QLatin1Char('x'));
    return tamanho;
}
