#include "settings/Configuracao.h"

#include "base/Erro.h"
#include "platform/PastasSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <limits>

QString NomeAplicacao = QStringLiteral("zuz3");
qint16 Opc_dtVenc = 0;
bool Opc_Zelvan = false;
QString Opc_Grupos_Pagar;
QString Opc_Grupos_Receber;
qint16 Opc_Iniciar_Listar = 2;
bool Opc_Avisos = true;
qint16 Opc_DiasAviso = 7;
QString Opc_Feriados;
QString Opc_PixChave;
QString Opc_PixNome;
QString Opc_PixCidade;

namespace {

const QString ChaveSenha = QStringLiteral("Opc_SenhaBanco");
const QString SenhaPadrao = QStringLiteral("xTwb274eeu");

QString chaveCompleta(const QString& secao, const QString& chave) {
    return secao + QLatin1Char('/') + chave;
}

// Why the settings file could not be written: QSettings only says that it failed.
QString motivoFalha(const QSettings& s) {
    const QString arquivo = QDir::toNativeSeparators(s.fileName());
    if (s.status() == QSettings::FormatError)
        return QStringLiteral("o arquivo %1 não está num formato válido").arg(arquivo);
    const QFileInfo info(s.fileName());
    QFileInfo pasta(info.absolutePath());
    while (!pasta.exists() && !pasta.isRoot() && pasta.absoluteFilePath() != pasta.absolutePath())
        pasta = QFileInfo(pasta.absolutePath());
    if (!pasta.isDir())
        return QStringLiteral("a pasta de %1 não pode ser criada (%2 não é uma pasta)")
            .arg(arquivo, QDir::toNativeSeparators(pasta.absoluteFilePath()));
    if (info.exists() && !info.isFile()) return QStringLiteral("%1 não é um arquivo").arg(arquivo);
    if (info.exists() && !info.isWritable()) return QStringLiteral("sem permissão para gravar %1").arg(arquivo);
    if (!info.exists() && !pasta.isWritable())
        return QStringLiteral("sem permissão para gravar na pasta %1")
            .arg(QDir::toNativeSeparators(pasta.absoluteFilePath()));
    return QStringLiteral("erro ao gravar %1").arg(arquivo);
}

// A key's value as its line in the settings file has it (section config), or a null text.
QByteArray linhaDoValor(const QString& arquivo, const QString& chave) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    bool naSecao = false;
    while (!f.atEnd()) {
        const QByteArray linha = f.readLine().trimmed();
        if (linha.startsWith('[')) {
            naSecao = linha == '[' + SecaoConfig.toLatin1() + ']';
            continue;
        }
        const qsizetype igual = linha.indexOf('=');
        if (naSecao && igual >= 0 && linha.left(igual).trimmed() == chave.toUtf8())
            return linha.mid(igual + 1).trimmed();
    }
    return QByteArray();
}

// Whether the password's line in the settings file holds ";" (where QSettings ends the value)
// or "," (where it splits it into a list) outside double quotes.
bool senhaForaDeAspas(const QString& arquivo) {
    const QByteArray valor = linhaDoValor(arquivo, ChaveSenha);
    bool entreAspas = false;
    for (qsizetype i = 0; i < valor.size(); ++i) {
        if (valor[i] == '\\')
            ++i;
        else if (valor[i] == '"')
            entreAspas = !entreAspas;
        else if (!entreAspas && (valor[i] == ';' || valor[i] == ','))
            return true;
    }
    return false;
}

// The settings file of an application, found without opening it: a QSettings for a name that
// has no file gives the folder QSettings uses (the user's, or the one set with setPath).
QString arquivoDe(const QString& aplicacao) {
    const QSettings sonda(QSettings::IniFormat, QSettings::UserScope, aplicacao + QStringLiteral("-sonda-de-pasta"));
    return QFileInfo(sonda.fileName()).absolutePath() + QLatin1Char('/') + aplicacao + QStringLiteral(".ini");
}

// Why the settings file cannot be read, or an empty text. Looked at before QSettings opens it:
// opening a FIFO or a device would hang the program, and QSettings reads an unreadable file as
// an empty one.
QString problemaDeLeitura(const QString& aplicacao) {
    const QString arquivo = arquivoDe(aplicacao);
    const QFileInfo info(arquivo);
    if (!info.exists() && !info.isSymLink()) return QString();
    const QString nome = QDir::toNativeSeparators(arquivo);
    if (!info.isFile()) return QStringLiteral("%1 não é um arquivo").arg(nome);
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("%1 não pode ser lido: %2").arg(nome, f.errorString());
    return QString();
}

