// The settings stations of the retail and rental programs:
//   `GO retail-settings FIELD TEXT`: one field of the shop and system settings.
//   `GO rental-settings FIELD TEXT`: one field of the rental settings or the shop's identity.
#include "stations.h"
#include "stationscript.h"

#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/registers/settingsform.h"
#include "shopcore/registers/shopsettingsworkflow.h"

int retailSettingsStation(const QString& goFile, const QStringList& args) {
    if (args.size() != 2)
        return 2;
    Connection connection(Alias::resolve(), QStringLiteral("station-b"));
    ScriptedPrompter prompter;
    ShopSettingsWorkflow settings(connection.db(), prompter, QStringLiteral("Ortiga"), {});
    settings.setAccessLevel(1);
    if (!settings.open())
        return StationScript::tell(prompter, 1);
    settings.edit();
    if (!settings.isEditing())
        return StationScript::tell(prompter, 1);
    return StationScript::changeAndSave(
        goFile, QStringLiteral("settings"), prompter, [&] { settings.set(args[0], args[1]); },
        [&] { return settings.save(); });
}

int rentalSettingsStation(const QString& goFile, const QStringList& args) {
    if (args.size() != 2)
        return 2;
    Connection connection(Alias::resolve(), QStringLiteral("station-b"));
    ScriptedPrompter prompter;
    SettingsForm settings(SettingsFormDesign::rentalSettings(), connection.db(), prompter);
    if (!settings.open() || !settings.edit())
        return StationScript::tell(prompter, 1);
    return StationScript::changeAndSave(
        goFile, QStringLiteral("settings"), prompter, [&] { settings.set(args[0], args[1]); },
        [&] { return settings.save(); });
}
