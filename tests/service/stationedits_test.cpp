// Two stations of the repair program, each on its own connection to the one store, editing one
// repair job, quotation, withdrawal or settings record: the second save over a record saved
// meanwhile is refused, and the first stays. The second station is a process of its own too, as
// a second machine is.
#include "servicefixture.h"

#include "shopcore/registers/settingsform.h"
#include "shopcore/foundation/editguard.h"

#include "stationprocess.h"

#include <QThread>
#include <functional>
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

// A quotation of one board, saved.
QString savedQuotation(const TestDatabase& t) {
    ServiceShop::customer(t.db(), QStringLiteral("C01"), QStringLiteral("สมชาย"));
    ServiceShop::product(t.db(), QStringLiteral("A01"), QStringLiteral("บอร์ด"), 5, 1000);
    ServiceShop::product(t.db(), QStringLiteral("0SV"), QStringLiteral("ค่าแรง"), 0, 500);
    QuotationStation s(t);
    s.prompter.type(QStringLiteral("000001"));
    s.quotation.newQuotation();
    s.quotation.takeCustomer(QStringLiteral("C01"), true);
    EXPECT_TRUE(s.addLine(QStringLiteral("A01"), QStringLiteral("1")));
    return s.quotation.save() ? s.quotation.quotation()->servNo : QString();
}

qint64 quotationLines(const TestDatabase& t, const QString& number) {
    return ServiceShop::count(t.db(), QStringLiteral("quo_serv1 WHERE serv_no = '%1'").arg(number));
}

QString quotationField(const TestDatabase& t, const QString& number, const char* field) {
    return textOf(scalar(
        t.db(),
        QStringLiteral("SELECT %1 FROM quo_serv WHERE serv_no = :NO").arg(QLatin1String(field)),
        {{QStringLiteral("NO"), number}}, "test"));
}

TEST_P(RepairStations, AQuotationLineAddedMeanwhileIsNotDeletedByAnotherEdit) {
    TestDatabase t;
    const QString no = savedQuotation(t);
    ASSERT_FALSE(no.isEmpty());
    QuotationStation a(t);
    QuotationStation b(t);
    a.quotation.searchNumber(no);
    b.quotation.searchNumber(no);
    a.quotation.edit();
    b.quotation.edit();
    ASSERT_TRUE(a.quotation.editing() && b.quotation.editing());

    ASSERT_TRUE(b.addLine(QStringLiteral("0SV"), QStringLiteral("1")));
    ASSERT_TRUE(b.quotation.save()) << b.prompter.texts().join(QLatin1Char('|')).toStdString();

    QThread::msleep(GetParam());
    a.quotation.setText(RepairQuotation::Field::Fault, QStringLiteral("จอไม่ติด"));
    a.quotation.deleteLine(0);
    EXPECT_FALSE(a.quotation.save());
    const QString told = a.prompter.last();
    EXPECT_TRUE(told.startsWith(EditGuard::changedOnSaveMessage())) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("จำนวนรายการ: 2"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("ยอดรวม: 1,500.00"))) << told.toStdString();
    // A shows the quotation as stored; nothing of A's was written, B's line is kept.
    EXPECT_FALSE(a.quotation.editing());
    EXPECT_EQ(a.quotation.lines().size(), 2);
    EXPECT_EQ(quotationLines(t, no), 2);
    EXPECT_TRUE(quotationField(t, no, "DAMAGE").isEmpty());

    // Edited again from what is stored, A's change goes through and B's line stays.
    a.quotation.edit();
    a.quotation.setText(RepairQuotation::Field::Fault, QStringLiteral("จอไม่ติด"));
    ASSERT_TRUE(a.quotation.save()) << a.prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(quotationField(t, no, "DAMAGE"), QStringLiteral("จอไม่ติด"));
    EXPECT_EQ(quotationLines(t, no), 2);
}

