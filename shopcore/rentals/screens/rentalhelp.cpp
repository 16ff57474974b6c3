/*
 * Reads the counter's help page from the library's compiled resources as UTF-8 text.
 */
#include "rentalhelp.h"

#include <QFile>

static void initRentalHelp() {
    Q_INIT_RESOURCE(tekvo_rentalhelp);
}

QString RentalCounterHelpText() {
    initRentalHelp();
    QFile file(QStringLiteral(":/help/TRent.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Drops one trailing newline.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
