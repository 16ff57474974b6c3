// The till's saving, numbering, payment and finishing, through its workflow.
#include "posfixture.h"

#include "shopcore/documents/documentnumber.h"
#include "shopcore/documents/documentnumbering.h"
#include "shopcore/documents/documentsettings.h"
#include "shopcore/documents/documentstore.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/transaction.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using Focus = PosSale::Focus;
using Step = PosSale::Step;

// The first words of the Thai sentences that name a store error's cause.
namespace Cause {
const QString Unreachable = QStringLiteral("ติดต่อฐานข้อมูลไม่ได้");
const QString ReadOnly = QStringLiteral("ฐานข้อมูลเปิดได้แบบอ่านอย่างเดียว");
const QString NoTable = QStringLiteral("ไม่พบแฟ้มข้อมูลที่ต้องใช้");
} // namespace Cause

// Each test gets its own seeded TestDatabase in t; stored() reads back what a till wrote, through
// a DocumentStore of the same kind 1 that the default till's series saves under.
class PosSavingTest : public ::testing::Test {
protected:
    // SetUp seeds t before each test body builds its PosTill on it, so every test starts with the
    // same products, customers and settings and an unused number series.
    void SetUp() override { PosShop::seed(t.db()); }
    // Returns std::nullopt when no document with that number exists, so callers ASSERT on it
    // before touching header or lines.
    std::optional<Document> stored(const QString& number) const {
        return DocumentStore(t.db(), 1).load(number);
    }
    TestDatabase t;
};

TEST_F(PosSavingTest, ACashSaleIsStoredWithItsNumberTotalsAndOperator) {
    // The second argument picks a series whose numbers start with VATS2 and whose header invType
    // is "2"; the default till used elsewhere numbers as SALE1.
    PosTill till(t, 2);
    till.customer(QStringLiteral("00001"));
    till.key(3);
    till->chooseSalesperson(0);
    till.quantity(QStringLiteral("2"));
    till.scan(QStringLiteral("8850001"));
    till.scan(QStringLiteral("8850003"));
    till.cashDiscount(QStringLiteral("5.50"));
    // saveYes answers yes to the save question and yields the stored number, so a first number of
    // ...0001 shows the series queue started empty.
    EXPECT_EQ(till.saveYes(), QStringLiteral("VATS2000001"));
    EXPECT_EQ(till.prompter().texts(), QStringList{PosText::SaveQuestion});
    // The queue for this series holds the last number handed out, so after one save it equals the
    // saved number.
    EXPECT_EQ(PosShop::queued(t.db(), "QUE_INV_V"), QStringLiteral("VATS2000001"));

    const auto doc = stored(QStringLiteral("VATS2000001"));
    ASSERT_TRUE(doc);
    const DocumentHeader& h = doc->header;
    EXPECT_EQ(h.invType, QStringLiteral("2"));
    EXPECT_EQ(h.invDate, PosShop::Today);
    EXPECT_EQ(h.invTime, QTime(10, 30, 45));
    EXPECT_EQ(h.custNo, QStringLiteral("00001"));
    EXPECT_EQ(h.custName, QStringLiteral("ลูกค้าเงินสด"));
    EXPECT_EQ(h.custCre, QStringLiteral("สด"));
    EXPECT_EQ(h.fgOk, 1);
    EXPECT_EQ(h.fgBill, 0);
    EXPECT_EQ(h.dueDate, PosShop::Today);
    EXPECT_EQ(h.pBill, QStringLiteral("06701200001"));
    EXPECT_EQ(h.saleNo, QStringLiteral("S01"));
    EXPECT_EQ(h.saleName, QStringLiteral("สมชาย ขายเก่ง"));
    EXPECT_EQ(h.idCode1, QStringLiteral("cashier1"));
    EXPECT_EQ(h.taxRate, 7);
    EXPECT_EQ(h.discount, *Money::parse(QStringLiteral("5.50")));
    // total is after the 5.50 discount; tax 4.20 is 7 percent of the 60.00 total, and sumTotal
    // 64.20 is 60.00 plus 4.20.
    EXPECT_EQ(h.total, *Money::parse(QStringLiteral("60.00")));
    EXPECT_EQ(h.tax, *Money::parse(QStringLiteral("4.20")));
    EXPECT_EQ(h.sumTotal, *Money::parse(QStringLiteral("64.20")));
    ASSERT_EQ(doc->lines.size(), 2);
    EXPECT_EQ(doc->lines[0].invNo, QStringLiteral("VATS2000001"));
    // The quantity typed before the first scan applies to that scan only; the second line keeps
    // its default quantity.
    EXPECT_EQ(doc->lines[0].proQty, 2);
    EXPECT_EQ(doc->lines[0].earn, 2);
    EXPECT_EQ(doc->lines[0].pBill, QStringLiteral("ชิ้น"));
    EXPECT_EQ(doc->lines[1].stkPost, 1);
    EXPECT_EQ(doc->lines[1].vStatus, QStringLiteral("0"));

    // Cash customers pay next.
    EXPECT_EQ(till->step(), Step::Payment);
    EXPECT_TRUE(till->paymentVisible());
    EXPECT_EQ(till->focus(), Focus::Received);
    EXPECT_FALSE(till->thankYouEnabled());
    // The received field starts empty so the cashier types the cash; thank-you stays disabled
    // until enough is received.
    EXPECT_TRUE(till->receivedText().isEmpty());
    EXPECT_EQ(till->currentNumber(), QStringLiteral("VATS2000001"));
}

