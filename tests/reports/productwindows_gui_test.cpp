/*
 * Drives the report windows through real widgets. Each test seeds a TestDatabase and opens a
 * window from a create function with a ScriptedPrompter context. It works the window with clicks,
 * key presses and typed text, then checks the grid, the total labels, the enabled buttons and the
 * laid-out preview. Printing opens a ReportPreview that the tests fetch with openPreview and
 * dispose of with closePreview before going on. Every test but the last ends by checking that the
 * prompter was never asked anything, and the last puts windows in a QMdiArea to see which choices
 * reset on activation.
 */
#include "reportdata.h"
#include "screenkeys.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/print/preview/reportpreview.h"
#include "shopcore/reports/customerlist.h"
#include "shopcore/reports/salespeople.h"
#include "shopcore/reports/screens/customerlistwindow.h"
#include "shopcore/reports/screens/productreportwindows.h"
#include "shopcore/reports/screens/retailreportwindows.h"
#include "shopcore/ui/windowcontext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using ReportData::Doc;

// Clicks the centre of the cell on the viewport, where the view takes its mouse input, so the
// window reacts as to a user's click.
void clickCell(QTableView* view, int row, int column) {
    const QRect cell = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

// Sending DeferredDelete events now delivers any deleteLater the close scheduled, so that deletion
// happens before the next step.
void closePreview(ReportPreview* preview) {
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ProductWindowsGui, MovementCellFilterOnAndOff) {
    TestDatabase t;
    ReportData::product(t.db(), QStringLiteral("P1"), QStringLiteral("น้ำ 50%"));
    ReportData::product(t.db(), QStringLiteral("P2"), QStringLiteral("ข'าว"));
    // Two March sales and one April sale; SALE1000001 has two P2 lines, of quantity 1 and 2.
    ReportData::document(t.db(), QStringLiteral("Invoice"), Doc{"VATS2000001", "05/03/2547"});
    ReportData::document(t.db(), QStringLiteral("Invoice"), Doc{"SALE1000001", "20/03/2547"});
    ReportData::document(t.db(), QStringLiteral("Invoice"), Doc{"SALE1000002", "05/04/2547"});
    ReportData::line(t.db(), QStringLiteral("Invoice1"), {"VATS2000001", "P1", "", 2, 100});
    ReportData::line(t.db(), QStringLiteral("Invoice1"), {"SALE1000001", "P2", "", 1, 100});
    ReportData::line(t.db(), QStringLiteral("Invoice1"), {"SALE1000001", "P2", "", 2, 30});
    ReportData::line(t.db(), QStringLiteral("Invoice1"), {"SALE1000002", "P1", "", 2, 1});
    ScriptedPrompter prompter;
    std::unique_ptr<ReportWindow> w(createProductMovement(contextOf(t, prompter)));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // There is nothing to print before the first run.
    EXPECT_FALSE(w->printButton()->isEnabled());
    EXPECT_FALSE(w->morePrintButton(0)->isEnabled());
    EXPECT_EQ(w->filterLabel()->text(), QStringLiteral("เงื่อนไข"));
    // Filter choice 1 is the unfiltered state.
    EXPECT_TRUE(w->choiceButton(QStringLiteral("filter"), 1)->isChecked());

    // Typing the start date fills the end with the last day of that month.
    typeInto(w->fromEdit(), QStringLiteral("01032547"));
    EXPECT_EQ(w->toEdit()->displayText(), QStringLiteral("31/03/2547"));
    press(w->choiceButton(QStringLiteral("side"), 1));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("รายงาน  สินค้าที่ ขาย ในช่วงเวลาที่กำหนด  "));
    // Changing the side sets the title but does not query yet.
    EXPECT_EQ(w->grid()->model()->rowCount(), 0) << "no query before the first processing";
    press(w->processButton());
    // Column 2 is the document number, latest first, and the April sale falls outside the range.
    EXPECT_EQ(column(w->grid(), 2), QStringList({"SALE1000001", "SALE1000001", "VATS2000001"}));
    // 100 + 30 + 107, where the 7 is the tax on the VATS sale.
    EXPECT_EQ(w->totalLabel(QStringLiteral("amount"))->text(), QStringLiteral("237.00"));
    EXPECT_EQ(w->totalLabel(QStringLiteral("tax"))->text(), QStringLiteral("7.00"));
    EXPECT_EQ(w->filterValue()->text(), QStringLiteral("P2")) << "the first row's code";
    EXPECT_TRUE(w->printButton()->isEnabled());
    // With date sort and no filter the first extra print stays off, and a cell filter turns it on
    // below.
    EXPECT_FALSE(w->morePrintButton(0)->isEnabled()) << "sorted by date, no filter";

    // The quantity cell of a row of quantity 2.
    clickCell(w->grid(), 1, 4);
    // Clicking a cell turns the filter on with that column's label and the cell's value.
    EXPECT_EQ(w->filterLabel()->text(), QStringLiteral("จำนวน ="));
    EXPECT_EQ(w->filterValue()->text(), QStringLiteral("2"));
    EXPECT_TRUE(w->choiceButton(QStringLiteral("filter"), 0)->isChecked());
    EXPECT_EQ(column(w->grid(), 2), QStringList({"SALE1000001", "VATS2000001"}));
    // 30 + 107 for the two lines of quantity 2, and quantity 2 + 2.
    EXPECT_EQ(w->totalLabel(QStringLiteral("amount"))->text(), QStringLiteral("137.00"));
    EXPECT_EQ(w->totalLabel(QStringLiteral("quantity"))->text(), QStringLiteral("4.00"));
    EXPECT_TRUE(w->morePrintButton(0)->isEnabled());
    EXPECT_TRUE(w->morePrintButton(1)->isEnabled());

    // Filter off restores all three rows, and the first extra print goes off again.
    press(w->choiceButton(QStringLiteral("filter"), 1));
    EXPECT_EQ(w->grid()->model()->rowCount(), 3);
    EXPECT_EQ(w->totalLabel(QStringLiteral("amount"))->text(), QStringLiteral("237.00"));
    EXPECT_FALSE(w->morePrintButton(0)->isEnabled());

    // A name with a quote filters as it is.
    clickCell(w->grid(), 0, 1);
    EXPECT_EQ(w->filterValue()->text(), QStringLiteral("ข'าว"));
    EXPECT_EQ(column(w->grid(), 1), QStringList({"ข'าว", "ข'าว"}));

    // The filter stays in force when the sort runs the report again.
    press(w->choiceButton(QStringLiteral("sort"), 1));
    EXPECT_EQ(column(w->grid(), 1), QStringList({"ข'าว", "ข'าว"}));
    // The second extra print is the by-product report: one group for P2, summing 100 + 30 = 130.
    press(w->morePrintButton(1));
    ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->report().pages[0].itemsNamed(QStringLiteral("group")).size(), 1);
    EXPECT_EQ(preview->report().pages[0].text(QStringLiteral("summary.0.PRICE")),
              QStringLiteral("130.00"));
    closePreview(preview);

    // Processing again takes the filter off.
    press(w->processButton());
    EXPECT_TRUE(w->choiceButton(QStringLiteral("filter"), 1)->isChecked());
    EXPECT_EQ(w->grid()->model()->rowCount(), 3);
    EXPECT_TRUE(prompter.asked().isEmpty());
}

