// The window of the Z reports: a day's, several days', and a month's.
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/documents/documentnumbering.h"
#include "shopcore/documents/shiftstore.h"
#include "shopcore/reports/screens/retailreportwindows.h"
#include "shopcore/reports/zreports.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shift opened and closed at a station on a day, its cash sales and the count given.
void closedShift(const QSqlDatabase& db, const QString& station, const QString& day,
                 double cashSales, double counted) {
    // Opens the shift at 08:00 with a zero float and closes it at 20:00 the same day, so each call
    // leaves one closed shift with one Z report.
    ShiftStore store(db);
    const ShiftRecord s =
        store.open(station, Money::fromInt(0), QStringLiteral("cashier"), day, QTime(8, 0));
    ZReportRecord z;
    z.shift = s.id;
    z.station = station;
    z.date = day;
    z.time = QTime(20, 0);
    z.figures.salesCash = Money::fromDouble(cashSales);
    z.counted.pieces[8] = int(counted); // in 1-baht coins
    // Each station has its own Z series, so the first close at A and the first at B both end in
    // 000001 in the grid below.
    DocumentNumbering numbering(ShiftStore::zSeries(station));
    ScriptedPrompter prompter;
    // The series is prepared before close takes a number from its provider; if either step fails,
    // the helper stops at its assertion.
    ASSERT_TRUE(numbering.prepare(db, prompter));
    ASSERT_TRUE(store.close(z, numbering.provider()));
}

void press(QAbstractButton* button) {
    // Focus and then Space activate the button the way a keyboard user would.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
}

void typeDate(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    // Selecting all and moving the cursor home makes the typed digits replace the date instead of
    // adding to it; Return then commits the date.
    edit->selectAll();
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

QStringList numbers(const QTableView* view) {
    QStringList out;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        out << view->model()->index(r, 0).data().toString();
    return out;
}

TEST(ZReportsWindow, ADayAndAMonthOfEveryStation) {
    TestDatabase t;
    closedShift(t.db(), QStringLiteral("A"), QStringLiteral("15/01/2567"), 100, 100);
    // Counted 30 against 50 in cash sales, so the day's difference is -20.
    closedShift(t.db(), QStringLiteral("B"), QStringLiteral("15/01/2567"), 50, 30); // 20 short
    closedShift(t.db(), QStringLiteral("A"), QStringLiteral("20/01/2567"), 70, 70);
    closedShift(t.db(), QStringLiteral("A"), QStringLiteral("01/02/2567"), 9, 9);

    ScriptedPrompter prompter;
    ReportWindow w(ZReportsWindowConfig(), t.alias(), prompter);
    w.setProgressDelay(0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Only the from date is typed; the day span copies it into the to date.
    typeDate(w.fromEdit(), QStringLiteral("15012567"));
    EXPECT_EQ(w.toEdit()->displayText(), QStringLiteral("15/01/2567")) << "a day";
    press(w.processButton());
    EXPECT_EQ(numbers(w.grid()),
              (QStringList{QStringLiteral("Z000A000001"), QStringLiteral("Z000B000001")}));
    EXPECT_EQ(w.totalLabel(QStringLiteral("SALE_CASH"))->text(), QStringLiteral("150.00"));
    EXPECT_EQ(w.totalLabel(QStringLiteral("DIFFERENCE"))->text(), QStringLiteral("-20.00"));

    // Switching the span to the month reprocesses at once. January's three Z reports appear and
    // cash sales add up to 100 + 50 + 70 = 220, while February's report stays out.
    press(w.choiceButton(ZReports::Span, 1));
    EXPECT_EQ(numbers(w.grid()),
              (QStringList{QStringLiteral("Z000A000001"), QStringLiteral("Z000B000001"),
                           QStringLiteral("Z000A000002")}))
        << "the month of the first day, at once once processed";
    EXPECT_EQ(w.totalLabel(QStringLiteral("SALE_CASH"))->text(), QStringLiteral("220.00"));
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.last().toStdString();
}

} // namespace