TEST_F(PosSavingTest, TheSaveQuestionCanKeepOrDropTheSale) {
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    // cancel leaves the sale open with its line and focus back on product entry; nothing is
    // numbered.
    till.prompter().cancel();
    till->save();
    EXPECT_EQ(till->step(), Step::SaleOpen);
    EXPECT_EQ(till->lines()->rowCount(), 1);
    EXPECT_EQ(till->focus(), Focus::ProductCode);

    // Answering no to the save question raised by '+' drops the sale and clears the customer.
    till.prompter().no();
    till.key('+');
    EXPECT_EQ(till->step(), Step::NoSale);
    EXPECT_EQ(till->lines()->rowCount(), 0);
    EXPECT_TRUE(till->customerName().isEmpty());
    EXPECT_EQ(till->focus(), Focus::CustomerCode);
    EXPECT_TRUE(PosShop::savedNumbers(t.db()).isEmpty());
    // The queue still reads ...0000000, so a dropped sale never takes a number.
    EXPECT_EQ(PosShop::queued(t.db()), QStringLiteral("SALE1000000"));
}

TEST_F(PosSavingTest, ACreditSaleGoesStraightToThePrintQuestion) {
    PosTill till(t);
    till.customer(QStringLiteral("00020"));
    till.scan(QStringLiteral("8850001"));
    // The first yes saves, the second answers the print question; a credit customer skips the
    // payment step.
    till.prompter().yes().yes();
    till->save();
    EXPECT_EQ(till.prompter().texts(),
              (QStringList{PosText::SaveQuestion, PosText::PrintQuestion}));
    const auto doc = stored(QStringLiteral("SALE1000001"));
    ASSERT_TRUE(doc);
    // fgOk is 0 here where the cash sale stored 1, and the due date differs from the sale date for
    // this credit customer.
    EXPECT_EQ(doc->header.fgOk, 0);
    EXPECT_EQ(doc->header.dueDate, QStringLiteral("14/02/2567"));
    EXPECT_EQ(doc->header.pBill, QStringLiteral("06702100020"));
    ASSERT_EQ(till.printed().size(), 1);
    const PosSlipRequest& slip = till.printed().first();
    EXPECT_EQ(slip.number, QStringLiteral("SALE1000001"));
    EXPECT_EQ(slip.slipLayout, 2);
    EXPECT_TRUE(slip.preview);
    // No cash was taken for a credit sale, so the slip carries a zero received amount.
    EXPECT_TRUE(slip.received.isZero());
    EXPECT_EQ(till->step(), Step::NoSale);
    EXPECT_EQ(till->lines()->rowCount(), 0);
    EXPECT_EQ(till->focus(), Focus::CustomerCode);
}

