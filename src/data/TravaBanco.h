#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Keeps a database file to one writing program at a time: the file "<database>.lock" beside
// it, naming the process, machine and program that hold it, for as long as this object lives.
// A lock whose process has ended on this machine is taken over; one left by another machine
// stays until someone removes it.
class TravaBanco {
public:
    enum class Resultado {
        Obtida,    // this program holds the file now
        Ocupada,   // another program holds it
        Impossivel // no lock file can be made there (a read-only folder): nobody can write either
    };
    explicit TravaBanco(const QString& caminhoBanco);
    ~TravaBanco();
    TravaBanco(const TravaBanco&) = delete;
    TravaBanco& operator=(const TravaBanco&) = delete;

    Resultado resultado() const { return m_resultado; }
    const QString& arquivo() const { return m_arquivo; }
    // Who holds it, when Ocupada: machine and process, as far as the lock file tells.
    QString dono() const;

    static QString arquivoDaTrava(const QString& caminhoBanco);

private:
    QString m_arquivo;
    std::unique_ptr<QLockFile> m_trava;
    Resultado m_resultado = Resultado::Impossivel;
};
