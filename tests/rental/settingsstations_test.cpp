// Two stations of the rental program, each on its own connection, editing its settings (the
// shop record and v_rent_sys): the second save over settings saved meanwhile is refused.
#include "rental/rentalsettingsworkflow.h"

#include "scriptedprompter.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/editguard.h"
#include "shopcore/foundation/sql.h"
#include "testdatabase.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

// Reads one column with no filter from a settings table, so it sees what was stored rather than
// what a workflow holds.
QString stored(const TestDatabase& t, const char* table, const char* field) {
    return textOf(scalar(t.db(),
                         QStringLiteral("select %1 from %2")
                             .arg(QString::fromLatin1(field), QString::fromLatin1(table)),
                         {}, "test"));
}

class RentalSettingsStations : public ::testing::TestWithParam<int> {};

TEST_P(RentalSettingsStations, SettingsSavedMeanwhileAreNotUndone) {
    TestDatabase t;
    const auto other = t.connect(QStringLiteral("station-b"));
    ScriptedPrompter pa, pb;
    // RentalSettingsWorkflow is driven directly, each on its own connection, through the same
    // open, edit, set and save steps as the form.
    RentalSettingsWorkflow a(t.db(), pa, {});
    RentalSettingsWorkflow b(other->db(), pb, {});
    ASSERT_TRUE(a.open() && b.open());
    ASSERT_TRUE(a.edit() && b.edit());
    a.set(QStringLiteral("OF_NAME"), QStringLiteral("ร้านเช่า ดีดี"));
    a.set(QStringLiteral("HEAD1"), QStringLiteral("ใบเช่าสินค้า"));
    // A's save is taken, since nothing changed after both opened.
    ASSERT_TRUE(a.save()) << pa.texts().join(QLatin1Char('|')).toStdString();

    // Milliseconds between the two saves; the refusal must not depend on it.
    QThread::msleep(GetParam());
    b.set(QStringLiteral("FOOT1"), QStringLiteral("ขอบคุณ"));
    // B opened before A's save, so its save is refused, it leaves editing, shows A's values and
    // writes none of its own.
    EXPECT_FALSE(b.save());
    EXPECT_EQ(pb.last(), EditGuard::changedOnSaveMessage());
    EXPECT_FALSE(b.isEditing());
    EXPECT_EQ(b.value(QStringLiteral("OF_NAME")).toString(), QStringLiteral("ร้านเช่า ดีดี"));
    EXPECT_EQ(stored(t, "kelmsys", "of_name"), QStringLiteral("ร้านเช่า ดีดี"));
    EXPECT_EQ(stored(t, "v_rent_sys", "head1"), QStringLiteral("ใบเช่าสินค้า"));
    EXPECT_NE(stored(t, "v_rent_sys", "foot1"), QStringLiteral("ขอบคุณ"));

    // Editing again starts from A's values, so B's save goes through and A's changes remain.
    ASSERT_TRUE(b.edit());
    b.set(QStringLiteral("FOOT1"), QStringLiteral("ขอบคุณ"));
    ASSERT_TRUE(b.save()) << pb.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(t, "v_rent_sys", "foot1"), QStringLiteral("ขอบคุณ"));
    EXPECT_EQ(stored(t, "v_rent_sys", "head1"), QStringLiteral("ใบเช่าสินค้า"));
    EXPECT_EQ(stored(t, "kelmsys", "of_name"), QStringLiteral("ร้านเช่า ดีดี"));
}

// Delays of 0 and 1000 milliseconds.
INSTANTIATE_TEST_SUITE_P(AtOnceAndOneSecondApart, RentalSettingsStations,
                         ::testing::Values(0, 1000));

} // namespace
