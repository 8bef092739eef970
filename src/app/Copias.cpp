#include "app/Copias.h"

#include "base/Erro.h"
#include "app/Globais.h"
#include "data/Banco.h"
#include "platform/PastasSistema.h"
#include "platform/Plataforma.h"
#include "settings/Configuracao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

const QString FormatoData = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

struct Copia {
    QString nome;
    QDateTime quando;
    int ordem; // 1 for the first copy of a second, 2 for the next ...
};

// name_yyyy-MM-dd_HH-mm-ss.dbk, with "_2", "_3" ... before the extension for more copies in one
// second.
QList<Copia> copiasDe(const QString& caminhoBanco) {
    const QString pasta = Pasta_Copias();
    if (pasta.isEmpty()) return {};
    const QRegularExpression padrao(QStringLiteral("^%1_(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)(?:_(\\d+))?\\.dbk$")
                                        .arg(QRegularExpression::escape(QFileInfo(caminhoBanco).completeBaseName())));
    QList<Copia> copias;
    for (const QString& nome : QDir(pasta).entryList(QDir::Files | QDir::Hidden)) {
        const auto m = padrao.match(nome);
        if (!m.hasMatch()) continue;
        const QDateTime quando = QDateTime::fromString(m.captured(1), FormatoData);
        if (quando.isValid()) copias.append({nome, quando, m.captured(2).isEmpty() ? 1 : m.captured(2).toInt()});
    }
    std::sort(copias.begin(), copias.end(), [](const Copia& a, const Copia& b) {
        return a.quando != b.quando ? a.quando < b.quando : a.ordem < b.ordem;
    });
    return copias;
}

QString nomeNovo(const QString& pasta, const QString& base, const QDateTime& agora) {
    const QString raiz = base + u'_' + agora.toString(FormatoData);
    QString nome = raiz + QStringLiteral(".dbk");
    for (int ordem = 2; QFileInfo::exists(pasta + nome) || QFileInfo::exists(pasta + nome + QStringLiteral(".parcial"));
         ++ordem)
        nome = raiz + u'_' + QString::number(ordem) + QStringLiteral(".dbk");
    return nome;
}

void removeExcedentes(const QString& caminhoBanco) {
    const QList<Copia> copias = copiasDe(caminhoBanco);
    for (qsizetype i = 0; i + Copias_A_Guardar() < copias.size(); ++i)
        QFile::remove(Pasta_Copias() + copias[i].nome);
    // A working file a day old was left by a copy that never finished.
    const QString base = QFileInfo(caminhoBanco).completeBaseName();
    const QDateTime ontem = QDateTime::currentDateTime().addDays(-1);
    for (const QFileInfo& f :
         QDir(Pasta_Copias()).entryInfoList({base + QStringLiteral("_*.dbk.parcial")}, QDir::Files))
        if (f.lastModified() < ontem) QFile::remove(f.filePath());
}

// The file and day whose copy of the day has been tried already.
QString bancoVisto;
QDate diaVisto;

} // namespace

QString Pasta_Copias() {
    return Pasta_App_Data.isEmpty() ? QString() : Pasta_App_Data + NomePastaCopias + u'/';
}

int Copias_A_Guardar() {
    bool ok = false;
    const int n = GetSetting(QStringLiteral("zuz3"), SecaoConfig, QStringLiteral("Opc_Copias"), QStringLiteral("10"))
                      .trimmed()
                      .toInt(&ok);
    return ok && n >= 1 && n <= 1000 ? n : 10;
}

QStringList Copias_Do_Banco(const QString& caminhoBanco) {
    QStringList caminhos;
    for (const Copia& c : copiasDe(caminhoBanco))
        caminhos << Pasta_Copias() + c.nome;
    return caminhos;
}

QString Faz_Copia_Automatica() {
    const QString pasta = Pasta_Copias();
    if (pasta.isEmpty() || !BancoDados) return QString();
    QString erro;
    if (!preparaPastaPrivada(pasta.chopped(1), &erro))
        throw Erro(QStringLiteral("a pasta %1 não pôde ser preparada: %2").arg(pasta, erro));
    const QString nome = nomeNovo(pasta, QFileInfo(CaminhoBanco).completeBaseName(), plataforma().agora());
    // Written under a working name and renamed when whole, so a copy in the folder is complete.
    const QString parcial = pasta + nome + QStringLiteral(".parcial");
    if (!criaArquivoPrivado(parcial)) throw Erro(QStringLiteral("não foi possível criar %1").arg(parcial));
    try {
        BancoDados->copiaPara(parcial, senhaBanco());
    } catch (...) {
        QFile::remove(parcial);
        throw;
    }
    if (!QFile::rename(parcial, pasta + nome)) {
        QFile::remove(parcial);
        throw Erro(QStringLiteral("não foi possível dar o nome %1 à cópia").arg(pasta + nome));
    }
    removeExcedentes(CaminhoBanco);
    return pasta + nome;
}

void Copia_Automatica() {
    // Made or failed, this is the day's attempt: the day's first write does not repeat it (nor
    // its message) right after an upgrade or a generation.
    bancoVisto = CaminhoBanco;
    diaVisto = plataforma().hoje();
    try {
        Faz_Copia_Automatica();
    } catch (const Erro& e) {
        Mensagem(QStringLiteral("Não foi possível fazer a cópia automática do banco de dados: ") + e.descricao(),
                 TituloSistema);
    }
}

void Copia_Antes_Do_Layout() {
    // The upgrade adds tables and then fields: the file as it was is copied once, before both.
    static QString copiado;
    if (copiado == CaminhoBanco) return;
    copiado = CaminhoBanco;
    Copia_Automatica();
}

void Copia_Do_Dia() {
    // One look at the folder per file and day; a failure is not repeated at every write.
    const QDate hoje = plataforma().hoje();
    if (bancoVisto == CaminhoBanco && diaVisto == hoje) return;
    bancoVisto = CaminhoBanco;
    diaVisto = hoje;
    const QList<Copia> copias = copiasDe(CaminhoBanco);
    if (!copias.isEmpty() && copias.last().quando.date() == hoje) return;
    Copia_Automatica();
}

QString Indicacao_Copia_Recente() {
    const QList<Copia> copias = copiasDe(CaminhoBanco);
    if (copias.isEmpty()) return QString();
    return QStringLiteral("A cópia automática mais recente é %1, na pasta %2.")
        .arg(copias.last().nome, QDir::toNativeSeparators(Pasta_Copias()));
}
