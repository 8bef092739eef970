#pragma once

#include "movements/Listagem.h"

#include "movements/Cores.h"
#include "movements/Vencimentos.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPalette>
#include <optional>

// The movement grid's content: the cell texts of each row and the colour of its amount. Rows
// are numbered as the grid shows them: row 0 is the header, movements start at row 1.
class ModeloGrade : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

    // Chooses the amounts' and the header's colours against the grid's palette; until then
    // they are the designed ones.
    void defineCores(const QPalette& paleta);

    // Header row only.
    void limpa();
    // Replaces every movement row at once (a listing).
    void defineLinhas(LinhasListadas linhas);
    // Appends a row whose first cell holds a blank; gives its row number.
    int acrescentaLinha();
    void removeLinha(int linha);
    // Removes every row that holds one of these movement numbers (a block delete); the rest
    // keep their order. Gives how many went.
    int removeNumeros(const QSet<qint64>& numeros);

    int linhas() const { return m_linhas.tamanho() + 1; } // with the header row
    QString texto(int linha, int coluna) const;
    // The same text as the report writes it (acrescentaHtml).
    void acrescentaCelulaHtml(int linha, int coluna, QByteArray& saida) const;
    // The signed amount of a row kept as its fields, in cents (its text is what formatting them
    // gives); none for the header or a row kept as texts.
    std::optional<qint64> centavos(int linha) const;
    // The movement number a row holds in column 0; none for the header or a row without one.
    std::optional<qint64> numero(int linha) const;
    void defineTexto(int linha, int coluna, const QString& texto);
    // The texts of the account and name keys changed (a register was edited).
    void defineTextosDasChaves(TextosDasChaves textos);
    // Replaces every cell of a row, and its amount's colour.
    void defineLinha(int linha, LinhaGrade celulas);
    // The sum of the signed amounts of the movement rows.
    Dinheiro soma() const { return m_linhas.soma(); }
    bool vermelho(int linha) const;
    void defineVermelho(int linha, bool vermelho);

    // Today, the warning days or the holidays changed: the due dates are shown again.
    void prazosMudaram();

    static QString cabecalho(int coluna);
    static bool cabecalhoDestacado(int coluna);

private:
    // Where an open row's due date stands, against today and the settings in use.
    Prazo prazo(int linha) const;
    QString dicaVencimento(int linha) const;

    LinhasListadas m_linhas;
    QColor m_vermelho = Cores::Vermelho;
    QColor m_azul = Cores::Azul;
    QColor m_fundoCabecalho = Cores::FundoCabecalho;
    QColor m_textoCabecalho; // none: the header's own text colour
};
