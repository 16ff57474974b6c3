// The repair program's stations:
//   `GO job NUMBER fault|name TEXT`: the repair job NUMBER, its fault or customer's name.
//   `GO quotation NUMBER fault TEXT` or `GO quotation NUMBER line CODE QTY`: the quotation
//     NUMBER, its fault or one more line of a product.
//   `GO withdrawal NUMBER memo TEXT` or `GO withdrawal NUMBER line CODE QTY`: the parts
//     withdrawal of job NUMBER, its memo or one more line of a part.
//   `GO repair-settings service|shop FIELD TEXT`: one field of the service settings or of the
//     shop's data.
#include "stations.h"
#include "stationscript.h"

#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/registers/settingsform.h"
#include "shopcore/service/partswithdrawal.h"
#include "shopcore/service/repairjob.h"
#include "shopcore/service/repairquotation.h"

#include <memory>

namespace {

std::unique_ptr<Connection> station() {
    return std::make_unique<Connection>(Alias::resolve(), QStringLiteral("station-b"));
}

} // namespace

int jobStation(const QString& goFile, const QStringList& args) {
    if (args.size() != 3)
        return 2;
    const auto connection = station();
    ScriptedPrompter prompter;
    RepairJob job(*connection, prompter, 1);
    job.open();
    job.showNumber(args[0]);
    job.edit();
    if (!job.editing() || job.currentNumber() != args[0])
        return StationScript::tell(prompter, 1);
    return StationScript::changeAndSave(
        goFile, args[0], prompter,
        [&] {
            job.setText(args[1] == QLatin1String("name") ? RepairJob::Field::CustName
                                                         : RepairJob::Field::Fault,
                        args[2]);
        },
        [&] { return job.save(); });
}

int quotationStation(const QString& goFile, const QStringList& args) {
    if (args.size() < 3)
        return 2;
    const auto connection = station();
    ScriptedPrompter prompter;
    RepairQuotation quotation(*connection, prompter);
    quotation.open();
    quotation.searchNumber(args[0]);
    quotation.edit();
    if (!quotation.editing() || !quotation.quotation() || quotation.quotation()->servNo != args[0])
        return StationScript::tell(prompter, 1);
    return StationScript::changeAndSave(
        goFile, args[0], prompter,
        [&] {
            if (args[1] == QLatin1String("line") && args.size() == 4) {
                quotation.addLine();
                quotation.chooseProduct(args[2]);
                quotation.setLineText(RepairQuotation::LineField::Qty, args[3]);
                quotation.putLine();
            } else {
                quotation.setText(RepairQuotation::Field::Fault, args[2]);
            }
        },
        [&] { return quotation.save(); });
}

int withdrawalStation(const QString& goFile, const QStringList& args) {
    if (args.size() < 3)
        return 2;
    using P = PartsWithdrawal::PanelField;
    const auto connection = station();
    ScriptedPrompter prompter;
    PartsWithdrawal desk(*connection, prompter);
    desk.open(args[0]);
    if (!desk.job() || desk.job()->servNo != args[0] || !desk.start())
        return StationScript::tell(prompter, 1);
    return StationScript::changeAndSave(
        goFile, args[0], prompter,
        [&] {
            if (args[1] == QLatin1String("line") && args.size() == 4) {
                desk.newLine();
                desk.setPanelText(P::Code, args[2]);
                desk.lookUp();
                desk.setPanelText(P::Quantity, args[3]);
                desk.saveLine();
            } else {
                desk.setMemo(args[2]);
            }
        },
        [&] { return desk.save(); });
}

int repairSettingsStation(const QString& goFile, const QStringList& args) {
    if (args.size() != 3)
        return 2;
    const auto connection = station();
    ScriptedPrompter prompter;
    SettingsForm form(args[0] == QLatin1String("shop") ? SettingsFormDesign::shopData()
                                                       : SettingsFormDesign::serviceSettings(),
                      connection->db(), prompter);
    if (!form.open())
        return StationScript::tell(prompter, 1);
    form.edit();
    if (!form.isEditing())
        return StationScript::tell(prompter, 1);
    return StationScript::changeAndSave(
        goFile, args[0], prompter, [&] { form.set(args[1], args[2]); },
        [&] { return form.save(); });
}
