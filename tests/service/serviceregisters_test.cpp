// Brands and technicians through the register pattern.
#include "servicefixture.h"

#include "shopcore/registers/registerrowsmodel.h"
#include "shopcore/registers/registerworkflow.h"
#include "shopcore/service/serviceregisters.h"

#include <gtest/gtest.h>

namespace {

TEST(ServiceRegisters, ATechnicianStartsWithNoCommissionAndACodeIsNotTakenTwice) {
    TestDatabase t;
    // T1 is stored first, so typing the same code into the new record must be refused.
    ServiceShop::technician(t.db(), QStringLiteral("T1"), QStringLiteral("ช่างหนึ่ง"), 10);
    ScriptedPrompter prompter;
    RegisterWorkflow w(technicianRegister(), t.db(), prompter);
    w.open();
    w.add();
    // A new technician starts with commission "0" before anything is typed.
    EXPECT_EQ(w.text(QStringLiteral("MAK_COM")), QStringLiteral("0"));
    w.setText(QStringLiteral("MAK_NO"), QStringLiteral("T1"));
    // The duplicate check runs when the code is entered, before any save is tried.
    w.enter(QStringLiteral("MAK_NO"));
    EXPECT_EQ(prompter.last(), RegisterWorkflow::DuplicateMessage);
    w.setText(QStringLiteral("MAK_NO"), QStringLiteral("T2"));
    w.setText(QStringLiteral("MAK_NAME"), QStringLiteral("ช่างสอง"));
    // The commission is emptied before saving, and the stored mak_com still reads back as 0.
    w.setText(QStringLiteral("MAK_COM"), QString());
    ASSERT_TRUE(w.save());
    EXPECT_EQ(
        scalar(t.db(), QStringLiteral("SELECT mak_com FROM maker WHERE mak_no = 'T2'"), {}, "test")
            .toDouble(),
        0.0);

    // The job screen offers the new technician at once after "R".
    JobStation s(t);
    s.job.add();
    // After the reload the list holds both names, the one just saved through the register
    // included.
    s.job.reloadTechnicians();
    EXPECT_EQ(s.job.technicianNames(),
              (QStringList{QStringLiteral("ช่างหนึ่ง"), QStringLiteral("ช่างสอง")}));
}

TEST(ServiceRegisters, ABrandNeedsItsNameAndFillsTheJobsList) {
    TestDatabase t;
    ScriptedPrompter prompter;
    RegisterWorkflow w(brandRegister(), t.db(), prompter);
    w.open();
    w.add();
    // With the brand name left empty the save is refused, with the message checked below.
    EXPECT_FALSE(w.save());
    EXPECT_EQ(prompter.last(), QStringLiteral("ข้อมูลไม่ครบ ...."));
    w.setText(QStringLiteral("BRAND"), QStringLiteral("โตชิบา"));
    ASSERT_TRUE(w.save());
    // A job station made after the save reads the brand list from the store.
    JobStation s(t);
    EXPECT_EQ(s.job.brands(), QStringList{QStringLiteral("โตชิบา")});
}

TEST(ServiceRegisters, BothRegistersShowAGridOfTheirRecordsThatFollowsTheRecordShown) {
    TestDatabase t;
    // The brand register uses BRAND as both its code and its name field.
    for (const auto& [config, codeField, nameField] :
         {std::tuple{technicianRegister(), "MAK_NO", "MAK_NAME"},
          std::tuple{brandRegister(), "BRAND", "BRAND"}}) {
        SCOPED_TRACE(config.title.toStdString());
        ScriptedPrompter prompter;
        RegisterWorkflow w(config, t.db(), prompter);
        w.open();
        ASSERT_NE(w.recordRows(), nullptr);
        EXPECT_EQ(w.recordRows()->rowCount(), 0);
        // B2 is saved before A1, yet the grid lists A1 first: rows follow the code, and A1, saved
        // last, is the current row 0.
        for (const char* code : {"B2", "A1"}) {
            w.add();
            w.setText(QString::fromLatin1(codeField), QString::fromLatin1(code));
            w.setText(QString::fromLatin1(nameField), QString::fromLatin1(code));
            ASSERT_TRUE(w.save());
        }
        // In code order, the record just saved chosen.
        ASSERT_EQ(w.recordRows()->rowCount(), 2);
        EXPECT_EQ(w.recordRows()->currentRow(), 0);
        EXPECT_EQ(w.text(QString::fromLatin1(codeField)), QStringLiteral("A1"));
        w.recordRowClicked(1);
        EXPECT_EQ(w.text(QString::fromLatin1(codeField)), QStringLiteral("B2"));
        EXPECT_EQ(w.recordRows()->currentRow(), 1);
        // Not while a record is being edited.
        w.edit();
        w.recordRowClicked(0);
        EXPECT_EQ(w.text(QString::fromLatin1(codeField)), QStringLiteral("B2"));
        w.cancel();
    }
}

} // namespace
