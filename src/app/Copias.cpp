#include "app/Copias.h"

#include "app/Globais.h"
#include "base/Erro.h"
#include "data/Banco.h"
#include "data/ErroBanco.h"
#include "platform/PastasSistema.h"
#include "platform/Plataforma.h"
#include "settings/Configuracao.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <list>
#include <memory>
#include <thread>
#include <vector>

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
bool emVerificacao(const QString& parcial);

void removeRestos(const QString& caminhoBanco) {
    const QRegularExpression padrao = padraoCopia(nomeBase(caminhoBanco), QStringLiteral("\\.parcial(?:-journal)?"));
    const QDateTime ontem = QDateTime::currentDateTime().addDays(-1);
    for (const QString& pasta : {Pasta_Copias_Do_Banco(caminhoBanco), Pasta_Copias()})
        for (const QFileInfo& f : QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
            if (padrao.match(f.fileName()).hasMatch() && (pasta != Pasta_Copias() || f.lastModified() < ontem) &&
                !emVerificacao(f.filePath()))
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
// The file whose last copy failed its check: its copies are checked before a write goes on,
// until one passes.
QString bancoSuspeito;

enum class FimVerificacao { Boa, Danificada, Falhou };

// Puts the copy under its working name on the disk, reads it back and gives it its name when
// whole; otherwise the copy goes, and erro says why.
FimVerificacao confereCopia(const QString& parcial, const QString& final, const QString& senha, QString* erro) {
    try {
        Banco::sincronizaArquivo(parcial);
        Banco::verificaArquivo(parcial, senha);
    } catch (const ErroArquivoDanificado& e) {
        QFile::remove(parcial);
        *erro = e.descricao();
        return FimVerificacao::Danificada;
    } catch (const Erro& e) {
        QFile::remove(parcial);
        *erro = e.descricao();
        return FimVerificacao::Falhou;
    }
    if (!QFile::rename(parcial, final)) {
        QFile::remove(parcial);
        *erro = QStringLiteral("não foi possível dar o nome %1 à cópia").arg(final);
        return FimVerificacao::Falhou;
    }
    return FimVerificacao::Boa;
}

// A copy being checked on a thread of its own. Only the GUI thread keeps the list and reads
// the result, once terminou is set.
struct Verificacao {
    QString banco;
    QString parcial;
    QString final;
    QString senha;
    std::atomic<bool> terminou{false};
    FimVerificacao fim = FimVerificacao::Falhou;
    QString erro;
    std::thread fio;
};

struct Verificacoes {
    std::list<std::unique_ptr<Verificacao>> lista;
    void encerra() {
        for (const auto& v : lista)
            if (v->fio.joinable()) v->fio.join();
        lista.clear();
    }
    // The program may end (std::exit included) while a check runs: the check ends first, so
    // the thread never outlives the objects it uses and a whole copy is not thrown away.
    ~Verificacoes() { encerra(); }
};

Verificacoes& verificacoes() {
    static Verificacoes v;
    return v;
}

bool emVerificacao(const QString& parcial) {
    for (const auto& v : verificacoes().lista)
        if (v->parcial == parcial) return true;
    return false;
}

// A message about a damaged file, with where the newest copy is to go back to.
QString comCopiaRecente(QString texto) {
    const QString copia = Indicacao_Copia_Recente();
    if (!copia.isEmpty()) texto += u' ' + copia;
    return texto;
}

QString textoDanificado(const QString& descricao) {
    return comCopiaRecente(QStringLiteral("O arquivo do banco de dados está danificado: a cópia automática não "
                                          "conseguiu lê-lo (%1). Nada foi gravado nele; volte a uma cópia do arquivo.")
                               .arg(descricao));
}

void trataFim(const Verificacao& v) {
    switch (v.fim) {
    case FimVerificacao::Boa:
        removeExcedentes(v.banco);
        break;
    case FimVerificacao::Danificada: {
        bancoSuspeito = v.banco;
        if (bancoVisto == v.banco) bancoVisto.clear();
        Mensagem(comCopiaRecente(
                     QStringLiteral("O arquivo do banco de dados pode estar danificado: a cópia automática feita há "
                                    "pouco não passou na leitura de verificação (%1) e foi apagada; as cópias "
                                    "anteriores foram mantidas. Feche o programa e volte a uma cópia do arquivo. "
                                    "Até lá, cada gravação lê o arquivo inteiro antes e é recusada se ele estiver "
                                    "danificado.")
                         .arg(v.erro)),
                 TituloSistema);
        break;
    }
    case FimVerificacao::Falhou: {
        QString texto = QStringLiteral("Não foi possível verificar a cópia automática do banco de dados: ") + v.erro;
        if (!texto.endsWith(u'.')) texto += u'.';
        Mensagem(texto + QStringLiteral(" A cópia foi apagada e o trabalho continua sem ela."), TituloSistema);
        break;
    }
    }
}

// On the GUI thread: the results of the checks that have ended, in the order they began. They
// leave the list before any is told, as a message's own event loop may come back here.
void trataTerminadas() {
    auto& lista = verificacoes().lista;
    std::vector<std::unique_ptr<Verificacao>> terminadas;
    for (auto it = lista.begin(); it != lista.end();) {
        if ((*it)->terminou.load(std::memory_order_acquire)) {
            terminadas.push_back(std::move(*it));
            it = lista.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& v : terminadas) {
        if (v->fio.joinable()) v->fio.join();
        trataFim(*v);
    }
}

void verificaEmSegundoPlano(const QString& parcial, const QString& final) {
    auto v = std::make_unique<Verificacao>();
    v->banco = CaminhoBanco;
    v->parcial = parcial;
    v->final = final;
    v->senha = senhaBanco();
    Verificacao* p = v.get();
    // The program waits for the checks before it leaves its event loop.
    static const bool ligado = [] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, &Encerra_Verificacoes);
        return true;
    }();
    Q_UNUSED(ligado);
    verificacoes().lista.push_back(std::move(v));
    p->fio = std::thread([p] {
        p->fim = confereCopia(p->parcial, p->final, p->senha, &p->erro);
        p->terminou.store(true, std::memory_order_release);
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, &trataTerminadas, Qt::QueuedConnection);
    });
}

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

