/*
 * Drives several report windows through their real widgets with QTest, after filling a
 * TestDatabase with invoices, orders, parties, salespeople or closed shifts. Each test opens a
 * window and checks its defaults. It then types dates and presses buttons as a user would, and
 * reads back grid columns, total labels, chart bar sets, preview text and the messages the
 * ScriptedPrompter recorded. Across the windows, nothing runs until the process button is pressed,
 * and after that a changed choice reruns at once. CancelledSecondRun wraps a window's rules so the
 * second run cancels itself through the window's own progress dialog. Dates are typed and shown as
 * day/month/year with the year 543 above the Gregorian one.
 */
#include "reportdata.h"
#include "screenkeys.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/documents/documentnumbering.h"
#include "shopcore/documents/shiftstore.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/preview/reportpreview.h"
#include "shopcore/reports/salespeople.h"
#include "shopcore/reports/screens/retailreportwindows.h"
#include "shopcore/reports/zreports.h"
#include "shopcore/ui/windowcontext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Picks an entry of a closed list by typing its beginning, as a user does.
void choose(QComboBox* list, const QString& text) {
    // Focus comes first so the key events reach the list the way a user's typing would; the zero
    // wait then delivers any events queued by the changed entry before the caller checks the
    // window.
    list->setFocus();
    QTest::keyClicks(list, text);
    QTest::qWait(0);
}

// Of three invoices, two fall in March 2547, but only the VATS one is expected in the March tax
// report; the April VATS document is used to check the rerun after a month change.
TEST(ReportWindowGui, SalesTaxMonthByKeyboardProcessRerunAndPreview) {
    TestDatabase t;
    // Fields are number, date, amount, VAT and total, as the sold helper below also fills them.
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         {"VATS2000001", "05/03/2547", 100, 7, 107});
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         {"SALE1000001", "06/03/2547", 50, 3.5, 53.5});
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         {"VATS2000002", "05/04/2547", 10, 0.7, 10.7});
    ScriptedPrompter prompter;
    // The QPointer lets the test see the window destroyed after closing, since it deletes itself
    // on close.
    QPointer<ReportWindow> w = createSalesTaxReport(contextOf(t, prompter));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" รายงานภาษีขาย"));
    const QDate today = QDate::currentDate();
    // The month box shows two digits, so March is "03".
    EXPECT_EQ(w->monthBox()->currentText(),
              QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
    // For example, in Gregorian 2024 the box selects 2567; its list starts at 2539 and ends one
    // year later, at 2568.
    EXPECT_EQ(w->yearBox()->currentText(), QString::number(today.year() + 543));
    EXPECT_EQ(w->yearBox()->itemText(0), QStringLiteral("2539"));
    EXPECT_EQ(w->yearBox()->itemText(w->yearBox()->count() - 1),
              QString::number(today.year() + 544));
    EXPECT_FALSE(w->printButton()->isEnabled()) << "no report before the first processing";
    EXPECT_EQ(w->totalLabel(QStringLiteral("grand"))->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->processButton()->text(), QStringLiteral("ประมวลผล"));
    EXPECT_EQ(w->printButton()->text(), QStringLiteral("รายงาน"));
    EXPECT_EQ(w->closeButton()->text(), QStringLiteral("เลิก"));

    // Choosing only moves the boxes; the grid stays empty until processing.
    choose(w->yearBox(), QStringLiteral("2547"));
    choose(w->monthBox(), QStringLiteral("03"));
    EXPECT_EQ(w->grid()->model()->rowCount(), 0) << "choosing before processing runs nothing";
    press(w->processButton());
    // The VAT total is shown as "07.00", and the grand total is 100 + 7 = 107.00.
    EXPECT_TRUE(w->printButton()->isEnabled());
    EXPECT_EQ(column(w->grid(), 1), QStringList{QStringLiteral("VATS2000001")});
    EXPECT_EQ(column(w->grid(), 5), QStringList{QStringLiteral("100.00")});
    EXPECT_EQ(w->totalLabel(QStringLiteral("values"))->text(), QStringLiteral("100.00"));
    EXPECT_EQ(w->totalLabel(QStringLiteral("vat"))->text(), QStringLiteral("07.00"));
    EXPECT_EQ(w->totalLabel(QStringLiteral("grand"))->text(), QStringLiteral("107.00"));

    w->monthBox()->setFocus();
    // Down moves the month from 03 to 04, and because the window has already processed, this
    // reruns at once: only VATS2000002 is left, with 10 + 0.70 = 10.70.
    QTest::keyClick(w->monthBox(), Qt::Key_Down);
    EXPECT_EQ(column(w->grid(), 1), QStringList{QStringLiteral("VATS2000002")})
        << "once processed, a new month runs at once";
    EXPECT_EQ(w->totalLabel(QStringLiteral("grand"))->text(), QStringLiteral("10.70"));

    press(w->printButton());
    // The preview shows the April run, so the first page's footer caption carries the 10.70 grand
    // total.
    ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->report().pages[0].text(QStringLiteral("footer.1.caption")),
              QStringLiteral("ยอดรวมทั้งสิ้น : 10.70 บาท"));
    preview->close();
    // Delivering deferred deletions here makes any deletion scheduled by the close happen before
    // the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    press(w->closeButton());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With delete-on-close set, flushing the deferred delete leaves the QPointer null.
    EXPECT_FALSE(w);
    // No prompt was raised anywhere in the session.
    EXPECT_TRUE(prompter.asked().isEmpty());
}