TEST_F(PosSavingTest, ThePrintModeDecidesWhetherAndHowItPrints) {
    struct Case {
        const char* view1;
        bool asked;
        bool printed;
        bool preview;
    };
    // VIEW1 "0" and an empty value both ask and preview, "1" asks and prints without preview, and
    // "2" neither asks nor prints.
    const Case cases[] = {{"0", true, true, true},
                          {"1", true, true, false},
                          {"2", false, false, false},
                          {"", true, true, true}};
    for (const Case& c : cases) {
        // A fresh database per case keeps one case's settings and numbers from leaking into the
        // next.
        TestDatabase fresh;
        PosShop::seed(fresh.db());
        PosShop::setting(fresh.db(), "VIEW1", QString::fromLatin1(c.view1));
        // LINE5 sets the slip layout, checked as 3 on every printed slip.
        PosShop::setting(fresh.db(), "LINE5", QStringLiteral("3"));
        PosTill till(fresh);
        till.customer(QStringLiteral("00020"));
        till.prompter().yes();
        // The print answer is queued only when a question is expected, so a mode that asks wrongly
        // meets an unscripted prompt.
        if (c.asked)
            till.prompter().yes();
        till->save();
        EXPECT_EQ(till.prompter().texts().contains(PosText::PrintQuestion), c.asked) << c.view1;
        ASSERT_EQ(till.printed().size(), c.printed ? 1 : 0) << c.view1;
        if (c.printed) {
            EXPECT_EQ(till.printed()[0].preview, c.preview) << c.view1;
            EXPECT_EQ(till.printed()[0].slipLayout, 3) << c.view1;
        }
        EXPECT_EQ(till->step(), Step::NoSale) << c.view1;
    }
}

TEST_F(PosSavingTest, AnEmptySaleIsStoredWithZeroTotals) {
    PosTill till(t, 2);
    till.customer(QStringLiteral("00001"));
    EXPECT_EQ(till.saveYes(), QStringLiteral("VATS2000001"));
    const auto doc = stored(QStringLiteral("VATS2000001"));
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->lines.isEmpty());
    EXPECT_TRUE(doc->header.sumTotal.isZero());
    EXPECT_TRUE(doc->header.tax.isZero());
    EXPECT_TRUE(doc->header.saleNo.isEmpty());
    EXPECT_TRUE(doc->header.saleName.isEmpty());
    // Nothing due: what is received is all change.
    till.received(QStringLiteral("20"));
    EXPECT_EQ(till->changeText(), QStringLiteral("20.00"));
    EXPECT_TRUE(till->thankYouEnabled());
}

