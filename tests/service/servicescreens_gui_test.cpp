// The job and withdrawal screens with real keys on real widgets.
#include "servicefixture.h"

#include "keyboard.h"
#include "shopcore/documents/stockonhand.h"
#include "shopcore/service/screens/partswithdrawalwindow.h"
#include "shopcore/service/screens/tpservice.h"

#include "shopcore/foundation/editguard.h"
#include "stationprocess.h"
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using F = RepairJob::Field;
using C = RepairJob::Command;
using B = PartsWithdrawalWindow::Button;

// Each test gets a fresh TestDatabase with one customer C01, one product P1 and one technician T1.
// The tests rely on P1 having 5 on hand at 150.00 each, and on T1 being the only entry in the
// technician list.
class ServiceScreens : public ::testing::Test {
protected:
    void SetUp() override {
        ServiceShop::customer(t.db(), QStringLiteral("C01"), QStringLiteral("ร้านสมชาย"));
        ServiceShop::product(t.db(), QStringLiteral("P1"), QStringLiteral("สายพาน"), 5, 150);
        ServiceShop::technician(t.db(), QStringLiteral("T1"), QStringLiteral("ช่างหนึ่ง"), 10);
    }
    // The window is sized so both withdrawal grids can show four rows. It is then activated and
    // waited for, so key clicks reach it. EXPECT is used here instead of ASSERT because gtest's
    // ASSERT macros only work in functions that return void.
    template <class W> W* shown(W* w) {
        w->resize(1200, 760);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    // Each window gets its own named connection. Assigning a new window to the unique_ptr destroys
    // the one it held before.
    TPservice* jobWindow() {
        jobs = std::make_unique<TPservice>(t.connect(QStringLiteral("jobs")), prompter, 1);
        return shown(jobs.get());
    }
    // The withdrawal window is opened for one job number, given as it is stored.
    PartsWithdrawalWindow* partsWindow(const QString& job) {
        parts = std::make_unique<PartsWithdrawalWindow>(t.connect(QStringLiteral("parts")),
                                                        prompter, job);
        return shown(parts.get());
    }
    // A Space key click on the button activates it the way the keyboard does. No mouse click is
    // sent, so each step of a test stays keyboard only.
    static void press(QPushButton* b) { QTest::keyClick(b, Qt::Key_Space); }

    // The members are destroyed in reverse order, so both windows go before the prompter and the
    // database they were built on.
    TestDatabase t;
    ScriptedPrompter prompter;
    std::unique_ptr<TPservice> jobs;
    std::unique_ptr<PartsWithdrawalWindow> parts;
};

// One job is followed from take-in, through a parts withdrawal, to finished and handed back, with
// each step checked in the database.
TEST_F(ServiceScreens, AJobTakenInGivenPartsFinishedAndHandedBackByKeyboard) {
    TPservice* w = jobWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  ซ่อม / บริการ สินค้าทั่วไป"));
    // Save stays disabled until Add or another command starts editing.
    EXPECT_FALSE(w->button(C::Save)->isEnabled());

    press(w->button(C::Add));
    EXPECT_EQ(w->box(F::Number)->text(), RepairText::TempNumber);
    ASSERT_EQ(focused(), w->box(F::CustNo));
    // The customer code is looked up on Enter. Name and address are filled in, and focus moves on
    // to the name.
    typeEnter(QStringLiteral("C01"));
    EXPECT_EQ(w->box(F::CustName)->text(), QStringLiteral("ร้านสมชาย"));
    EXPECT_EQ(w->box(F::Add1)->text(), QStringLiteral("1 ถนนสุขุมวิท"));
    ASSERT_EQ(focused(), w->box(F::CustName));
    enter();
    ASSERT_EQ(focused(), w->box(F::Condition));
    typeEnter(QStringLiteral("มีรอยขีดข่วน"));
    typeEnter(QStringLiteral("เปิดไม่ติด"));
    enter(); // remark
    enter(); // kind: general goods
    ASSERT_EQ(focused(), w->box(F::Type));
    typeEnter(QStringLiteral("พัดลม"));
    enter(); // brand
    typeEnter(QStringLiteral("ขาว"));
    ASSERT_EQ(focused(), w->box(F::Model));
    // These three Enters pass the fields between Model and Serial without typing anything.
    enter();
    enter();
    enter();
    ASSERT_EQ(focused(), w->box(F::Serial));
    typeEnter(QStringLiteral("SN-42"));
    ASSERT_EQ(focused(), static_cast<QWidget*>(w->technicianList()));
    EXPECT_EQ(w->technicianList()->currentText(), QStringLiteral("ช่างหนึ่ง"));

    // Save asks for a number. The scripted answer 000001 becomes the tail of the stored job number
    // SERV1000001, and scriptDone() checks that the prompt really consumed it.
    prompter.type(QStringLiteral("000001"));
    press(w->button(C::Save));
    ASSERT_TRUE(prompter.scriptDone());
    const QString no = QStringLiteral("SERV1000001");
    EXPECT_EQ(w->box(F::Number)->text(), no);
    EXPECT_TRUE(w->box(F::CustName)->isReadOnly());
    // The serial typed above is stored in SER_NO1. The technician picked by default from the list
    // is stored by code (T1), not by name.
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "SER_NO1")), QStringLiteral("SN-42"));
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "MAKER_NO")), QStringLiteral("T1"));

    // The parts: two belts from stock and a service charge without a code.
    PartsWithdrawalWindow* p = partsWindow(no);
    // Start puts the withdrawal into editing and sends focus to the memo.
    press(p->button(B::Start));
    ASSERT_EQ(focused(), p->memo());
    typeText(p->memo(), QStringLiteral("เปลี่ยนสายพาน"));
    press(p->button(B::AddLine));
    ASSERT_EQ(focused(), p->lookupBox());
    // The product list with each price, and the job's lines still in sight beside the panel.
    ASSERT_EQ(p->productGrid()->rowCount(), 1);
    EXPECT_EQ(p->productGrid()->item(0, 2)->text(), QStringLiteral("150.00"));
    for (QTableWidget* grid : {p->linesGrid(), p->productGrid()})
        EXPECT_GE(grid->height(), 4 * grid->verticalHeader()->defaultSectionSize());
    // Entering the code fills the panel with the name and the 5 available, then moves focus to the
    // quantity.
    typeEnter(QStringLiteral("P1"));
    EXPECT_EQ(p->panelBox(PartsWithdrawalWindow::P::Name)->text(), QStringLiteral("สายพาน"));
    EXPECT_EQ(p->availableLabel()->text(), QStringLiteral("5"));
    ASSERT_EQ(focused(), p->panelBox(PartsWithdrawalWindow::P::Quantity));
    // A quantity of 6 exceeds the 5 on hand. LineSave refuses it with NotEnough and sends focus
    // back to the quantity.
    typeEnter(QStringLiteral("6"));
    enter(); // price
    enter(); // discount
    ASSERT_EQ(focused(), p->button(B::LineSave));
    press(p->button(B::LineSave));
    EXPECT_EQ(prompter.last(), WithdrawalText::NotEnough);
    ASSERT_EQ(focused(), p->panelBox(PartsWithdrawalWindow::P::Quantity));
    // A quantity of 2 at 150.00 gives 300.00 in the line's column 7.
    typeEnter(QStringLiteral("2"));
    enter();
    enter();
    press(p->button(B::LineSave));
    EXPECT_EQ(p->linesGrid()->rowCount(), 1);
    EXPECT_EQ(p->linesGrid()->item(0, 7)->text(), QStringLiteral("300.00"));
    // Saving the withdrawal disables Save, takes 2 off stock (5 to 3) and stores the memo in the
    // job's REM2.
    press(p->button(B::Save));
    EXPECT_FALSE(p->button(B::Save)->isEnabled());
    EXPECT_DOUBLE_EQ(StockOnHand(t.db(), QStringLiteral("P1")), 3.0);
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "REM2")), QStringLiteral("เปลี่ยนสายพาน"));

    // Finished, then handed back: the job's charge and the technician's share follow.
    parts.reset();
    // The job window has to be active again before key clicks can reach its buttons.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Finished opens the finish date for editing while the customer fields stay read-only. After
    // saving, PROCESS is 1 and the total label shows the 300.00 withdrawn.
    press(w->button(C::Finished));
    ASSERT_EQ(focused(), w->box(F::FinishDate));
    EXPECT_TRUE(w->box(F::CustName)->isReadOnly());
    press(w->button(C::Save));
    EXPECT_EQ(ServiceShop::field(t.db(), no, "PROCESS").toInt(), 1);
    EXPECT_EQ(w->totalLabel()->text(), QStringLiteral("300.00"));
    // After handing back and saving, PROCESS is 2 and TOTAL is 300. FOR_MAKER is 30, which is 10%
    // of 300, matching the 10 given for T1 in SetUp.
    press(w->button(C::HandedBack));
    ASSERT_EQ(focused(), w->box(F::ReturnDate));
    press(w->button(C::Save));
    EXPECT_EQ(ServiceShop::field(t.db(), no, "PROCESS").toInt(), 2);
    EXPECT_DOUBLE_EQ(ServiceShop::field(t.db(), no, "TOTAL").toDouble(), 300.0);
    EXPECT_DOUBLE_EQ(ServiceShop::field(t.db(), no, "FOR_MAKER").toDouble(), 30.0);
}

