#include "thaitranslation.h"

#include <QCoreApplication>
#include <QTranslator>

static void initTranslations() {
    // The translation lives in a static library: its resources are registered by hand.
    Q_INIT_RESOURCE(tekvo_translations);
}

void InstallThaiTranslation(QCoreApplication& app) {
    initTranslations();
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/i18n/tekvo_qt_th.qm")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