TEST_F(PosSavingTest, PaymentTakesCashGivesChangeAndPrintsTheSlip) {
    struct Case {
        const char* name;
        const char* typed;
        const char* receivedShown;
        const char* change; // empty: refused
        QStringList told;
    };
    // 55.50 due.
    const Case cases[] = {
        {"more than due", "100", "100.00", "44.50", {}},
        {"with thousands", "1,000.5", "1,000.50", "945.00", {}},
        {"exact", "55.5", "55.50", "0.00", {}},
        {"too little", "50", "", "", {PosText::NotEnoughMoney}},
        {"not a number", "ห้าสิบ", "", "", {QStringLiteral("'ห้าสิบ' ไม่ใช่ตัวเลขที่ถูกต้อง")}},
    };
    for (const Case& c : cases) {
        TestDatabase fresh;
        PosShop::seed(fresh.db());
        PosTill till(fresh);
        till.customer(QStringLiteral("00001"));
        till.scan(QStringLiteral("8850001"));
        till.scan(QStringLiteral("8850003"));
        till.saveYes();
        // Clearing drops the save question, so texts() holds only what entering the cash produced.
        till.prompter().clear();
        till.received(QString::fromUtf8(c.typed));
        EXPECT_EQ(till.prompter().texts(), c.told) << c.name;
        EXPECT_EQ(till->receivedText(), QString::fromUtf8(c.receivedShown)) << c.name;
        EXPECT_EQ(till->changeText(), QString::fromLatin1(c.change)) << c.name;
        EXPECT_TRUE(till->drawerPictureShown()) << c.name;
        // A case counts as paid when its expected change text is non-empty; refused cases leave
        // change blank.
        const bool paid = *c.change != 0;
        EXPECT_EQ(till->thankYouEnabled(), paid) << c.name;
        EXPECT_EQ(till->focus(), paid ? Focus::ThankYou : Focus::Received) << c.name;
        if (!paid) {
            // finish is ignored until enough cash is in, so the till stays in Payment.
            till->finish();
            EXPECT_EQ(till->step(), Step::Payment) << c.name << ": no thanks before the cash";
            continue;
        }
        // This yes answers the print question raised by finish, which prints the slip with the
        // received and change amounts.
        till.prompter().yes();
        till->finish();
        ASSERT_EQ(till.printed().size(), 1) << c.name;
        EXPECT_EQ(till.printed()[0].received, *Money::parse(QString::fromUtf8(c.receivedShown)));
        EXPECT_EQ(till.printed()[0].change, *Money::parse(QString::fromLatin1(c.change)));
        EXPECT_EQ(till->step(), Step::NoSale) << c.name;
        // The number of the finished sale stays shown after the till returns to NoSale.
        EXPECT_EQ(till->currentNumber(), QStringLiteral("SALE1000001")) << c.name;
    }
}

TEST_F(PosSavingTest, AFailedNumberAsksToTryAgainAndKeepsTheSale) {
    // A queue that cannot be counted on refuses every number of the series.
    Records::updateSingle(t.db(), QStringLiteral("Que"),
                          {{QStringLiteral("QUE_INV_N"), QStringLiteral("SALE1abc")}}, "test");
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    // Answers in order: yes to save, yes to the first try-again, no to the second, ending with the
    // sale kept.
    till.prompter().yes().yes().no();
    till->save();
    const QStringList told = till.prompter().texts();
    // Five texts: the save question, then a failure and a try-again twice; only the try-again
    // entries are pinned, at 2 and 4.
    ASSERT_EQ(told.size(), 5);
    EXPECT_EQ(told[2], PosText::TryAgain);
    EXPECT_EQ(told[4], PosText::TryAgain);
    EXPECT_EQ(till->step(), Step::SaleOpen);
    EXPECT_EQ(till->lines()->rowCount(), 1);
    EXPECT_TRUE(PosShop::savedNumbers(t.db()).isEmpty());

    // Once the queue is mended the same sale saves.
    Records::updateSingle(t.db(), QStringLiteral("Que"),
                          {{QStringLiteral("QUE_INV_N"), QStringLiteral("SALE1000041")}}, "test");
    // The next number is the queue value plus one: ...0000041 gives ...0000042.
    EXPECT_EQ(till.saveYes(), QStringLiteral("SALE1000042"));
}

TEST_F(PosSavingTest, ANumberAlreadyStoredIsSkippedOnce) {
    // The document-entry screen numbers by the table and has gone past the queue.
    for (const char* n : {"SALE1000001", "SALE1000002"})
        Records::insert(t.db(), QStringLiteral("Invoice"),
                        {{QStringLiteral("INV_NO"), QString::fromLatin1(n)}}, "test");
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    // The till steps past both taken numbers to ...0003 without asking anything extra, and the
    // queue moves up to match.
    EXPECT_EQ(till.saveYes(), QStringLiteral("SALE1000003"));
    EXPECT_EQ(till.prompter().texts(), QStringList{PosText::SaveQuestion});
    EXPECT_EQ(PosShop::queued(t.db()), QStringLiteral("SALE1000003"));
    ASSERT_TRUE(stored(QStringLiteral("SALE1000003")));
    EXPECT_EQ(stored(QStringLiteral("SALE1000003"))->lines.size(), 1);
}

