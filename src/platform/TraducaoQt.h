#pragma once

#include <QTranslator>
#include <memory>

// Qt's own texts in Portuguese (dialogs, the parser's headings), in use while this lives.
class TraducaoQt {
public:
    TraducaoQt();
    ~TraducaoQt();
    TraducaoQt(const TraducaoQt&) = delete;
    TraducaoQt& operator=(const TraducaoQt&) = delete;
    bool carregada() const { return m_carregada; }

private:
    std::unique_ptr<QTranslator> m_base;
    std::unique_ptr<QTranslator> m_icones;
    bool m_carregada = false;
};
