// The main window's place, size and column widths, kept from one run to the next.

#include "screens/frmMovimentos.h"

#include "base/Erro.h"
#include "movements/ModeloGrade.h"
#include "screens/Controles.h"
#include "settings/Configuracao.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTableView>
#include <algorithm>
#include <optional>

namespace {

const QString SecaoJanela = QStringLiteral("janela");
const QString ChaveEsquerda = QStringLiteral("Esquerda");
const QString ChaveTopo = QStringLiteral("Topo");
const QString ChaveLargura = QStringLiteral("Largura");
const QString ChaveAltura = QStringLiteral("Altura");
const QString ChaveMaximizada = QStringLiteral("Maximizada");
const QString ChaveColunas = QStringLiteral("Colunas");

// Room the window manager's frame and title bar take around the window.
const QSize Moldura(8, 40);
// No display is larger than this; a saved size or column beyond it is not the user's.
constexpr int MaiorMedida = 16384;
constexpr int MaiorColuna = 4000;

QString valorJanela(const QString& chave) {
    return GetSetting(NomeAplicacao, SecaoJanela, chave);
}

std::optional<int> inteiroJanela(const QString& chave, int menor, int maior) {
    const QString texto = valorJanela(chave);
    if (texto.trimmed().isEmpty()) return std::nullopt;
    try {
        const int n = converteInteiro(texto);
        if (n < menor || n > maior) return std::nullopt;
        return n;
    } catch (const Erro&) {
        return std::nullopt;
    }
}

} // namespace

void frmMovimentos::cabeNaTela() {
    restauraLargurasColunas();

    // The saved size where it is sane, else the designed one; then, unless the display's free
    // area is smaller (a small screen, a large scale, a larger monitor that is gone), as much as
    // fits beside the window's frame and title bar, never less than the window's minimum.
    const std::optional<int> largura = inteiroJanela(ChaveLargura, 1, MaiorMedida);
    const std::optional<int> altura = inteiroJanela(ChaveAltura, 1, MaiorMedida);
    if (largura && altura) resize(*largura, *altura);

    const std::optional<int> esquerda = inteiroJanela(ChaveEsquerda, -MaiorMedida, MaiorMedida);
    const std::optional<int> topo = inteiroJanela(ChaveTopo, -MaiorMedida, MaiorMedida);
    // The display the saved place is on, if that display is still there; else the window's own.
    QScreen* tela = screen();
    if (esquerda && topo) {
        const QRect salvo(QPoint(*esquerda, *topo), size());
        if (QScreen* onde = QGuiApplication::screenAt(salvo.center()))
            tela = onde;
        else if (QScreen* canto = QGuiApplication::screenAt(salvo.topLeft()))
            tela = canto;
    }
    const QRect area = tela->availableGeometry();
    resize(size().boundedTo(area.size() - Moldura).expandedTo(minimumSize()));
    if (esquerda && topo) {
        // Wholly on that display: moved in by as much as it stands out.
        const QSize inteira = size() + Moldura;
        const int x = std::clamp(*esquerda, area.left(), std::max(area.left(), area.right() + 1 - inteira.width()));
        const int y = std::clamp(*topo, area.top(), std::max(area.top(), area.bottom() + 1 - inteira.height()));
        move(x, y);
    } else {
        centraNaTela(this);
    }

    bool maximizada = false;
    try {
        const QString texto = valorJanela(ChaveMaximizada);
        maximizada = !texto.trimmed().isEmpty() && converteBooleano(texto);
    } catch (const Erro&) {
        maximizada = false;
    }
    if (maximizada) setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMovimentos::restauraLargurasColunas() {
    // The saved widths only as a whole: one for each column, and every shown column's sane.
    m_largurasColunas.clear();
    const QStringList partes = valorJanela(ChaveColunas).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (partes.size() != Coluna::Total) return;
    std::vector<int> larguras(Coluna::Total, 0);
    for (int c = 0; c < Coluna::Total; ++c) {
        if (!colunaTemLarguraPropria(c)) continue;
        bool ok = false;
        const int n = partes[c].toInt(&ok);
        if (!ok || n < flxMovi->horizontalHeader()->minimumSectionSize() || n < 4 || n > MaiorColuna) return;
        larguras[c] = n;
    }
    m_largurasColunas = larguras;
    const QScopedValueRollback<bool> guarda(m_ajustandoColunas, true);
    for (int c = 0; c < Coluna::Total; ++c)
        if (colunaTemLarguraPropria(c)) flxMovi->setColumnWidth(c, larguraColuna(c));
}

void frmMovimentos::guardaJanela() {
    // A maximized window keeps the place and size it goes back to.
    const bool maximizada = isMaximized();
    QRect normal(pos(), size());
    if (maximizada && normalGeometry().isValid()) {
        // normalGeometry() is the inside of the frame; the place kept is the frame's, as pos().
        normal = normalGeometry();
        normal.moveTopLeft(normal.topLeft() - (geometry().topLeft() - pos()));
    }
    QStringList larguras;
    for (int c = 0; c < Coluna::Total; ++c)
        larguras << QString::number(colunaTemLarguraPropria(c) ? larguraColuna(c) : 0);
    SaveSettings(NomeAplicacao, SecaoJanela,
                 {{ChaveEsquerda, QString::number(normal.x())},
                  {ChaveTopo, QString::number(normal.y())},
                  {ChaveLargura, QString::number(normal.width())},
                  {ChaveAltura, QString::number(normal.height())},
                  {ChaveMaximizada, textoBooleano(maximizada)},
                  {ChaveColunas, larguras.join(QLatin1Char(' '))}});
}