TEST_F(PosSavingTest, AStoreThatFailsKeepsTheSaleToBeSavedAgain) {
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    till.scan(QStringLiteral("8850003"));

    // The connection goes away under the till: the save fails and the sale stays.
    QSqlDatabase db = till->db();
    // Closing the handle the till holds makes the next store call fail as unreachable.
    db.close();
    EXPECT_EQ(till.saveYes(), std::nullopt);
    QStringList told = till.prompter().texts();
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0], PosText::SaveQuestion);
    // A failure message is SaveFailed, a blank line, then the cause words, so only the start is
    // compared.
    EXPECT_TRUE(
        told[1].startsWith(PosText::SaveFailed + QStringLiteral("\n\n") + Cause::Unreachable))
        << told[1].toStdString();
    EXPECT_EQ(till->step(), Step::SaleOpen);
    EXPECT_EQ(till->lines()->rowCount(), 2);
    EXPECT_EQ(till->focus(), Focus::ProductCode);
    // The till connects again for the next try.
    till.prompter().clear();
    // The retry runs on a new connection and still gets ...0001, so the failed try consumed no
    // number.
    EXPECT_EQ(till.saveYes(), QStringLiteral("SALE1000001"));
    EXPECT_EQ(stored(QStringLiteral("SALE1000001"))->lines.size(), 2);

    // A line table that cannot be written: named, nothing half-written, the sale kept.
    till.received(QStringLiteral("100"));
    // no declines the print question asked by finish, clearing the till for the next sale.
    till.prompter().no();
    till->finish();
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    // With the line table renamed the header can be written but no line can, so the whole save
    // must fail.
    runSql(t.db(), QStringLiteral("ALTER TABLE invoice1 RENAME TO invoice1_away"), "test");
    till.prompter().clear();
    EXPECT_EQ(till.saveYes(), std::nullopt);
    told = till.prompter().texts();
    ASSERT_EQ(told.size(), 3);
    // The failed line is named first, then the overall failure with the missing-table cause.
    EXPECT_EQ(told.mid(0, 2), (QStringList{PosText::SaveQuestion, PosText::LineNotWritten}));
    EXPECT_TRUE(told[2].startsWith(PosText::SaveFailed + QStringLiteral("\n\n") + Cause::NoTable))
        << told[2].toStdString();
    runSql(t.db(), QStringLiteral("ALTER TABLE invoice1_away RENAME TO invoice1"), "test");
    // Only the first sale is stored and the queue did not move, so the header of the failed try
    // was not left behind.
    EXPECT_EQ(PosShop::savedNumbers(t.db()), QStringList{QStringLiteral("SALE1000001")});
    EXPECT_EQ(PosShop::queued(t.db()), QStringLiteral("SALE1000001"));
    EXPECT_EQ(till->lines()->rowCount(), 1);
    // With the table back, the kept sale takes the next number, ...0002.
    EXPECT_EQ(till.saveYes(), QStringLiteral("SALE1000002"));
}

TEST_F(PosSavingTest, ClosingWithAnUnsavedSaleAsksFirst) {
    PosTill till(t);
    // close returns true when the till may close; with nothing rung up it does not ask.
    EXPECT_TRUE(till->close()) << "nothing rung up";
    till.customer(QStringLiteral("00001"));
    EXPECT_TRUE(till->close()) << "a sale without lines has nothing to lose";

    PosTill busy(t);
    busy.customer(QStringLiteral("00020"));
    busy.scan(QStringLiteral("8850001"));
    // Cancelling the save question that close raises refuses the close and keeps the lines.
    busy.prompter().cancel();
    EXPECT_FALSE(busy->close());
    EXPECT_EQ(busy->lines()->rowCount(), 1);
    // yes saves, and no answers the print question that follows for this credit customer.
    busy.prompter().yes().no();
    EXPECT_TRUE(busy->close()) << "saved, and a credit sale is finished";
    EXPECT_EQ(PosShop::savedNumbers(t.db()), QStringList{QStringLiteral("SALE1000001")});

    PosTill dropped(t);
    dropped.customer(QStringLiteral("00001"));
    dropped.scan(QStringLiteral("8850001"));
    // Declining to save drops the sale and allows the close; the saved count stays at one.
    dropped.prompter().no();
    EXPECT_TRUE(dropped->close());
    EXPECT_EQ(PosShop::savedNumbers(t.db()).size(), 1);
}

