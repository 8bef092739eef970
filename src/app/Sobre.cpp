#include "app/Sobre.h"

#include "base/Erro.h"
#include "settings/Configuracao.h"

#include <limits>

namespace {

// The numbers come from the build, the one place the version is written.
namespace Versao {
constexpr int Maior = BRELVO_VERSAO_MAIOR;
constexpr int Menor = BRELVO_VERSAO_MENOR;
constexpr int Revisao = BRELVO_VERSAO_REVISAO;
} // namespace Versao

const QString ChaveSite = QStringLiteral("Opc_SiteFabricante");
const QString SitePadrao = QStringLiteral("www.quenda.com.br");
const QString ChaveChecagem = QStringLiteral("qtd_checagem");

} // namespace

QString textoVersao() {
    return QStringLiteral("%1.%2.%3").arg(Versao::Maior).arg(Versao::Menor).arg(Versao::Revisao);
}

QString siteFabricante() {
    return GetSetting(QStringLiteral("zuz3"), SecaoConfig, ChaveSite, SitePadrao).trimmed();
}

QString enderecoProduto() {
    return QStringLiteral("http://") + siteFabricante() + QStringLiteral("/quenda/sistemas/brelvo");
}

QString enderecoVerificacao(int checagem) {
    return QStringLiteral("http://") + siteFabricante() +
           QStringLiteral("/quenda/downl/t_verificacao_versao.php?pgm=BRELVO&lng=PORT-BR&ma=%1&mi=%2&re=%3&chk=%4")
               .arg(Versao::Maior)
               .arg(Versao::Menor)
               .arg(Versao::Revisao)
               .arg(checagem);
}

int contaChecagem(QString* problema) {
    const QString texto = GetSetting(QStringLiteral("zuz3"), SecaoConfig, ChaveChecagem, QStringLiteral("0"));
    int atual = 0;
    try {
        atual = converteInteiro(texto);
    } catch (const Erro& e) {
        // A hand-edited counter starts again from its default, as the other settings do.
        if (problema) *problema = textoConfiguracaoInvalida(ChaveChecagem, texto, e.descricao(), QStringLiteral("0"));
    }
    // The counter is a 16-bit number: it stops at its greatest value instead of overflowing.
    const int nova = atual < std::numeric_limits<qint16>::max() ? atual + 1 : atual;
    SaveSetting(QStringLiteral("zuz3"), SecaoConfig, ChaveChecagem, QString::number(nova));
    return nova;
}
