#include "platform/PlataformaQt.h"
#include "screens/frmMovimentos.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brelvo"));
    // Brazilian formats whatever the machine's locale: decimal comma, day-first dates.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTranslator traducaoQt;
    if (traducaoQt.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traducaoQt);

    PlataformaQt plataformaQt;
    definePlataforma(&plataformaQt);

    frmMovimentos principal;
    // On the display before its start-up runs: a first run's parameters screen opens over it.
    principal.show();
    principal.Form_Load();
    return QApplication::exec();
}
