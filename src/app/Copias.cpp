#include "app/Copias.h"

#include "app/Globais.h"
#include "base/Erro.h"
#include "data/Banco.h"
#include "data/ErroBanco.h"
#include "platform/PastasSistema.h"
#include "platform/Plataforma.h"
#include "settings/Configuracao.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

const QString FormatoData = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

struct Copia {
    QString caminho;
    QDateTime quando;
    int ordem; // 1 for the first copy of a second, 2 for the next ...
};

QString nomeBase(const QString& caminhoBanco) {
    return QFileInfo(caminhoBanco).completeBaseName();
}

// name_yyyy-MM-dd_HH-mm-ss.dbk, with "_2", "_3" ... before the extension for more copies in one
// second; sufixo matches what follows ".dbk" (nothing for a finished copy).
QRegularExpression padraoCopia(const QString& base, const QString& sufixo = QString()) {
    return QRegularExpression(QStringLiteral("^%1_(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)(?:_(\\d+))?\\.dbk%2$")
                                  .arg(QRegularExpression::escape(base), sufixo));
}

void acrescentaCopias(QList<Copia>& copias, const QString& pasta, const QString& base) {
    const QRegularExpression padrao = padraoCopia(base);
    for (const QString& nome : QDir(pasta).entryList(QDir::Files | QDir::Hidden)) {
        const auto m = padrao.match(nome);
        if (!m.hasMatch()) continue;
        const QDateTime quando = QDateTime::fromString(m.captured(1), FormatoData);
        if (quando.isValid())
            copias.append({pasta + nome, quando, m.captured(2).isEmpty() ? 1 : m.captured(2).toInt()});
    }
}

void ordena(QList<Copia>& copias) {
    std::sort(copias.begin(), copias.end(), [](const Copia& a, const Copia& b) {
        return a.quando != b.quando ? a.quando < b.quando : a.ordem < b.ordem;
    });
}

