#include "shell/application_setup.h"

#include "shell/menu_style.h"
#include "shell/program_pictures.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vizadivu {

bool setUpApplication(QApplication& app) {
    app.setWindowIcon(programIcon());
    useMenuSafeStyle(app);
    // The suite is Japanese whatever the desktop's language: so are Qt's standard texts.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace vizadivu
