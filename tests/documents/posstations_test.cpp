// Eight tills as separate processes ringing up sales of one series on the same store.
#include "posfixture.h"

#include "shopcore/documents/stockonhand.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"

#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stations and SalesEach set every count checked below: 8 × 50 = 400 sale numbers, SALE1000001 to
// SALE1000400, 800 invoice lines, and stock that falls by 400 for each of the two products.
constexpr int Stations = 8;
constexpr int SalesEach = 50;

// Holds what one station process reported. Stdout lines starting "saved " go into saved, and every
// other stdout line goes into told. errors holds stderr, and exitCode stays -1 if the process did
// not finish normally.
struct StationRun {
    QStringList saved;
    QStringList told;
    QString errors;
    int exitCode = -1;
};

TEST(PosStations, EightTillProcessesLoseNothingDoubleNothingAndHalfWriteNothing) {
    TestDatabase t;
    PosShop::seed(t.db());
    PosShop::setting(t.db(), "VIEW1", QStringLiteral("2"));
    // 5000 and 1000 units are more than the 400 each product loses, so no sale runs short of
    // stock, and the final stock checks can subtract exactly.
    for (const auto& [code, stock] : {std::pair{"8850001", 5000.0}, {"8850004", 1000.0}})
        Records::update(t.db(), QStringLiteral("Product"), {{QStringLiteral("PRO_TOTAL"), stock}},
                        {{QStringLiteral("PRO_NO"), QString::fromLatin1(code)}}, "test");

    // The stations find the store through the test's alias file, in their inherited
    // environment.
    std::vector<std::unique_ptr<QProcess>> processes;
    // Every process is started before any is waited on, so all eight ring up sales against the
    // store at once. Each gets its name (station1 to station8) and the number of sales to make.
    for (int i = 0; i < Stations; ++i) {
        auto p = std::make_unique<QProcess>();
        // Separate channels keep stderr out of stdout, so the line parsing below sees only the
        // station's own reports.
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QStringLiteral(POS_STATION),
                 {QStringLiteral("station%1").arg(i + 1), QString::number(SalesEach)});
        processes.push_back(std::move(p));
    }
    QList<StationRun> runs;
    for (auto& p : processes) {
        StationRun run;
        // Each process gets up to 120 s. Because they run in parallel, later waits mostly find
        // their process already done. A timeout fails the test, but the output is still read.
        EXPECT_TRUE(p->waitForFinished(120000)) << "a station hung";
        // A crashed process counts as exit code -1, whatever exitCode() would say.
        run.exitCode = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
        const QStringList lines = QString::fromUtf8(p->readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            // "saved " is six characters, so mid(6) keeps only the number.
            if (line.startsWith(QLatin1String("saved ")))
                run.saved << line.mid(6);
            else
                run.told << line;
        }
        run.errors = QString::fromUtf8(p->readAllStandardError());
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        runs << run;
    }

    QStringList all;
    for (const StationRun& run : runs) {
        // Any line a station printed other than a saved number fails the run.
        EXPECT_TRUE(run.told.isEmpty()) << run.told.join(QLatin1Char('|')).toStdString() << "\n"
                                        << run.errors.toStdString();
        EXPECT_EQ(run.saved.size(), SalesEach);
        all += run.saved;
    }
    // Nothing doubled: every number given once, and one series without gaps.
    EXPECT_EQ(QSet<QString>(all.cbegin(), all.cend()).size(), Stations * SalesEach);
    // The numbers share a prefix and are padded to the same width, so text order is numeric order.
    all.sort();
    QStringList expected;
    // The "0" fill pads n to six digits after "SALE1", so n = 42 gives SALE1000042.
    for (int n = 1; n <= Stations * SalesEach; ++n)
        expected << QStringLiteral("SALE1%1").arg(n, 6, 10, QLatin1Char('0'));
    EXPECT_EQ(all, expected);
    // Nothing lost: what the stations reported saved is what is stored.
    EXPECT_EQ(PosShop::savedNumbers(t.db()), expected);
    EXPECT_EQ(PosShop::queued(t.db()), expected.last());
    // Nothing half-written: every sale has both its lines.
    const qint64 incomplete =
        scalar(t.db(),
               QStringLiteral("SELECT count(*) FROM invoice h WHERE substr(h.inv_no, 1, 5) = "
                              "'SALE1' AND h.inv_no <> 'SALE1000000' AND "
                              "(SELECT count(*) FROM invoice1 l WHERE l.inv_no = h.inv_no) <> 2"),
               {}, "test")
            .toLongLong();
    // The query counts SALE1 invoices other than SALE1000000 whose invoice1 line count is not
    // exactly 2.
    EXPECT_EQ(incomplete, 0);
    // With 2 lines × 400 sales, invoice1 must hold exactly 800 rows, so no stray line exists
    // anywhere.
    EXPECT_EQ(
        scalar(t.db(), QStringLiteral("SELECT count(*) FROM invoice1"), {}, "test").toLongLong(),
        2 * Stations * SalesEach);
    // Stock on hand exact: one of each product per sale.
    EXPECT_DOUBLE_EQ(StockOnHand(t.db(), QStringLiteral("8850001"), RepairLines::Ignored),
                     5000.0 - Stations * SalesEach);
    // Each sale also takes one unit of 8850004, so 1000 − 400 = 600 must remain.
    EXPECT_DOUBLE_EQ(StockOnHand(t.db(), QStringLiteral("8850004"), RepairLines::Ignored),
                     1000.0 - Stations * SalesEach);
}

} // namespace
