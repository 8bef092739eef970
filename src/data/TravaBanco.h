#pragma once

#include <QString>

struct stat;

// Keeps a database file to one writing program at a time, for as long as this object lives.
//
// Two locks are held. The database file itself is locked with flock() through a descriptor of
// our own: it is the same lock whatever path or link the file is reached by, it cannot be
// deleted away, and the system drops it when the process dies. (flock locks are apart from the
// fcntl byte-range locks the engine takes on the same file, so they never disturb each other.)
// Beside it, the file "<canonical path of the database>.lock", private to its owner, tells who
// holds the file (process, program, machine) and keeps out programs that only look at it (on
// another machine, or older versions). A lock file left by a process that is gone, or one that
// was never written and is older than a few seconds, is taken over; one naming a live process
// of the program on this machine, or a process of another machine, is not.
class TravaBanco {
public:
    enum class Resultado {
        Obtida,     // this program holds the file now
        Ocupada,    // another program holds it
        Abandonada, // a lock left by another user's program that is gone, which we may not remove
        Impossivel, // no lock can be made (a read-only folder, a full disk): nobody may write either
        SemArquivo  // the database file cannot be opened at all (missing, unreadable)
    };
    // Who holds or held the file, as far as the lock file and its owner tell.
    struct Dono {
        qint64 processo = 0;
        QString programa;
        QString maquina;
        QString usuario; // the lock file's owner, when it is not this user
    };

    explicit TravaBanco(const QString& caminhoBanco);
    ~TravaBanco();
    TravaBanco(const TravaBanco&) = delete;
    TravaBanco& operator=(const TravaBanco&) = delete;

    Resultado resultado() const { return m_resultado; }
    const QString& arquivo() const { return m_arquivo; }
    const Dono& donoAnterior() const { return m_dono; }
    // Who holds it, when Ocupada: user, machine and process, as far as is known.
    QString dono() const;
    // Ocupada only through the lock file (a program on another machine, or one that does not lock
    // the database file itself): removing that file, once that program is surely closed, frees
    // the database. Otherwise a live program on this machine holds it.
    bool soPeloArquivoDeTrava() const { return m_soPeloArquivo; }
    // Why no lock could be made, when Impossivel (the system's words).
    const QString& motivo() const { return m_motivo; }

    static QString arquivoDaTrava(const QString& caminhoBanco);
    // A lock file that could not be read this long after it was last written was left by a
    // program killed while making it.
    static constexpr int SegundosTravaIlegivel = 5;

private:
    enum class Exame { Removida, Ocupada, Abandonada, Impossivel };
    Exame examinaExistente(bool podeRemover);
    Exame remove(const struct stat& examinado);
    bool escreveDono(int fd);
    void impossivel(const QString& motivo, int erro);

    QString m_arquivo;
    int m_fdBanco = -1;
    int m_fdTrava = -1;
    bool m_bancoTravado = false; // false where the file system has no flock()
    bool m_soPeloArquivo = false;
    Dono m_dono;
    QString m_motivo;
    Resultado m_resultado = Resultado::Impossivel;
};
