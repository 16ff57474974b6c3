/*
 * Reads the first row of sevrsys into ServiceSettings; with no row, the defaults in the struct are
 * kept.
 */
#include "servicesettings.h"

#include "shopcore/foundation/sql.h"

#include <QSqlQuery>

ServiceSettings ServiceSettings::read(const QSqlDatabase& db) {
    ServiceSettings s;
    QSqlQuery q = runSql(db, QStringLiteral("SELECT * FROM sevrsys"), "ServiceSettings::read");
    if (!q.next())
        return s;
    const QVariantMap r = rowOf(q);
    // Prefixes, category, port and skin are trimmed, while the line and remark texts are kept as
    // stored.
    s.prefix1 = textOf(r, "PREFIX1").trimmed();
    s.prefix3 = textOf(r, "PREFIX3").trimmed();
    s.prefix4 = textOf(r, "PREFIX4").trimmed();
    s.line1 = textOf(r, "LINE1");
    s.remark1 = textOf(r, "REMARK1");
    s.remark2 = textOf(r, "REMARK2");
    const QString category = textOf(r, "CATAGORY").trimmed();
    // Only the first character of CATAGORY is used, and a blank value keeps the default '2'.
    if (!category.isEmpty())
        s.category = category.at(0);
    // Value-added tax is on only when the trimmed F_PER1 is exactly "1".
    s.valueAddedTax = textOf(r, "F_PER1").trimmed() == QLatin1String("1");
    s.paper = r.value(QStringLiteral("PAPER")).toInt();
    s.paper1 = r.value(QStringLiteral("PAPER1")).toInt();
    // BLANK and LOGO are on only when they read as exactly 1.
    s.blank = r.value(QStringLiteral("BLANK")).toInt() == 1;
    s.logo = r.value(QStringLiteral("LOGO")).toInt() == 1;
    s.comPort = textOf(r, "COM_PORT").trimmed();
    s.skin = textOf(r, "SKIN_SERVICE").trimmed();
    return s;
}