// The file may hold the database password: a new one is made private (and so is a new folder
// for it) before QSettings writes it, since QSettings keeps the mode of the file it replaces.
void criaConfiguracaoPrivada(const QString& arquivo) {
    const QFileInfo info(arquivo);
    if (info.exists() || info.isSymLink()) return;
    if (criaPastasPrivadas(info.absolutePath())) criaArquivoPrivado(arquivo);
}

QString textoArquivoIlegivel(const QString& problema) {
    return QStringLiteral("O arquivo de configurações não pode ser lido (%1). As opções padrão serão usadas, e o "
                          "banco de dados não será aberto, pois a senha dele pode estar nesse arquivo. Corrija o "
                          "arquivo (um arquivo comum que você possa ler e gravar) ou apague-o, e abra o programa "
                          "de novo.")
        .arg(problema);
}

} // namespace

QString GetSetting(const QString& aplicacao, const QString& secao, const QString& chave, const QString& padrao) {
    if (!problemaDeLeitura(aplicacao).isEmpty()) return padrao;
    QSettings s(QSettings::IniFormat, QSettings::UserScope, aplicacao);
    const QVariant valor = s.value(chaveCompleta(secao, chave), padrao);
    // A hand-written value with a comma is a list to QSettings: it is given as written.
    if (valor.typeId() == QMetaType::QStringList) {
        const QByteArray linha = linhaDoValor(s.fileName(), chave);
        return linha.isNull() ? valor.toStringList().join(QLatin1Char(',')) : QString::fromUtf8(linha);
    }
    return valor.toString();
}

void SaveSetting(const QString& aplicacao, const QString& secao, const QString& chave, const QString& valor) {
    SaveSettings(aplicacao, secao, {{chave, valor}});
}

void SaveSettings(const QString& aplicacao, const QString& secao, const QList<std::pair<QString, QString>>& valores) {
    // A file that cannot be read is never replaced by one holding only these keys.
    if (!problemaDeLeitura(aplicacao).isEmpty()) return;
    QSettings s(QSettings::IniFormat, QSettings::UserScope, aplicacao);
    criaConfiguracaoPrivada(s.fileName());
    for (const auto& [chave, valor] : valores)
        s.setValue(chaveCompleta(secao, chave), valor);
}

