#include "screens/frmParametros.h"

#include "app/Globais.h"

frmParametros::frmParametros(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("frmParametros"));
    setWindowTitle(TituloSistema);
    setModal(true);
    resize(480, 360);
}
