// The repair program's report and history windows with real keys on real widgets.
#include "screenkeys.h"
#include "servicefixture.h"

#include "shopcore/print/preview/reportpreview.h"
#include "shopcore/service/screens/servicehistorywindow.h"
#include "shopcore/service/screens/servicereportwindows.h"
#include "shopcore/service/servicecharges.h"
#include "shopcore/ui/windowcontext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Inserts a job straight into the Service table with commission 10 and FOR_MAKER a tenth of the
// total, e.g. 500 gives 50, so totals can be checked without the job screen.
void job(const QSqlDatabase& db, const char* number, const char* date, const char* technician,
         int process, double total, const char* serial = "SN1") {
    Records::insert(db, QStringLiteral("Service"),
                    {{QStringLiteral("SERV_NO"), QString::fromLatin1(number)},
                     {QStringLiteral("SERV_DATE"), QString::fromLatin1(date)},
                     {QStringLiteral("CUST_NAME"), QStringLiteral("ลูกค้า")},
                     {QStringLiteral("SER_NO1"), QString::fromLatin1(serial)},
                     {QStringLiteral("DAMAGE"), QStringLiteral("อาการ ") + number},
                     {QStringLiteral("MAKER_NAME"), QString::fromUtf8(technician)},
                     {QStringLiteral("MAKER_PERC"), 10.0},
                     {QStringLiteral("FOR_MAKER"), total / 10},
                     {QStringLiteral("TOTAL"), total},
                     {QStringLiteral("PROCESS"), process}},
                    "test");
}

// Each test shows one window owned by window; declared last, it is destroyed first, while the
// database, prompter and context it was made with still exist.
class ServiceReportWindows : public ::testing::Test {
protected:
    ServiceReportWindows() {
        context.alias = t.alias();
        context.prompter = &prompter;
    }
    // Takes ownership, shows the widget and waits for it to be exposed; the dynamic_cast gives
    // nullptr for a widget of another type, which each test checks.
    template <class W> W* shown(QWidget* w) {
        window.reset(w);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return dynamic_cast<W*>(w);
    }
    // Any preview a test left open is closed here.
    void TearDown() override {
        if (ReportPreview* preview = openPreview())
            preview->close();
    }
    TestDatabase t;
    ScriptedPrompter prompter;
    WindowContext context;
    std::unique_ptr<QWidget> window;
};

// Job 2 is still in repair (process 0); the other two are past it.
TEST_F(ServiceReportWindows, TechnicianReportAllFirstThenOneWithJobsStillInRepair) {
    job(t.db(), "SERV1000001", "05/03/2567", "ช่างเอ", 1, 500);
    job(t.db(), "SERV1000002", "06/03/2567", "ช่างเอ", 0, 300);
    job(t.db(), "SERV1000003", "07/03/2567", "ช่างบี", 2, 200);
    auto* w = shown<ReportWindow>(createJobReportWindow(JobReport::Kind::ByTechnician, context));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" รายงานผลงานช่าง"));
    EXPECT_EQ(w->fromLabel()->text(), QStringLiteral("วันที่รับซ่อมตั้งแต่"));

    // Choosing one technician before any run is refused with MustRunFirst, and the choice falls
    // back to all, the name picker hidden.
    press(w->choiceButton(JobReport::Show, 1));
    EXPECT_EQ(prompter.texts(), QStringList{JobReport::MustRunFirst});
    EXPECT_TRUE(w->choiceButton(JobReport::Show, 0)->isChecked());
    EXPECT_FALSE(w->namePicker()->isVisible());

    typeInto(w->fromEdit(), QStringLiteral("01032567"));
    // Typing the first day of March fills the end date with the month's last day.
    EXPECT_EQ(w->toEdit()->displayText(), QStringLiteral("31/03/2567"));
    press(w->processButton());
    // All technicians: job 2, in repair, is left out, and job numbers run descending; totals 500 +
    // 200 = 700 and commission 50 + 20 = 70.
    EXPECT_EQ(column(w->grid(), 0), QStringList({"SERV1000003", "SERV1000001"}));
    EXPECT_EQ(w->totalLabel(JobReport::Total)->text(), QStringLiteral("700.00"));
    EXPECT_EQ(w->totalLabel(JobReport::ForMaker)->text(), QStringLiteral("70.00"));
    // The run fills the picker with the two technician names.
    ASSERT_EQ(w->namePicker()->count(), 2);
    EXPECT_EQ(w->namePicker()->itemText(0), QStringLiteral("ช่างเอ"));

    // One technician, the picker's first name ช่างเอ: both of its jobs, in repair or not, 300 +
    // 500 = 800.
    press(w->choiceButton(JobReport::Show, 1));
    EXPECT_TRUE(w->namePicker()->isVisible());
    EXPECT_EQ(column(w->grid(), 0), QStringList({"SERV1000002", "SERV1000001"}));
    EXPECT_EQ(w->totalLabel(JobReport::Total)->text(), QStringLiteral("800.00"));

    // The prompter is cleared so the click's message is the only one.
    prompter.clear();
    const QModelIndex first = w->grid()->model()->index(0, 0);
    QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {},
                      w->grid()->visualRect(first).center());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("หมายเลขใบรับเครื่อง = SERV1000002")});

    // Printing opens a preview whose summary carries the on-screen total of 800.00.
    press(w->printButton());
    ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->report().pages[0].text(QStringLiteral("summary.0.TOTAL")),
              QStringLiteral("800.00"));
}

