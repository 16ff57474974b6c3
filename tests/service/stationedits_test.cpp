// Two stations of the repair program, each on its own connection to the one store, editing one
// repair job or one settings record: the second save over a record saved meanwhile is refused,
// and the first stays.
#include "servicefixture.h"

#include "service/settingsform.h"
#include "shopcore/foundation/editguard.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

using F = RepairJob::Field;

class RepairStations : public ::testing::TestWithParam<int> {};

TEST_P(RepairStations, ARepairJobEditedMeanwhileIsNotOverwritten) {
    TestDatabase t;
    JobStation a(t);
    a.prompter.type(QStringLiteral("000001"));
    const QString no = a.takeIn(QStringLiteral("สมชาย"));
    ASSERT_FALSE(no.isEmpty());
    JobStation b(t);
    b.job.showNumber(no);
    a.job.edit();
    b.job.edit();
    ASSERT_TRUE(a.job.editing() && b.job.editing());

    b.job.setText(F::Fault, QStringLiteral("เปิดไม่ติด"));
    ASSERT_TRUE(b.job.save()) << b.prompter.texts().join(QLatin1Char('|')).toStdString();

    QThread::msleep(GetParam());
    a.job.setText(F::CustName, QStringLiteral("สมชาย ใจดี"));
    EXPECT_FALSE(a.job.save());
    const QString told = a.prompter.last();
    EXPECT_TRUE(told.startsWith(EditGuard::changedOnSaveMessage())) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("อาการเสีย: เปิดไม่ติด"))) << told.toStdString();
    EXPECT_FALSE(a.job.editing());
    EXPECT_EQ(a.job.text(F::Fault), QStringLiteral("เปิดไม่ติด"));
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "DAMAGE")), QStringLiteral("เปิดไม่ติด"));
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "CUST_NAME")), QStringLiteral("สมชาย"));

    // Edited again from what is stored, both changes are kept.
    a.job.edit();
    a.job.setText(F::CustName, QStringLiteral("สมชาย ใจดี"));
    ASSERT_TRUE(a.job.save()) << a.prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "DAMAGE")), QStringLiteral("เปิดไม่ติด"));
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "CUST_NAME")), QStringLiteral("สมชาย ใจดี"));
}

TEST_P(RepairStations, TheRepairSettingsSavedMeanwhileAreNotUndone) {
    TestDatabase t;
    const auto otherConnection = t.connect(QStringLiteral("station-b"));
    ScriptedPrompter pa, pb;
    SettingsForm a(SettingsFormDesign::serviceSettings(), t.db(), pa);
    SettingsForm b(SettingsFormDesign::serviceSettings(), otherConnection->db(), pb);
    ASSERT_TRUE(a.open() && b.open());
    a.edit();
    b.edit();
    a.set(QStringLiteral("PREFIX1"), QStringLiteral("FIXA"));
    ASSERT_TRUE(a.save()) << pa.texts().join(QLatin1Char('|')).toStdString();

    QThread::msleep(GetParam());
    b.set(QStringLiteral("LINE1"), QStringLiteral("ร้านซ่อมดี"));
    EXPECT_FALSE(b.save());
    EXPECT_EQ(pb.last(), EditGuard::changedOnSaveMessage());
    EXPECT_FALSE(b.isEditing());
    EXPECT_EQ(b.text(QStringLiteral("PREFIX1")), QStringLiteral("FIXA"))
        << "what is stored is shown";
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT prefix1 FROM sevrsys"), {}, "test")),
              QStringLiteral("FIXA"));

    b.edit();
    b.set(QStringLiteral("LINE1"), QStringLiteral("ร้านซ่อมดี"));
    ASSERT_TRUE(b.save()) << pb.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT prefix1 FROM sevrsys"), {}, "test")),
              QStringLiteral("FIXA"));
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT line1 FROM sevrsys"), {}, "test")),
              QStringLiteral("ร้านซ่อมดี"));
}

INSTANTIATE_TEST_SUITE_P(AtOnceAndOneSecondApart, RepairStations, ::testing::Values(0, 1000));

} // namespace
