// The history, report and processing windows of the rental program, by keys on real widgets.
#include "rentalbuilders.h"
#include "screenkeys.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/preview/reportpreview.h"
#include "shopcore/rentals/screens/rentalreportwindows.h"
#include "shopcore/rentals/screens/thistory.h"
#include "shopcore/rentals/screens/tprocess.h"
#include "shopcore/rentals/screens/tprocessstockrent.h"
#include "shopcore/reports/screens/reportrowsmodel.h"
#include "shopcore/ui/windowcontext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Taken from the real clock because the windows default their date range to the current month.
const QDate Today = QDate::currentDate();
const QDate MonthStart(Today.year(), Today.month(), 1);

// Rents `copies` of DVD001 to `member` on `day` under bill `bill` and returns the line's id.
qint64 rented(const TestDatabase& t, const QDate& day, const QString& bill, double copies = 1,
              const QString& member = QStringLiteral("M001")) {
    return RentalBuild::line(t.db(), member, QStringLiteral("DVD001"), copies, QStringLiteral("1"),
                             day, bill);
}

// Three lines for M001: one on the first day of this month, one on its last day, and one a month
// earlier.
TEST(RentalHistoryGui, AMemberCodeShowsTheCustomerAndTheLinesOfTheMonth) {
    TestDatabase t;
    RentalBuild::customer(t.db(), QStringLiteral("M001"), QStringLiteral("A"),
                          QStringLiteral("สมชาย"));
    rented(t, MonthStart, QStringLiteral("RENT2000001"));
    rented(t, QDate(Today.year(), Today.month(), Today.daysInMonth()),
           QStringLiteral("RENT2000002"));
    rented(t, MonthStart.addMonths(-1), QStringLiteral("RENT2000003"));
    ScriptedPrompter prompter;
    // Held in a QPointer so the end of the test can check that closing really destroyed the
    // window.
    QPointer<QWidget> window = createRentalHistory(contextOf(t, prompter));
    auto* w = static_cast<Thistory*>(window.data());
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The window opens on this month, ordered by rent date, with focus in the member field.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ประวัติการเช่า"));
    EXPECT_EQ(w->fromEdit()->text(), ThaiDateText(MonthStart));
    EXPECT_EQ(w->orderBox()->currentText(), QStringLiteral("วันที่เช่า"));
    EXPECT_TRUE(w->memberEdit()->hasFocus());

    // Entering the member fills in the name and the address, and lists only this month's two
    // lines, the one from the month's last day first.
    typeInto(w->memberEdit(), QStringLiteral("M001"));
    EXPECT_EQ(w->nameEdit()->text(), QStringLiteral("สมชาย"));
    EXPECT_TRUE(w->addressMemo()->toPlainText().startsWith(QStringLiteral("ที่อยู่ : 1 ถนนสุขุมวิท")));
    EXPECT_EQ(column(w->grid(), 0),
              (QStringList{QStringLiteral("RENT2000002"), QStringLiteral("RENT2000001")}))
        << "both ends of the month, newest first";

    // The previous month in "from": "to" follows to that month's end.
    const QDate before = MonthStart.addMonths(-1);
    // Typing the first day of the previous month into "from" sets "to" to that month's last day;
    // in March, for example, that is the 28th or 29th of February, from daysInMonth.
    typeInto(w->fromEdit(), ThaiDateText(before));
    EXPECT_EQ(w->toEdit()->text(),
              ThaiDateText(QDate(before.year(), before.month(), before.daysInMonth())));
    EXPECT_EQ(column(w->grid(), 0), QStringList{QStringLiteral("RENT2000003")});

    // An unknown code clears the grid, the member field, the name and the address, and no message
    // is shown.
    typeInto(w->memberEdit(), QStringLiteral("M999"));
    EXPECT_EQ(w->grid()->model()->rowCount(), 0);
    EXPECT_TRUE(w->memberEdit()->text().isEmpty());
    EXPECT_TRUE(w->nameEdit()->text().isEmpty());
    EXPECT_TRUE(w->addressMemo()->toPlainText().isEmpty());
    EXPECT_TRUE(prompter.asked().isEmpty()) << "an unknown member empties the window silently";
    w->close();
    // Runs the deferred delete that WA_DeleteOnClose queues on close, so the QPointer becomes
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

// Two lines on the first day of the month, one with 3 copies and one with 1.
TEST(RentalReportsGui, ProcessTotalsChoicesAndThePreview) {
    TestDatabase t;
    rented(t, MonthStart, QStringLiteral("RENT2000001"), 3);
    rented(t, MonthStart, QStringLiteral("RENT2000002"));
    ScriptedPrompter prompter;
    QPointer<ReportWindow> w =
        createRentalStatusList(RentalStatusList::itemsOut(), contextOf(t, prompter));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->objectName(), QStringLiteral("TRflag1"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("รายการระหว่างเช่า / ยืม"));
    // The window opens with the current month in "from" but shows no rows until Process is
    // pressed, and printing stays off until then.
    EXPECT_EQ(w->grid()->model()->rowCount(), 0) << "a window opens empty";
    EXPECT_EQ(w->fromEdit()->text(), ThaiDateText(MonthStart));
    EXPECT_FALSE(w->printButton()->isEnabled());
    EXPECT_EQ(w->choiceButton(RentalReport::Kind, 5)->text(), QStringLiteral("ทุกประเภท"));

    // Process lists both lines in bill order; column 5 holds their copies, and the count total is
    // 3 + 1 = 4.
    press(w->processButton());
    EXPECT_EQ(column(w->grid(), 0),
              (QStringList{QStringLiteral("RENT2000001"), QStringLiteral("RENT2000002")}));
    EXPECT_EQ(column(w->grid(), 5), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(w->totalLabel(QStringLiteral("count"))->text(), QStringLiteral("4"));
    EXPECT_EQ(w->totalLabel(QStringLiteral("money"))->text(), QStringLiteral("40.00"));

    // A choice runs the query again at once.
    press(w->choiceButton(RentalReport::Order, 1));
    EXPECT_EQ(column(w->grid(), 0),
              (QStringList{QStringLiteral("RENT2000002"), QStringLiteral("RENT2000001")}));

    // Print opens a preview whose summary field holds the money total followed by a currency word.
    press(w->printButton());
    ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->report().pages[0].text(QStringLiteral("summary.1.QTY")),
              QStringLiteral("40.00 บาท"));
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The member list runs as soon as a grade is chosen, before any process.
    ScriptedPrompter other;
    // The customer is added after this window is created but before the grade is chosen, so the
    // query the choice runs finds that customer.
    QPointer<ReportWindow> members = createRentalMemberList(contextOf(t, other));
    members->setAttribute(Qt::WA_DeleteOnClose);
    RentalBuild::customer(t.db(), QStringLiteral("M001"), QStringLiteral("A"));
    members->show();
    press(members->choiceButton(RentalReport::Grade, 0));
    EXPECT_EQ(column(members->grid(), 0), QStringList{QStringLiteral("M001")});
    EXPECT_EQ(members->totalLabel(QStringLiteral("count"))->text(), QStringLiteral("1"));
    members->close();

    // Closing through its own button destroys the report window; together with the member list's
    // queued delete, both pointers are null after the deferred delete. The first prompter was
    // never asked anything.
    press(w->closeButton());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_FALSE(members);
    EXPECT_TRUE(prompter.asked().isEmpty());
}

TEST(RentalProcessingGui, RemovingAnUnfinishedLineAndAdjustingTheStock) {
    TestDatabase t;
    // Two unfinished lines, TEMP1 with 1 copy and TEMP2 with 2, one finished line, and 10 copies
    // in stock.
    const qint64 temp = rented(t, MonthStart, QStringLiteral("TEMP1"));
    rented(t, MonthStart, QStringLiteral("TEMP2"), 2);
    rented(t, MonthStart, QStringLiteral("RENT2000001"));
    Records::insert(
        t.db(), QStringLiteral("v_video"),
        {{QStringLiteral("V_CODE"), QStringLiteral("DVD001")}, {QStringLiteral("V_INSTOCK"), 10.0}},
        "test");
    ScriptedPrompter prompter;
    {
        QPointer<QWidget> window = createRentalCleanup(contextOf(t, prompter));
        auto* w = static_cast<Tprocess*>(window.data());
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // Only the two temporary bills are listed. Save, cancel and prior start disabled at the
        // first row; next moves the current row to 1 and first goes back.
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" ลบ TEMP"));
        EXPECT_EQ(column(w->grid(), 0),
                  (QStringList{QStringLiteral("TEMP1"), QStringLiteral("TEMP2")}));
        EXPECT_FALSE(w->button("save")->isEnabled());
        EXPECT_FALSE(w->button("cancel")->isEnabled());
        EXPECT_FALSE(w->button("prior")->isEnabled());
        press(w->button("next"));
        EXPECT_EQ(w->grid()->currentIndex().row(), 1);
        press(w->button("first"));
        // The yes answers the delete confirmation; TEMP1's row disappears from both the grid and
        // the table.
        prompter.yes();
        press(w->button("delete"));
        EXPECT_EQ(column(w->grid(), 0), QStringList{QStringLiteral("TEMP2")});
        EXPECT_FALSE(scalar(t.db(), QStringLiteral("SELECT auto FROM v_rent WHERE auto = :ID"),
                            {{QStringLiteral("ID"), temp}}, "test")
                         .isValid());
        // The returns view lists nothing, since no line has a temporary return number, so delete
        // is switched off.
        press(w->returnsButton());
        EXPECT_EQ(w->grid()->model()->rowCount(), 0);
        EXPECT_FALSE(w->button("delete")->isEnabled());
        press(w->button("quit"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window);
    }
    // The delete confirmation was the only question in the removal window.
    EXPECT_EQ(prompter.asked().size(), 1);

    // Clears both the script and the record of questions before the stock window asks its own.
    prompter.clear();
    QPointer<QWidget> window = createRentalStockAdjustment(contextOf(t, prompter));
    ASSERT_TRUE(window);
    auto* w = static_cast<TProcess_Stock_Rent*>(window.data());
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ปรับ STOCK เช่า / ยืม - คืน"));
    EXPECT_FALSE(w->step2Button()->isEnabled());
    // Step 1 lists the two lines still out, TEMP2 with 2 copies and RENT2000001 with 1, each shown
    // with its mark already at 0.
    press(w->step1Button());
    EXPECT_FALSE(w->step1Button()->isEnabled());
    EXPECT_TRUE(w->step2Button()->isEnabled());
    EXPECT_EQ(column(w->grid(), 1), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(column(w->grid(), 2), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    // The yes confirms step 2, which then switches itself off.
    prompter.yes();
    press(w->step2Button());
    EXPECT_FALSE(w->step2Button()->isEnabled());
    press(w->quitButton());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    // Stock becomes 10 - 2 - 1 = 7, and no line is still marked as out.
    EXPECT_EQ(
        scalar(t.db(), QStringLiteral("SELECT v_instock FROM v_video"), {}, "test").toDouble(), 7);
    EXPECT_EQ(
        scalar(t.db(), QStringLiteral("SELECT count(*) FROM v_rent WHERE stk_post = 1"), {}, "test")
            .toInt(),
        0);
}

} // namespace
