#pragma once

#include <QString>
#include <exception>

// An error with a description text, as the procedures that trap errors put it into their
// messages ("Erro: " + descricao). The data layer raises ErroBanco; conversions raise Erro.
class Erro : public std::exception {
public:
    explicit Erro(QString descricao) : m_descricao(std::move(descricao)), m_utf8(m_descricao.toUtf8()) {}
    const QString& descricao() const noexcept { return m_descricao; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_descricao;
    QByteArray m_utf8;
};

// The texts a conversion error carries, as the Portuguese runtime words them.
namespace ErrosConversao {
inline const QString TiposIncompativeis = QStringLiteral("Tipos incompatíveis");
inline const QString Estouro = QStringLiteral("Estouro");
} // namespace ErrosConversao
