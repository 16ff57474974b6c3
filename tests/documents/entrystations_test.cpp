// Two document-entry stations, each on its own connection to the one store, editing one saved
// document; and what an edit does to the billing state of a credit sale.
#include "entryfixture.h"

#include "shopcore/billing/billingstore.h"
#include "shopcore/documents/documentstore.h"
#include "shopcore/foundation/editguard.h"
#include "shopcore/foundation/sql.h"
#include "stationprocess.h"

#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

qint64 count(const QSqlDatabase& db, const QString& sql) {
    return scalar(db, QStringLiteral("SELECT count(*) FROM ") + sql, {}, "test").toLongLong();
}

QVariant stored(const QSqlDatabase& db, const char* field, const QString& number) {
    return scalar(db, QStringLiteral("SELECT %1 FROM invoice WHERE inv_no = :N").arg(field),
                  {{QStringLiteral("N"), number}}, "test");
}

// A credit sale of two bottles of water, saved through the screen.
QString savedCreditSale(const TestDatabase& t) {
    EntryDesk desk(t, 1);
    desk.start(QStringLiteral("00020"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("2"));
    const auto number = desk.save();
    EXPECT_TRUE(number) << desk.prompter().texts().join(QLatin1Char('|')).toStdString();
    return number.value_or(QString());
}

class EntryStations : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { EntryShop::seed(t.db()); }
    TestDatabase t;
};

// Both stations press "แก้ไข" on the same document; B adds a line and saves, then A (at once,
// or a second later) saves a change of its reference. A is refused with what is stored now,
// and B's line is kept: nothing one station saved is undone by the other.
TEST_P(EntryStations, TheSecondSaveIsRefusedAndTheFirstStationsLineIsKept) {
    const QString number = savedCreditSale(t);
    EntryDesk a(t, 1);
    EntryDesk b(t, 1);
    ASSERT_EQ(a->number(), number);
    ASSERT_EQ(b->number(), number);
    a->edit();
    b->edit();
    ASSERT_EQ(a->mode(), DocumentEntry::Mode::Edit);
    ASSERT_EQ(b->mode(), DocumentEntry::Mode::Edit);

    b->addLine();
    b.line(QStringLiteral("8850004"), QStringLiteral("3"), QStringLiteral("10"));
    ASSERT_TRUE(b.save()) << b.prompter().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(t.db(), QStringLiteral("invoice1 WHERE inv_no = '%1'").arg(number)), 2);

    QThread::msleep(GetParam());
    a->setReference(QStringLiteral("PO-7"));
    a->save(); // refused: nothing written, the stored document shown instead
    const QString told = a.prompter().last();
    EXPECT_TRUE(told.startsWith(EditGuard::changedOnSaveMessage())) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("จำนวนรายการ: 2"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("ยอดสุทธิ: 50.00"))) << told.toStdString();
    // The screen shows the document as stored, with B's line.
    EXPECT_EQ(a->mode(), DocumentEntry::Mode::Browse);
    EXPECT_EQ(a->lines()->rowCount(), 2);
    EXPECT_EQ(count(t.db(), QStringLiteral("invoice1 WHERE inv_no = '%1'").arg(number)), 2);
    EXPECT_DOUBLE_EQ(stored(t.db(), "total", number).toDouble(), 50.0);
    EXPECT_TRUE(stored(t.db(), "ref_order", number).toString().isEmpty());

    // Edited again from what is stored, A's change goes through and B's line stays.
    a->edit();
    a->setReference(QStringLiteral("PO-7"));
    ASSERT_TRUE(a.save()) << a.prompter().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(t.db(), "ref_order", number).toString(), QStringLiteral("PO-7"));
    EXPECT_EQ(count(t.db(), QStringLiteral("invoice1 WHERE inv_no = '%1'").arg(number)), 2);
}

// A document deleted at another station while it was being edited is not written back.
TEST_P(EntryStations, ADocumentRemovedMeanwhileIsNotWrittenBack) {
    const QString number = savedCreditSale(t);
    EntryDesk a(t, 1);
    a->edit();
    const auto other = t.connect(QStringLiteral("station-b"));
    runSql(other->db(), QStringLiteral("DELETE FROM invoice1 WHERE inv_no = :N"),
           {{QStringLiteral("N"), number}}, "test");
    runSql(other->db(), QStringLiteral("DELETE FROM invoice WHERE inv_no = :N"),
           {{QStringLiteral("N"), number}}, "test");
    QThread::msleep(GetParam());
    a->setReference(QStringLiteral("PO-7"));
    a->save();
    EXPECT_EQ(a.prompter().last(), EditGuard::goneMessage());
    EXPECT_EQ(a->mode(), DocumentEntry::Mode::Browse);
    EXPECT_EQ(count(t.db(), QStringLiteral("invoice WHERE inv_no = '%1'").arg(number)), 0);
    EXPECT_EQ(count(t.db(), QStringLiteral("invoice1 WHERE inv_no = '%1'").arg(number)), 0);
}

