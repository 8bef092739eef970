#include "movements/ModeloGrade.h"

#include "movements/Cores.h"
#include "movements/Relatorio.h"
#include "movements/Vencimentos.h"
#include "platform/Plataforma.h"
#include "settings/Configuracao.h"

#include <QBrush>
#include <QFont>

QString ModeloGrade::cabecalho(int coluna) {
    switch (coluna) {
    case Coluna::Conta:
        return QStringLiteral("conta");
    case Coluna::Nome:
        return QStringLiteral("nome");
    case Coluna::Vencimento:
        return QStringLiteral("data venc.");
    case Coluna::Valor:
        return QStringLiteral("valor");
    case Coluna::Observacao:
        return QStringLiteral("observação");
    case Coluna::Cadastro:
        return QStringLiteral("data cad.");
    case Coluna::TipoPagamento:
        return QStringLiteral("tipo pagto.");
    case Coluna::Situacao:
        return QStringLiteral("situação");
    case Coluna::Automatico:
        return QStringLiteral("A");
    default:
        return QString();
    }
}

bool ModeloGrade::cabecalhoDestacado(int coluna) {
    return !cabecalho(coluna).isEmpty();
}

int ModeloGrade::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : m_linhas.tamanho();
}

int ModeloGrade::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : Coluna::Total;
}

QVariant ModeloGrade::data(const QModelIndex& indice, int papel) const {
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid)) return {};
    switch (papel) {
    case Qt::DisplayRole:
        return m_linhas.texto(indice.row(), indice.column());
    case Qt::ForegroundRole:
        if (indice.column() == Coluna::Valor) return QBrush(m_linhas.vermelho(indice.row()) ? m_vermelho : m_azul);
        return {};
    case Qt::TextAlignmentRole:
        if (indice.column() == Coluna::Valor) return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::FontRole:
        // Overdue shows without colour: the due date in bold.
        if (indice.column() == Coluna::Vencimento && prazo(indice.row()) == Prazo::Vencida) {
            QFont negrito;
            negrito.setBold(true);
            return negrito;
        }
        return {};
    case Qt::ToolTipRole:
        if (indice.column() == Coluna::Vencimento) return dicaVencimento(indice.row());
        return {};
    default:
        return {};
    }
}

Prazo ModeloGrade::prazo(int linha) const {
    const PrazoDaLinha p = m_linhas.prazo(linha);
    if (!situacaoEmAberto(p.situacao)) return Prazo::Nenhum;
    return prazoDe(p.vencimento, plataforma().hoje(), Opc_DiasAviso, feriadosLocais());
}

QString ModeloGrade::dicaVencimento(int linha) const {
    const PrazoDaLinha p = m_linhas.prazo(linha);
    if (p.situacao == Situacao::Pago || p.situacao == Situacao::PagoEmAtraso)
        return dicaPagamento(p.pagamento, p.valorPago);
    if (!situacaoEmAberto(p.situacao)) return QString();
    return dicaPrazo(p.vencimento, plataforma().hoje(), Opc_DiasAviso, feriadosLocais());
}

void ModeloGrade::prazosMudaram() {
    if (m_linhas.tamanho() > 0)
        emit dataChanged(index(0, Coluna::Vencimento), index(m_linhas.tamanho() - 1, Coluna::Vencimento),
                         {Qt::FontRole, Qt::ToolTipRole});
}

QVariant ModeloGrade::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= Coluna::Total) return {};
    switch (papel) {
    case Qt::DisplayRole:
        return cabecalho(secao);
    case Qt::BackgroundRole:
        if (cabecalhoDestacado(secao)) return QBrush(m_fundoCabecalho);
        return {};
    case Qt::ForegroundRole:
        if (cabecalhoDestacado(secao) && m_textoCabecalho.isValid()) return QBrush(m_textoCabecalho);
        return {};
    case Qt::FontRole:
        if (cabecalhoDestacado(secao)) {
            QFont negrito;
            negrito.setBold(true);
            return negrito;
        }
        return {};
    default:
        return {};
    }
}