TEST_F(PosSavingTest, TheTillAndTheDocumentScreenShareOneSeries) {
    // The document screen saves through the same numbering, on its own connection.
    const auto entrySave = [this] {
        // The entry side uses a second connection on the same store, so numbers must be
        // coordinated through the shared queue rather than in one connection's memory.
        const auto other = t.connect(QStringLiteral("entry"));
        ScriptedPrompter prompter;
        // A numbering over the kind-1 queue series, the same series the till's saves use.
        DocumentNumbering numbering(QueueSeries::ofKind(1, ReadSeriesPrefixes(other->db())));
        EXPECT_TRUE(numbering.prepare(other->db(), prompter));
        Document d;
        // The document starts under a temporary number; saveNew replaces it with the provider's
        // number and returns it.
        d.header.invNo = TemporaryNumber();
        d.header.invDate = PosShop::Today;
        d.header.custNo = QStringLiteral("00020");
        d.header.custCre = QStringLiteral("30 ว.");
        const auto number = DocumentStore(other->db(), 1).saveNew(d, numbering.provider());
        // With a healthy queue the entry side raises no prompts during prepare or save.
        EXPECT_TRUE(prompter.asked().isEmpty());
        return number;
    };
    const auto tillSale = [](PosTill& till) {
        till.customer(QStringLiteral("00020"));
        till.scan(QStringLiteral("8850001"));
        // yes saves, no declines printing; a credit sale needs no payment.
        till.prompter().yes().no();
        till->save();
        return till->currentNumber();
    };
    PosTill till(t);
    // Interleaving the two sides in mixed order yields consecutive numbers with no gap and no
    // repeat, six in all.
    EXPECT_EQ(tillSale(till), QStringLiteral("SALE1000001"));
    EXPECT_EQ(entrySave(), QStringLiteral("SALE1000002"));
    EXPECT_EQ(PosShop::queued(t.db()), QStringLiteral("SALE1000002"));
    EXPECT_EQ(tillSale(till), QStringLiteral("SALE1000003"));
    EXPECT_EQ(entrySave(), QStringLiteral("SALE1000004"));
    EXPECT_EQ(entrySave(), QStringLiteral("SALE1000005"));
    EXPECT_EQ(tillSale(till), QStringLiteral("SALE1000006"));
    EXPECT_EQ(PosShop::queued(t.db()), QStringLiteral("SALE1000006"));
    EXPECT_EQ(PosShop::savedNumbers(t.db()).size(), 6);
}

TEST_F(PosSavingTest, ANumberingFailureNamesItsCauseAndTheTillReconnects) {
    // A till whose connection can only read (a file that was read-only when it opened): the
    // queue cannot be written. The cause is told, no "try again" loop on the same broken
    // connection, the sale is kept, and the next try runs on a fresh connection.
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    // Making the till's own connection read-only makes writing the queue fail while t's connection
    // still reads.
    runSql(till->db(),
           TestDatabase::onPostgres() ? QStringLiteral("SET default_transaction_read_only = on")
                                      : QStringLiteral("PRAGMA query_only = ON"),
           "test");
    EXPECT_EQ(till.saveYes(), std::nullopt);
    const QStringList told = till.prompter().texts();
    // Exactly two texts: the save question and the failure, with no try-again loop on the
    // read-only connection.
    ASSERT_EQ(told.size(), 2) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told[1].startsWith(PosText::SaveFailed + QStringLiteral("\n\n") + Cause::ReadOnly))
        << told[1].toStdString();
    EXPECT_EQ(till->step(), Step::SaleOpen);
    EXPECT_EQ(till->lines()->rowCount(), 1);
    EXPECT_TRUE(PosShop::savedNumbers(t.db()).isEmpty());

    till.prompter().clear();
    // The retry needs only the save question, showing a new connection was opened and the number
    // ...0001 was still free.
    EXPECT_EQ(till.saveYes(), QStringLiteral("SALE1000001"));
    EXPECT_EQ(till.prompter().texts(), QStringList{PosText::SaveQuestion});
}

