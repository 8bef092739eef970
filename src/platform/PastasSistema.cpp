#include "platform/PastasSistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString pastaTemporariaDoSistema() {
    return QDir::tempPath();
}

QString pastaDadosDoSistema() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString pastaProgramaDoSistema() {
    return QCoreApplication::applicationDirPath();
}

QString pastaCompartilhadaDoSistema() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(BRELVO_PASTA_COMPARTILHADA));
}