TEST(ProductWindowsGui, BestSellersReportRunsAndChartsTheGridRows) {
    TestDatabase t;
    // Lines with free-text names only and no product rows: P1 sells 5 worth 10, and P2 sells 1
    // worth 99.
    ReportData::line(t.db(), QStringLiteral("Invoice1"), {"SALE1000001", "P1", "ส้ม", 5, 10});
    ReportData::line(t.db(), QStringLiteral("Invoice1"), {"SALE1000001", "P2", "กล้วย", 1, 99});
    ScriptedPrompter prompter;
    std::unique_ptr<ReportWindow> w(createBestSellers(contextOf(t, prompter)));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" สินค้าขายดี"));
    // Print runs the report first, so the grid is filled once the preview closes.
    press(w->printButton());
    ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->report().pages[0].text(QStringLiteral("heading.0")),
              QStringLiteral("รายงานขายสินค้า"));
    closePreview(preview);
    EXPECT_EQ(column(w->grid(), 0), QStringList({"P1", "P2"}));
    auto* bars = qobject_cast<QBarSeries*>(w->chartView()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->barSets().size(), 1);
    // While sorting by quantity, the chart's first bar is P1's quantity of 5.
    EXPECT_DOUBLE_EQ(bars->barSets()[0]->at(0), 5.0);

    // The sort choice re-runs and redraws the chart at once, with P2's value of 99 now first.
    press(w->choiceButton(QStringLiteral("sortBy"), 1));
    EXPECT_EQ(column(w->grid(), 0), QStringList({"P2", "P1"})) << "by value, at once";
    EXPECT_DOUBLE_EQ(
        qobject_cast<QBarSeries*>(w->chartView()->chart()->series().value(0))->barSets()[0]->at(0),
        99.0);
    EXPECT_TRUE(prompter.asked().isEmpty());
}