TEST_F(PosSavingTest, AStoreRemovedUnderTheTillRefusesTheSaleKeepsItAndSavesOnceItIsBack) {
    // Only SQLite keeps the store as a folder on disk that can be moved aside.
    if (TestDatabase::onPostgres())
        GTEST_SKIP() << "a store's file is SQLite's";
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    const QString folder = t.alias().folder;
    const QString aside = folder + QStringLiteral("-aside");
    // Moving the store's folder aside makes the database file vanish under the open till.
    ASSERT_TRUE(QDir().rename(folder, aside));
    EXPECT_EQ(till.saveYes(), std::nullopt);
    // The message names the missing SQLite file so the cashier can see what was lost.
    EXPECT_TRUE(till.prompter().last().contains(t.alias().sqliteFile()))
        << till.prompter().last().toStdString();
    EXPECT_EQ(till->step(), Step::SaleOpen);
    EXPECT_EQ(till->lines()->rowCount(), 1);

    ASSERT_TRUE(QDir().rename(aside, folder));
    till.prompter().clear();
    // Once the folder is back the kept sale saves with the first number.
    EXPECT_EQ(till.saveYes(), QStringLiteral("SALE1000001"));
    EXPECT_EQ(PosShop::savedNumbers(t.db()), QStringList{QStringLiteral("SALE1000001")});
}

TEST_F(PosSavingTest, ASaveWhoseAnswerWasLostIsFoundStoredAndNotStoredAgain) {
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    till.scan(QStringLiteral("8850003"));
    // AnswerLost makes the commit take effect while the till is told it failed.
    t.faults().failNextCommit(TestFaults::CommitFault::AnswerLost);
    // The till finds the sale stored and carries on as a normal save, with no extra prompt.
    EXPECT_EQ(till.saveYes(), QStringLiteral("SALE1000001"));
    EXPECT_EQ(till.prompter().texts(), QStringList{PosText::SaveQuestion});
    EXPECT_EQ(till->step(), Step::Payment);
    till.received(QStringLiteral("100"));
    till.prompter().no();
    till->finish();
    // The document exists once with both lines, and the queue was not advanced twice.
    EXPECT_EQ(PosShop::savedNumbers(t.db()), QStringList{QStringLiteral("SALE1000001")});
    EXPECT_EQ(stored(QStringLiteral("SALE1000001"))->lines.size(), 2);
    EXPECT_EQ(PosShop::queued(t.db()), QStringLiteral("SALE1000001"));

    // Not written after all: the sale stays to be saved again, under the same number.
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    till.prompter().clear();
    // NotWritten makes the commit fail for real, so nothing is stored.
    t.faults().failNextCommit(TestFaults::CommitFault::NotWritten);
    EXPECT_EQ(till.saveYes(), std::nullopt);
    const QStringList told = till.prompter().texts();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].startsWith(PosText::SaveFailed)) << told[1].toStdString();
    EXPECT_EQ(till->step(), Step::SaleOpen);
    EXPECT_EQ(PosShop::savedNumbers(t.db()).size(), 1);
    // The kept sale gets ...0002, the same number the failed try would have had, since that try
    // did not consume it.
    EXPECT_EQ(till.saveYes(), QStringLiteral("SALE1000002"));
    EXPECT_EQ(stored(QStringLiteral("SALE1000002"))->lines.size(), 1);
}

