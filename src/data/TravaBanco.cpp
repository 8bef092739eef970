#include "data/TravaBanco.h"

#include <QLockFile>

QString TravaBanco::arquivoDaTrava(const QString& caminhoBanco) {
    return caminhoBanco + QStringLiteral(".lock");
}

TravaBanco::TravaBanco(const QString& caminhoBanco)
    : m_arquivo(arquivoDaTrava(caminhoBanco)), m_trava(std::make_unique<QLockFile>(m_arquivo)) {
    // The lock is held for hours: only a dead owner makes it stale, never its age.
    m_trava->setStaleLockTime(0);
    if (m_trava->tryLock(0)) {
        m_resultado = Resultado::Obtida;
        return;
    }
    m_resultado = m_trava->error() == QLockFile::LockFailedError ? Resultado::Ocupada : Resultado::Impossivel;
}

TravaBanco::~TravaBanco() = default;

QString TravaBanco::dono() const {
    qint64 pid = 0;
    QString maquina;
    QString programa;
    if (!m_trava->getLockInfo(&pid, &maquina, &programa)) return QString();
    return QStringLiteral("computador %1, processo %2").arg(maquina).arg(pid);
}