QString Faz_Copia_Automatica(VerificacaoCopia verificacao) {
    if (Pasta_Copias().isEmpty() || !BancoDados) return QString();
    const QString pasta = Pasta_Copias_Do_Banco(CaminhoBanco);
    QString erro;
    for (const QString& p : {Pasta_Copias(), pasta})
        if (!preparaPastaPrivada(p.chopped(1), &erro))
            throw Erro(QStringLiteral("a pasta %1 não pôde ser preparada: %2").arg(p, erro));
    removeRestos(CaminhoBanco);
    const QString nome = nomeNovo(pasta, QFileInfo(CaminhoBanco).completeBaseName(), plataforma().agora());
    // Written and checked under a working name and renamed when whole, so a copy in the folder
    // is complete and readable.
    const QString parcial = pasta + nome + QStringLiteral(".parcial");
    if (!criaArquivoPrivado(parcial)) throw Erro(QStringLiteral("não foi possível criar %1").arg(parcial));
    try {
        BancoDados->copiaArquivoPara(parcial, senhaBanco());
    } catch (...) {
        QFile::remove(parcial);
        throw;
    }
    if (verificacao == VerificacaoCopia::EmSegundoPlano && bancoSuspeito != CaminhoBanco) {
        verificaEmSegundoPlano(parcial, pasta + nome);
        return pasta + nome;
    }
    switch (confereCopia(parcial, pasta + nome, senhaBanco(), &erro)) {
    case FimVerificacao::Danificada:
        throw ErroArquivoDanificado(erro);
    case FimVerificacao::Falhou:
        throw Erro(erro);
    case FimVerificacao::Boa:
        break;
    }
    if (bancoSuspeito == CaminhoBanco) bancoSuspeito.clear();
    removeExcedentes(CaminhoBanco);
    return pasta + nome;
}

namespace {

void copiaAutomatica(const QString& depois, VerificacaoCopia verificacao) {
    // Made or failed, this is the day's attempt: the day's first write does not repeat it (nor
    // its message) right after an upgrade or a generation.
    bancoVisto = CaminhoBanco;
    diaVisto = plataforma().hoje();
    try {
        Faz_Copia_Automatica(verificacao);
    } catch (const ErroArquivoDanificado& e) {
        // Nothing goes on into a file that cannot be read whole; each later write tries the copy
        // again and is refused the same way while the file stays so.
        bancoVisto.clear();
        bancoSuspeito = CaminhoBanco;
        throw ErroBanco(textoDanificado(e.descricao()));
    } catch (const Erro& e) {
        QString texto = QStringLiteral("Não foi possível fazer a cópia automática do banco de dados: ") + e.descricao();
        if (!texto.endsWith(u'.')) texto += u'.';
        Mensagem(texto + u' ' + depois, TituloSistema);
    }
}

} // namespace

void Copia_Automatica(const QString& depois) {
    copiaAutomatica(depois, VerificacaoCopia::EmSegundoPlano);
}

void Conclui_Verificacoes() {
    for (const auto& v : verificacoes().lista)
        if (v->fio.joinable()) v->fio.join();
    trataTerminadas();
}

void Encerra_Verificacoes() {
    verificacoes().encerra();
}

void Copia_Antes_Do_Layout() {
    // The upgrade adds tables and then fields: the file as it was is copied once, before both.
    static QString copiado;
    if (copiado == CaminhoBanco) return;
    copiado = CaminhoBanco;
    try {
        copiaAutomatica(QStringLiteral("A atualização do arquivo continua sem esta cópia."), VerificacaoCopia::Agora);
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
    // A file whose last copy failed its check is copied and checked again before each write.
    const QList<Copia> copias = copiasDe(CaminhoBanco);
    if (bancoSuspeito != CaminhoBanco && !copias.isEmpty() && copias.last().quando.date() == hoje) return;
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
