#include "app/Aplicacao.h"

#include "app/Sobre.h"

#include <QGuiApplication>

void configuraAplicacao() {
    // Also the window's class on X11, which the desktop entry's StartupWMClass names.
    QGuiApplication::setApplicationName(QStringLiteral("Brelvo"));
    QGuiApplication::setApplicationVersion(textoVersao());
    QGuiApplication::setDesktopFileName(idDesktop());
    QGuiApplication::setWindowIcon(iconePrograma());
}

QIcon iconePrograma() {
    QIcon icone;
    for (const int tamanho : {16, 24, 32, 48, 64, 128, 256})
        icone.addFile(QStringLiteral(":/icones/%1.png").arg(tamanho), QSize(tamanho, tamanho));
    return icone;
}

QString idDesktop() {
    return QStringLiteral(BRELVO_ID);
}
