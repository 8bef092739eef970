#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>

// Names in the order a reader of Portuguese gives them: letters first, then accents, then case
// ("Água" beside "Agenda", not after "Zé"). Negative, zero or positive, as a comparison.
int comparaNomes(const QString& a, const QString& b);
// Accents and case left out, so that "agua" finds "Água".
QString semAcentos(const QString& texto);

// Where a type-ahead search lands among `linhas` lines, whose texts textoDaLinha gives: the
// first line, going round from the current one (`atual`, -1 when none), that begins with what
// was typed, accents and case aside; -1 when none does. A search that goes on (`continua`)
// keeps the current line while it still matches, a new one starts after it, and the same
// letter typed again ("aaa") steps to the next line that begins with it.
int linhaDaBusca(const QString& busca, bool continua, int atual, int linhas,
                 const std::function<QString(int)>& textoDaLinha);

// The type-ahead of a list: letters typed within the desktop's interval make one search.
class BuscaNomes {
public:
    // The line to go to for the letters just typed, or -1 to stay.
    int procura(const QString& digitado, int intervalo, int atual, int linhas,
                const std::function<QString(int)>& textoDaLinha);

private:
    QString m_busca;
    QElapsedTimer m_relogio;
};