// Another station withdraws a part while this one works on the job: the save is refused, told
// with what is stored, and the window shows the job as stored; worked on again, it saves.
TEST_F(ServiceScreens, AWithdrawalRefusedBecauseAnotherStationSavedMeanwhile) {
    // A second station takes in the job through its own prompter. It answers the number prompt
    // with 000001.
    JobStation s(t);
    s.prompter.type(QStringLiteral("000001"));
    const QString no = s.takeIn(QStringLiteral("สมชาย"));
    ASSERT_FALSE(no.isEmpty());
    PartsWithdrawalWindow* p = partsWindow(no);
    press(p->button(B::Start));
    ASSERT_EQ(focused(), p->memo());
    typeText(p->memo(), QStringLiteral("ล้างเครื่อง"));

    // EDIT_STATION runs as a separate process that adds a line of 2 × P1 to this job. opened()
    // waits until it reports the job it is editing, and saveNow() returns the lines it prints
    // after saving.
    StationProcess other(QStringLiteral(EDIT_STATION),
                         {QStringLiteral("withdrawal"), no, QStringLiteral("line"),
                          QStringLiteral("P1"), QStringLiteral("2")});
    // The other station starts after this one: it opens the job as stored, then saves.
    ASSERT_EQ(other.opened(), QStringLiteral("editing ") + no);
    EXPECT_EQ(other.saveNow(), QStringList{QStringLiteral("saved ") + no});

    // The save starts from an older copy, so it is refused. The message includes the stored line
    // count of 1. The window then reloads the stored job: Save is disabled, Start is enabled
    // again, and the memo is empty.
    press(p->button(B::Save));
    EXPECT_TRUE(prompter.last().startsWith(EditGuard::changedOnSaveMessage()))
        << prompter.last().toStdString();
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("จำนวนรายการ: 1")));
    EXPECT_FALSE(p->button(B::Save)->isEnabled());
    EXPECT_TRUE(p->button(B::Start)->isEnabled());
    EXPECT_EQ(p->linesGrid()->rowCount(), 1);
    EXPECT_TRUE(p->memo()->toPlainText().isEmpty()) << "the stored memo is shown";
    EXPECT_TRUE(textOf(ServiceShop::field(t.db(), no, "REM2")).isEmpty());

    // Starting again from the reloaded job lets the same memo save. The line the other station
    // added stays the only row in service1.
    press(p->button(B::Start));
    typeText(p->memo(), QStringLiteral("ล้างเครื่อง"));
    press(p->button(B::Save));
    EXPECT_FALSE(p->button(B::Save)->isEnabled());
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "REM2")), QStringLiteral("ล้างเครื่อง"));
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service1")), 1);
}

