// `GO billing DAY LISTED STATE cash|cheque AMOUNT`: the collection billing window of the day
// DAY (yyyy-mm-dd) on the first key of those in the state LISTED; the state STATE and a cash or
// cheque payment, dated that day.
#include "stations.h"
#include "stationscript.h"

#include "shopcore/billing/billingnotes.h"
#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/thaitext.h"

#include <QDate>

int billingStation(const QString& goFile, const QStringList& args) {
    if (args.size() != 5)
        return 2;
    const QDate day = QDate::fromString(args[0], Qt::ISODate);
    ScriptedPrompter prompter;
    BillingNotes flow(Alias::resolve(), prompter);
    flow.setClock([day] { return day; });
    flow.start();
    flow.setStateFilter(args[1].toInt());
    flow.process();
    if (!flow.currentKeyRow())
        return StationScript::tell(prompter, 1);
    const QString key = flow.currentKeyRow()->key;
    flow.beginEdit();
    if (!flow.editing())
        return StationScript::tell(prompter, 1);
    return StationScript::changeAndSave(
        goFile, key, prompter,
        [&] {
            Billing::PaymentDetails p;
            const Money amount = Money::parse(args[4]).value_or(Money());
            if (args[3] == QLatin1String("cash")) {
                p.cash = amount;
                p.cashDate = ThaiDateText(day);
            } else {
                p.cheque = amount;
                p.chequeDate = ThaiDateText(day);
                p.bank = QStringLiteral("กรุงไทย");
                p.chequeNumber = QStringLiteral("7654321");
            }
            flow.setEditedState(args[2].toInt());
            flow.setPayment(p);
        },
        [&] { return flow.save(); });
}
