// Every kind of numbered document saved through NumberedSave and its own store: two stations
// numbering the same series at once, and a COMMIT whose answer was lost.
#include "rentalbuilders.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/documents/documentstore.h"
#include "shopcore/documents/numberedsave.h"
#include "shopcore/documents/returnstore.h"
#include "shopcore/documents/shiftstore.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/workflowsession.h"
#include "shopcore/rentals/rentalstore.h"
#include "shopcore/service/quotationstore.h"
#include "shopcore/service/servicestore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The failure text each Station's save is built with; a refused save's message starts with it.
const QString Failed = QStringLiteral("บันทึกไม่ได้");

// One numbered kind: its series, what its store knows of it, and how a station writes one
// new document of it (`station` tells the stations' documents apart).
struct NumberedCase {
    // Shown by SCOPED_TRACE, so a failure names its kind.
    const char* name;
    // storedUnder reads its headerTable and numberField, and numbered builds the expected numbers
    // from its head.
    QueueSeries series;
    // Called anew for each Station's NumberedSave.
    std::function<NumberedKind()> kind;
    // Writes what write needs for one station; for most kinds it does nothing.
    std::function<void(const QSqlDatabase&, int station)> seed;
    // Writes one document under the number the provider gives, and says whether it was stored.
    std::function<bool(const QSqlDatabase&, int station, const NumberProvider&)> write;
};

QString today() {
    return ThaiDateText(QDate::currentDate());
}

// digit is the document kind, 1 to 6 in everyKind. Each station's document has its own customer
// and product, and a total of 101 for station 1 or 102 for station 2.
NumberedCase documentCase(const char* name, int digit) {
    const SeriesPrefixes prefixes{{QStringLiteral("AAAA"), QStringLiteral("BBBB"),
                                   QStringLiteral("CCCC"), QStringLiteral("DDDD")}};
    return {name, QueueSeries::ofKind(digit, prefixes),
            [digit] { return DocumentStore::numbered(DocumentKind::get(digit)); },
            [](const QSqlDatabase&, int) {},
            [digit](const QSqlDatabase& db, int station, const NumberProvider& number) {
                Document doc;
                doc.header.custNo = QStringLiteral("C%1").arg(station);
                doc.header.invDate = today();
                doc.header.custCre = QStringLiteral("0");
                doc.header.total = Money::fromDouble(100 + station);
                doc.header.sumTotal = doc.header.total;
                DocumentLine line;
                line.proNo = QStringLiteral("P%1").arg(station);
                line.proQty = 1;
                doc.lines << line;
                return DocumentStore(db, digit).saveNew(doc, number).has_value();
            }};
}

// A station's sale of two units under value-added tax, one of which comes back.
QString saleOf(int station) {
    // Station 1's sale is BBBB2000001: the second prefix, kind 2, then the station as six
    // zero-padded digits.
    return QStringLiteral("BBBB2%1").arg(station, 6, 10, QLatin1Char('0'));
}

SeriesPrefixes notePrefixes() {
    return {{QStringLiteral("AAAA"), QStringLiteral("BBBB"), QStringLiteral("CCCC"),
             QStringLiteral("DDDD")}};
}

// A cash sale of two units at 100, plus 7 tax, 107 in all. It is saved under the fixed saleOf
// number, so no series number is taken for it.
void seedSale(const QSqlDatabase& db, int station) {
    Document sale;
    sale.header.invDate = today();
    sale.header.custNo = QStringLiteral("C%1").arg(station);
    sale.header.custCre = QStringLiteral("สด");
    sale.header.taxRate = 7;
    sale.header.total = Money::fromInt(100);
    sale.header.tax = Money::fromInt(7);
    sale.header.sumTotal = Money::fromInt(107);
    DocumentLine line;
    line.proNo = QStringLiteral("P%1").arg(station);
    line.proQty = 2;
    line.price = Money::fromInt(100);
    line.stkPost = 1;
    sale.lines << line;
    const QString number = saleOf(station);
    DocumentStore(db, 2).saveNew(
        sale, [number](const QSqlDatabase&) { return std::optional<QString>(number); });
}

// Requires seedSale to have run for the station; the notes name this line by its id.
qint64 firstLineOf(const QSqlDatabase& db, int station) {
    return *ReturnStore(db).find(saleOf(station))->sale.lines[0].autoId;
}