// Rules that cancel their own run through the window's progress dialog, as a user's click on
// "ยกเลิก" does, after the window has shown a first result.
class CancelledSecondRun : public ReportRules {
public:
    // Shares ownership of the real rules, which serve only the first run.
    explicit CancelledSecondRun(std::shared_ptr<const ReportRules> inner)
        : m_inner(std::move(inner)) {}
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& p,
                                        ReportProgress* progress) const override {
        // The first call gives the window a real result to keep, so a later cancellation can be
        // checked against it.
        if (++runs == 1)
            return m_inner->compute(db, p, progress);
        // A step is reported before the search so the window's progress dialog can exist; the test
        // sets the window's progress delay to zero.
        progress->step(0, 0);
        // Every top-level widget is searched for the dialog named reportProgress, and its first
        // push button is clicked as the cancel button.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = w->findChild<QProgressDialog*>(QStringLiteral("reportProgress")))
                if (auto* cancel = dialog->findChild<QPushButton*>())
                    QTest::mouseClick(cancel, Qt::LeftButton);
        // Once cancelled, a further step must return false; true means the run would go on.
        if (progress->step(1, 0))
            ADD_FAILURE() << "the cancel button did not stop the run";
        // Returning no result is the cancelled outcome, which the test expects to leave the grid
        // and totals untouched.
        return std::nullopt;
    }
    // Mutable because compute is const; the test reads this count to tell whether a run was
    // started.
    mutable int runs = 0;

private:
    std::shared_ptr<const ReportRules> m_inner;
};

