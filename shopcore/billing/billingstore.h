#pragma once

#include "billingrules.h"

#include "shopcore/foundation/editguard.h"

#include <QSqlDatabase>
#include <optional>

// What saving the state of a key writes: the new FG_OK of the key's documents that are shown,
// and the payment details of the key's PBILL record (with the key's party, count and sum for
// a record that is not there yet).
struct KeyStateChange {
    QString key;
    QStringList documents; // INV_NO of every document shown under the key
    int state = 0;
    Billing::PaymentDetails payment;
    QString partyCode;
    QString partyName;
    int count = 0;
    Money sum;
    QString today;   // P_DATE of a new PBILL record
    QString dueDate; // DUE_DATE of a new PBILL record: the due date of the key's first document
};

// The queries of the billing windows and the one write of a key's state. Sales come from
// Invoice (kinds 1 and 2), purchases from Order0 (kinds 3 and 4), payment details from PBILL.
// Errors of the engine raise StoreError; nothing here shows a message.
class BillingStore {
public:
    explicit BillingStore(const QSqlDatabase& db) : m_db(db) {}

    // The keys of the sales of a kind (1 or 2) in a state whose due date lies between the two
    // days (yyyymmdd), grouped by key and customer, customer names in descending order.
    QList<Billing::KeyRow> saleKeys(const QString& from, const QString& to, int kind,
                                    int state) const;
    // The sales of a key due between the two days, without those marked FG_BILL 1.
    QList<Billing::KeyDocument> saleDocuments(const QString& key, const QString& from,
                                              const QString& to) const;

    // The keys of the purchases of a kind (3 or 4) whose key names a year and month between
    // the two yymm texts, in any state, grouped by key and supplier, newest key first; the
    // supplier's name from Supply.
    QList<Billing::KeyRow> purchaseKeys(const QString& from, const QString& to, int kind) const;
    // The purchases of a key, without those marked FG_BILL 1.
    QList<Billing::KeyDocument> purchaseDocuments(const QString& key) const;

    // The payment details kept for a key; nullopt when the key has no PBILL record.
    std::optional<Billing::PaymentDetails> payment(const QString& key) const;

    // A key's state as the edit guard compares it: FG_OK of each of its documents shown, and
    // the payment details of its PBILL record when there is one.
    static QVariantMap keyState(const QList<Billing::KeyDocument>& documents,
                                const std::optional<Billing::PaymentDetails>& payment);
    // What a refused save tells of the key as stored now.
    static QList<EditGuard::ShownValue> shownState(Billing::Side side, const QVariantMap& state);

    // One transaction: FG_OK of every listed document of the side's table, then the key's
    // PBILL record (updated, or inserted when there is none), only when the documents and the
    // record are stored as `readAtStart` (keyState of what "แก้ไข" showed), read again under
    // the write lock; otherwise nothing is written and the outcome says Changed or Gone. On
    // any other failure (a text too wide) nothing is written and StoreError is raised.
    EditGuard::Result saveState(Billing::Side side, const KeyStateChange& change,
                                const QVariantMap& readAtStart) const;

    static constexpr const char* DocumentWrite = "BillingStore::saveState(document)";
    static constexpr const char* RecordWrite = "BillingStore::saveState(PBILL)";

private:
    QSqlDatabase m_db;
};