// The same as two processes, the way two machines work: both press "แก้ไข", then both save
// at the same moment or a second apart. Exactly one save is taken; the other station is told
// and its change is not stored; the one taken is stored whole.
TEST_P(EntryStations, TwoStationProcessesSavingOneDocumentTakeOneSaveOnly) {
    const QString number = savedCreditSale(t);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString goLine = dir.filePath(QStringLiteral("go-line"));
    const QString goReference =
        GetParam() == 0 ? goLine : dir.filePath(QStringLiteral("go-reference"));
    struct Station {
        QString what;
        QString go;
        std::unique_ptr<StationProcess> process;
    };
    Station stations[] = {{QStringLiteral("line"), goLine, nullptr},
                          {QStringLiteral("reference"), goReference, nullptr}};
    for (Station& s : stations) {
        s.process = std::make_unique<StationProcess>(QStringLiteral(ENTRY_STATION),
                                                     QStringList{s.what}, s.go);
        EXPECT_EQ(s.process->opened(), QStringLiteral("editing ") + number);
    }
    StationProcess::go(goLine);
    if (GetParam() > 0) {
        QThread::msleep(GetParam());
        StationProcess::go(goReference);
    }
    int saved = 0;
    bool lineSaved = false;
    for (Station& s : stations) {
        const QStringList out = s.process->finished();
        ASSERT_EQ(out.size(), 1) << s.what.toStdString() << ": "
                                 << out.join(QLatin1Char('|')).toStdString();
        if (out.first() == QStringLiteral("saved ") + number) {
            ++saved;
            lineSaved = s.what == QLatin1String("line");
        } else {
            EXPECT_TRUE(out.first().startsWith(
                QStringLiteral("told ") +
                EditGuard::changedOnSaveMessage().split(QLatin1Char('\n')).first()))
                << out.first().toStdString();
        }
    }
    EXPECT_EQ(saved, 1);
    if (GetParam() > 0) {
        EXPECT_TRUE(lineSaved) << "the first to save is taken";
    }
    EXPECT_EQ(count(t.db(), QStringLiteral("invoice1 WHERE inv_no = '%1'").arg(number)),
              lineSaved ? 2 : 1);
    EXPECT_DOUBLE_EQ(stored(t.db(), "total", number).toDouble(), lineSaved ? 50.0 : 20.0);
    EXPECT_EQ(stored(t.db(), "ref_order", number).toString(),
              lineSaved ? QString() : QStringLiteral("PO-7"));
}

INSTANTIATE_TEST_SUITE_P(AtOnceAndOneSecondApart, EntryStations, ::testing::Values(0, 1000));

class EditedCreditSale : public ::testing::Test {
protected:
    void SetUp() override {
        EntryShop::seed(t.db());
        number = savedCreditSale(t);
        // The billing window marks its key paid, with the cash taken.
        const QString key = stored(t.db(), "p_bill", number).toString();
        KeyStateChange paid;
        paid.key = key;
        paid.documents = {number};
        paid.state = 1;
        paid.payment.cash = Money::fromInt(20);
        paid.payment.cashDate = QStringLiteral("20/01/2567");
        paid.partyCode = QStringLiteral("00020");
        const QList<Billing::KeyDocument> before{{number, {}, {}, {}, 0}};
        ASSERT_EQ(BillingStore(t.db())
                      .saveState(Billing::Side::Collection, paid,
                                 BillingStore::keyState(before, std::nullopt))
                      .outcome,
                  EditGuard::Outcome::Written);
    }
    TestDatabase t;
    QString number;
};

TEST_F(EditedCreditSale, AnEditOfNeitherPartyNorAmountsKeepsItPaid) {
    EntryDesk desk(t, 1);
    desk->edit();
    desk->setReference(QStringLiteral("PO-9"));
    ASSERT_TRUE(desk.save()) << desk.prompter().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(desk.prompter().asked().isEmpty());
    EXPECT_EQ(stored(t.db(), "ref_order", number).toString(), QStringLiteral("PO-9"));
    EXPECT_EQ(stored(t.db(), "fg_ok", number).toInt(), 1);
    const auto payment = BillingStore(t.db()).payment(stored(t.db(), "p_bill", number).toString());
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->cash, Money::fromInt(20));
    EXPECT_EQ(
        count(t.db(),
              QStringLiteral("cancel WHERE canc_no = '%1' AND canc_name IS NOT NULL").arg(number)),
        0);
}

TEST_F(EditedCreditSale, ChangingTheAmountsOfAPaidSaleAsksFirstAndRecordsTheReset) {
    // No: nothing is written and the edit stays open.
    EntryDesk desk(t, 1);
    desk->edit();
    desk->addLine();
    desk.line(QStringLiteral("8850001"), QStringLiteral("1"));
    desk.prompter().no();
    EXPECT_FALSE(desk.save());
    EXPECT_EQ(desk.prompter().texts(), QStringList{EntryText::BillingResetQuestion});
    EXPECT_EQ(desk->mode(), DocumentEntry::Mode::Edit);
    EXPECT_EQ(stored(t.db(), "fg_ok", number).toInt(), 1);
    EXPECT_DOUBLE_EQ(stored(t.db(), "total", number).toDouble(), 20.0);

    // Yes: saved outstanding again, and the edit's log row says what became of it.
    desk.prompter().clear();
    desk.prompter().yes();
    ASSERT_TRUE(desk.save()) << desk.prompter().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(t.db(), "fg_ok", number).toInt(), 0);
    EXPECT_DOUBLE_EQ(stored(t.db(), "total", number).toDouble(), 30.0);
    EXPECT_EQ(count(t.db(), QStringLiteral("cancel WHERE canc_no = '%1' AND canc_name = '%2'")
                                .arg(number, DocumentStore::billingResetNote(1))),
              1);
    // The payment taken stays with the key for the record.
    EXPECT_TRUE(BillingStore(t.db()).payment(stored(t.db(), "p_bill", number).toString()));
}

} // namespace
