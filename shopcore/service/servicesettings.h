#pragma once

#include "shopcore/foundation/editguard.h"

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

// The records the repair program's two settings windows edit: its settings (Sevrsys) and the
// shop's identity in the shared shop record (Kelmsys). Values keyed by field name: texts as
// text, numbers as numbers, the logo OF_MENU as the picture file's bytes.
namespace ServiceSettingsStore {

QVariantMap read(const QSqlDatabase& db, const QString& table, const QStringList& fields);
// Writes the fields of the single record in one transaction; StoreError (nothing written) when
// the engine refuses or a text is wider than its field.
void write(const QSqlDatabase& db, const QString& table, const QVariantMap& values);
// The same, only when the record still holds `readAtStart` (what read() gave when the editing
// began), read again under the write lock; otherwise nothing is written and the outcome says
// Changed with the values stored now.
EditGuard::Result writeIfUnchanged(const QSqlDatabase& db, const QString& table,
                                   const QVariantMap& values, const QVariantMap& readAtStart);

} // namespace ServiceSettingsStore
