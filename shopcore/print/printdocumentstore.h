#pragma once

#include "shopcore/print/printdocument.h"

#include <QSqlDatabase>
#include <optional>

// A product as the printed product list shows it (stored balance, not the stock on hand).
struct ProductListRow {
    QString code;
    QString name;
    Money cost;
    Money price;
    double storedBalance = 0;
};

enum class ProductListOrder { ByCode, ByName };

// What an issued document showed of its buyer and seller, and the rate it applied.
struct IssuedParticulars {
    QString partyCode; // the buyer's code the document names
    QString partyName;
    PartyRecord party;
    ShopRecord shop;
    double rate = 0;
};

// Reads what the prints need from the tables: the document of a number with its lines, its
// party and the shop record; the shop record alone; a customer; the product list. Errors of
// the engine raise StoreError; nothing here shows a message.
class PrintDocumentStore {
public:
    explicit PrintDocumentStore(const QSqlDatabase& db) : m_db(db) {}

    // The document of that number: kinds 1 and 2 and their notes 7 to 9 from Invoice with their
    // customer, 3 and 4 from Order0 and 5 from Tmpord with their supplier, 6 from Quotation
    // with its customer.
    // The kind 0 takes the fifth character of the number. Nothing when no header has it.
    // A document prints as it was issued: the first load keeps the buyer's and the shop's
    // particulars and the rate (DocIssued), and every later one shows those kept, whatever the
    // registers and the rate table say by then.
    std::optional<PrintDocument> load(const QString& number, int kind = 0) const;

    // The first call for a number keeps `issued` with the document; every later one replaces
    // `issued`'s particulars with those kept (a document since changed to another buyer is
    // kept anew). The shop's pictures and print settings are left as they are.
    void keepIssued(const QString& number, IssuedParticulars& issued) const;

    // Counts one more print of the document and returns its place: 1 for the first (the
    // original), 2 and on for the copies.
    int countPrint(const QString& number) const;
    // The place the next print of the document takes, without counting it (what a preview
    // shows).
    int nextPrint(const QString& number) const;

    // The single shop record (an empty record when the table has none).
    ShopRecord shop() const;
    std::optional<PartyRecord> customer(const QString& code) const;
    QList<ProductListRow> productList(ProductListOrder order) const;

private:
    int countPrintOnce(const QString& number) const;
    // A note's particulars and its sale's buyer; its lines and amounts without their sign.
    void readExchange(PrintDocument& doc) const;
    void readNote(PrintDocument& doc) const;
    void keepIssued(PrintDocument& doc) const;

    QSqlDatabase m_db;
};
