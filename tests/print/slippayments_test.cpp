// What the till slips say of how a sale was paid.
#include "printfixtures.h"

#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/reportlayouter.h"

#include <gtest/gtest.h>

namespace {

// One way of paying the same 192.07, and what the slip must then show for it.
struct Case {
    const char* name;
    Payments payments;
    const char* paidBy; // "" : no line
    bool cashRows;      // "รับมา" and "เงินทอน" printed
};

TEST(SlipPayments, TheSlipsSayHowTheSaleWasPaid) {
    const Money due = Money::fromDouble(192.07);
    const Case cases[] = {
        {"cash alone says nothing more", {{PayKind::Cash, due}}, "", true},
        {"transfer alone is not cash received",
         {{PayKind::Transfer, due}},
         "ชำระโดย พร้อมเพย์",
         false},
        {"card alone", {{PayKind::Card, due}}, "ชำระโดย บัตรเครดิต", false},
        {"split lists every part, cash first",
         {{PayKind::Cash, Money::fromInt(100)}, {PayKind::Transfer, Money::fromDouble(92.07)}},
         "เงินสด 100.00 / พร้อมเพย์ 92.07",
         true},
        {"an old sale without a record prints as before", {}, "", true},
    };
    // Both till slip layouts must agree on every case.
    for (const char* layout : {"tPos_Slip3", "tPos_Slip4"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(layout) + ": " + c.name);
            PrintDocument doc = fixtureDocument(1);
            doc.lines = {fixtureLine("A", 1, 192)};
            doc.header.amountDue = due;
            doc.payments = c.payments;
            // The till payment handed to the layout. With cash rows it is 200 received and 200 −
            // 192.07 = 7.93 change; otherwise it is the exact amount with an empty change.
            const PosPayment paid{c.cashRows ? Money::fromInt(200) : due,
                                  c.cashRows ? Money::fromDouble(7.93) : Money()};
            const LaidOutPage slip =
                layoutReport(documentLayout(QString::fromLatin1(layout))
                                 ->report({doc, PrintVariant::DeliveryOrInvoice, paid}))
                    .pages[0];
            // The paid-by row exists exactly when a text is expected, so a plain cash sale and a
            // sale with no payment record both print no such row.
            EXPECT_EQ(slip.has(QStringLiteral("paidBy")), *c.paidBy != '\0');
            if (*c.paidBy) {
                EXPECT_EQ(slip.text(QStringLiteral("paidBy")), QString::fromUtf8(c.paidBy));
            }
            // Received and change rows follow cashRows: only payments with cash in them, or with
            // no payment record, show them.
            EXPECT_EQ(slip.has(QStringLiteral("received")), c.cashRows);
            EXPECT_EQ(slip.has(QStringLiteral("change")), c.cashRows);
        }
}

} // namespace