void ModeloGrade::defineCores(const QPalette& paleta) {
    // The amounts are drawn on the cells' background; the header on the buttons'.
    const QColor celulas = paleta.color(QPalette::Base);
    m_vermelho = Cores::texto(Cores::Vermelho, celulas);
    m_azul = Cores::texto(Cores::Azul, celulas);
    m_fundoCabecalho = Cores::fundo(Cores::FundoCabecalho, paleta.color(QPalette::Button));
    m_textoCabecalho = Cores::textoSobre(m_fundoCabecalho, paleta.color(QPalette::ButtonText));
    if (m_linhas.tamanho() > 0)
        emit dataChanged(index(0, Coluna::Valor), index(m_linhas.tamanho() - 1, Coluna::Valor), {Qt::ForegroundRole});
    emit headerDataChanged(Qt::Horizontal, 0, Coluna::Total - 1);
}

void ModeloGrade::limpa() {
    beginResetModel();
    m_linhas = LinhasListadas();
    endResetModel();
}

void ModeloGrade::defineLinhas(LinhasListadas linhas) {
    beginResetModel();
    m_linhas = std::move(linhas);
    endResetModel();
}

int ModeloGrade::acrescentaLinha() {
    const int n = m_linhas.tamanho();
    beginInsertRows({}, n, n);
    m_linhas.acrescentaVazia();
    endInsertRows();
    return n + 1;
}

void ModeloGrade::removeLinha(int linha) {
    if (linha < 1 || linha >= linhas()) return;
    beginRemoveRows({}, linha - 1, linha - 1);
    m_linhas.remove(linha - 1);
    endRemoveRows();
}

int ModeloGrade::removeNumeros(const QSet<qint64>& numeros) {
    // Rows scattered over the whole grid go in one pass; a removal signal per row would make the
    // views move their own per-row state once for each.
    int quantas = 0;
    for (int i = 0; i < m_linhas.tamanho() && quantas == 0; ++i)
        if (const auto n = m_linhas.numero(i); n && numeros.contains(*n)) quantas = 1;
    if (quantas == 0) return 0;
    beginResetModel();
    quantas = m_linhas.removeNumeros(numeros);
    endResetModel();
    return quantas;
}

QString ModeloGrade::texto(int linha, int coluna) const {
    if (coluna < 0 || coluna >= Coluna::Total) return {};
    if (linha == 0) return cabecalho(coluna);
    if (linha < 0 || linha >= linhas()) return {};
    return m_linhas.texto(linha - 1, coluna);
}

std::optional<qint64> ModeloGrade::centavos(int linha) const {
    if (linha < 1 || linha >= linhas()) return std::nullopt;
    return m_linhas.centavos(linha - 1);
}

void ModeloGrade::acrescentaCelulaHtml(int linha, int coluna, QByteArray& saida) const {
    if (linha >= 1 && linha < linhas() && coluna >= 0 && coluna < Coluna::Total)
        m_linhas.acrescentaCelulaHtml(linha - 1, coluna, saida);
    else
        acrescentaHtml(texto(linha, coluna), saida);
}

void ModeloGrade::defineTexto(int linha, int coluna, const QString& texto) {
    if (linha < 1 || linha >= linhas() || coluna < 0 || coluna >= Coluna::Total) return;
    m_linhas.defineTexto(linha - 1, coluna, texto);
    const QModelIndex i = index(linha - 1, coluna);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void ModeloGrade::defineTextosDasChaves(TextosDasChaves textos) {
    m_linhas.defineTextosDasChaves(std::move(textos));
    if (m_linhas.tamanho() > 0)
        emit dataChanged(index(0, Coluna::Conta), index(m_linhas.tamanho() - 1, Coluna::Nome), {Qt::DisplayRole});
}

void ModeloGrade::defineLinha(int linha, LinhaGrade celulas) {
    if (linha < 1 || linha >= linhas()) return;
    m_linhas.defineLinha(linha - 1, std::move(celulas));
    emit dataChanged(index(linha - 1, 0), index(linha - 1, Coluna::Total - 1), {Qt::DisplayRole, Qt::ForegroundRole});
}

std::optional<qint64> ModeloGrade::numero(int linha) const {
    if (linha <= 0 || linha >= linhas()) return std::nullopt;
    return m_linhas.numero(linha - 1);
}

bool ModeloGrade::vermelho(int linha) const {
    return linha >= 1 && linha < linhas() && m_linhas.vermelho(linha - 1);
}

void ModeloGrade::defineVermelho(int linha, bool vermelho) {
    if (linha < 1 || linha >= linhas()) return;
    m_linhas.defineVermelho(linha - 1, vermelho);
    const QModelIndex i = index(linha - 1, Coluna::Valor);
    emit dataChanged(i, i, {Qt::ForegroundRole});
}