// The per-file folders of the databases of this name that have had a copy made.
QStringList pastasDoNome(const QString& base) {
    const QRegularExpression padrao(
        QStringLiteral("^%1-[0-9a-f]{%2}$").arg(QRegularExpression::escape(base)).arg(TamanhoChaveCopias));
    QStringList pastas;
    for (const QString& nome : QDir(Pasta_Copias()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (padrao.match(nome).hasMatch()) pastas << nome;
    return pastas;
}

// Copies made before copies were kept per file lie in the folder of the copies itself, named
// after the file only. They are this file's when no other database of the name is known, that
// is, none other has a folder of its own.
bool copiasAntigasSaoDoBanco(const QString& caminhoBanco) {
    const QString propria = QDir(Pasta_Copias_Do_Banco(caminhoBanco)).dirName();
    for (const QString& pasta : pastasDoNome(nomeBase(caminhoBanco)))
        if (pasta != propria) return false;
    return true;
}

// Only the copies in the file's own folder: the older ones might be another file's.
QList<Copia> copiasDaPasta(const QString& caminhoBanco) {
    QList<Copia> copias;
    acrescentaCopias(copias, Pasta_Copias_Do_Banco(caminhoBanco), nomeBase(caminhoBanco));
    ordena(copias);
    return copias;
}

QList<Copia> copiasDe(const QString& caminhoBanco) {
    if (Pasta_Copias().isEmpty()) return {};
    QList<Copia> copias = copiasDaPasta(caminhoBanco);
    if (copiasAntigasSaoDoBanco(caminhoBanco)) {
        acrescentaCopias(copias, Pasta_Copias(), nomeBase(caminhoBanco));
        ordena(copias);
    }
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

// What interrupted copies left: the working file and the engine's journal beside it, named as
// our copies are. In the file's own folder nobody else writes while this program holds the file,
// so they all go; in the folder shared with the older naming only those a day old.
void removeRestos(const QString& caminhoBanco) {
    const QRegularExpression padrao = padraoCopia(nomeBase(caminhoBanco), QStringLiteral("\\.parcial(?:-journal)?"));
    const QDateTime ontem = QDateTime::currentDateTime().addDays(-1);
    for (const QString& pasta : {Pasta_Copias_Do_Banco(caminhoBanco), Pasta_Copias()})
        for (const QFileInfo& f : QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
            if (padrao.match(f.fileName()).hasMatch() && (pasta != Pasta_Copias() || f.lastModified() < ontem))
                QFile::remove(f.filePath());
}

void removeExcedentes(const QString& caminhoBanco) {
    const QList<Copia> copias = copiasDaPasta(caminhoBanco);
    for (qsizetype i = 0; i + Copias_A_Guardar() < copias.size(); ++i)
        QFile::remove(copias[i].caminho);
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

QString Pasta_Copias_Do_Banco(const QString& caminhoBanco) {
    if (Pasta_Copias().isEmpty()) return QString();
    const QFileInfo info(caminhoBanco);
    QString canonico = info.canonicalFilePath();
    if (canonico.isEmpty()) canonico = QDir::cleanPath(info.absoluteFilePath());
    const QByteArray chave = QCryptographicHash::hash(canonico.toUtf8(), QCryptographicHash::Sha1).toHex();
    return Pasta_Copias() + nomeBase(caminhoBanco) + u'-' + QString::fromLatin1(chave.left(TamanhoChaveCopias)) + u'/';
}

QStringList Copias_Do_Banco(const QString& caminhoBanco) {
    QStringList caminhos;
    for (const Copia& c : copiasDe(caminhoBanco))
        caminhos << c.caminho;
    return caminhos;
}

QString Faz_Copia_Automatica() {
    if (Pasta_Copias().isEmpty() || !BancoDados) return QString();
    const QString pasta = Pasta_Copias_Do_Banco(CaminhoBanco);
    QString erro;
    for (const QString& p : {Pasta_Copias(), pasta})
        if (!preparaPastaPrivada(p.chopped(1), &erro))
            throw Erro(QStringLiteral("a pasta %1 não pôde ser preparada: %2").arg(p, erro));
    removeRestos(CaminhoBanco);
    const QString nome = nomeNovo(pasta, QFileInfo(CaminhoBanco).completeBaseName(), plataforma().agora());
    // Written under a working name and renamed when whole, so a copy in the folder is complete.
    const QString parcial = pasta + nome + QStringLiteral(".parcial");
    if (!criaArquivoPrivado(parcial)) throw Erro(QStringLiteral("não foi possível criar %1").arg(parcial));
    try {
        BancoDados->copiaArquivoPara(parcial, senhaBanco());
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

void Copia_Automatica(const QString& depois) {
    // Made or failed, this is the day's attempt: the day's first write does not repeat it (nor
    // its message) right after an upgrade or a generation.
    bancoVisto = CaminhoBanco;
    diaVisto = plataforma().hoje();
    try {
        Faz_Copia_Automatica();
    } catch (const ErroArquivoDanificado& e) {
        // Nothing goes on into a file that cannot be read whole; each later write tries the copy
        // again and is refused the same way while the file stays so.
        bancoVisto.clear();
        QString texto = QStringLiteral("O arquivo do banco de dados está danificado: a cópia automática não "
                                       "conseguiu lê-lo (%1). Nada foi gravado nele; volte a uma cópia do arquivo.")
                            .arg(e.descricao());
        const QString copia = Indicacao_Copia_Recente();
        if (!copia.isEmpty()) texto += u' ' + copia;
        throw ErroBanco(texto);
    } catch (const Erro& e) {
        QString texto = QStringLiteral("Não foi possível fazer a cópia automática do banco de dados: ") + e.descricao();
        if (!texto.endsWith(u'.')) texto += u'.';
        Mensagem(texto + u' ' + depois, TituloSistema);
    }
}

void Copia_Antes_Do_Layout() {
    // The upgrade adds tables and then fields: the file as it was is copied once, before both.
    static QString copiado;
    if (copiado == CaminhoBanco) return;
    copiado = CaminhoBanco;
    try {
        Copia_Automatica(QStringLiteral("A atualização do arquivo continua sem esta cópia."));
    } catch (...) {
        copiado.clear();
        throw;
    }
}

void Copia_Do_Dia() {
    // One look at the folder per file and day; a failure is not repeated at every write.
    const QDate hoje = plataforma().hoje();
    if (bancoVisto == CaminhoBanco && diaVisto == hoje) return;
    bancoVisto = CaminhoBanco;
    diaVisto = hoje;
    const QList<Copia> copias = copiasDe(CaminhoBanco);
    if (!copias.isEmpty() && copias.last().quando.date() == hoje) return;
    // The write's own result is told by the write.
    Copia_Automatica(QStringLiteral("A gravação continua sem esta cópia."));
}

QString Indicacao_Copia_Recente() {
    const QList<Copia> copias = copiasDe(CaminhoBanco);
    if (copias.isEmpty()) return QString();
    const QFileInfo recente(copias.last().caminho);
    return QStringLiteral("A cópia automática mais recente é %1, na pasta %2.")
        .arg(recente.fileName(), QDir::toNativeSeparators(recente.absolutePath() + u'/'));
}
