#include "screens/Paleta.h"

#include "movements/Cores.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class Seguidor : public QObject {
public:
    Seguidor(QWidget* controle, const char* chave) : QObject(controle) {
        setObjectName(QString::fromLatin1(chave));
        controle->installEventFilter(this);
    }
    void define(std::function<void()> aplica) {
        m_aplica = std::move(aplica);
        executa();
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::Show:
        case QEvent::ScreenChangeInternal:
            executa();
            break;
        default:
            break;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    void executa() {
        // Setting the colours changes the palette again: that change is ours, not the theme's.
        if (m_aplicando || !m_aplica) return;
        m_aplicando = true;
        m_aplica();
        m_aplicando = false;
    }
    std::function<void()> m_aplica;
    bool m_aplicando = false;
};

// The palette the control would have without our colours: its parent's, or the application's.
QPalette paletaHerdada(const QWidget* controle) {
    if (const QWidget* pai = controle->parentWidget()) return pai->palette();
    return QApplication::palette(controle);
}

} // namespace

void seguePaleta(QWidget* controle, const char* chave, std::function<void()> aplica) {
    auto* s =
        dynamic_cast<Seguidor*>(controle->findChild<QObject*>(QString::fromLatin1(chave), Qt::FindDirectChildrenOnly));
    if (!s) s = new Seguidor(controle, chave);
    s->define(std::move(aplica));
}

void pintaTexto(QWidget* controle, const QColor& desenhada) {
    seguePaleta(controle, "brelvo-texto", [controle, desenhada] {
        const QPalette herdada = paletaHerdada(controle);
        QPalette cores = controle->palette();
        cores.setColor(controle->foregroundRole(), Cores::texto(desenhada, herdada.color(controle->backgroundRole())));
        controle->setPalette(cores);
    });
}

void pintaFundo(QWidget* controle, const QColor& desenhada) {
    seguePaleta(controle, "brelvo-fundo", [controle, desenhada] {
        const QPalette herdada = paletaHerdada(controle);
        const QColor fundo = Cores::fundo(desenhada, herdada.color(QPalette::Base));
        QPalette cores = controle->palette();
        cores.setColor(QPalette::Base, fundo);
        cores.setColor(QPalette::Text, Cores::textoSobre(fundo, herdada.color(QPalette::Text)));
        controle->setPalette(cores);
    });
}