// Clearing the taken-in date must stop the save, show one message, and leave the date editable
// with focus on it.
TEST_F(ServiceScreens, AnEmptyDateTakenInKeepsTheScreenEditing) {
    TPservice* w = jobWindow();
    press(w->button(C::Add));
    QLineEdit* date = w->box(F::TakenIn);
    date->setFocus();
    date->selectAll();
    // selectAll followed by Backspace empties the box entirely.
    QTest::keyClick(date, Qt::Key_Backspace);
    press(w->button(C::Save));
    EXPECT_EQ(prompter.texts(), QStringList{RepairText::NoDateTakenIn});
    EXPECT_EQ(focused(), date);
    EXPECT_TRUE(w->button(C::Save)->isEnabled());
    EXPECT_FALSE(date->isReadOnly());
    // Nothing is written to the service table while the date is missing.
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service")), 0);
    // Typing the date in lets the job be saved.
    typeText(date, QStringLiteral("01/02/2568"));
    // The save after the date is typed again asks for a number, so the script has to answer it.
    prompter.type(QStringLiteral("000001"));
    press(w->button(C::Save));
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service")), 1);
    EXPECT_FALSE(w->button(C::Save)->isEnabled());
}

// Pressing Enter on an empty customer code opens the customer page instead of failing the lookup.
TEST_F(ServiceScreens, AnEmptyCustomerCodeOpensTheCustomerPage) {
    TPservice* w = jobWindow();
    press(w->button(C::Add));
    enter(); // empty code
    ASSERT_TRUE(w->customerPageOpen());
    ASSERT_EQ(focused(), w->customerSearchBox());
    // Searching "C0" matches the one seeded customer, so focus goes straight to OK.
    typeEnter(QStringLiteral("C0"));
    ASSERT_EQ(focused(), w->customerOk());
    press(w->customerOk());
    EXPECT_FALSE(w->customerPageOpen());
    // Picking from the page fills the code and name and skips the name field, unlike typing the
    // code in, which stops on the name.
    EXPECT_EQ(w->box(F::CustNo)->text(), QStringLiteral("C01"));
    EXPECT_EQ(w->box(F::CustName)->text(), QStringLiteral("ร้านสมชาย"));
    EXPECT_EQ(focused(), w->box(F::Condition));
}

} // namespace
