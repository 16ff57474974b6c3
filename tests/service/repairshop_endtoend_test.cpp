// A repair shop's first day from an empty store, through the program's own registers and
// workflows only: a customer, a supplier, a part and a labour charge registered; the part
// bought in; a job taken in; the part and the labour withdrawn for it; a quotation made from
// the job; the job finished, handed back and its return slip printed.
#include "fakereceiptprinter.h"
#include "servicefixture.h"

#include "shopcore/documents/entry/documententry.h"
#include "shopcore/documents/stockonhand.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/print/sliprasterizer.h"
#include "shopcore/registers/registers.h"
#include "shopcore/registers/registerworkflow.h"
#include "shopcore/service/repairquotation.h"
#include "shopcore/service/screens/serviceprints.h"
#include "shopcore/service/serviceregisters.h"
#include "shopcore/service/serviceslips.h"
#include "shopcore/service/serviceslipstore.h"

#include <gtest/gtest.h>

namespace {

// One record typed into a register window's workflow and saved.
void registerRecord(const TestDatabase& t, RegisterConfig config,
                    const QList<std::pair<const char*, QString>>& texts) {
    ScriptedPrompter prompter;
    RegisterWorkflow w(std::move(config), t.db(), prompter);
    w.open();
    w.add();
    for (const auto& [field, text] : texts)
        w.setText(QString::fromLatin1(field), text);
    ASSERT_TRUE(w.save()) << prompter.texts().join(QLatin1Char('|')).toStdString();
}

QStringList texts(const LaidOutPage& page, const QString& name) {
    QStringList out;
    for (const PageItem* i : page.itemsNamed(name))
        out << i->text;
    return out;
}

TEST(RepairShop, FromAnEmptyStoreAPartIsBoughtWithdrawnQuotedAndHandedBackWithItsSlip) {
    TestDatabase t;
    const QSqlDatabase db = t.db();
    ASSERT_EQ(ServiceShop::count(db, QStringLiteral("product")), 0);
    ASSERT_EQ(ServiceShop::count(db, QStringLiteral("service")), 0);

    // The registers of the "ข้อมูลอ้างอิง" menu.
    registerRecord(t, customerRegister(ProgramKind::Service),
                   {{"CUST_NO", QStringLiteral("C0001")},
                    {"CUST_NAME", QStringLiteral("สมชาย ใจดี")},
                    {"CUST_ADD1", QStringLiteral("9 ซอย 1")},
                    {"CUST_CRE", CreditTerms().first()}});
    registerRecord(t, supplierRegister(),
                   {{"CUST_NO", QStringLiteral("S0001")},
                    {"CUST_NAME", QStringLiteral("ร้านอะไหล่")},
                    {"CUST_CRE", CreditTerms().first()}});
    registerRecord(t, productRegister(),
                   {{"PRO_NO", QStringLiteral("P100")},
                    {"PRO_NAME", QStringLiteral("สายพาน")},
                    {"PRO_UNIT", QStringLiteral("เส้น")},
                    {"PRO_BPRICE", QStringLiteral("80")},
                    {"PRO_SPRICE", QStringLiteral("150")}});
    registerRecord(t, productRegister(),
                   {{"PRO_NO", QStringLiteral("0LABOUR")},
                    {"PRO_NAME", QStringLiteral("ค่าแรง")},
                    {"PRO_UNIT", QStringLiteral("ครั้ง")},
                    {"PRO_SPRICE", QStringLiteral("300")}});
    registerRecord(t, technicianRegister(),
                   {{"MAK_NO", QStringLiteral("T1")},
                    {"MAK_NAME", QStringLiteral("ช่างเอ")},
                    {"MAK_COM", QStringLiteral("10")}});

    // "นำอะไหล่เข้า Stock" › "ภาษีเหมาจ่าย": three belts bought in.
    {
        ProgramState state;
        state.accessLevel = 1;
        ScriptedPrompter prompter;
        DocumentEntry purchase(EntryProgram::Service, t.alias(), 3, state, prompter);
        purchase.setPrinter([](const EntryPrintRequest&, const QSqlDatabase&) {});
        ASSERT_TRUE(purchase.activate());
        purchase.add();
        purchase.setPartyCodeText(QStringLiteral("S0001"));
        purchase.enterPartyCode();
        purchase.chooseStaff(0);
        purchase.enterStaff();
        if (!purchase.panel().open)
            purchase.addLine();
        purchase.typeLineCode(QStringLiteral("P100"));
        purchase.enterLineCode();
        purchase.setPanelText(&DocumentEntry::LinePanel::quantity, QStringLiteral("3"));
        purchase.enterQuantity();
        purchase.lineOk();
        prompter.type(QStringLiteral("000001"));
        purchase.save();
        ASSERT_FALSE(purchase.editing()) << prompter.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(purchase.number(), QStringLiteral("PART3000001"));
    }
    EXPECT_DOUBLE_EQ(StockOnHand(db, QStringLiteral("P100")), 3.0);

    // "รับงานซ่อม / ส่งคืนให้ลูกค้า": the job taken in for the registered customer.
    JobStation s(t);
    s.job.add();
    s.job.setText(RepairJob::Field::CustNo, QStringLiteral("C0001"));
    s.job.customerCodeEntered();
    EXPECT_EQ(s.job.text(RepairJob::Field::CustName), QStringLiteral("สมชาย ใจดี"));
    s.job.setText(RepairJob::Field::Type, QStringLiteral("เครื่องซักผ้า"));
    s.job.setText(RepairJob::Field::Serial, QStringLiteral("WM-2024-01"));
    s.job.setText(RepairJob::Field::Fault, QStringLiteral("ถังไม่หมุน"));
    EXPECT_EQ(s.job.text(RepairJob::Field::Technician), QStringLiteral("ช่างเอ"));
    s.prompter.type(QStringLiteral("000001"));
    ASSERT_TRUE(s.job.save()) << s.prompter.texts().join(QLatin1Char('|')).toStdString();
    const QString job = s.job.currentNumber();
    EXPECT_EQ(job, QStringLiteral("SERV1000001"));

    // "เบิกอะไหล่ ใช้ในการซ่อม": one belt from stock and the labour, which touches no stock.
    {
        auto connection = t.connect(QStringLiteral("withdrawal"));
        ScriptedPrompter prompter;
        PartsWithdrawal desk(*connection, prompter);
        desk.open(job);
        ASSERT_TRUE(desk.job().has_value());
        EXPECT_EQ(desk.job()->servNo, job);
        ASSERT_TRUE(desk.start());
        desk.setMemo(QStringLiteral("เปลี่ยนสายพาน"));
        for (const auto& [code, qty] : {std::pair{"P100", "1"}, std::pair{"0LABOUR", "1"}}) {
            desk.newLine();
            desk.setPanelText(PartsWithdrawal::PanelField::Code, QString::fromLatin1(code));
            ASSERT_TRUE(desk.lookUp()) << code;
            desk.setPanelText(PartsWithdrawal::PanelField::Quantity, QString::fromLatin1(qty));
            desk.quantityEntered();
            ASSERT_TRUE(desk.saveLine()) << code;
        }
        ASSERT_TRUE(desk.save());
    }
    EXPECT_DOUBLE_EQ(StockOnHand(db, QStringLiteral("P100")), 2.0);
    // The job screen, back in front, shows the charge of the withdrawn lines.
    s.job.followLines();
    EXPECT_EQ(s.job.charge().total.format(2), QStringLiteral("450.00"));

    // "ทำใบเสนอราคา" on the job screen: a quotation of what was found.
    {
        auto connection = t.connect(QStringLiteral("quotation"));
        ScriptedPrompter prompter;
        RepairQuotation quotation(*connection, prompter);
        quotation.open();
        ASSERT_TRUE(quotation.quoteJob(job));
        EXPECT_EQ(quotation.lines().size(), 2);
        prompter.type(QStringLiteral("000001"));
        ASSERT_TRUE(quotation.save());
        EXPECT_EQ(quotation.quotation()->servNo, QStringLiteral("QUOT5000001"));
        const auto slip = quotation.slipData();
        ASSERT_TRUE(slip.has_value());
        const LaidOutPage page = layoutReport(ServiceSlips::quotation(*slip)).pages.value(0);
        EXPECT_EQ(texts(page, QStringLiteral("line.description")),
                  (QStringList{QStringLiteral("สายพาน"), QStringLiteral("ค่าแรง")}));
        EXPECT_EQ(page.text(QStringLiteral("total")), QStringLiteral("450.00"));
    }

    // "ซ่อมเสร็จ", then "คืนสินค้า", each followed by Save.
    s.job.finished();
    ASSERT_TRUE(s.job.save());
    EXPECT_EQ(ServiceShop::field(db, job, "PROCESS").toInt(), 1);
    s.job.handedBack();
    ASSERT_TRUE(s.job.save());
    EXPECT_EQ(ServiceShop::field(db, job, "PROCESS").toInt(), 2);
    EXPECT_EQ(textOf(ServiceShop::field(db, job, "RECV_DATE")), ThaiDateText(QDate::currentDate()));
    EXPECT_DOUBLE_EQ(ServiceShop::field(db, job, "TOTAL").toDouble(), 450.0);
    EXPECT_DOUBLE_EQ(ServiceShop::field(db, job, "FOR_MAKER").toDouble(), 45.0);

    // "พิมพ์ใบคืน": the return slip of the job, as the print command lays it out.
    const JobSlipData data = ServiceSlipStore::job(db, job);
    const LaidOutPage page = layoutReport(ServiceSlips::giveBack(1, data)).pages.value(0);
    EXPECT_EQ(page.text(QStringLiteral("customer.name")), QStringLiteral("สมชาย ใจดี"));
    EXPECT_EQ(texts(page, QStringLiteral("line.description")),
              (QStringList{QStringLiteral("สายพาน"), QStringLiteral("ค่าแรง")}));
    EXPECT_EQ(page.text(QStringLiteral("total")), QStringLiteral("450.00"));

    // At a counter with a receipt printer the same slip goes there, without the preview.
    FakeReceiptPrinter printer(ReceiptPrinterSettings::Connection::Serial);
    ASSERT_TRUE(printer.ready());
    ScopedStation station(printer.settings(512));
    ServiceShop::setting(db, "PAPER1", 1);
    ScriptedPrompter prompter;
    ASSERT_TRUE(ServicePrints::previewJobSlip(nullptr, prompter, db, job, false));
    EXPECT_TRUE(prompter.asked().isEmpty());
    // The roll layout at the 80 mm head's width, not the page cut down to it.
    EXPECT_EQ(EscPosStream::rasterImage(printer.commands()),
              SlipRaster::render(layoutReport(ServiceSlips::giveBackRoll(data, 80)), 512));
}

} // namespace
