#include "settings/Configuracao.h"

#include "app/Erro.h"

#include <QSettings>
#include <limits>

QString NomeAplicacao = QStringLiteral("zuz3");
qint16 Opc_dtVenc = 0;
bool Opc_Zelvan = false;
QString Opc_Grupos_Pagar;
QString Opc_Grupos_Receber;
qint16 Opc_Iniciar_Listar = 2;

namespace {

const QString ChaveSenha = QStringLiteral("Opc_SenhaBanco");
const QString SenhaPadrao = QStringLiteral("xTwb274eeu");

QString chaveCompleta(const QString& secao, const QString& chave) {
    return secao + QLatin1Char('/') + chave;
}

} // namespace

QString GetSetting(const QString& aplicacao, const QString& secao, const QString& chave, const QString& padrao) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, aplicacao);
    return s.value(chaveCompleta(secao, chave), padrao).toString();
}

void SaveSetting(const QString& aplicacao, const QString& secao, const QString& chave, const QString& valor) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, aplicacao);
    s.setValue(chaveCompleta(secao, chave), valor);
}

qint16 converteInteiro(const QString& texto) {
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok) throw Erro(ErrosConversao::TiposIncompativeis);
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
        throw Erro(ErrosConversao::Estouro);
    return qint16(n);
}

bool converteBooleano(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("Verdadeiro"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (!ok) throw Erro(ErrosConversao::TiposIncompativeis);
    return n != 0;
}

QString textoBooleano(bool valor) {
    return valor ? QStringLiteral("True") : QStringLiteral("False");
}

void Pega_Opcoes_Configuracao() {
    NomeAplicacao = QStringLiteral("zuz3");
    const auto le = [](const char* chave, const char* padrao) {
        return GetSetting(NomeAplicacao, SecaoConfig, QString::fromLatin1(chave), QString::fromLatin1(padrao));
    };
    Opc_dtVenc = converteInteiro(le("Opc_dtVenc", "0"));
    Opc_Zelvan = converteBooleano(le("Opc_Zelvan", "False"));
    Opc_Grupos_Pagar = le("Opc_Grupos_Pagar", "");
    Opc_Grupos_Receber = le("Opc_Grupos_Receber", "");
    Opc_Iniciar_Listar = converteInteiro(le("Opc_Iniciar_Listar", "2"));
}

void Grava_Opcoes_Configuracao() {
    const auto grava = [](const char* chave, const QString& valor) {
        SaveSetting(NomeAplicacao, SecaoConfig, QString::fromLatin1(chave), valor);
    };
    grava("Opc_dtVenc", QString::number(Opc_dtVenc));
    grava("Opc_Zelvan", textoBooleano(Opc_Zelvan));
    grava("Opc_Grupos_Receber", Opc_Grupos_Receber);
    grava("Opc_Grupos_Pagar", Opc_Grupos_Pagar);
    grava("Opc_Iniciar_Listar", QString::number(Opc_Iniciar_Listar));
}

QString senhaBanco() {
    return GetSetting(QStringLiteral("zuz3"), SecaoConfig, ChaveSenha, SenhaPadrao);
}
