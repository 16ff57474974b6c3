// Every document layout of the buy-and-sell program laid out from documents stored at the till
// and at document entry, for a shop and customers with the longest names a shop types: nothing
// overlaps or overflows, on either roll, in every print variant, and what is printed is what
// was stored.
#include "entryfixture.h"
#include "longthaitexts.h"

#include "shopcore/documents/salereturn.h"
#include "shopcore/foundation/records.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/printdocumentstore.h"
#include "shopcore/print/reportlayouter.h"
#include "tests/support/layoutoverlap.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintedDocuments, EveryLayoutPrintsCleanFromDocumentsStoredAtTheTillAndTheDesk) {
    TestDatabase t;
    const QSqlDatabase db = t.db();
    EntryShop::seed(db);
    Records::updateSingle(db, QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_NAME"), LongThai::ShopName},
                           {QStringLiteral("OF_ADD1"), LongThai::ShopAddress},
                           {QStringLiteral("OF_ADD2"), LongThai::District},
                           {QStringLiteral("OF_TEL"), QStringLiteral("02-123-4567 ต่อ 1234")},
                           {QStringLiteral("OF_TAXID"), QStringLiteral("0105536092641")},
                           {QStringLiteral("OF_BRANCH"), QStringLiteral("00012")},
                           {QStringLiteral("POS_REGNO"), QStringLiteral("E051234567890")},
                           {QStringLiteral("PP_ID"), QStringLiteral("0812345678")},
                           {QStringLiteral("VIEW1"), QStringLiteral("2")}},
                          "test");
    for (const QString& code : {QStringLiteral("00001"), QStringLiteral("00020")})
        Records::update(db, QStringLiteral("Customer"),
                        {{QStringLiteral("CUST_NAME"), LongThai::CompanyName},
                         {QStringLiteral("CUST_ADD1"), LongThai::BuildingAddress},
                         {QStringLiteral("CUST_ADD2"), LongThai::District},
                         {QStringLiteral("CUST_TEL"), QStringLiteral("02-123-4567 ต่อ 1234")},
                         {QStringLiteral("CUST_CARD"), QStringLiteral("1101700203450")},
                         {QStringLiteral("CUST_BRANCH"), QStringLiteral("00001")}},
                        {{QStringLiteral("CUST_NO"), code}}, "test");
    PosShop::product(db, {"8850009", "", 1234.56, 100});
    Records::update(db, QStringLiteral("Product"),
                    {{QStringLiteral("PRO_NAME"), LongThai::ProductName.left(50)}},
                    {{QStringLiteral("PRO_NO"), QStringLiteral("8850009")}}, "test");

    QStringList numbers;
    // At the till: a cash sale of each kind and a sale on credit.
    for (const auto& [kind, customer] :
         {std::pair{1, "00001"}, std::pair{2, "00001"}, std::pair{2, "00020"}}) {
        PosTill till(t, kind);
        till.customer(QString::fromLatin1(customer));
        till.scan(QStringLiteral("8850009"));
        till.scan(QStringLiteral("8850004"));
        const auto number = till.saveYes();
        ASSERT_TRUE(number) << till.prompter().texts().join(QLatin1Char('|')).toStdString();
        if (QString::fromLatin1(customer) == QLatin1String("00001")) {
            till.prompter().yes();
            till.received(QStringLiteral("5000"));
        }
        numbers << *number;
    }
    // At document entry: a tax invoice on credit, a purchase under VAT and a quotation.
    for (const auto& [kind, party] :
         {std::pair{2, "00020"}, std::pair{4, "S0001"}, std::pair{6, "00020"}}) {
        EntryDesk desk(t, kind);
        desk.start(QString::fromLatin1(party));
        desk.line(QStringLiteral("8850009"), QStringLiteral("3"));
        desk.line(QStringLiteral("8850004"), QStringLiteral("7"));
        if (kind != 2 && kind != 1)
            desk.prompter().type(QStringLiteral("000001"));
        const auto number = desk.save();
        ASSERT_TRUE(number) << kind << desk.prompter().texts().join(QLatin1Char('|')).toStdString();
        numbers << *number;
    }

    // Goods back from the till's two cash sales: a credit note and a refund receipt.
    const auto connection = t.connect(QStringLiteral("returns"));
    ScriptedPrompter prompter;
    SaleReturn back(*connection, prompter);
    for (int i : {0, 1}) {
        ASSERT_TRUE(back.open(numbers[i]));
        back.returnEverything();
        back.setReason(LongThai::CompanyName);
        prompter.type(QStringLiteral("000001"));
        const auto note = back.save();
        ASSERT_TRUE(note) << prompter.texts().join(QLatin1Char('|')).toStdString();
        numbers << *note;
    }

    const PosPayment paid{Money::fromInt(5000), Money()};
    for (const QString& number : numbers) {
        const auto doc = PrintDocumentStore(db).load(number);
        ASSERT_TRUE(doc) << number.toStdString();
        for (const QString& name : documentLayoutNames())
            for (const char* roll : {"0", "1"})
                for (PrintVariant variant : {PrintVariant::DeliveryOrInvoice, PrintVariant::Receipt,
                                             PrintVariant::DocumentSet}) {
                    SCOPED_TRACE((number + QLatin1Char(' ') + name + QStringLiteral(", roll ") +
                                  QString::fromLatin1(roll) + QStringLiteral(", variant ") +
                                  QString::number(int(variant)))
                                     .toStdString());
                    PrintDocument d = *doc;
                    d.shop.rollSetting = QString::fromLatin1(roll);
                    const LaidOutReport r =
                        layoutReport(documentLayout(name)->report({d, variant, paid}));
                    EXPECT_EQ(LayoutOverlap::problemsOf(r), "");
                    // The stored amount due is on the paper of every layout the document prints
                    // on: the order form for kind 5, the quotation for 6, the note forms for
                    // the notes, the others for 1 to 4.
                    const int kind = doc->kind();
                    const bool itsLayout = name == QLatin1String("TPrnORD3")   ? kind == 5
                                           : name == QLatin1String("TPrnQUO3") ? kind == 6
                                           : name.startsWith(QLatin1String("TPrnNote")) ||
                                                   name == QLatin1String("TPosNoteSlip")
                                               ? kind >= 7
                                               : kind <= 4;
                    if (!itsLayout)
                        continue;
                    bool due = false;
                    for (const LaidOutPage& page : r.pages)
                        for (const PageItem& i : page.items)
                            due = due || i.text.contains(doc->header.amountDue.format(2));
                    EXPECT_TRUE(due) << doc->header.amountDue.format(2).toStdString();
                }
    }
}

} // namespace