TEST_P(RepairStations, AWithdrawalSavedMeanwhileIsNotUndone) {
    TestDatabase t;
    ServiceShop::product(t.db(), QStringLiteral("P1"), QStringLiteral("สายพาน"), 50, 100);
    WithdrawalDesk a(t);
    WithdrawalDesk b(t, a.job);
    ASSERT_TRUE(a.desk.start());
    ASSERT_TRUE(b.desk.start());
    ASSERT_TRUE(b.addLine(QStringLiteral("P1"), QStringLiteral("2")));
    b.desk.setMemo(QStringLiteral("เปลี่ยนสายพาน"));
    ASSERT_TRUE(b.desk.save()) << b.prompter.texts().join(QLatin1Char('|')).toStdString();

    QThread::msleep(GetParam());
    a.desk.setMemo(QStringLiteral("ล้างเครื่อง"));
    EXPECT_FALSE(a.desk.save());
    const QString told = a.prompter.last();
    EXPECT_TRUE(told.startsWith(EditGuard::changedOnSaveMessage())) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("จำนวนรายการ: 1"))) << told.toStdString();
    EXPECT_FALSE(a.desk.working());
    EXPECT_EQ(a.desk.memo(), QStringLiteral("เปลี่ยนสายพาน")) << "what is stored is shown";
    EXPECT_EQ(a.desk.lines().size(), 1);
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), a.job, "REM2")), QStringLiteral("เปลี่ยนสายพาน"));
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service1")), 1);

    ASSERT_TRUE(a.desk.start());
    a.desk.setMemo(QStringLiteral("เปลี่ยนสายพาน ล้างเครื่อง"));
    ASSERT_TRUE(a.desk.save()) << a.prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), a.job, "REM2")),
              QStringLiteral("เปลี่ยนสายพาน ล้างเครื่อง"));
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service1")), 1);
}

TEST_P(RepairStations, AJobOrQuotationRemovedMeanwhileIsNotWrittenBack) {
    TestDatabase t;
    const QString quotationNo = savedQuotation(t);
    WithdrawalDesk w(t);
    QuotationStation q(t);
    q.quotation.searchNumber(quotationNo);
    q.quotation.edit();
    ASSERT_TRUE(w.desk.start());
    ASSERT_TRUE(w.addLine(QStringLiteral("A01"), QStringLiteral("1")));
    const auto other = t.connect(QStringLiteral("station-b"));
    for (const char* table : {"service1", "service", "quo_serv1", "quo_serv"})
        runSql(other->db(), QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)), "test");
    QThread::msleep(GetParam());
    EXPECT_FALSE(w.desk.save());
    EXPECT_EQ(w.prompter.last(), EditGuard::goneMessage());
    EXPECT_FALSE(w.desk.working());
    q.quotation.setText(RepairQuotation::Field::Fault, QStringLiteral("จอไม่ติด"));
    EXPECT_FALSE(q.quotation.save());
    EXPECT_EQ(q.prompter.last(), EditGuard::goneMessage());
    EXPECT_FALSE(q.quotation.editing());
    for (const char* table : {"service1", "service", "quo_serv1", "quo_serv"})
        EXPECT_EQ(ServiceShop::count(t.db(), QString::fromLatin1(table)), 0) << table;
}

INSTANTIATE_TEST_SUITE_P(AtOnceAndOneSecondApart, RepairStations, ::testing::Values(0, 1000));

// Station A on this connection, station B a process of its own ------------------------------

// What one screen's test needs: its record, station A here, and the change B makes there.
class TwoMachines : public ::testing::Test {
protected:
    // B opens the record, saves its change and ends; what it printed after "editing".
    QStringList saveAtB(const QStringList& args) {
        StationProcess b(QStringLiteral(EDIT_STATION), args);
        const QString opened = b.opened();
        EXPECT_TRUE(opened.startsWith(QLatin1String("editing"))) << opened.toStdString();
        return b.saveNow();
    }
    TestDatabase t;
};