// Takes back one unit of the seeded sale's first line, paid in cash.
NumberedCase creditNoteCase() {
    return {"credit note", NoteKind::series(NoteKind::Credit, notePrefixes()),
            [] { return DocumentStore::numbered(NoteKind::of(NoteKind::Credit)); }, seedSale,
            [](const QSqlDatabase& db, int station, const NumberProvider& number) {
                Document written;
                return ReturnStore(db)
                    .saveReturn({saleOf(station),
                                 {{firstLineOf(db, station), 1}},
                                 QStringLiteral("ชำรุด"),
                                 PayKind::Cash,
                                 0,
                                 today(),
                                 QTime(10, 0),
                                 QStringLiteral("station")},
                                number, written)
                    .has_value();
            }};
}

// A station's sale priced too low by 10.00 on its line.
NumberedCase debitNoteCase() {
    // Quantity 0 and 10.00 on the seeded sale's first line.
    return {"debit note", NoteKind::series(NoteKind::Debit, notePrefixes()),
            [] { return DocumentStore::numbered(NoteKind::of(NoteKind::Debit)); }, seedSale,
            [](const QSqlDatabase& db, int station, const NumberProvider& number) {
                Document written;
                return ReturnStore(db)
                    .saveDebit({saleOf(station),
                                {{firstLineOf(db, station), {0, Money::fromInt(10)}}},
                                QStringLiteral("ราคาต่ำไป"),
                                PayKind::Cash,
                                today(),
                                QTime(10, 0),
                                QStringLiteral("station")},
                               number, written)
                    .has_value();
            }};
}

// The repair quotation case saves this same job.
ServiceJob job(int station) {
    ServiceJob j;
    j.servDate = today();
    j.custNo = QStringLiteral("C%1").arg(station);
    j.custName = QStringLiteral("ลูกค้า %1").arg(station);
    j.damage = QStringLiteral("เปิดไม่ติด");
    return j;
}

QString member(int station) {
    return QStringLiteral("M%1").arg(station);
}

// The customer's line out at the counter, being entered (a rental) or handed back (a return).
qint64 rentalLine(const QSqlDatabase& db, int station, bool handedBack) {
    // A handed-back line is written with flag 1 and then marked returned; an open one gets 0. Each
    // has its station's own TEMP value.
    const qint64 id =
        RentalBuild::line(db, member(station), QStringLiteral("DVD001"), 1,
                          handedBack ? QStringLiteral("1") : QStringLiteral("0"),
                          QDate::currentDate(), QStringLiteral("TEMP%1").arg(station));
    if (handedBack)
        RentalBuild::markReturned(db, id);
    return id;
}

NumberedCase rentalCase(const char* name, bool isReturn) {
    // Rentals and returns number separate series in the same v_rent table, each in its own number
    // field.
    const QueueSeries series =
        isReturn ? QueueSeries{QStringLiteral("RETN2"), QStringLiteral("v_rent"),
                               QStringLiteral("QUE_RET_V"), QStringLiteral("R_BILL")}
                 : QueueSeries{QStringLiteral("RENT1"), QStringLiteral("v_rent"),
                               QStringLiteral("QUE_REN_N"), QStringLiteral("V_BILL")};
    return {name, series, [isReturn] { return RentalStore::numbered(isReturn); },
            [isReturn](const QSqlDatabase& db, int station) { rentalLine(db, station, isReturn); },
            [isReturn](const QSqlDatabase& db, int station, const NumberProvider& number) {
                RentalStore store(db);
                RentalStore::Finish done;
                // A return finishes the member's handed-back line; a rental finishes the open
                // line, found by f_end = '0'.
                if (isReturn) {
                    done = store.finishReturn(member(station), number);
                } else {
                    const qint64 id =
                        scalar(db,
                               QStringLiteral("SELECT auto FROM v_rent WHERE m_code = :M AND "
                                              "f_end = '0'"),
                               {{QStringLiteral("M"), member(station)}}, "test")
                            .toLongLong();
                    done = store.finishRental(member(station), {id}, number);
                }
                // Only a failure to number counts as not written here.
                return done.outcome != RentalStore::FinishOutcome::NoNumber;
            }};
}

