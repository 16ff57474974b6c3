// A new store from its first day: the set-up wizard, a product in the register and the first
// sale on the till, which asks for no number.
#include "keyboard.h"
#include "screenkeys.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/documents/pos/possale.h"
#include "shopcore/documents/screens/posslipprinting.h"
#include "shopcore/documents/screens/tpos2.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/registers/firstdaysetup.h"
#include "shopcore/registers/registers.h"
#include "shopcore/registers/registerworkflow.h"
#include "shopcore/registers/screens/firstdaywizard.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(RetailFirstDay, TheWizardSetsUpANewStoreAndTheFirstSaleAsksNoNumber) {
    TestDatabase t;
    ScriptedPrompter prompter;
    ASSERT_TRUE(FirstDaySetup::needed(t.db()));
    {
        FirstDayWizard wizard(FirstDayDesign::retail(), t.connect(QStringLiteral("wizard")),
                              prompter);
        wizard.show();
        typeText(wizard.entry(QStringLiteral("OF_NAME")), QStringLiteral("ร้านวันแรก"));
        typeText(wizard.entry(QStringLiteral("OF_TAXID")), QStringLiteral("0105551234567"));
        wizard.next();
        ASSERT_EQ(wizard.currentId(), 1) << prompter.last().toStdString();
        wizard.next(); // the series as proposed: SALE1000001 first
        ASSERT_EQ(wizard.currentId(), 2) << prompter.last().toStdString();
        wizard.button(QWizard::FinishButton)->click();
        ASSERT_TRUE(prompter.asked().isEmpty()) << prompter.last().toStdString();
    }
    ASSERT_FALSE(FirstDaySetup::needed(t.db()));

    // One product, through the register.
    RegisterWorkflow products(productRegister(), t.db(), prompter);
    products.open();
    products.add();
    products.setText(QStringLiteral("PRO_NO"), QStringLiteral("8850001"));
    products.setText(QStringLiteral("PRO_NAME"), QStringLiteral("น้ำดื่ม 600 มล."));
    products.setText(QStringLiteral("PRO_SPRICE"), QStringLiteral("10"));
    ASSERT_TRUE(products.save()) << prompter.last().toStdString();
    prompter.clear();

    // The walk-in customer of the set-up buys it (none in stock yet, which the till says), and
    // the sale is kept.
    ProgramState program;
    program.loginName = QStringLiteral("cashier1");
    Tpos2 till(std::make_unique<PosSale>(t.alias(), 1, program, prompter));
    till.sale().setSlipPrinter(PosSlipPrinting(&till, prompter));
    till.show();
    till.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&till));
    // The cashier's shift first, with its float: the day's question, not the series'.
    prompter.type(QStringLiteral("500"));
    QTest::keyClick(till.customerCodeEdit(), Qt::Key_F8);
    ASSERT_TRUE(till.sale().shift().current()) << prompter.last().toStdString();
    prompter.clear();
    // The walk-in customer of the set-up is offered: Enter starts the sale with it.
    EXPECT_EQ(till.customerCodeEdit()->text(), QStringLiteral("00001"));
    EXPECT_EQ(till.customerCodeEdit()->selectedText(), QStringLiteral("00001"))
        << "a code typed replaces it";
    QTest::keyClick(till.customerCodeEdit(), Qt::Key_Return);
    EXPECT_EQ(till.sale().customerName(), QStringLiteral("ลูกค้าเงินสด"));
    typeAndEnter(till.productCodeEdit(), QStringLiteral("8850001"));
    prompter.yes();
    QTest::keyClick(till.productCodeEdit(), Qt::Key_Plus);
    EXPECT_TRUE(prompter.scriptDone());
    EXPECT_EQ(prompter.last(), PosText::SaveQuestion);
    for (const ScriptedPrompter::Asked& a : prompter.asked())
        EXPECT_NE(a.kind, QStringLiteral("input")) << "asked: " << a.text.toStdString();
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT max(inv_no) FROM invoice"), {}, "test")),
              QStringLiteral("SALE1000001"))
        << prompter.texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