TEST_F(PosSavingTest, ASaveWhoseAnswerWasLostIsSettledBeforeAnythingElse) {
    // The answer is lost and the store stays out of reach for a while (here: its tables
    // cannot be read), so the till cannot tell at once whether the sale is stored.
    struct Case {
        const char* name;
        TestFaults::CommitFault fault;
        bool stored;
    };
    const Case cases[] = {{"stored after all", TestFaults::CommitFault::AnswerLost, true},
                          {"not stored", TestFaults::CommitFault::NotWritten, false}};
    for (const Case& c : cases) {
        TestDatabase fresh;
        PosShop::seed(fresh.db());
        // away hides the header table after the faulty commit, so the till cannot check whether
        // the sale was stored.
        const auto away = [&fresh] {
            runSql(fresh.db(), QStringLiteral("ALTER TABLE invoice RENAME TO invoice_away"),
                   "test");
        };
        const auto back = [&fresh] {
            runSql(fresh.db(), QStringLiteral("ALTER TABLE invoice_away RENAME TO invoice"),
                   "test");
        };
        PosTill till(fresh);
        till.customer(QStringLiteral("00001"));
        till.scan(QStringLiteral("8850004"));
        // The fault runs away right after the commit, leaving the outcome unknown.
        fresh.faults().failNextCommit(c.fault, away);
        EXPECT_EQ(till.saveYes(), std::nullopt) << c.name;
        QStringList told = till.prompter().texts();
        ASSERT_EQ(told.size(), 2) << c.name;
        // Unconfirmed names the number in doubt, ...0001, instead of a plain failure.
        EXPECT_TRUE(told[1].startsWith(PosText::Unconfirmed(QStringLiteral("SALE1000001"))))
            << c.name << told[1].toStdString();
        EXPECT_EQ(till->step(), Step::SaleOpen) << c.name;

        // Pressing + again while the store is still away stores nothing and asks nothing.
        till.prompter().clear();
        // '+' is the save key; while the doubt stands it only repeats the unconfirmed message and
        // never asks to save.
        till.key('+');
        told = till.prompter().texts();
        ASSERT_EQ(told.size(), 1) << c.name;
        EXPECT_TRUE(told[0].startsWith(PosText::Unconfirmed(QStringLiteral("SALE1000001"))))
            << c.name;
        EXPECT_EQ(till->step(), Step::SaleOpen) << c.name;

        // Once it can be read, the next action settles it first: stored, the sale is finished
        // as saved (the scan comes too late for it); not stored, the sale goes on.
        back();
        till.prompter().clear();
        // Any action, here a scan, first settles the doubt now that the table can be read.
        till.scan(QStringLiteral("8850001"));
        if (c.stored) {
            EXPECT_EQ(till.prompter().texts(),
                      QStringList{PosText::StoredAfterAll(QStringLiteral("SALE1000001"))});
            // Found stored: the sale goes to payment under ...0001 with 33.33 due from the single
            // 8850004 line, and the scan is not added.
            EXPECT_EQ(till->step(), Step::Payment);
            EXPECT_EQ(till->currentNumber(), QStringLiteral("SALE1000001"));
            EXPECT_EQ(till->amountDueText(), QStringLiteral("33.33"));
            EXPECT_EQ(PosShop::savedNumbers(fresh.db()),
                      QStringList{QStringLiteral("SALE1000001")});
            EXPECT_EQ(DocumentStore(fresh.db(), 1).linesOf(QStringLiteral("SALE1000001")).size(),
                      1);
            continue;
        }
        // Found not stored: the scan goes through, adding a second line, and the sale is saved
        // afresh under the still unused ...0001.
        EXPECT_EQ(till.prompter().texts(), QStringList{PosText::NotStoredAfterAll}) << c.name;
        EXPECT_EQ(till->step(), Step::SaleOpen);
        EXPECT_EQ(till->lines()->rowCount(), 2);
        EXPECT_TRUE(PosShop::savedNumbers(fresh.db()).isEmpty());
        till.prompter().clear();
        EXPECT_EQ(till.saveYes(), QStringLiteral("SALE1000001"));
        EXPECT_EQ(DocumentStore(fresh.db(), 1).linesOf(QStringLiteral("SALE1000001")).size(), 2);
    }
}

} // namespace