// Thirteen cases: six document kinds, repair jobs and quotations, rentals and returns, the Z
// report, and the two notes.
QList<NumberedCase> everyKind() {
    return {documentCase("sale", 1),
            documentCase("sale under value-added tax", 2),
            documentCase("purchase", 3),
            documentCase("purchase under value-added tax", 4),
            documentCase("order", 5),
            documentCase("quotation", 6),
            {"repair job",
             {QStringLiteral("JOBS1"), QStringLiteral("Service"), QStringLiteral("QUE_SRV_V"),
              QStringLiteral("SERV_NO")},
             [] { return ServiceStore::numbered(); },
             [](const QSqlDatabase&, int) {},
             [](const QSqlDatabase& db, int station, const NumberProvider& number) {
                 ServiceJob j = job(station);
                 return ServiceStore(db).saveNew(j, number).has_value();
             }},
            {"repair quotation",
             {QuotationHead, QStringLiteral("Quo_Serv"), QStringLiteral("QUE_QUO_V"),
              QStringLiteral("SERV_NO")},
             [] { return QuotationStore::numbered(); },
             [](const QSqlDatabase&, int) {},
             [](const QSqlDatabase& db, int station, const NumberProvider& number) {
                 return QuotationStore(db).saveNew(job(station), {}, number).has_value();
             }},
            rentalCase("rental", false),
            rentalCase("return", true),
            {"Z report", ShiftStore::zSeries(QStringLiteral("1")),
             [] { return ShiftStore::numbered(); },
             [](const QSqlDatabase& db, int station) {
                 // One shift per station with 500 in the drawer, which write closes with a Z
                 // report.
                 ShiftStore(db).open(QStringLiteral("S%1").arg(station), Money::fromInt(500),
                                     QStringLiteral("cashier"), today(), QTime(8, 0));
             },
             [](const QSqlDatabase& db, int station, const NumberProvider& number) {
                 ShiftStore store(db);
                 ZReportRecord z;
                 // The station's open shift; the seed must have opened it.
                 z.shift = store.openAt(QStringLiteral("S%1").arg(station))->id;
                 z.date = today();
                 return store.close(z, number).has_value();
             }},
            creditNoteCase(),
            debitNoteCase()};
}

// A station of its own: its connection, its prompter answering the first-number question,
// and the save.
struct Station {
    // Each Station has its own connection, so stations in two threads do not share one. Members
    // are built in declared order, so the connection and prompter exist before the session that
    // uses them, and the session exists before the save.
    explicit Station(const TestDatabase& t, const NumberedCase& c)
        : connection(t.connect(QStringLiteral("station"))), session(*connection, prompter),
          save(session, c.kind(), NumberedSaveTexts::plain(Failed, QString())) {
        // The answer to the question for the series' first number, which is asked while the series
        // has none.
        prompter.type(QStringLiteral("000001"));
    }
    std::optional<NumberedSave::Saved> run(const NumberedCase& c, int station) {
        // write gets this station's database and the number the save hands it.
        return save.run(c.series, [&](const NumberProvider& number) {
            return c.write(connection->db(), station, number);
        });
    }

    std::unique_ptr<Connection> connection;
    ScriptedPrompter prompter;
    WorkflowSession session;
    NumberedSave save;
};

qint64 storedUnder(const TestDatabase& t, const QueueSeries& series, const QString& number) {
    return scalar(t.db(),
                  QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = :N")
                      .arg(series.headerTable, series.numberField),
                  {{QStringLiteral("N"), number}}, "test")
        .toLongLong();
}

