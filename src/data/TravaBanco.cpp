#include "data/TravaBanco.h"

#include "base/Escrita.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray nativo(const QString& caminho) {
    return QFile::encodeName(caminho);
}

QString textoErro(int erro) {
    return QString::fromLocal8Bit(std::strerror(erro));
}

// The program's own file name, as /proc names a process's program ("brelvo").
QString nomePrograma(pid_t processo) {
    char destino[4096];
    const QByteArray link = "/proc/" + QByteArray::number(processo) + "/exe";
    const ssize_t n = ::readlink(link.constData(), destino, sizeof destino - 1);
    if (n <= 0) return QString();
    QString caminho = QFile::decodeName(QByteArray(destino, int(n)));
    // A program replaced by an update while running.
    if (caminho.endsWith(QLatin1String(" (deleted)"))) caminho.chop(10);
    return QFileInfo(caminho).fileName();
}

QString nomeUsuario(uid_t uid) {
    struct passwd pw {};
    struct passwd* achado = nullptr;
    char buffer[4096];
    if (::getpwuid_r(uid, &pw, buffer, sizeof buffer, &achado) == 0 && achado)
        return QString::fromLocal8Bit(pw.pw_name);
    return QString::number(uid);
}

// A process that has ended but whose parent has not collected it yet (a program stopped by a
// signal under a shell or launcher that waits later) still answers to its number.
bool processoTerminado(pid_t processo) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(processo));
    if (!f.open(QIODevice::ReadOnly)) return false;
    // "pid (name) S ...": the name may hold blanks and parentheses, the state follows the last ")".
    const QByteArray linha = f.readLine();
    const qsizetype fim = linha.lastIndexOf(')');
    if (fim < 0 || fim + 2 >= linha.size()) return false;
    const char estado = linha.at(fim + 2);
    return estado == 'Z' || estado == 'X';
}

// Whether the process named by a lock is still the program that wrote it: alive, and not a
// new process that happens to have been given the same number.
bool processoVivo(qint64 processo, const QString& programa) {
    if (processo <= 0 || processo > std::numeric_limits<pid_t>::max()) return false;
    if (::kill(pid_t(processo), 0) != 0 && errno != EPERM) return false;
    if (processoTerminado(pid_t(processo))) return false;
    const QString nome = nomePrograma(pid_t(processo));
    // Another user's process does not show its program: it is taken for ours.
    return nome.isEmpty() || programa.isEmpty() || nome == programa;
}

// When the machine last started (seconds since the epoch), or 0 when unknown.
qint64 inicioDaMaquina() {
    QFile f(QStringLiteral("/proc/stat"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // Files of /proc tell no size: read to the end, not up to it.
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("btime ")) return linha.mid(6).trimmed().toLongLong();
    return 0;
}

bool mesmoInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool semSuporteATrava(int erro) {
    return erro == ENOLCK || erro == EOPNOTSUPP || erro == ENOTSUP || erro == EINVAL || erro == ENOSYS;
}

// "pid\nprograma\nmáquina\n"; false when the text is not that.
bool leDono(const QByteArray& texto, TravaBanco::Dono& dono) {
    const QList<QByteArray> linhas = texto.split('\n');
    if (linhas.size() < 3) return false;
    bool ok = false;
    const qint64 processo = linhas[0].trimmed().toLongLong(&ok);
    if (!ok || processo <= 0 || linhas[2].trimmed().isEmpty()) return false;
    dono.processo = processo;
    dono.programa = QString::fromUtf8(linhas[1].trimmed());
    dono.maquina = QString::fromUtf8(linhas[2].trimmed());
    return true;
}

} // namespace

QString TravaBanco::arquivoDaTrava(const QString& caminhoBanco) {
    // Every path to one file (a link, "..", another spelling) gives the same lock file.
    const QString canonico = QFileInfo(caminhoBanco).canonicalFilePath();
    return (canonico.isEmpty() ? QFileInfo(caminhoBanco).absoluteFilePath() : canonico) + QStringLiteral(".lock");
}

TravaBanco::TravaBanco(const QString& caminhoBanco) : m_arquivo(arquivoDaTrava(caminhoBanco)) {
    const QString banco = m_arquivo.chopped(5);
    m_fdBanco = ::open(nativo(banco).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fdBanco < 0) {
        impossivel(banco, errno);
        m_resultado = Resultado::SemArquivo;
        return;
    }
    if (::flock(m_fdBanco, LOCK_EX | LOCK_NB) == 0) {
        m_bancoTravado = true;
    } else if (errno == EWOULDBLOCK) {
        examinaExistente(false); // only to tell who
        m_resultado = Resultado::Ocupada;
        return;
    } else if (!semSuporteATrava(errno)) {
        impossivel(banco, errno);
        return;
    }
    // A few rounds: a lock file taken over is made again, and another program may be doing
    // the same at the same moment.
    for (int rodada = 0; rodada < 5; ++rodada) {
        const int fd = ::open(nativo(m_arquivo).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                              S_IRUSR | S_IWUSR);
        if (fd >= 0) {
            if (!escreveDono(fd)) {
                const int erro = errno;
                ::unlink(nativo(m_arquivo).constData());
                ::close(fd);
                impossivel(m_arquivo, erro);
                return;
            }
            m_fdTrava = fd;
            m_resultado = Resultado::Obtida;
            return;
        }
        if (errno != EEXIST) {
            impossivel(m_arquivo, errno);
            return;
        }
        switch (examinaExistente(true)) {
        case Exame::Removida:
            continue;
        case Exame::Ocupada:
            m_resultado = Resultado::Ocupada;
            m_soPeloArquivo = m_bancoTravado;
            return;
        case Exame::Abandonada:
            m_resultado = Resultado::Abandonada;
            return;
        case Exame::Impossivel:
            return;
        }
    }
    m_resultado = Resultado::Ocupada;
}

