#include "data/Instrucao.h"

#include "data/Dialeto.h"
#include "data/ErroBanco.h"
#include "data/Sqlite.h"

#include <QDate>
#include <algorithm>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace {

// Qt's string hashing leaves the upper halves of the AVX registers in use; while they are, the
// crypto library's SSE code (the key derivation of each open, every page's decryption and its
// HMAC) runs at half speed. Clearing them before the engine works costs next to nothing.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx"))) void zeraMetadesAltas() {
    _mm256_zeroupper();
}

void preparaMotor() {
    static const bool avx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    if (avx) zeraMetadesAltas();
}
#else
void preparaMotor() {}
#endif

} // namespace

QString descricaoErro(sqlite3* db) {
    return textoErroMotor(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

namespace {

sqlite3_stmt* prepara(sqlite3* db, const QString& sql) {
    const QByteArray texto = traduzDialeto(sql).toUtf8();
    preparaMotor();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, texto.constData(), int(texto.size()), &stmt, nullptr) != SQLITE_OK)
        throw ErroBanco(descricaoErro(db));
    if (!stmt) throw ErroBanco(QStringLiteral("Instrução SQL vazia."));
    return stmt;
}

} // namespace

CacheInstrucoes::~CacheInstrucoes() {
    fecha();
}

sqlite3_stmt* CacheInstrucoes::toma(const QString& sql) {
    bool guardada = false;
    for (Entrada& e : m_entradas) {
        if (e.sql != sql) continue;
        if (!e.emUso) {
            e.emUso = true;
            return e.stmt;
        }
        guardada = true;
        break;
    }
    sqlite3_stmt* stmt = prepara(m_db, sql);
    if (guardada || m_fechado) return stmt;
    if (qsizetype(m_entradas.size()) >= Limite) {
        const auto livre =
            std::find_if(m_entradas.begin(), m_entradas.end(), [](const Entrada& e) { return !e.emUso; });
        if (livre == m_entradas.end()) return stmt;
        sqlite3_finalize(livre->stmt);
        m_entradas.erase(livre);
    }
    m_entradas.push_back({sql, stmt, true});
    return stmt;
}

void CacheInstrucoes::devolve(sqlite3_stmt* stmt) {
    for (auto it = m_entradas.begin(); it != m_entradas.end(); ++it) {
        if (it->stmt != stmt) continue;
        if (m_fechado) {
            m_entradas.erase(it);
            break;
        }
        // A read left unreset would keep its read transaction open.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        it->emUso = false;
        return;
    }
    sqlite3_finalize(stmt);
}

void CacheInstrucoes::fecha() {
    m_fechado = true;
    for (auto it = m_entradas.begin(); it != m_entradas.end();) {
        if (it->emUso) {
            ++it;
            continue;
        }
        sqlite3_finalize(it->stmt);
        it = m_entradas.erase(it);
    }
}

Instrucao::Instrucao(sqlite3* db, const QString& sql, const Parametros& parametros) : m_db(db) {
    m_stmt = prepara(db, sql);
    try {
        vincula(parametros);
    } catch (...) {
        solta();
        throw;
    }
}

Instrucao::Instrucao(std::shared_ptr<CacheInstrucoes> cache, sqlite3* db, const QString& sql,
                     const Parametros& parametros)
    : m_db(db), m_cache(std::move(cache)) {
    m_stmt = m_cache->toma(sql);
    try {
        vincula(parametros);
    } catch (...) {
        solta();
        throw;
    }
}

void Instrucao::solta() {
    if (!m_stmt) return;
    if (m_cache)
        m_cache->devolve(m_stmt);
    else
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}

void Instrucao::reexecuta(const Parametros& parametros) {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    vincula(parametros);
}

void Instrucao::vincula(const Parametros& parametros) {
    for (int i = 0; i < parametros.size(); ++i) {
        const QVariant& v = parametros[i];
        const int n = i + 1;
        int rc = SQLITE_OK;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(m_stmt, n);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(m_stmt, n, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_stmt, n, v.toDouble());
                break;
            case QMetaType::QDate: {
                const QByteArray d = v.toDate().toString(Qt::ISODate).toUtf8();
                rc = sqlite3_bind_text(m_stmt, n, d.constData(), int(d.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray t = v.toString().toUtf8();
                rc = sqlite3_bind_text(m_stmt, n, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
            }
        }
        if (rc != SQLITE_OK) throw ErroBanco(descricaoErro(m_db));
    }
}

Instrucao::~Instrucao() {
    solta();
}

bool Instrucao::escreve() const {
    if (!sqlite3_stmt_readonly(m_stmt)) return true;
    // The engine counts BEGIN as read-only; the writes that follow it are what it begins.
    return QByteArray(sqlite3_sql(m_stmt)).trimmed().left(5).compare("BEGIN", Qt::CaseInsensitive) == 0;
}

bool Instrucao::passo() {
    preparaMotor();
    switch (sqlite3_step(m_stmt)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        throw ErroBanco(descricaoErro(m_db));
    }
}

int Instrucao::colunas() const {
    return sqlite3_column_count(m_stmt);
}

QString Instrucao::nomeColuna(int i) const {
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

QString Instrucao::tipoColuna(int i) const {
    const char* tipo = sqlite3_column_decltype(m_stmt, i);
    return tipo ? QString::fromUtf8(tipo) : QString();
}

QVariant Instrucao::valor(int i, bool data) const {
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_column_int64(m_stmt, i);
        if (n >= INT32_MIN && n <= INT32_MAX) return int(n);
        return n;
    }
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, i);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, i)), sqlite3_column_bytes(m_stmt, i));
    default:
        break;
    }
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i)),
                                            sqlite3_column_bytes(m_stmt, i));
    if (data) {
        const QDate d = QDate::fromString(texto.left(10), Qt::ISODate);
        if (d.isValid()) return d;
    }
    return texto;
}

int Instrucao::tipoValor(int i) const {
    return sqlite3_column_type(m_stmt, i);
}

qint64 Instrucao::inteiro(int i) const {
    return sqlite3_column_int64(m_stmt, i);
}

double Instrucao::real(int i) const {
    return sqlite3_column_double(m_stmt, i);
}

QByteArrayView Instrucao::bytes(int i) const {
    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
    return QByteArrayView(texto, sqlite3_column_bytes(m_stmt, i));
}