// B saves while A has the job open: A is refused with what B stored. Then B opens it while A
// edits again: A's save goes through, nothing having changed meanwhile, and B is refused.
TEST_F(TwoMachines, RepairJob) {
    JobStation a(t);
    a.prompter.type(QStringLiteral("000001"));
    const QString no = a.takeIn(QStringLiteral("สมชาย"));
    ASSERT_FALSE(no.isEmpty());
    a.job.edit();
    EXPECT_EQ(
        saveAtB({QStringLiteral("job"), no, QStringLiteral("fault"), QStringLiteral("เปิดไม่ติด")}),
        QStringList{QStringLiteral("saved ") + no});
    a.job.setText(F::CustName, QStringLiteral("สมชาย ใจดี"));
    EXPECT_FALSE(a.job.save());
    EXPECT_TRUE(a.prompter.last().contains(QStringLiteral("อาการเสีย: เปิดไม่ติด")))
        << a.prompter.last().toStdString();
    EXPECT_EQ(a.job.text(F::Fault), QStringLiteral("เปิดไม่ติด"));

    a.job.edit();
    StationProcess b(QStringLiteral(EDIT_STATION),
                     {QStringLiteral("job"), no, QStringLiteral("fault"), QStringLiteral("จอดับ")});
    ASSERT_EQ(b.opened(), QStringLiteral("editing ") + no);
    a.job.setText(F::CustName, QStringLiteral("สมชาย ใจดี"));
    ASSERT_TRUE(a.job.save()) << a.prompter.last().toStdString();
    EXPECT_TRUE(ToldChangedMeanwhile(b.saveNow()));
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "DAMAGE")), QStringLiteral("เปิดไม่ติด"));
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "CUST_NAME")), QStringLiteral("สมชาย ใจดี"));
}

TEST_F(TwoMachines, Quotation) {
    const QString no = savedQuotation(t);
    ASSERT_FALSE(no.isEmpty());
    QuotationStation a(t);
    a.quotation.searchNumber(no);
    a.quotation.edit();
    EXPECT_EQ(saveAtB({QStringLiteral("quotation"), no, QStringLiteral("line"),
                       QStringLiteral("0SV"), QStringLiteral("1")}),
              QStringList{QStringLiteral("saved ") + no});
    a.quotation.setText(RepairQuotation::Field::Fault, QStringLiteral("จอไม่ติด"));
    EXPECT_FALSE(a.quotation.save());
    EXPECT_TRUE(a.prompter.last().contains(QStringLiteral("จำนวนรายการ: 2")))
        << a.prompter.last().toStdString();
    EXPECT_EQ(quotationLines(t, no), 2);

    a.quotation.edit();
    StationProcess b(
        QStringLiteral(EDIT_STATION),
        {QStringLiteral("quotation"), no, QStringLiteral("fault"), QStringLiteral("เสียงดัง")});
    ASSERT_EQ(b.opened(), QStringLiteral("editing ") + no);
    a.quotation.setText(RepairQuotation::Field::Fault, QStringLiteral("จอไม่ติด"));
    ASSERT_TRUE(a.quotation.save()) << a.prompter.last().toStdString();
    EXPECT_TRUE(ToldChangedMeanwhile(b.saveNow()));
    EXPECT_EQ(quotationField(t, no, "DAMAGE"), QStringLiteral("จอไม่ติด"));
    EXPECT_EQ(quotationLines(t, no), 2);
}

