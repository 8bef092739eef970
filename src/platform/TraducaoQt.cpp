#include "platform/TraducaoQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// The file dialog asks for "Folder" and "Drive" in a context of their own that Qt's Portuguese
// catalogue lacks; the catalogue has the same words under the file dialog's context.
class TraducaoDosIcones : public QTranslator {
public:
    explicit TraducaoDosIcones(const QTranslator& base) : m_base(base) {}
    QString translate(const char* contexto, const char* texto, const char*, int n) const override {
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0) return QString();
        return m_base.translate("QFileDialog", texto, nullptr, n);
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator& m_base;
};

} // namespace

TraducaoQt::TraducaoQt() : m_base(std::make_unique<QTranslator>()) {
    if (!m_base->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
    m_icones = std::make_unique<TraducaoDosIcones>(*m_base);
    m_carregada =
        QCoreApplication::installTranslator(m_base.get()) && QCoreApplication::installTranslator(m_icones.get());
}

TraducaoQt::~TraducaoQt() {
    if (m_icones) QCoreApplication::removeTranslator(m_icones.get());
    QCoreApplication::removeTranslator(m_base.get());
}