TEST(ReportWindowGui, SalesJournalDatesChoicesTabsChartAndCancel) {
    TestDatabase t;
    ReportData::party(t.db(), QStringLiteral("Customer"), QStringLiteral("C0001"),
                      QStringLiteral("ร้านลูกค้า"));
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         {"VATS2000001", "10/03/2547", 100, 7, 107, 2});
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         {"SALE1000001", "11/03/2547", 50, 0, 50, 0});
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         {"SALE1000002", "11/03/2547", 30, 0, 30, 1});
    ScriptedPrompter prompter;
    // The window's own rules become the inner rules of the cancelling wrapper, so the first run
    // still computes real figures.
    ReportWindowConfig config = JournalWindowConfig(JournalKind::sales());
    auto cancelling = std::make_shared<CancelledSecondRun>(config.rules);
    config.rules = cancelling;
    ReportWindow w(config, t.alias(), prompter);
    w.setProgressDelay(0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("รายงานขาย โดยวัน/เดือน/ปี ที่ขาย  ประเภทใบส่งของ"));
    EXPECT_EQ(w.tabs()->currentIndex(), 0);
    EXPECT_EQ(w.tabs()->tabText(3), QStringLiteral("รวมยอดขายทั้งหมด"));
    EXPECT_EQ(w.totalLabel(QStringLiteral("all"))->text(), QStringLiteral("0.00"));

    // Typing a from-date of 1 March fills the to-date with the last day of that month.
    typeInto(w.fromEdit(), QStringLiteral("01032547"));
    EXPECT_EQ(w.toEdit()->displayText(), QStringLiteral("31/03/2547"))
        << "to the end of that month";
    // Type choice 2 changes the title at once, before any run.
    press(w.choiceButton(Journal::Type, 2));
    EXPECT_EQ(w.windowTitle(),
              QStringLiteral("รายงานขาย โดยวัน/เดือน/ปี ที่ขาย  ประเภทใบส่งของและใบกำกับภาษี"));
    press(w.processButton());
    EXPECT_EQ(w.windowTitle(),
              QStringLiteral("รายงานขาย โดยวัน/เดือน/ปี ที่ขาย  ประเภทใบส่งของและใบกำกับภาษี"));
    // After a run the window switches to the fourth tab, which shows all three documents in the
    // order checked; the third tab holds only the document with state 2.
    EXPECT_EQ(w.tabs()->currentIndex(), 3) << "the all tab after a run";
    EXPECT_EQ(column(w.grid(3), 0),
              QStringList({QStringLiteral("SALE1000002"), QStringLiteral("SALE1000001"),
                           QStringLiteral("VATS2000001")}));
    EXPECT_EQ(column(w.grid(2), 0), QStringList{QStringLiteral("VATS2000001")});
    EXPECT_EQ(column(w.grid(3), 4).last(), QStringLiteral("ร้านลูกค้า"));
    // Totals come from the sixth field: state 0 has 50, state 2 has 107, and all is 107 + 50 + 30
    // = 187.
    EXPECT_EQ(w.totalLabel(QStringLiteral("state0"))->text(), QStringLiteral("50.00"));
    EXPECT_EQ(w.totalLabel(QStringLiteral("state2"))->text(), QStringLiteral("107.00"));
    EXPECT_EQ(w.totalLabel(QStringLiteral("all"))->text(), QStringLiteral("187.00"));
    auto* bars = qobject_cast<QBarSeries*>(w.chartView()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    // A bar's index is the day of the month minus one: 10 March at index 9 is 107, and 11 March at
    // index 10 is 50 + 30 = 80.
    EXPECT_DOUBLE_EQ(bars->barSets()[0]->at(9), 107.0) << "10 March";
    EXPECT_DOUBLE_EQ(bars->barSets()[0]->at(10), 80.0) << "11 March";

    // A cancelled run leaves the window as it was.
    press(w.choiceButton(Journal::GroupBy, 1));
    // Changing the grouping starts the second run, which cancels itself; the rows and the 187
    // total stay, while the title already names the new grouping.
    EXPECT_EQ(cancelling->runs, 2) << "a new grouping runs at once once processed";
    EXPECT_EQ(w.grid(3)->model()->rowCount(), 3);
    EXPECT_EQ(w.totalLabel(QStringLiteral("all"))->text(), QStringLiteral("187.00"));
    EXPECT_EQ(w.windowTitle(),
              QStringLiteral("รายงานขาย โดยวัน/เดือน/ปี ที่ครบชำระ  ประเภทใบส่งของและใบกำกับภาษี"));

    // A date that names no day is refused and nothing runs.
    typeInto(w.fromEdit(), QStringLiteral("31022547"));
    // 31/02 is not a real day, so processing shows one message and starts no run, leaving the
    // count at 2 and the totals as they were.
    press(w.processButton());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที")});
    EXPECT_EQ(cancelling->runs, 2);
    EXPECT_EQ(w.totalLabel(QStringLiteral("all"))->text(), QStringLiteral("187.00"));
}

// Builds a sale with zero VAT and a total equal to its amount, tied to a salesperson by code and
// name.
ReportData::Doc sold(const char* number, const char* date, double amount, const char* code,
                     const char* name) {
    ReportData::Doc d{number, date, amount, 0, amount};
    d.salespersonCode = QString::fromLatin1(code);
    d.salespersonName = QString::fromLatin1(name);
    return d;
}