TEST_F(TwoMachines, PartsWithdrawal) {
    ServiceShop::product(t.db(), QStringLiteral("P1"), QStringLiteral("สายพาน"), 50, 100);
    WithdrawalDesk a(t);
    ASSERT_TRUE(a.desk.start());
    EXPECT_EQ(saveAtB({QStringLiteral("withdrawal"), a.job, QStringLiteral("line"),
                       QStringLiteral("P1"), QStringLiteral("3")}),
              QStringList{QStringLiteral("saved ") + a.job});
    ASSERT_TRUE(a.addLine(QStringLiteral("P1"), QStringLiteral("1")));
    EXPECT_FALSE(a.desk.save());
    EXPECT_TRUE(a.prompter.last().contains(QStringLiteral("จำนวนรายการ: 1")))
        << a.prompter.last().toStdString();
    EXPECT_DOUBLE_EQ(ServiceShop::field(t.db(), a.job, "SUM").toDouble(), 300.0);

    ASSERT_TRUE(a.desk.start());
    StationProcess b(
        QStringLiteral(EDIT_STATION),
        {QStringLiteral("withdrawal"), a.job, QStringLiteral("memo"), QStringLiteral("ล้างเครื่อง")});
    ASSERT_EQ(b.opened(), QStringLiteral("editing ") + a.job);
    ASSERT_TRUE(a.addLine(QStringLiteral("P1"), QStringLiteral("1")));
    ASSERT_TRUE(a.desk.save()) << a.prompter.last().toStdString();
    EXPECT_TRUE(ToldChangedMeanwhile(b.saveNow()));
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service1")), 2);
    EXPECT_DOUBLE_EQ(ServiceShop::field(t.db(), a.job, "SUM").toDouble(), 400.0);
    EXPECT_TRUE(textOf(ServiceShop::field(t.db(), a.job, "REM2")).isEmpty());
}