TEST_F(ServiceReportWindows, ChargesReportRunsAndPreviewsTheChosenPrefix) {
    job(t.db(), "SERV1000001", "05/03/2567", "", 2, 0);
    // Charge lines with codes 0101 and 0001, and one line without a code.
    ServiceShop::line(t.db(), QStringLiteral("SERV1000001"), QStringLiteral("0101"), 1, 120, 0);
    ServiceShop::line(t.db(), QStringLiteral("SERV1000001"), QStringLiteral("0001"), 1, 80, 0);
    ServiceShop::line(t.db(), QStringLiteral("SERV1000001"), QString(), 1, 50, 0);
    auto* w = shown<ReportWindow>(createServiceChargesWindow(context));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" รายงานค่าตรวจ / บริการ"));
    // This window has no process button; printing both runs the report and fills the grid.
    EXPECT_FALSE(w->processButton()->isVisible());
    typeInto(w->fromEdit(), QStringLiteral("01032567"));
    // Choice 1 is the prefix 01: only 0101 matches, while 0001 and the empty code do not, so the
    // total is 120.
    press(w->choiceButton(ServiceCharges::Prefix, 1));
    EXPECT_EQ(w->choiceButton(ServiceCharges::Prefix, 1)->text(), QStringLiteral("01"));
    press(w->printButton());
    EXPECT_EQ(column(w->grid(), 0), QStringList{"0101"});
    EXPECT_EQ(w->totalLabel(ServiceCharges::Total)->text(), QStringLiteral("120.00"));
    ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->report().pages[0].text(QStringLiteral("summary.0.SUM")),
              QStringLiteral("120.00"));
}

TEST_F(ServiceReportWindows, SerialHistorySearchListAndPrint) {
    job(t.db(), "SERV1000001", "05/03/2567", "", 2, 0, "AB123");
    job(t.db(), "SERV1000002", "06/03/2567", "", 2, 0, "XY9");
    job(t.db(), "SERV1000003", "07/03/2567", "", 0, 0, "AB123");
    auto* w = shown<ServiceHistoryWindow>(createSerialHistoryWindow(context));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ประวัติการซ่อม ( โดยเลขทะเบียน หรือ SN)"));
    EXPECT_FALSE(w->printButton()->isEnabled());

    // Lower-case ab123 finds nothing: the serial search is case-sensitive.
    typeInto(w->searchBox(), QStringLiteral("ab123"));
    EXPECT_EQ(w->foundGrid()->model()->rowCount(), 0) << "another case finds nothing";
    w->searchBox()->clear();
    typeInto(w->searchBox(), QStringLiteral("AB123"));
    // Both AB123 jobs are found in ascending job number, and the details show the first row's
    // fault.
    EXPECT_EQ(column(w->foundGrid(), 0), QStringList({"SERV1000001", "SERV1000003"}));
    EXPECT_EQ(w->detail(QStringLiteral("DAMAGE"))->toPlainText(),
              QStringLiteral("อาการ SERV1000001"));
    w->foundGrid()->setFocus();
    // Down moves the current row to the second job, and the details follow it.
    QTest::keyClick(w->foundGrid(), Qt::Key_Down);
    EXPECT_EQ(w->detail(QStringLiteral("DAMAGE"))->toPlainText(),
              QStringLiteral("อาการ SERV1000003"));

    // The list shows every job; Down from the first row selects SERV1000002, and back copies its
    // serial XY9 into the search box and searches it.
    press(w->listButton());
    EXPECT_TRUE(w->showsList());
    EXPECT_EQ(column(w->listGrid(), 0), QStringList({"SERV1000001", "SERV1000002", "SERV1000003"}));
    QTest::keyClick(w->listGrid(), Qt::Key_Down);
    press(w->backButton());
    EXPECT_FALSE(w->showsList());
    EXPECT_EQ(w->searchBox()->text(), QStringLiteral("XY9"));
    EXPECT_EQ(column(w->foundGrid(), 0), QStringList{"SERV1000002"});

    // Printing puts the searched serial in the heading and leaves the found view shown.
    press(w->printButton());
    ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->report().pages[0].text(QStringLiteral("heading.0")),
              QStringLiteral("ประวัติการซ่อม ของ : XY9"));
    EXPECT_FALSE(w->showsList());
}

TEST_F(ServiceReportWindows, PartsHistoryFromTheListByDoubleClick) {
    job(t.db(), "SERV1000001", "05/03/2567", "", 2, 0);
    job(t.db(), "SERV1000002", "08/03/2567", "", 2, 0);
    ServiceShop::line(t.db(), QStringLiteral("SERV1000001"), QStringLiteral("P1"), 2, 10, 1);
    ServiceShop::line(t.db(), QStringLiteral("SERV1000002"), QStringLiteral("P1"), 1, 10, 1);
    auto* w = shown<ServiceHistoryWindow>(createPartsHistoryWindow(context));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->detail(QStringLiteral("DAMAGE")), nullptr);
    press(w->listButton());
    const QModelIndex second = w->listGrid()->model()->index(1, 0);
    const QPoint at = w->listGrid()->visualRect(second).center();
    // The single click selects the second row before the double click picks it; the search then
    // finds both jobs that used P1, their dates in column 6 in ascending order.
    QTest::mouseClick(w->listGrid()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->listGrid()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(w->showsList());
    EXPECT_EQ(w->searchBox()->text(), QStringLiteral("P1"));
    EXPECT_EQ(column(w->foundGrid(), 6), QStringList({"05/03/2567", "08/03/2567"}));
}

} // namespace
