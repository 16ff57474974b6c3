// A new repair shop from its first day: the set-up wizard, then the first job taken in on the
// job window for the walk-in customer, which asks for no number; settings saved afterwards
// hold in the open window at once.
#include "servicefixture.h"

#include "keyboard.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/registers/firstdaysetup.h"
#include "shopcore/registers/screens/firstdaywizard.h"
#include "shopcore/service/screens/servicescreens.h"
#include "shopcore/service/screens/tpservice.h"
#include "shopcore/ui/windowcontext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using F = RepairJob::Field;
using C = RepairJob::Command;

TEST(RepairFirstDay, TheWizardSetsUpANewStoreAndTheFirstJobAsksNoNumber) {
    TestDatabase t;
    ScriptedPrompter prompter;
    ASSERT_TRUE(FirstDaySetup::needed(t.db()));
    {
        FirstDayWizard wizard(FirstDayDesign::service(), t.connect(QStringLiteral("wizard")),
                              prompter);
        wizard.show();
        typeText(wizard.entry(QStringLiteral("OF_NAME")), QStringLiteral("ร้านซ่อมวันแรก"));
        wizard.next();
        ASSERT_EQ(wizard.currentId(), 1) << prompter.last().toStdString();
        wizard.next(); // JOBS as proposed
        ASSERT_EQ(wizard.currentId(), 2) << prompter.last().toStdString();
        wizard.button(QWizard::FinishButton)->click();
        ASSERT_TRUE(prompter.asked().isEmpty()) << prompter.last().toStdString();
    }
    ASSERT_FALSE(FirstDaySetup::needed(t.db()));
    ServiceShop::technician(t.db(), QStringLiteral("T1"), QStringLiteral("ช่างหนึ่ง"), 10);

    ProgramState state;
    state.accessLevel = 1;
    WindowContext context;
    context.alias = t.alias();
    context.prompter = &prompter;
    context.state = &state;
    std::unique_ptr<QWidget> window(createRepairJobWindow(context));
    auto* w = qobject_cast<TPservice*>(window.get());
    ASSERT_NE(w, nullptr);
    w->resize(1200, 760);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->job().settings().valueAddedTax, false) << "the shop said it is not registered";

    QTest::keyClick(w->button(C::Add), Qt::Key_Space);
    ASSERT_EQ(focused(), w->box(F::CustNo));
    typeText(focused(), QStringLiteral("00001")); // the walk-in customer of the set-up
    enter();
    EXPECT_EQ(w->box(F::CustName)->text(), QStringLiteral("ลูกค้าเงินสด"));
    enter();
    typeText(focused(), QStringLiteral("เปิดไม่ติด"));
    enter();
    prompter.clear();
    QTest::keyClick(w->button(C::Save), Qt::Key_Space);
    EXPECT_TRUE(prompter.asked().isEmpty())
        << prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w->box(F::Number)->text(), QStringLiteral("JOBS1000001"));

    // The prefix and the tax system saved in the settings hold for the next job at once.
    Records::updateSingle(t.db(), QStringLiteral("Sevrsys"),
                          {{QStringLiteral("PREFIX1"), QStringLiteral("REPA")},
                           {QStringLiteral("F_PER1"), QStringLiteral("1")}},
                          "test");
    state.settingsSaved->tellSaved();
    EXPECT_EQ(w->job().settings().prefix1, QStringLiteral("REPA"));
    QTest::keyClick(w->button(C::Add), Qt::Key_Space);
    EXPECT_FALSE(w->box(F::Tax)->text().isEmpty()) << "a job under VAT starts with its rate";
}

} // namespace
