#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The settings of the repair program (the single Sevrsys record) that its screens read when
// they open or print.
struct ServiceSettings {
    QString prefix1; // jobs: PREFIX1 + "1" + six digits
    QString prefix3; // spare-part stock-in under flat-rate tax
    QString prefix4; // spare-part stock-in under value-added tax
    QString line1;
    QString remark1;
    QString remark2;
    QChar category = QLatin1Char('2'); // '0' vehicles, '1' air-conditioners, '2' others
    bool valueAddedTax = false;        // F_PER1 '1'
    int paper = 1;
    int paper1 = 1;
    bool blank = false;
    bool logo = false;
    QString comPort;
    QString skin;

    static ServiceSettings read(const QSqlDatabase& db);
};
