// A new rental shop from its first day: the set-up wizard, then the first rent and its return
// on the counter window, neither of which asks for a number.
#include "counterfixture.h"
#include "keyboard.h"

#include "shopcore/registers/firstdaysetup.h"
#include "shopcore/registers/screens/firstdaywizard.h"
#include "shopcore/rentals/rentaltext.h"
#include "shopcore/rentals/screens/trent.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(RentalFirstDay, TheWizardSetsUpANewStoreAndTheFirstRentAndReturnAskNoNumber) {
    TestDatabase t;
    ScriptedPrompter prompter;
    ASSERT_TRUE(FirstDaySetup::needed(t.db()));
    {
        FirstDayWizard wizard(FirstDayDesign::rental(), t.connect(QStringLiteral("wizard")),
                              prompter);
        wizard.show();
        typeText(wizard.entry(QStringLiteral("OF_NAME")), QStringLiteral("ร้านเช่าวันแรก"));
        wizard.vatRegistration()->button(1)->click(); // rentals under VAT
        wizard.next();
        ASSERT_EQ(wizard.currentId(), 1) << prompter.last().toStdString();
        wizard.next(); // RENT, RETN as proposed
        ASSERT_EQ(wizard.currentId(), 2) << prompter.last().toStdString();
        wizard.button(QWizard::FinishButton)->click();
        ASSERT_TRUE(prompter.asked().isEmpty()) << prompter.last().toStdString();
    }
    ASSERT_FALSE(FirstDaySetup::needed(t.db()));
    RentalShop::seed(t.db()); // a DVD of three copies (and a member not used here)

    ProgramState program;
    program.accessLevel = 1;
    auto counter = std::make_unique<RentalCounter>(t.alias(), program, prompter);
    counter->setClock([] { return RentalShop::Today; });
    TRent w(std::move(counter));
    w.resize(1200, 760);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    keys(QStringLiteral("00001")); // the walk-in customer of the set-up
    enter();
    keys(QStringLiteral("DVD001"));
    enter();
    ASSERT_EQ(w.counter().lines()->rowCount(), 1) << prompter.last().toStdString();
    prompter.yes().no();
    keys(QStringLiteral("+"));
    EXPECT_EQ(prompter.texts(),
              (QStringList{RentalText::SaveQuestion, RentalText::PrintRentQuestion}));
    EXPECT_EQ(w.counter().currentRentNumber(), QStringLiteral("RENT2000001")) << "under VAT";

    prompter.clear();
    QTest::mouseClick(w.modeButton(RentalMode::Return), Qt::LeftButton, {},
                      QPoint(8, w.modeButton(RentalMode::Return)->height() / 2));
    w.memberEdit()->setFocus();
    keys(QStringLiteral("00001"));
    enter();
    keys(QStringLiteral("DVD001"));
    enter();
    alt(QChar(0x0E04)); // &คืน
    alt(QChar(0x0E17)); // บัน&ทึก
    prompter.yes().no();
    QTest::mouseClick(w.finishButton(), Qt::LeftButton);
    EXPECT_EQ(prompter.texts(),
              (QStringList{RentalText::SaveQuestion, RentalText::PrintReturnQuestion}));
    EXPECT_EQ(w.counter().currentReturnNumber(), QStringLiteral("RETN2000001"));
}

} // namespace