// The nth number of the series: its head, then n as six zero-padded digits, so n = 1 gives the
// head followed by 000001.
QString numbered(const NumberedCase& c, int n) {
    return c.series.head + QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

TEST(NumberedSave, TwoStationsNumberingAtOnceTakeTwoNumbers) {
    for (const NumberedCase& c : everyKind()) {
        SCOPED_TRACE(c.name);
        // A fresh store for each kind, so every series starts empty and the expected numbers are 1
        // and 2.
        TestDatabase t;
        c.seed(t.db(), 1);
        c.seed(t.db(), 2);
        // The first station to take a number holds on before writing, so that the second
        // numbers meanwhile: it must wait for the first and count on from its number.
        std::atomic<int> taken{0};
        // Only the first call sleeps, for 400 ms; the second station numbers during that pause.
        t.faults().at(StoreFaults::Point::AfterNumbering, [&taken] {
            if (++taken == 1)
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
        });
        QString numbers[2];
        // Each thread builds its Station, then waits until go allows it to save. A failed save
        // leaves its slot empty, and the check below then fails.
        const auto station = [&](int n, const std::function<bool()>& go) {
            Station s(t, c);
            while (!go())
                std::this_thread::yield();
            if (const auto saved = s.run(c, n))
                numbers[n - 1] = saved->number;
        };
        std::thread first(station, 1, [] { return true; });
        // The second station starts only once the first has taken a number.
        std::thread second(station, 2, [&taken] { return taken.load() >= 1; });
        first.join();
        second.join();
        t.faults().at(StoreFaults::Point::AfterNumbering, {});

        // Sorted, because either thread may end up with either number.
        QStringList both{numbers[0], numbers[1]};
        both.sort();
        EXPECT_EQ(both, (QStringList{numbered(c, 1), numbered(c, 2)}));
        for (const QString& number : both)
            EXPECT_GE(storedUnder(t, c.series, number), 1) << number.toStdString();
    }
}

TEST(NumberedSave, ACommitWhoseAnswerWasLostIsSettledAndNeverStoredTwice) {
    for (const NumberedCase& c : everyKind()) {
        SCOPED_TRACE(c.name);
        {
            // Stored after all: found on a new connection, and it is the save's result.
            TestDatabase t;
            c.seed(t.db(), 1);
            Station s(t, c);
            // The commit lands, but its answer is lost.
            t.faults().failNextCommit(TestFaults::CommitFault::AnswerLost);
            const auto saved = s.run(c, 1);
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->number, numbered(c, 1));
            EXPECT_TRUE(saved->settled) << "settled, not written again";
            EXPECT_EQ(storedUnder(t, c.series, numbered(c, 1)), 1);
            // Once settled, nothing is left pending on the save.
            EXPECT_FALSE(s.save.pending());
        }
        {
            // Not stored: told, nothing stored; the next save takes the same number once.
            TestDatabase t;
            c.seed(t.db(), 1);
            Station s(t, c);
            // The commit fails and nothing reaches the store.
            t.faults().failNextCommit(TestFaults::CommitFault::NotWritten);
            EXPECT_FALSE(s.run(c, 1));
            EXPECT_TRUE(s.prompter.last().startsWith(Failed)) << s.prompter.last().toStdString();
            EXPECT_EQ(storedUnder(t, c.series, numbered(c, 1)), 0);
            s.prompter.type(QStringLiteral("000001")); // the series is still empty
            // The retry is an ordinary write of number 1, stored once.
            const auto saved = s.run(c, 1);
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->number, numbered(c, 1));
            EXPECT_FALSE(saved->settled);
            EXPECT_EQ(storedUnder(t, c.series, numbered(c, 1)), 1);
        }
    }
}

TEST(NumberedSave, ASaveWhoseAnswerCannotBeCheckedYetIsSettledBeforeTheNextSave) {
    // The answer is lost and the store stays out of reach meanwhile (its number table cannot
    // be read): the save stays pending, and the next save finds it stored instead of
    // storing the document a second time.
    const NumberedCase c = everyKind().constFirst();
    TestDatabase t;
    Station s(t, c);
    const QString table = c.series.headerTable;
    // On the lost answer, the hook moves the header table away, so the save cannot check whether
    // the document was stored.
    t.faults().failNextCommit(TestFaults::CommitFault::AnswerLost, [&t, &table] {
        runSql(t.db(), QStringLiteral("ALTER TABLE %1 RENAME TO away").arg(table), "test");
    });
    // No result, but the number stays pending.
    EXPECT_FALSE(s.run(c, 1));
    ASSERT_TRUE(s.save.pending());
    EXPECT_EQ(s.save.pending()->number(), numbered(c, 1));
    // Put back before the next save, which settles the pending one instead of writing it again.
    runSql(t.db(), QStringLiteral("ALTER TABLE away RENAME TO %1").arg(table), "test");
    const auto saved = s.run(c, 1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->number, numbered(c, 1));
    EXPECT_TRUE(saved->settled);
    EXPECT_EQ(storedUnder(t, c.series, numbered(c, 1)), 1);
}

} // namespace
