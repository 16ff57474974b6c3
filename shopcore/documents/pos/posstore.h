#pragma once

#include "shopcore/documents/documentnumber.h"
#include "shopcore/documents/lineamount.h"
#include "shopcore/documents/scalecode.h"
#include "shopcore/documents/stockonhand.h"
#include "shopcore/foundation/paykinds.h"
#include "shopcore/registers/customerrecord.h"
#include "shopcore/registers/registerstore.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The shop settings the till reads once on its first activation.
struct PosSettings {
    QString shopName; // OF_NAME
    SeriesPrefixes prefixes;
    int slipLayout = 0;            // LINE5 as a number: 0 half page, 1 full page, 2 and 3 the slips
    int printMode = 0;             // VIEW1 as a number: 0 preview, 1 printer, 2 no printing
    QString comPort;               // COM_PORT: "0" no drawer, "2" COM2, anything else COM1
    QString promptPay;             // PP_ID: the shop's PromptPay receiver, empty when none
    bool pricesIncludeVat = false; // VAT_INCL
    QString walkInCustomer;        // CASH_CUST: offered to every new sale; empty: none
    QList<ScaleLayout> scaleLayouts; // the codes the shop's scales print
};

// ID_CODE2 of a till sale paid by a PromptPay transfer instead of cash.
inline const QString PaidByTransfer = QStringLiteral("PROMPTPAY");

struct Salesperson {
    QString code; // SALE_NO
    QString name; // SALE_NAME
};

// A product as the till prices and lists it.
struct PosProduct {
    QString code;             // PRO_NO
    QString name;             // PRO_NAME
    QString unit;             // PRO_UNIT
    QString vatFlag;          // F_VAT
    LevelPrices prices;       // PRO_SPRICE, PRO_SP2 .. PRO_SP5
    Money cost;               // PRO_BPRICE
    double storedBalance = 0; // PRO_TOTAL
    // Of a product read by its code, its stock on hand, read in the same statement.
    std::optional<double> onHand;
    // The record as read, the product's place in the search panel's orders; of a product read
    // by its code, the code and name alone (all the orders need).
    QVariantMap row;

    static PosProduct fromRow(const QVariantMap& row);
};

// What the till reads: settings, salespeople, customers, products and their stock on hand.
// Errors of the engine raise StoreError; nothing here shows a message.
class PosStore {
public:
    explicit PosStore(const QSqlDatabase& db, ProductSource source = ProductSource::Retail);

    ProductSource source() const { return m_source; }

    PosSettings settings() const;
    PriceLevels priceLevels() const;
    // The sale of that number was paid otherwise than the cash its save recorded: its payment
    // rows are replaced, and a sale paid in any part by transfer is marked in ID_CODE2
    // ("PROMPTPAY") as before. One transaction.
    void recordPayment(const QString& number, const Payments& payments) const;
    // Every salesperson, in the order of the register's key.
    QList<Salesperson> salespeople() const;

    // The first customer, in code order, whose code begins with the text.
    std::optional<CustomerRecord> customerStartingWith(const QString& text) const;
    QList<CustomerRecord> customers() const;

    // The product of exactly that code, with its stock on hand (as onHand()).
    std::optional<PosProduct> product(const QString& code) const;
    // Stored balance + open purchase lines - open sale lines; the till leaves repairs out. Of a
    // rental item, its PRO_TOTAL plus the rental stock (RentalOnHand).
    double onHand(const QString& code) const;

    // The search panel: the first product of an order, the first at or after a name, and the
    // neighbours of a product in an order.
    std::optional<PosProduct> first(RegisterOrder order) const;
    std::optional<PosProduct> nearestName(const QString& text) const;
    std::optional<PosProduct> nearest(RegisterOrder order, const QString& text) const;
    QList<PosProduct> following(RegisterOrder order, const PosProduct& from, int count) const;
    QList<PosProduct> preceding(RegisterOrder order, const PosProduct& from, int count) const;

private:
    QSqlDatabase m_db;
    ProductSource m_source;
    RegisterStore m_products;
    RegisterStore m_customers;
};
