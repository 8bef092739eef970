#include "registers/Registro.h"

#include "base/Erro.h"
#include "data/Banco.h"
#include "data/Esquema.h"

#include <limits>

const DefRegistro& registroContas() {
    static const DefRegistro def{QStringLiteral("CONTAS"),
                                 true,
                                 QStringLiteral("Preencher o nome da conta."),
                                 QStringLiteral("Escolher uma conta primeiro."),
                                 QStringLiteral("Informar o tipo da conta."),
                                 QStringLiteral("Nome da conta já existe."),
                                 QStringLiteral("Nome do conta já existe.")};
    return def;
}

const DefRegistro& registroNomes() {
    static const DefRegistro def{QStringLiteral("CLIENTES"),
                                 false,
                                 QStringLiteral("Preencher o nome."),
                                 QStringLiteral("Escolher um nome primeiro."),
                                 QString(),
                                 QStringLiteral("Nome já existe."),
                                 QStringLiteral("Nome já existe.")};
    return def;
}

namespace {

QString letraDoTipo(int tipo) {
    // Type letters by tipo: 0 blank, 1 "C", 2 "D"; anything else shows as a blank.
    switch (tipo) {
    case 1:
        return QStringLiteral("C");
    case 2:
        return QStringLiteral("D");
    default:
        return QStringLiteral(" ");
    }
}

// The name as the table takes it; a name past the field's size raises ErroBanco.
QString nomeConferido(const DefRegistro& def, const QString& nome) {
    return valorParaCampo(tabelaDoSistema(def.tabela).campos.at(1), nome).toString();
}

} // namespace

int inicioDoNome(const DefRegistro& def) {
    return def.comTipo ? 4 : 2;
}

QString linhaRegistro(const DefRegistro& def, bool desativado, int tipo, const QString& nome) {
    QString linha = desativado ? QStringLiteral("d-") : QStringLiteral(" -");
    if (def.comTipo) linha += letraDoTipo(tipo) + u'-';
    return linha + nome;
}

bool linhaDesativada(const QString& linha) {
    return linha.startsWith(u'd');
}

QChar letraDaLinha(const QString& linha) {
    return linha.size() > 2 ? linha[2] : QChar(u' ');
}

QString nomeDaLinha(const DefRegistro& def, const QString& linha) {
    return linha.mid(inicioDoNome(def));
}

QString linhaComSituacao(const QString& linha, bool desativado) {
    return (desativado ? QStringLiteral("d-") : QStringLiteral(" -")) + linha.mid(2);
}

QString linhaRenomeada(const DefRegistro& def, const QString& linha, int tipo, const QString& nome) {
    QString nova = linha.left(2);
    if (def.comTipo) nova += letraDoTipo(tipo) + u'-';
    return nova + nome;
}

QList<ItemRegistro> carregaRegistro(Banco& banco, const DefRegistro& def) {
    QList<ItemRegistro> itens;
    auto c = banco.consulta(QStringLiteral("select * from ") + def.tabela);
    const int nome = c.indice(QStringLiteral("nome"));
    const int numero = c.indice(QStringLiteral("numero"));
    const int situacao = c.indice(QStringLiteral("situacao"));
    const int tipo = c.indice(QStringLiteral("tipo"));
    for (; !c.fim(); c.proximo()) {
        const QVariant n = c.campo(nome);
        if (!n.isValid()) continue;
        itens.append({linhaRegistro(def, c.campo(situacao).toString() == QLatin1String("d"), c.campo(tipo).toInt(),
                                    n.toString()),
                      c.campo(numero).toLongLong()});
    }
    return itens;
}

std::optional<qint64> outroComONome(Banco& banco, const DefRegistro& def, const QString& nome,
                                    std::optional<qint64> proprio) {
    // "vendas", " Vendas " and "VENDAS" are the same name: the test ignores case and the blanks
    // around it (in stored names too, which older versions kept as typed). SQL's lower() knows
    // no accents, so the rows are compared here.
    const QString procurado = nome.trimmed();
    for (auto c = banco.consulta(QStringLiteral("select numero, nome from %1 where nome is not null").arg(def.tabela));
         !c.fim(); c.proximo()) {
        if (c.campo(1).toString().trimmed().compare(procurado, Qt::CaseInsensitive) != 0) continue;
        const qint64 numero = c.campo(0).toLongLong();
        if (!proprio || numero != *proprio) return numero;
    }
    return std::nullopt;
}

qint64 proximoNumeroRegistro(Banco& banco, const DefRegistro& def) {
    const QVariant maior = banco.valor(QStringLiteral("select max(numero) from ") + def.tabela);
    const qint64 proximo = maior.isValid() ? maior.toLongLong() + 1 : 1;
    if (proximo > std::numeric_limits<qint16>::max())
        throw ErroNumeroMaximo(QStringLiteral("O cadastro chegou ao número máximo (%1); não é possível incluir mais.")
                                   .arg(std::numeric_limits<qint16>::max()));
    return proximo;
}

void insereRegistro(Banco& banco, const DefRegistro& def, qint64 numero, const QString& nomeDigitado, int tipo) {
    const QString nome = nomeDigitado.trimmed();
    nomeConferido(def, nome);
    if (def.comTipo)
        banco.executa(QStringLiteral("insert into CONTAS (numero,nome,situacao,tipo)  values (?,?,' ',?)"),
                      {numero, nome, tipo});
    else
        banco.executa(QStringLiteral("insert into CLIENTES (numero,nome,tipo,situacao)  values (?,?,1,' ')"),
                      {numero, nome});
}

qint64 incluiRegistro(Banco& banco, const DefRegistro& def, const QString& nome, int tipo) {
    GuardaTransacao transacao(banco);
    const qint64 numero = proximoNumeroRegistro(banco, def);
    insereRegistro(banco, def, numero, nome, tipo);
    transacao.confirma();
    return numero;
}

void atualizaRegistro(Banco& banco, const DefRegistro& def, qint64 numero, const QString& nomeDigitado, int tipo) {
    const QString nome = nomeDigitado.trimmed();
    nomeConferido(def, nome);
    if (def.comTipo)
        banco.executa(QStringLiteral("update CONTAS set nome=?, tipo=? where numero=?"), {nome, tipo, numero});
    else
        banco.executa(QStringLiteral("update CLIENTES set nome=? where numero=?"), {nome, numero});
}

void defineSituacaoRegistro(Banco& banco, const DefRegistro& def, qint64 numero, bool desativado) {
    banco.executa(QStringLiteral("update %1 set situacao='%2' where numero=%3")
                      .arg(def.tabela, desativado ? QStringLiteral("d") : QStringLiteral(" "))
                      .arg(numero));
}
