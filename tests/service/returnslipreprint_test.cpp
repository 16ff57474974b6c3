// A return slip printed with tax is the job's tax invoice: a reprint shows the shop and the
// customer as the first print did, though both registers and the rate table changed since.
#include "servicefixture.h"

#include "shopcore/foundation/vatrate.h"
#include "shopcore/print/pdfexport.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/registers/registers.h"
#include "shopcore/registers/registerworkflow.h"
#include "shopcore/service/serviceregisters.h"
#include "shopcore/service/serviceslips.h"
#include "shopcore/service/serviceslipstore.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void registerRecord(const TestDatabase& t, RegisterConfig config, bool add,
                    const QList<std::pair<const char*, QString>>& texts) {
    ScriptedPrompter prompter;
    RegisterWorkflow w(std::move(config), t.db(), prompter);
    w.open();
    if (add)
        w.add();
    else
        w.edit();
    for (const auto& [field, text] : texts)
        w.setText(QString::fromLatin1(field), text);
    ASSERT_TRUE(w.save()) << prompter.texts().join(QLatin1Char('|')).toStdString();
}

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The return slip of the job in layout `layout` (0: on the 80 mm roll of a receipt printer) as
// the print command reads it, as text.
QString printedReturnSlip(const QSqlDatabase& db, const QString& job, int layout,
                          const QString& path) {
    const JobSlipData data = ServiceSlipStore::handedBack(db, job);
    const LaidOutReport r = layoutReport(layout == 0 ? ServiceSlips::giveBackRoll(data, 80)
                                                     : ServiceSlips::giveBack(layout, data));
    EXPECT_EQ(writePdf(r, path), QString());
    return pdfText(path);
}

TEST(ReturnSlipReprint, ATaxReturnSlipReprintsAsIssuedAfterCustomerShopAndRateChanged) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    TestDatabase t;
    const QSqlDatabase db = t.db();
    ServiceShop::setting(db, "F_PER1", QStringLiteral("1"));
    Records::updateSingle(db, QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_NAME"), QStringLiteral("ร้านซ่อมดี")},
                           {QStringLiteral("OF_ADD1"), QStringLiteral("1 ถนนสุขุมวิท")},
                           {QStringLiteral("OF_TAXID"), QStringLiteral("0105536092641")}},
                          "test");
    registerRecord(t, customerRegister(ProgramKind::Service), true,
                   {{"CUST_NO", QStringLiteral("C0001")},
                    {"CUST_NAME", QStringLiteral("บริษัท สยามซ่อมบำรุง จำกัด")},
                    {"CUST_ADD1", QStringLiteral("9 ซอยสุขใจ")},
                    {"CUST_ADD4", QStringLiteral("กรุงเทพมหานคร")},
                    {"CUST_ZIP", QStringLiteral("10110")},
                    {"CUST_CARD", QStringLiteral("1101700203450")},
                    {"CUST_BRANCH", QStringLiteral("00001")},
                    {"CUST_CRE", CreditTerms().first()}});

    // A job taken in under the tax system, a part used, finished and handed back.
    JobStation s(t);
    s.job.add();
    s.job.setText(RepairJob::Field::CustNo, QStringLiteral("C0001"));
    s.job.customerCodeEntered();
    s.job.setText(RepairJob::Field::Type, QStringLiteral("เครื่องซักผ้า"));
    s.prompter.type(QStringLiteral("000001"));
    ASSERT_TRUE(s.job.save()) << s.prompter.texts().join(QLatin1Char('|')).toStdString();
    const QString job = s.job.currentNumber();
    ASSERT_GT(ServiceShop::field(db, job, "TAX").toDouble(), 0.0);
    ServiceShop::line(db, job, QStringLiteral("0SV"), 1, 1000, 0);
    s.job.followLines();
    s.job.finished();
    ASSERT_TRUE(s.job.save());
    s.job.handedBack();
    ASSERT_TRUE(s.job.save());

    QTemporaryDir dir;
    QList<QString> first;
    for (int layout = 0; layout <= 4; ++layout) {
        first << printedReturnSlip(db, job, layout, dir.filePath(QStringLiteral("first.pdf")));
        // The seller's and the buyer's particulars, as a tax invoice names them.
        for (const char* shown : {"9 ซอยสุขใจ", "0105536092641", "1101700203450", "สาขาที่ 00001"})
            ASSERT_TRUE(first.last().contains(QString::fromUtf8(shown)))
                << layout << " " << shown << "\n"
                << first.last().toStdString();
    }

    // The customer moves, the shop renames itself and changes its tax ID, a new rate applies.
    registerRecord(t, customerRegister(ProgramKind::Service), false,
                   {{"CUST_NAME", QStringLiteral("บริษัท ใหม่ จำกัด")},
                    {"CUST_ADD1", QStringLiteral("77 ถนนพหลโยธิน")},
                    {"CUST_ZIP", QStringLiteral("50000")},
                    {"CUST_CARD", QStringLiteral("3101700203456")},
                    {"CUST_BRANCH", QStringLiteral("00000")}});
    Records::updateSingle(db, QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_NAME"), QStringLiteral("ร้านซ่อมดีใหม่")},
                           {QStringLiteral("OF_ADD1"), QStringLiteral("2 ถนนสีลม")},
                           {QStringLiteral("OF_TAXID"), QStringLiteral("3101700112345")}},
                          "test");
    VatRateStore::write(db, {{QDate(), 7}, {QDate(2000, 1, 1), 10}});

    for (int layout = 0; layout <= 4; ++layout) {
        SCOPED_TRACE(layout);
        const QString again =
            printedReturnSlip(db, job, layout, dir.filePath(QStringLiteral("again.pdf")));
        EXPECT_EQ(again, first[layout]);
        EXPECT_FALSE(again.contains(QStringLiteral("ร้านซ่อมดีใหม่")));
    }
    // The job's receipt slip is no tax invoice and shows the shop as it is now.
    const LaidOutPage receipt =
        layoutReport(ServiceSlips::receipt(1, ServiceSlipStore::job(db, job))).pages.value(0);
    EXPECT_EQ(receipt.text(QStringLiteral("shop.name")), QStringLiteral("ร้านซ่อมดีใหม่"));
}

// Without tax the return slip is a plain bill and keeps nothing.
TEST(ReturnSlipReprint, AReturnSlipWithoutTaxKeepsNothing) {
    TestDatabase t;
    const QSqlDatabase db = t.db();
    ServiceShop::customer(db, QStringLiteral("C0001"), QStringLiteral("สมชาย ใจดี"));
    JobStation s(t);
    s.job.add();
    s.job.setText(RepairJob::Field::CustNo, QStringLiteral("C0001"));
    s.job.customerCodeEntered();
    s.prompter.type(QStringLiteral("000001"));
    ASSERT_TRUE(s.job.save());
    ServiceSlipStore::handedBack(db, s.job.currentNumber());
    EXPECT_EQ(ServiceShop::count(db, QStringLiteral("docissued")), 0);
}

} // namespace
