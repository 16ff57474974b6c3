// The rental registers opened from the rental menu, worked with the keyboard.
#include "rental/rentalmainwindow.h"

#include "keyboard.h"
#include "scriptedprompter.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/ui/registerscreen.h"
#include "testdatabase.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh database, prompter, state, temporary folder and main window; window is
// declared last, so it is destroyed first and never outlives what it was built on.
class RentalRegistersGui : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<Rental::TMAIN>(t.alias(), prompter, state,
                                                 LocalFiles({folder.path()}));
        window->show();
        // Made active so that keyboard focus, which the tests follow through focusWidget, lies in
        // this window.
        QApplication::setActiveWindow(window.get());
        window->applyAccessLevel(1);
    }
    // Triggers a menu command and returns the register in the active sub-window, or null when
    // there is none or it is not a RegisterScreen; callers assert on null before using it.
    RegisterScreen* open(RentalCommand command) {
        window->action(command)->trigger();
        QMdiSubWindow* sub = window->workspace()->activeSubWindow();
        return sub ? qobject_cast<RegisterScreen*>(sub->widget()) : nullptr;
    }
    // An entry is either a QLineEdit itself or a widget holding one, in which case the first
    // QLineEdit child is returned.
    static QLineEdit* line(RegisterScreen* s, const char* field) {
        QWidget* e = s->entry(QString::fromLatin1(field));
        auto* l = qobject_cast<QLineEdit*>(e);
        return l ? l : e->findChild<QLineEdit*>();
    }
    // Return is what moves a register on to its next field, so the tests follow each typed field
    // with it.
    static void typeEnter(QWidget* entry, const QString& text) {
        typeText(entry, text);
        QTest::keyClick(entry, Qt::Key_Return);
    }

    TestDatabase t;
    ProgramState state;
    ScriptedPrompter prompter;
    QTemporaryDir folder;
    std::unique_ptr<Rental::TMAIN> window;
};

TEST_F(RentalRegistersGui, AnItemIsAddedWithKeysAndShowsItsCopiesOnHand) {
    // A purchase line of 3 copies with STK_POST 2, which counts toward rental stock.
    Records::insert(t.db(), QStringLiteral("Order_Rent1"),
                    {{QStringLiteral("PRO_NO"), QStringLiteral("D100")},
                     {QStringLiteral("PRO_QTY"), 3.0},
                     {QStringLiteral("STK_POST"), 2.0}},
                    "test");
    RegisterScreen* s = open(RentalCommand::RentalItems);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), QStringLiteral(" ทะเบียน สินค้าที่ให้เช่า"));
    ASSERT_NE(s->findChild<QPushButton*>(QStringLiteral("barcodeButton")), nullptr);

    // Space on a button clicks it, starting a new record without the mouse.
    QTest::keyClick(s->findChild<QPushButton*>(QStringLiteral("addButton")), Qt::Key_Space);
    typeEnter(line(s, "PRO_NO"), QStringLiteral("D100"));
    EXPECT_EQ(s->focusWidget(), line(s, "PRO_NAME"));
    typeEnter(line(s, "PRO_NAME"), QStringLiteral("ภาพยนตร์ไทย"));
    typeEnter(line(s, "PRO_UNIT"), QStringLiteral("แผ่น"));
    typeEnter(line(s, "PRO_GROUP"), QStringLiteral("DVD"));
    EXPECT_EQ(s->focusWidget(), line(s, "PRO_BPRICE"));
    // The buying price is left empty; Return skips on to the rental price.
    QTest::keyClick(line(s, "PRO_BPRICE"), Qt::Key_Return);
    // Selecting first makes the typed 25 replace the value already in the entry instead of being
    // appended to it.
    line(s, "PRO_RPRICE")->selectAll();
    typeEnter(line(s, "PRO_RPRICE"), QStringLiteral("25"));
    EXPECT_EQ(s->focusWidget(), line(s, "EARN"));
    QTest::keyClick(line(s, "EARN"), Qt::Key_Return);
    line(s, "FINE")->selectAll();
    typeEnter(line(s, "FINE"), QStringLiteral("10"));
    EXPECT_EQ(s->focusWidget(), line(s, "PRO_RORDER"));
    QTest::keyClick(s->findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::Key_Space);

    EXPECT_FALSE(s->workflow().isEditing());
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("select pro_name from product_rent"), {}, "t")),
              QStringLiteral("ภาพยนตร์ไทย"));
    // The opening quantity was never typed and is stored as zero, so on hand is 0 + 3 = 3.00.
    EXPECT_EQ(s->findChild<QLabel*>(QStringLiteral("balance"))->text(), QStringLiteral("3.00"));
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join('|').toStdString();
}

TEST_F(RentalRegistersGui, AGradesQuotaIsTypedOverAndSaved) {
    RegisterScreen* s = open(RentalCommand::Grades);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), QStringLiteral(" เกรดสมาชิก"));
    // Grades are only edited: the screen builds no add or delete button, and the edit caption
    // carries its mnemonic.
    EXPECT_EQ(s->findChild<QPushButton*>(QStringLiteral("addButton")), nullptr);
    EXPECT_EQ(s->findChild<QPushButton*>(QStringLiteral("deleteButton")), nullptr);
    EXPECT_EQ(s->findChild<QPushButton*>(QStringLiteral("editButton"))->text(),
              QStringLiteral("แ&ก้ไข "));
    QTest::mouseClick(s->findChild<QWidget*>(QStringLiteral("firstButton")), Qt::LeftButton);
    QLineEdit* quota = line(s, "OTHER_UNIT");
    quota->setFocus();
    quota->selectAll();
    // No edit button is pressed; typing into the entry is what puts the record into editing.
    typeText(quota, QStringLiteral("9"));
    EXPECT_TRUE(s->workflow().isEditing()) << "typing starts editing";
    QTest::keyClick(quota, Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), line(s, "GRADE"));
    QTest::keyClick(s->findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::Key_Space);
    EXPECT_EQ(
        scalar(t.db(), QStringLiteral("select other_unit from v_grade where grade = 'A'"), {}, "t")
            .toDouble(),
        9.0);
}

} // namespace