// The salespeople have rates 5 and 10, so the commission checked below is 1200 × 5% + 500 × 10% =
// 60 + 50 = 110.
TEST(ReportWindowGui, SalesBySalespersonOnePersonOnlyAfterARun) {
    TestDatabase t;
    ReportData::salesperson(t.db(), QStringLiteral("S01"), QStringLiteral("Anan"), 5);
    ReportData::salesperson(t.db(), QStringLiteral("S02"), QStringLiteral("Boon"), 10);
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         sold("SALE1000001", "10/03/2547", 1000, "S01", "Anan"));
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         sold("SALE1000002", "11/03/2547", 500, "S02", "Boon"));
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         sold("SALE1000003", "12/03/2547", 200, "S01", "Anan"));
    ScriptedPrompter prompter;
    std::unique_ptr<ReportWindow> w(createSalesBySalesperson(contextOf(t, prompter)));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" ผลงานพนักงานขาย"));
    EXPECT_EQ(w->fromLabel()->text(), QStringLiteral("วันที่ส่งของตั้งแต่"));
    EXPECT_FALSE(w->namePicker()->isVisible());

    // Asking for one person before any run shows the must-run-first message and falls back to
    // everyone.
    press(w->choiceButton(SalesBySalesperson::Show, 1));
    EXPECT_EQ(prompter.texts(), QStringList{SalesBySalesperson::MustRunFirst});
    EXPECT_TRUE(w->choiceButton(SalesBySalesperson::Show, 0)->isChecked()) << "back to everyone";
    EXPECT_FALSE(w->namePicker()->isVisible());
    EXPECT_EQ(w->grid()->model()->rowCount(), 0);

    typeInto(w->fromEdit(), QStringLiteral("01032547"));
    EXPECT_EQ(w->toEdit()->displayText(), QStringLiteral("31/03/2547"));
    press(w->processButton());
    // The sales total is 1000 + 500 + 200 = 1,700.
    EXPECT_EQ(column(w->grid(), 0),
              QStringList({QStringLiteral("SALE1000003"), QStringLiteral("SALE1000002"),
                           QStringLiteral("SALE1000001")}));
    EXPECT_EQ(w->totalLabel(QStringLiteral("sales"))->text(), QStringLiteral("1,700.00"));
    EXPECT_EQ(w->totalLabel(QStringLiteral("commission"))->text(), QStringLiteral("110.00"));
    // The picker holds one entry per salesperson with sales, and Boon comes first.
    ASSERT_EQ(w->namePicker()->count(), 2);
    EXPECT_EQ(w->namePicker()->itemText(0), QStringLiteral("Boon"));

    // Showing one person takes the picker's first entry, Boon: one sale, and commission 500 × 10%
    // = 50.
    press(w->choiceButton(SalesBySalesperson::Show, 1));
    EXPECT_TRUE(w->namePicker()->isVisible());
    EXPECT_EQ(column(w->grid(), 0), QStringList{QStringLiteral("SALE1000002")});
    EXPECT_EQ(w->totalLabel(QStringLiteral("commission"))->text(), QStringLiteral("50.00"));
    w->namePicker()->setFocus();
    // Down switches to Anan, whose two sales replace Boon's, while the picker keeps both entries.
    QTest::keyClick(w->namePicker(), Qt::Key_Down);
    EXPECT_EQ(column(w->grid(), 0),
              QStringList({QStringLiteral("SALE1000003"), QStringLiteral("SALE1000001")}));
    EXPECT_EQ(w->namePicker()->count(), 2) << "the list keeps its entries";

    const QModelIndex first = w->grid()->model()->index(0, 0);
    // Clicking a row's first cell makes the window prompt with that row's document number.
    QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {},
                      w->grid()->visualRect(first).center());
    EXPECT_EQ(prompter.last(), QStringLiteral("หมายเลขใบส่งของ = SALE1000003"));

    // Selecting by due date changes the from-label, resets the display to everyone and hides the
    // picker; since no sale falls due in March, the grid is empty and the sales total is 0.00.
    press(w->choiceButton(SalesBySalesperson::SelectBy, 1));
    EXPECT_EQ(w->fromLabel()->text(), QStringLiteral("วันที่ครบชำระตั้งแต่"));
    EXPECT_TRUE(w->choiceButton(SalesBySalesperson::Show, 0)->isChecked());
    EXPECT_FALSE(w->namePicker()->isVisible());
    EXPECT_EQ(w->grid()->model()->rowCount(), 0) << "no sale is due in March";
    EXPECT_EQ(w->totalLabel(QStringLiteral("sales"))->text(), QStringLiteral("0.00"));
}

// One invoice totalling 10000 and one Order0 document totalling 12500 give a profit of 10000 -
// 12500 = -2,500.
TEST(ReportWindowGui, IncomeExpensesFiguresAndChart) {
    TestDatabase t;
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         {"SALE1000001", "01/03/2547", 0, 0, 10000});
    ReportData::document(t.db(), QStringLiteral("Order0"),
                         {"BUYV4000001", "02/03/2547", 0, 0, 12500, 1});
    ScriptedPrompter prompter;
    std::unique_ptr<ReportWindow> w(createIncomeExpenses(contextOf(t, prompter)));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" กำไร - ขาดทุน"));
    // Both dates start at today, written as ThaiDateText shows it.
    const QString today = ThaiDateText(QDate::currentDate());
    EXPECT_EQ(w->fromEdit()->displayText(), today);
    EXPECT_EQ(w->toEdit()->displayText(), today);
    EXPECT_FALSE(w->printButton()->isVisible()) << "the window has no printed report";
    EXPECT_EQ(w->totalLabel(QStringLiteral("profit"))->text(), QStringLiteral("0.00"));

    typeInto(w->fromEdit(), QStringLiteral("01032547"));
    // Unlike the journal window, here the to-date follows the from-date to the same day, so the
    // test types it explicitly.
    EXPECT_EQ(w->toEdit()->displayText(), QStringLiteral("01/03/2547")) << "to the same day";
    typeInto(w->toEdit(), QStringLiteral("31032547"));
    press(w->processButton());
    EXPECT_EQ(w->totalLabel(QStringLiteral("sales"))->text(), QStringLiteral("10,000.00"));
    EXPECT_EQ(w->totalLabel(QStringLiteral("purchases"))->text(), QStringLiteral("12,500.00"));
    EXPECT_EQ(w->totalLabel(QStringLiteral("profit"))->text(), QStringLiteral("-2,500.00"));
    auto* bars = qobject_cast<QBarSeries*>(w->chartView()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    // The chart has two bar sets: sales in the first at index 0, and purchases in the second at
    // index 1.
    ASSERT_EQ(bars->barSets().size(), 2);
    EXPECT_DOUBLE_EQ(bars->barSets()[0]->at(0), 10000.0);
    EXPECT_DOUBLE_EQ(bars->barSets()[1]->at(1), 12500.0);
    EXPECT_TRUE(prompter.asked().isEmpty());
}