// Both settings forms of the repair program.
TEST_F(TwoMachines, RepairSettings) {
    const struct {
        const char* form;
        SettingsFormDesign design;
        const char* table;
        const char* fieldOfB;
        const char* fieldOfA;
    } cases[] = {{"service", SettingsFormDesign::serviceSettings(), "sevrsys", "LINE1", "PREFIX1"},
                 {"shop", SettingsFormDesign::shopData(), "kelmsys", "OF_TEL", "OF_NAME"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const auto storedOf = [&](const char* field) {
            return textOf(scalar(t.db(),
                                 QStringLiteral("SELECT %1 FROM %2")
                                     .arg(QLatin1String(field), QLatin1String(c.table)),
                                 {}, "test"));
        };
        const QString fieldOfA = QString::fromLatin1(c.fieldOfA);
        ScriptedPrompter prompter;
        SettingsForm a(c.design, t.db(), prompter);
        ASSERT_TRUE(a.open());
        a.edit();
        EXPECT_EQ(saveAtB({QStringLiteral("repair-settings"), QString::fromLatin1(c.form),
                           QString::fromLatin1(c.fieldOfB), QStringLiteral("ขอบคุณ")}),
                  QStringList{QStringLiteral("saved ") + QString::fromLatin1(c.form)});
        a.set(fieldOfA, QStringLiteral("ABCD"));
        EXPECT_FALSE(a.save());
        EXPECT_EQ(prompter.last(), EditGuard::changedOnSaveMessage());
        EXPECT_EQ(a.text(QString::fromLatin1(c.fieldOfB)), QStringLiteral("ขอบคุณ"))
            << "what is stored is shown";
        EXPECT_NE(storedOf(c.fieldOfA), QStringLiteral("ABCD"));

        a.edit();
        StationProcess b(QStringLiteral(EDIT_STATION),
                         {QStringLiteral("repair-settings"), QString::fromLatin1(c.form),
                          QString::fromLatin1(c.fieldOfB), QStringLiteral("สวัสดี")});
        ASSERT_EQ(b.opened(), QStringLiteral("editing ") + QString::fromLatin1(c.form));
        a.set(fieldOfA, QStringLiteral("ABCD"));
        ASSERT_TRUE(a.save()) << prompter.last().toStdString();
        EXPECT_TRUE(ToldChangedMeanwhile(b.saveNow()));
        EXPECT_EQ(storedOf(c.fieldOfA), QStringLiteral("ABCD"));
        EXPECT_EQ(storedOf(c.fieldOfB), QStringLiteral("ขอบคุณ"));
    }
}

// Both machines have the record open, then both save at once or a second apart: exactly one
// save is taken (the first, when apart), the other is told, and the record holds the change
// taken, whole.
class TwoMachinesSaving : public ::testing::TestWithParam<int> {};

TEST_P(TwoMachinesSaving, TakeOneSaveOfEachRecord) {
    TestDatabase t;
    ServiceShop::product(t.db(), QStringLiteral("P1"), QStringLiteral("สายพาน"), 50, 100);
    const QString quotation = savedQuotation(t);
    JobStation s(t);
    s.prompter.type(QStringLiteral("000001"));
    const QString job = s.takeIn(QStringLiteral("สมชาย"));
    ASSERT_FALSE(job.isEmpty() || quotation.isEmpty());
    const auto sql = [&](const QString& query) {
        return textOf(scalar(t.db(), query, {{QStringLiteral("NO"), job}}, "test"));
    };
    const QString line = QStringLiteral("line");
    const struct {
        const char* name;
        QStringList first, second;
        std::function<QString()> stored;
        QString ifFirst, ifSecond;
    } cases[] = {
        {"repair job",
         {QStringLiteral("job"), job, QStringLiteral("fault"), QStringLiteral("จอดับ")},
         {QStringLiteral("job"), job, QStringLiteral("name"), QStringLiteral("สมชาย ใจดี")},
         [&] {
             return sql(QStringLiteral("SELECT coalesce(damage, '') || '/' || "
                                       "coalesce(cust_name, '') FROM service WHERE serv_no = :NO"));
         },
         QStringLiteral("จอดับ/สมชาย"),
         QStringLiteral("/สมชาย ใจดี")},
        {"quotation",
         {QStringLiteral("quotation"), quotation, line, QStringLiteral("0SV"), QStringLiteral("1")},
         {QStringLiteral("quotation"), quotation, QStringLiteral("fault"), QStringLiteral("ร้อน")},
         [&] {
             return QStringLiteral("%1/%2")
                 .arg(quotationLines(t, quotation))
                 .arg(quotationField(t, quotation, "DAMAGE"));
         },
         QStringLiteral("2/"),
         QStringLiteral("1/ร้อน")},
        {"withdrawal",
         {QStringLiteral("withdrawal"), job, line, QStringLiteral("P1"), QStringLiteral("2")},
         {QStringLiteral("withdrawal"), job, QStringLiteral("memo"), QStringLiteral("ล้าง")},
         [&] {
             return QStringLiteral("%1/%2")
                 .arg(ServiceShop::count(t.db(), QStringLiteral("service1")))
                 .arg(textOf(ServiceShop::field(t.db(), job, "REM2")));
         },
         QStringLiteral("1/"),
         QStringLiteral("0/ล้าง")},
        {"repair settings",
         {QStringLiteral("repair-settings"), QStringLiteral("service"), QStringLiteral("LINE1"),
          QStringLiteral("ร้านหนึ่ง")},
         {QStringLiteral("repair-settings"), QStringLiteral("service"), QStringLiteral("LINE2"),
          QStringLiteral("ถนนสอง")},
         [&] {
             return textOf(scalar(t.db(),
                                  QStringLiteral("SELECT coalesce(line1, '') || '|' || "
                                                 "coalesce(line2, '') FROM sevrsys"),
                                  {}, "test"));
         },
         {},
         {}},
    };
    const QString settingsBefore = cases[3].stored();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TwoStationOutcome out =
            SaveAtTwoStations(QStringLiteral(EDIT_STATION), c.first, c.second, GetParam());
        const int taken = ExpectOneTaken(out, GetParam());
        ASSERT_NE(taken, -1);
        if (!c.ifFirst.isEmpty()) {
            EXPECT_EQ(c.stored(), taken == 0 ? c.ifFirst : c.ifSecond);
        } else {
            // The settings: the one change taken, the other field as it was.
            const QStringList before = settingsBefore.split(QLatin1Char('|'));
            EXPECT_EQ(c.stored(), taken == 0 ? QStringLiteral("ร้านหนึ่ง|") + before.value(1)
                                             : before.value(0) + QStringLiteral("|ถนนสอง"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AtOnceAndOneSecondApart, TwoMachinesSaving, ::testing::Values(0, 1000));

} // namespace
