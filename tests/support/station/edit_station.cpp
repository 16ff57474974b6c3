// `edit_station GO SCREEN ARGS...`: one station of the screen on the store of the alias
// "tekvo30" ($TEKVO_ALIASES), editing one stored record (stations.h).
#include "stations.h"

#include <QApplication>
#include <QHash>
#include <cstdio>

int main(int argc, char** argv) {
    // Some screens' behaviour builds pictures (the shop logo): a GUI application without a
    // window, on the offscreen platform unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QHash<QString, StationMain> screens{
        {QStringLiteral("billing"), billingStation},
        {QStringLiteral("job"), jobStation},
        {QStringLiteral("quotation"), quotationStation},
        {QStringLiteral("withdrawal"), withdrawalStation},
        {QStringLiteral("repair-settings"), repairSettingsStation},
        {QStringLiteral("retail-settings"), retailSettingsStation},
        {QStringLiteral("rental-settings"), rentalSettingsStation}};
    const QStringList args = app.arguments();
    if (args.size() < 3 || !screens.contains(args[2])) {
        std::fprintf(stderr, "usage: edit_station GO SCREEN ARGS...\n");
        return 2;
    }
    return screens.value(args[2])(args[1], args.mid(3));
}
