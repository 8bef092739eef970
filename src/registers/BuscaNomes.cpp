#include "registers/BuscaNomes.h"

#include "base/Texto.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

int comparaNomes(const QString& a, const QString& b) {
    // The collator's default strength already puts case after accents and accents after letters.
    static const QCollator collator{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    return collator.compare(a, b);
}

QString semAcentos(const QString& texto) {
    return tiraAcentos(texto).toCaseFolded();
}

int linhaDaBusca(const QString& busca, bool continua, int atual, int linhas,
                 const std::function<QString(int)>& textoDaLinha) {
    if (busca.isEmpty() || linhas <= 0) return -1;
    QString procura = semAcentos(busca);
    const bool repetida = procura.size() > 1 && procura.count(procura.front()) == procura.size();
    if (repetida) procura.truncate(1);
    const int inicio = continua && !repetida ? std::max(atual, 0) : atual + 1;
    for (int k = 0; k < linhas; ++k) {
        const int linha = (inicio + k) % linhas;
        if (semAcentos(textoDaLinha(linha)).startsWith(procura)) return linha;
    }
    return -1;
}

int BuscaNomes::procura(const QString& digitado, int intervalo, int atual, int linhas,
                        const std::function<QString(int)>& textoDaLinha) {
    if (digitado.isEmpty()) {
        m_busca.clear();
        return -1;
    }
    const bool continua = m_relogio.isValid() && !m_relogio.hasExpired(intervalo);
    m_relogio.start();
    m_busca = continua ? m_busca + digitado : digitado;
    return linhaDaBusca(m_busca, continua, atual, linhas, textoDaLinha);
}