// A shift opened and closed at a station on a day, its cash sales and the count given.
void closedShift(const QSqlDatabase& db, const QString& station, const QString& day,
                 double cashSales, double counted) {
    ShiftStore store(db);
    // Each shift opens at 08:00 with a zero float and closes at 20:00 on the same day.
    const ShiftRecord s =
        store.open(station, Money::fromInt(0), QStringLiteral("cashier"), day, QTime(8, 0));
    ZReportRecord z;
    z.shift = s.id;
    z.station = station;
    z.date = day;
    z.time = QTime(20, 0);
    z.figures.salesCash = Money::fromDouble(cashSales);
    // int() drops any fraction, so every count is in whole baht.
    z.counted.pieces[8] = int(counted); // in 1-baht coins
    // Z reports are numbered in a series per station, which gives Z000A000001 and Z000A000002 for
    // station A; the series must be prepared before the close can take a number.
    DocumentNumbering numbering(ShiftStore::zSeries(station));
    ScriptedPrompter prompter;
    // An ASSERT in this void helper returns only from the helper, so a failure here is recorded
    // and the calling test goes on.
    ASSERT_TRUE(numbering.prepare(db, prompter));
    ASSERT_TRUE(store.close(z, numbering.provider()));
}

TEST(ZReportsWindow, ADayAndAMonthOfEveryStation) {
    TestDatabase t;
    // On 15/01, cash sales are 100 + 50 = 150, and the difference is (100 - 100) + (30 - 50) =
    // -20.
    closedShift(t.db(), QStringLiteral("A"), QStringLiteral("15/01/2567"), 100, 100);
    closedShift(t.db(), QStringLiteral("B"), QStringLiteral("15/01/2567"), 50, 30); // 20 short
    closedShift(t.db(), QStringLiteral("A"), QStringLiteral("20/01/2567"), 70, 70);
    closedShift(t.db(), QStringLiteral("A"), QStringLiteral("01/02/2567"), 9, 9);

    ScriptedPrompter prompter;
    ReportWindow w(ZReportsWindowConfig(), t.alias(), prompter);
    w.setProgressDelay(0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    typeInto(w.fromEdit(), QStringLiteral("15012567"));
    // As in the income window, the to-date follows the typed day.
    EXPECT_EQ(w.toEdit()->displayText(), QStringLiteral("15/01/2567")) << "a day";
    press(w.processButton());
    EXPECT_EQ(column(w.grid(), 0),
              (QStringList{QStringLiteral("Z000A000001"), QStringLiteral("Z000B000001")}));
    EXPECT_EQ(w.totalLabel(QStringLiteral("SALE_CASH"))->text(), QStringLiteral("150.00"));
    EXPECT_EQ(w.totalLabel(QStringLiteral("DIFFERENCE"))->text(), QStringLiteral("-20.00"));

    // Span 1 covers the month of the from-date, which adds A's shift on 20/01: 150 + 70 = 220. The
    // 01/02 shift stays out.
    press(w.choiceButton(ZReports::Span, 1));
    EXPECT_EQ(column(w.grid(), 0),
              (QStringList{QStringLiteral("Z000A000001"), QStringLiteral("Z000B000001"),
                           QStringLiteral("Z000A000002")}))
        << "the month of the first day, at once once processed";
    EXPECT_EQ(w.totalLabel(QStringLiteral("SALE_CASH"))->text(), QStringLiteral("220.00"));
    // On failure, the last message is printed to show what was prompted.
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.last().toStdString();
}

} // namespace