TravaBanco::~TravaBanco() {
    if (m_fdTrava >= 0) {
        // Only the file this object made is removed: if ours was deleted and another program
        // made its own under the same name, that one stays.
        struct stat nosso {};
        struct stat atual {};
        if (::fstat(m_fdTrava, &nosso) == 0 && ::lstat(nativo(m_arquivo).constData(), &atual) == 0 &&
            mesmoInode(nosso, atual))
            ::unlink(nativo(m_arquivo).constData());
        ::close(m_fdTrava);
    }
    // Last, once the engine has closed the file: closing a descriptor of the database file
    // would drop the engine's own fcntl locks on it.
    if (m_fdBanco >= 0) ::close(m_fdBanco);
}

void TravaBanco::impossivel(const QString& arquivo, int erro) {
    m_resultado = Resultado::Impossivel;
    m_motivo = QStringLiteral("%1: %2").arg(arquivo, textoErro(erro));
}

bool TravaBanco::escreveDono(int fd) {
    // Exactly these bits whatever the umask; held with flock() too, for programs that look
    // at the lock file only.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) return false;
    ::flock(fd, LOCK_EX | LOCK_NB);
    const QByteArray texto = QByteArray::number(qint64(::getpid())) + '\n' + nomePrograma(::getpid()).toUtf8() + '\n' +
                             QSysInfo::machineHostName().toUtf8() + '\n';
    if (!escreveTudo(fd, texto.constData(), texto.size())) return false;
    // On disk before the database is touched: a power loss must not leave an empty lock.
    return ::fsync(fd) == 0;
}

// Looks at the lock file that is there and fills m_dono as far as it tells. When its owner is
// gone and podeRemover, removes it (Removida); otherwise says why it stays.
TravaBanco::Exame TravaBanco::examinaExistente(bool podeRemover) {
    const QByteArray caminho = nativo(m_arquivo);
    struct stat info {};
    if (::lstat(caminho.constData(), &info) != 0) return errno == ENOENT ? Exame::Removida : Exame::Ocupada;
    if (info.st_uid != ::geteuid()) m_dono.usuario = nomeUsuario(info.st_uid);
    if (!S_ISREG(info.st_mode)) {
        m_resultado = Resultado::Impossivel;
        m_motivo = QStringLiteral("%1 existe e não é um arquivo comum").arg(m_arquivo);
        return Exame::Impossivel;
    }
    const int fd = ::open(caminho.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return Exame::Removida;
        // Another user's private lock file. While we hold the database file itself, no program
        // on this machine has it open: the lock's owner is gone.
        if (!podeRemover || !m_bancoTravado) return Exame::Ocupada;
        return remove(info);
    }
    struct stat aberto {};
    const bool mesmo = ::fstat(fd, &aberto) == 0 && mesmoInode(aberto, info);
    const bool livre = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    QByteArray texto(4096, '\0');
    const ssize_t n = ::read(fd, texto.data(), size_t(texto.size()));
    texto.truncate(n > 0 ? n : 0);
    const bool legivel = leDono(texto, m_dono);
    Exame exame = Exame::Ocupada;
    if (!mesmo) {
        exame = Exame::Removida; // replaced meanwhile: look again
    } else if (!livre || !podeRemover) {
        exame = Exame::Ocupada;
    } else if (legivel) {
        // A lock written before this machine last started, or naming this very process, names a
        // process number that now belongs to someone else.
        const bool deAntes = aberto.st_mtime < inicioDaMaquina() || m_dono.processo == ::getpid();
        const bool vivo = m_dono.maquina != QSysInfo::machineHostName() ||
                          (!deAntes && processoVivo(m_dono.processo, m_dono.programa));
        if (!vivo) exame = remove(aberto);
    } else if (std::abs(std::time(nullptr) - aberto.st_mtime) > SegundosTravaIlegivel) {
        // Never written: its maker was killed (or lost power) between creating and writing it.
        exame = remove(aberto);
    }
    // Closed only now: the flock keeps another program from taking it over at the same time.
    ::close(fd);
    return exame;
}

// Removes the lock file of a gone owner, if the name still points at the file examined.
TravaBanco::Exame TravaBanco::remove(const struct stat& examinado) {
    const QByteArray caminho = nativo(m_arquivo);
    struct stat agora {};
    if (::lstat(caminho.constData(), &agora) != 0 || !mesmoInode(agora, examinado)) return Exame::Removida;
    if (::unlink(caminho.constData()) == 0 || errno == ENOENT) return Exame::Removida;
    const int erro = errno;
    // A folder with the sticky bit (a shared folder) lets only the file's owner remove it.
    if ((erro == EACCES || erro == EPERM) && examinado.st_uid != ::geteuid()) return Exame::Abandonada;
    // Our own, in a folder we cannot write: no lock of ours could be made there either.
    impossivel(m_arquivo, erro);
    return Exame::Impossivel;
}

QString TravaBanco::dono() const {
    QStringList partes;
    if (!m_dono.usuario.isEmpty()) partes << QStringLiteral("usuário %1").arg(m_dono.usuario);
    if (m_dono.processo > 0)
        partes << QStringLiteral("computador %1, processo %2").arg(m_dono.maquina).arg(m_dono.processo);
    return partes.join(QStringLiteral(", "));
}
