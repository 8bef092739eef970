#include "platform/PastasSistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A real folder of this user that nobody else can enter; links are not followed.
bool ehPastaPrivada(const QByteArray& caminho, struct stat* info) {
    return ::lstat(caminho.constData(), info) == 0 && S_ISDIR(info->st_mode) && info->st_uid == ::geteuid() &&
           (info->st_mode & 077) == 0;
}

} // namespace

QString pastaTemporariaDoSistema() {
    return QDir::tempPath();
}

QString pastaDadosDoSistema() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString pastaProgramaDoSistema() {
    return QCoreApplication::applicationDirPath();
}

QString pastaExecucaoDoSistema() {
    const QString pasta = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (pasta.isEmpty() || !QDir::isAbsolutePath(pasta)) return QString();
    struct stat info {};
    return ehPastaPrivada(QFile::encodeName(pasta), &info) ? pasta : QString();
}

bool preparaPastaPrivada(const QString& pasta, QString* erro) {
    const QByteArray nome = QFile::encodeName(pasta);
    if (::mkdir(nome.constData(), 0700) != 0 && errno != EEXIST) {
        *erro = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (::lstat(nome.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        *erro = QStringLiteral("não é uma pasta deste usuário");
        return false;
    }
    if ((info.st_mode & 077) != 0 && ::chmod(nome.constData(), 0700) != 0) {
        *erro = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

bool criaArquivoPrivado(const QString& caminho) {
    const int fd =
        ::open(QFile::encodeName(caminho).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // Exactly these bits, whatever the umask.
    const bool privado = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return privado;
}

bool criaPastasPrivadas(const QString& pasta) {
    const QFileInfo info(pasta);
    if (info.exists()) return info.isDir();
    if (info.isSymLink() || info.isRoot()) return false;
    if (!criaPastasPrivadas(info.absolutePath())) return false;
    const QByteArray nome = QFile::encodeName(pasta);
    if (::mkdir(nome.constData(), 0700) != 0) return errno == EEXIST && QFileInfo(pasta).isDir();
    return ::chmod(nome.constData(), 0700) == 0;
}

bool pastaPermiteGravar(const QString& pasta) {
    // The effective user decides, as it does for the engine's own files.
    return ::faccessat(AT_FDCWD, QFile::encodeName(pasta).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

QString pastaCompartilhadaDoSistema() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(BRELVO_PASTA_COMPARTILHADA));
}
