#pragma once

#include "entryconfig.h"

#include "shopcore/documents/documentnumber.h"
#include "shopcore/documents/documentrecords.h"
#include "shopcore/documents/lineamount.h"
#include "shopcore/documents/pos/posstore.h"
#include "shopcore/registers/registerstore.h"

#include <QSqlDatabase>
#include <optional>

// What the document-entry screen reads once on its first activation.
struct EntrySettings {
    SeriesPrefixes prefixes;
    QString line5;   // LINE5: the layout of the first two print buttons
    QString view1;   // VIEW1: "0" preview, "1" printer
    QString comPort; // COM_PORT: the drawer opened after saving
    PriceLevels levels;
    bool pricesIncludeVat = false; // VAT_INCL
    QString walkInCustomer;        // CASH_CUST: offered to a new sale; empty: none
};

// One row of the search page.
struct EntrySearchRow {
    QString number;
    QString date;
    QString name;
};

// A party (customer or supplier) as the document shows it.
struct EntryParty {
    QString code, name, address1, address2, province, zip, tel, fax, creditTerm, card, birth;

    static EntryParty fromRow(const QVariantMap& row);
};

// The data of the document-entry screen: the documents of one series (moved through one at a
// time by the number key, so that 200,000 documents open as fast as ten), the party register
// of the kind, the salespeople and the products with their stock on hand. Errors of the
// engine raise StoreError; nothing here shows a message.
class EntryStore {
public:
    EntryStore(const QSqlDatabase& db, const EntrySeries& series);

    const EntrySeries& series() const { return m_series; }
    EntrySettings settings() const;
    QList<Salesperson> salespeople() const;

    // --- the documents of the series whose numbers begin with `head`
    void setHead(const QString& head) { m_head = head; }
    QString firstNumber() const;
    QString lastNumber() const;
    QString nextNumber(const QString& from) const;
    QString priorNumber(const QString& from) const;
    QList<EntrySearchRow> searchRows() const;
    std::optional<Document> load(const QString& number) const;

    // --- the party register of the kind (Customer or Supply)
    RegisterStore& parties() { return m_parties; }
    std::optional<EntryParty> party(const QString& code) const;
    // The highest code by the code key, empty when the register is empty.
    QString lastPartyCode() const;
    void insertParty(const QVariantMap& values) const;

    // --- products
    const PosStore& products() const { return m_products; }
    std::optional<PosProduct> product(const QString& code) const {
        return m_products.product(code);
    }
    // Stored balance + open purchases - open sales - open repair withdrawals; of a rental item,
    // its own stored balance, the copies bought and the copies out on rent.
    double onHand(const QString& code) const;

private:
    QString oneNumber(const QString& where, const QString& order, const QString& from) const;

    QSqlDatabase m_db;
    EntrySeries m_series;
    QString m_head;
    QString m_qHeader; // quoted header table
    RegisterStore m_parties;
    PosStore m_products;
};