QString textoConfiguracaoInvalida(const QString& chave, const QString& texto, const QString& motivo,
                                  const QString& padrao) {
    return QStringLiteral("Configuração %1 inválida: \"%2\" (%3). Será usado o valor padrão \"%4\".")
        .arg(chave, texto, motivo, padrao);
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

qint16 converteDiasAviso(const QString& texto) {
    const qint16 dias = converteInteiro(texto);
    if (dias < 0 || dias > DiasAvisoMaximo) throw Erro(QStringLiteral("fora de 0 a %1").arg(DiasAvisoMaximo));
    return dias;
}

QString textoFeriadosIlegiveis(const QStringList& pedacos) {
    return QStringLiteral("Configuração Opc_Feriados: não foi possível ler %1 (use dd/mm ou dd/mm/aaaa, "
                          "separados por ;). Esses dias não serão considerados feriados.")
        .arg(QLatin1Char('"') + pedacos.join(QLatin1String("\", \"")) + QLatin1Char('"'));
}

const Feriados& feriadosLocais() {
    static QString lido;
    static Feriados feriados;
    static bool primeiro = true;
    if (primeiro || lido != Opc_Feriados) {
        feriados = leFeriados(Opc_Feriados).feriados;
        lido = Opc_Feriados;
        primeiro = false;
    }
    return feriados;
}

QString textoBooleano(bool valor) {
    return valor ? QStringLiteral("True") : QStringLiteral("False");
}

QStringList Pega_Opcoes_Configuracao() {
    NomeAplicacao = QStringLiteral("zuz3");
    QStringList problemas;
    const QString ilegivel = problemaDeLeitura(NomeAplicacao);
    if (!ilegivel.isEmpty()) problemas << textoArquivoIlegivel(ilegivel);
    // A value that does not convert falls back to the key's default, so that a hand-edited file
    // never keeps the program from starting on the user's database.
    const auto le = [&](const char* chave, const char* padrao, auto converte) {
        const QString nome = QString::fromLatin1(chave);
        const QString texto = GetSetting(NomeAplicacao, SecaoConfig, nome, QString::fromLatin1(padrao));
        try {
            return converte(texto);
        } catch (const Erro& e) {
            problemas << textoConfiguracaoInvalida(nome, texto, e.descricao(), QString::fromLatin1(padrao));
            return converte(QString::fromLatin1(padrao));
        }
    };
    Opc_dtVenc = le("Opc_dtVenc", "0", converteInteiro);
    Opc_Zelvan = le("Opc_Zelvan", "False", converteBooleano);
    Opc_Grupos_Pagar = GetSetting(NomeAplicacao, SecaoConfig, QStringLiteral("Opc_Grupos_Pagar"), QString());
    Opc_Grupos_Receber = GetSetting(NomeAplicacao, SecaoConfig, QStringLiteral("Opc_Grupos_Receber"), QString());
    Opc_Iniciar_Listar = le("Opc_Iniciar_Listar", "2", converteInteiro);
    Opc_Avisos = le("Opc_Avisos", "True", converteBooleano);
    Opc_DiasAviso = le("Opc_DiasAviso", "7", converteDiasAviso);
    Opc_Feriados = GetSetting(NomeAplicacao, SecaoConfig, QStringLiteral("Opc_Feriados"), QString());
    const QStringList ruins = leFeriados(Opc_Feriados).ruins;
    if (!ruins.isEmpty()) problemas << textoFeriadosIlegiveis(ruins);
    // The key is checked where it is typed and again where a charge uses it.
    Opc_PixChave = GetSetting(NomeAplicacao, SecaoConfig, QStringLiteral("Opc_PixChave"), QString()).trimmed();
    // A code holds no more of these; a longer hand-written text is cut as the code would cut it.
    Opc_PixNome =
        GetSetting(NomeAplicacao, SecaoConfig, QStringLiteral("Opc_PixNome"), QString()).trimmed().left(TamanhoPixNome);
    Opc_PixCidade = GetSetting(NomeAplicacao, SecaoConfig, QStringLiteral("Opc_PixCidade"), QString())
                        .trimmed()
                        .left(TamanhoPixCidade);
    return problemas;
}

QString Grava_Opcoes_Configuracao() {
    const QString ilegivel = problemaDeLeitura(NomeAplicacao);
    if (!ilegivel.isEmpty()) return ilegivel;
    QSettings s(QSettings::IniFormat, QSettings::UserScope, NomeAplicacao);
    criaConfiguracaoPrivada(s.fileName());
    const auto grava = [&](const char* chave, const QString& valor) {
        s.setValue(chaveCompleta(SecaoConfig, QString::fromLatin1(chave)), valor);
    };
    grava("Opc_dtVenc", QString::number(Opc_dtVenc));
    grava("Opc_Zelvan", textoBooleano(Opc_Zelvan));
    grava("Opc_Grupos_Receber", Opc_Grupos_Receber);
    grava("Opc_Grupos_Pagar", Opc_Grupos_Pagar);
    grava("Opc_Iniciar_Listar", QString::number(Opc_Iniciar_Listar));
    grava("Opc_Avisos", textoBooleano(Opc_Avisos));
    grava("Opc_DiasAviso", QString::number(Opc_DiasAviso));
    grava("Opc_Feriados", Opc_Feriados);
    grava("Opc_PixChave", Opc_PixChave);
    grava("Opc_PixNome", Opc_PixNome);
    grava("Opc_PixCidade", Opc_PixCidade);
    s.sync();
    return s.status() == QSettings::NoError ? QString() : motivoFalha(s);
}

QString senhaBanco() {
    // Never the default password in place of one that may be in a file we cannot read.
    const QString ilegivel = problemaDeLeitura(QStringLiteral("zuz3"));
    if (!ilegivel.isEmpty())
        throw Erro(QStringLiteral("O arquivo de configurações não pode ser lido (%1), e a senha do banco de dados "
                                  "(%2) pode estar nele. Corrija o arquivo ou apague-o, e abra o programa de novo.")
                       .arg(ilegivel, ChaveSenha));
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zuz3"));
    if (s.status() == QSettings::AccessError)
        throw Erro(QStringLiteral("O arquivo de configurações %1 não pode ser lido, e a senha do banco de dados (%2) "
                                  "pode estar nele. Corrija o arquivo ou a pasta dele, e abra o programa de novo.")
                       .arg(QDir::toNativeSeparators(s.fileName()), ChaveSenha));
    const QVariant valor = s.value(chaveCompleta(SecaoConfig, ChaveSenha));
    if (!valor.isValid()) return SenhaPadrao;
    const QString onde = QStringLiteral(" (%1 em %2)").arg(ChaveSenha, s.fileName());
    if (valor.typeId() == QMetaType::QStringList || senhaForaDeAspas(s.fileName()))
        throw Erro(QStringLiteral("A senha do banco de dados tem \";\" ou \",\" fora de aspas%1, e o arquivo de "
                                  "configurações não a guarda assim. Escreva-a entre aspas: %2=\"...\"")
                       .arg(onde, ChaveSenha));
    if (valor.toString().trimmed().isEmpty())
        throw Erro(QStringLiteral("A senha do banco de dados está em branco%1. Escreva a senha, ou apague a linha para "
                                  "usar a senha padrão.")
                       .arg(onde));
    return valor.toString();
}
