#include "data/Esquema.h"

#include "data/Banco.h"
#include "data/ErroBanco.h"

namespace {

DefCampo inteiro(const char* nome) {
    return {QString::fromLatin1(nome), TipoCampo::Integer, 0};
}
DefCampo longo(const char* nome) {
    return {QString::fromLatin1(nome), TipoCampo::Long, 0};
}
DefCampo simples(const char* nome) {
    return {QString::fromLatin1(nome), TipoCampo::Single, 0};
}
DefCampo data(const char* nome) {
    return {QString::fromLatin1(nome), TipoCampo::Date, 0};
}
DefCampo texto(const char* nome, int n) {
    return {QString::fromLatin1(nome), TipoCampo::Text, n};
}

} // namespace

const QList<DefCampo>& camposNovosMovimentos() {
    static const QList<DefCampo> campos{data("data_pagto"),       texto("nosso_numero", 9),
                                        texto("documento", 20),   texto("marcado_transmissao", 1),
                                        simples("valor_baixado"), inteiro("baixa")};
    return campos;
}

const DefCampo& campoDiaVencimento() {
    static const DefCampo campo = inteiro("dia_venc");
    return campo;
}

const DefCampo& campoLinhaDigitavel() {
    static const DefCampo campo = texto("linha_digitavel", 48);
    return campo;
}

const DefCampo& campoCodigoPix() {
    static const DefCampo campo = texto("codigo_pix", 512);
    return campo;
}

const DefCampo& campoRegraVencimento() {
    static const DefCampo campo = inteiro("regra_venc");
    return campo;
}

const DefCampo& campoParcelaGrupo() {
    static const DefCampo campo = longo("parcela_grupo");
    return campo;
}

const DefCampo& campoParcela() {
    static const DefCampo campo = inteiro("parcela");
    return campo;
}

const DefCampo& campoParcelas() {
    static const DefCampo campo = inteiro("parcelas");
    return campo;
}

const QList<DefTabela>& tabelasDoSistema() {
    static const QList<DefTabela> tabelas = [] {
        QList<DefCampo> movimentos{longo("numero"),           inteiro("numero_conta"),    inteiro("tipo_conta"),
                                   inteiro("numero_cliente"), texto("observacao", 100),   simples("valor"),
                                   data("data_cad"),          data("data_venc"),          inteiro("tipo_pagamento"),
                                   inteiro("situacao"),       inteiro("criar_automatico")};
        movimentos << camposNovosMovimentos() << inteiro("usuario") << campoDiaVencimento() << campoLinhaDigitavel()
                   << campoCodigoPix() << campoRegraVencimento() << campoParcelaGrupo() << campoParcela()
                   << campoParcelas();
        return QList<DefTabela>{
            {QStringLiteral("CONTAS"),
             {inteiro("numero"), texto("nome", 100), inteiro("tipo"), texto("situacao", 1)},
             {QStringLiteral("nome")}},
            {QStringLiteral("CLIENTES"),
             {longo("numero"), texto("nome", 100), inteiro("tipo"), texto("situacao", 1)},
             {QStringLiteral("numero")}},
            {QStringLiteral("MOVIMENTOS"), movimentos, {QStringLiteral("numero_conta")}},
            {QStringLiteral("GRUPOS"),
             {texto("nome", 50), inteiro("numero"), texto("situacao", 1)},
             {QStringLiteral("nome")}},
            {QStringLiteral("CLIENTES_GRUPOS"),
             {longo("numero_cliente"), inteiro("numero_grupo"), inteiro("usuario")},
             {QStringLiteral("numero_cliente"), QStringLiteral("numero_grupo")}},
        };
    }();
    return tabelas;
}

const DefTabela& tabelaDoSistema(const QString& nome) {
    for (const DefTabela& t : tabelasDoSistema())
        if (t.nome == nome) return t;
    throw ErroBanco(QStringLiteral("Item não encontrado nesta coleção: '%1'.").arg(nome));
}

bool Existe_Tabela(const QString& nome, Banco& banco) {
    for (const QString& t : banco.tabelas())
        if (t == nome) return true;
    return false;
}

bool Existe_Campo(const QString& tabela, const QString& campo, Banco& banco) {
    for (const DefCampo& c : banco.campos(tabela))
        if (c.nome == campo) return true;
    return false;
}

void criaTabelaDoSistema(Banco& banco, const DefTabela& tabela) {
    banco.criaTabela(tabela.nome, tabela.campos);
    banco.criaIndice(tabela.nome, NomeIndice, tabela.chavesIndice);
    for (const DefIndice& i : indicesAuxiliares())
        if (i.tabela == tabela.nome) banco.criaIndice(i.tabela, i.nome, i.campos, i.onde);
}

const QList<DefIndice>& indicesAuxiliares() {
    // CLIENTES has its numbers in ind1 already; CONTAS holds a few hundred rows at most. A month's
    // listing reads its rows through the due-date index instead of decrypting the whole file.
    static const QList<DefIndice> indices{
        {QStringLiteral("MOVIMENTOS"), QStringLiteral("ind_numero"), {QStringLiteral("numero")}, QString()},
        {QStringLiteral("MOVIMENTOS"), QStringLiteral("ind_data_venc"), {QStringLiteral("data_venc")}, QString()},
        // The generation looks for the few marked movements; unmarked ones stay out of the index.
        {QStringLiteral("MOVIMENTOS"),
         QStringLiteral("ind_automatico"),
         {QStringLiteral("criar_automatico")},
         QStringLiteral("criar_automatico <> 0")},
        // What is due is summed after every save: the open movements alone, with every field the
        // summary reads, so that it never reads the table, however many paid movements it holds.
        {QStringLiteral("MOVIMENTOS"),
         QStringLiteral("ind_em_aberto"),
         {QStringLiteral("data_venc"), QStringLiteral("situacao"), QStringLiteral("tipo_conta"), QStringLiteral("valor"),
          QStringLiteral("valor_baixado")},
         CondicaoEmAberto}};
    return indices;
}

void criaIndicesAuxiliares(Banco& banco) {
    for (const DefIndice& i : indicesAuxiliares())
        if (Existe_Tabela(i.tabela, banco) && !banco.indices(i.tabela).contains(i.nome, Qt::CaseInsensitive))
            banco.criaIndice(i.tabela, i.nome, i.campos, i.onde);
}