TEST(CustomerListGui, PickBoundsBuildTheSelectionAndPrintLabels) {
    TestDatabase t;
    // Only code, name, province and zip are set, and C0001's province keeps its blanks.
    for (const auto& [code, name, province] :
         {std::tuple{"C0001", "สมชาย", " เชียงใหม่ "}, std::tuple{"C0005", "กมล", "ลำปาง"},
          std::tuple{"C0010", "ดารา", "ลำพูน"}})
        runSql(t.db(),
               QStringLiteral("INSERT INTO customer (cust_no, cust_name, cust_add4, cust_zip)"
                              " VALUES (:c, :n, :p, '50000')"),
               {{QStringLiteral("c"), QString::fromUtf8(code)},
                {QStringLiteral("n"), QString::fromUtf8(name)},
                {QStringLiteral("p"), QString::fromUtf8(province)}},
               "customer");
    ScriptedPrompter prompter;
    std::unique_ptr<ReportWindow> w(createCustomerList(contextOf(t, prompter)));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("รายงานลูกค้า  แสดงข้อมูลทั้งหมด"));
    EXPECT_TRUE(w->showsPickList());
    // The window opens on the code pick list.
    EXPECT_EQ(column(w->grid(), 0), QStringList({"C0001", "C0005", "C0010"}));

    // The last code as the start, the first as the end: the bounds are exchanged.
    w->grid()->setFocus();
    // Ctrl+End moves to the last row, whose code the start button copies into the start edit.
    QTest::keyClick(w->grid(), Qt::Key_End, Qt::ControlModifier);
    press(w->startButton());
    EXPECT_EQ(w->startEdit()->text(), QStringLiteral("C0010"));
    QTest::keyClick(w->grid(), Qt::Key_Home, Qt::ControlModifier);
    press(w->endButton());
    EXPECT_EQ(w->endEdit()->text(), QStringLiteral("C0001"));
    // Setting a bound switches the title to the selected-only form, and the exchanged bounds still
    // give all three in code order.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("รายงานลูกค้า  แสดงเฉพาะข้อมูลที่เลือก"));
    EXPECT_EQ(column(w->grid(), 0), QStringList({"C0001", "C0005", "C0010"}));

    press(w->showPickButton());
    EXPECT_TRUE(w->showsPickList());
    press(w->showSelectedButton());
    EXPECT_EQ(w->grid()->model()->rowCount(), 3);
    // Entering the choice of the kind of list shows the pick list again.
    w->choiceButton(CustomerList::Mode, 0)->setFocus();
    EXPECT_TRUE(w->showsPickList());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("รายงานลูกค้า  แสดงข้อมูลทั้งหมด"));

    // Province mode: a prefix, no start.
    press(w->choiceButton(CustomerList::Mode, 2));
    // In province mode the start is off and the end button searches by prefix.
    EXPECT_FALSE(w->startEdit()->isEnabled());
    EXPECT_EQ(w->endButton()->text(), QStringLiteral("ค้นหา"));
    // The province pick list shows the values untrimmed.
    EXPECT_EQ(column(w->grid(), 0), QStringList({" เชียงใหม่ ", "ลำปาง", "ลำพูน"}));
    w->endEdit()->setFocus();
    w->endEdit()->insert(QStringLiteral("ลำ")); // Thai text cannot be typed as key clicks
    // Return in the end edit runs the search, matching ลำปาง and ลำพูน.
    QTest::keyClick(w->endEdit(), Qt::Key_Return);
    EXPECT_EQ(column(w->grid(), 0), QStringList({"C0005", "C0010"}));

    // The first extra print is the labels, with C0005 on the left and C0010 on the right of the
    // first row.
    press(w->morePrintButton(0));
    ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    const LaidOutPage& page = preview->report().pages[0];
    EXPECT_EQ(page.itemsNamed(QStringLiteral("label.0.1"))[0]->text, QStringLiteral("กมล"));
    EXPECT_EQ(page.itemsNamed(QStringLiteral("label.1.1"))[0]->text, QStringLiteral("ดารา"));
    closePreview(preview);
    EXPECT_TRUE(prompter.asked().isEmpty());
}

// Each time a window becomes the active one in the program's workspace, its configured
// choices go back: always for the best sellers' order, only before the first run for the
// salesperson window.
TEST(ReportWindowActivation, ChoicesGoBackWhenTheWindowIsActivatedAgain) {
    // area is declared after t, so it and the windows added to it are destroyed before the
    // database.
    TestDatabase t;
    ScriptedPrompter prompter;
    QMdiArea area;
    area.resize(1200, 700);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    // A second subwindow, so that activation can move away and back.
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    other->show();
    const auto activateAgain = [&](QWidget* window) {
        area.setActiveSubWindow(other);
        // Each window's parent widget is the QMdiSubWindow that addSubWindow wrapped it in.
        area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    };

    ReportWindow* best = createBestSellers(contextOf(t, prompter));
    // addSubWindow gives the window to the area, so a raw pointer is held here.
    area.addSubWindow(best)->show();
    press(best->choiceButton(QStringLiteral("sortBy"), 1));
    activateAgain(best);
    // The best sellers' sort goes back to 0 on every activation.
    EXPECT_TRUE(best->choiceButton(QStringLiteral("sortBy"), 0)->isChecked());

    ReportWindow* people = createSalesBySalesperson(contextOf(t, prompter));
    area.addSubWindow(people)->show();
    press(people->choiceButton(SalesBySalesperson::SelectBy, 1));
    activateAgain(people);
    EXPECT_TRUE(people->choiceButton(SalesBySalesperson::SelectBy, 0)->isChecked())
        << "unprocessed: set back";
    press(people->choiceButton(SalesBySalesperson::SelectBy, 1));
    // process() must succeed, and after a run the choice survives activation.
    ASSERT_TRUE(people->process());
    activateAgain(people);
    EXPECT_TRUE(people->choiceButton(SalesBySalesperson::SelectBy, 1)->isChecked())
        << "processed: kept";
}

} // namespace
