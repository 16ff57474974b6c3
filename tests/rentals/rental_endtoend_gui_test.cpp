// A customer's rental from the first key to the return slip, on the real counter window:
// two items rented and finished, the rent slip previewed and saved as PDF, one item brought
// back late and the return finished, the drawer opened each time; both documents found in
// the customer's history and in the rental reports.
#include "counterfixture.h"
#include "fakereceiptprinter.h"
#include "keyboard.h"
#include "ptypair.h"
#include "screenkeys.h"

#include "shopcore/documents/documentnumber.h"
#include "shopcore/print/preview/reportpreview.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/print/sliprasterizer.h"
#include "shopcore/rentals/rentalhistory.h"
#include "shopcore/rentals/rentalreports.h"
#include "shopcore/rentals/rentalslip.h"
#include "shopcore/rentals/rentalslips.h"
#include "shopcore/rentals/rentaltext.h"
#include "shopcore/rentals/screens/rentalslipprinting.h"
#include "shopcore/rentals/screens/trent.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace RentalShop;

QString pdfText(const QString& pdf) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(10000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// The shop of the story: VAT, short slips previewed first, the drawer on COM1 (a
// pseudo-terminal), a second item beside the fixture's DVD.
class RentalEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        seed(t.db());
        RentalBuild::item(t.db(), QStringLiteral("CD002"), 15, 30, 5, QStringLiteral("เพลงไทย"));
        RentalBuild::bought(t.db(), QStringLiteral("CD002"), 2);
        RentalBuild::setting(t.db(), "LINE9", QStringLiteral("0"));
        RentalBuild::setting(t.db(), "VIEW1", QStringLiteral("0"));
        RentalBuild::setting(t.db(), "VIEW2", QStringLiteral("0"));
        RentalBuild::setting(t.db(), "COM_PORT", QStringLiteral("1"));
        ASSERT_TRUE(drawer.ready()) << "socat could not make a pseudo-terminal pair";
        alias = t.alias();
        alias.com1 = drawer.drawerEnd();
    }

    TRent& open() {
        program.accessLevel = 1;
        auto counter = std::make_unique<RentalCounter>(alias, program, prompter);
        counter->setClock([this] { return today; });
        screen = std::make_unique<TRent>(std::move(counter));
        screen->counter().setSlipOutput(RentalSlipPrinting(screen.get(), prompter));
        screen->resize(1200, 760);
        screen->show();
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        return *screen;
    }
    // A click on a choice's round mark (the middle of a stretched choice is empty space).
    static void choose(QRadioButton* choice) {
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
    }
    // The preview that opened, saved as PDF and closed; its text.
    QString savePreview(const QString& name) {
        ReportPreview* preview = openPreview();
        EXPECT_NE(preview, nullptr);
        if (!preview)
            return {};
        const QString pdf = dir.filePath(name);
        EXPECT_TRUE(preview->saveAsPdf(pdf));
        preview->close();
        // Back at the counter, as the operator is once the preview is closed.
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        return pdfText(pdf);
    }

    TestDatabase t;
    AliasEntry alias;
    PtyPair drawer;
    ProgramState program;
    ScriptedPrompter prompter;
    QDate today = Today;
    std::unique_ptr<TRent> screen;
    QTemporaryDir dir;
    // The documents of the story, for the steps that look them up afterwards.
    QString rentNumber;
    QString returnNumber;
};

TEST_F(RentalEndToEnd, RentTwoFinishPrintReturnOneLateFinishTheReturn) {
    TRent& w = open();

    // --- rent two items and finish with "+": the first number of the series, then the slip
    keys(QStringLiteral("M001"));
    enter();
    keys(QStringLiteral("DVD001"));
    enter();
    keys(QStringLiteral("CD002"));
    enter();
    ASSERT_EQ(w.linesView()->model()->rowCount(), 2);
    EXPECT_EQ(w.display("grand")->text(), QStringLiteral("117.45")); // 35 + 2.45 + 80
    prompter.yes().type(QStringLiteral("000001")).yes();
    keys(QStringLiteral("+"));
    EXPECT_EQ(prompter.texts(), (QStringList{RentalText::SaveQuestion, NumberText::FirstPrompt,
                                             RentalText::PrintRentQuestion}));
    rentNumber = w.counter().currentRentNumber();
    EXPECT_EQ(rentNumber, QStringLiteral("RENT2000001"));
    EXPECT_EQ(drawer.received(), QByteArray("0"));
    EXPECT_TRUE(w.drawerPicture()->isVisible());
    EXPECT_EQ(focused(), w.memberEdit());
    EXPECT_TRUE(w.emergencyButton()->isEnabled());

    const QString slip = savePreview(QStringLiteral("rent.pdf"));
    for (const char* expected : {"RENT2000001", "M001", "15/01/2567", "16/01/2567", "35.00", "2.45",
                                 "80.00", "117.45", "7 %"})
        EXPECT_TRUE(slip.contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                  << slip.toStdString();

    // --- two days late, the DVD comes back: found by its code, returned, saved
    today = Today.addDays(3);
    prompter.clear();
    choose(w.modeButton(RentalMode::Return));
    ASSERT_TRUE(w.modeButton(RentalMode::Return)->isChecked());
    w.memberEdit()->setFocus();
    keys(QStringLiteral("M001"));
    enter();
    EXPECT_FALSE(w.drawerPicture()->isVisible()) << "the next customer hides the drawer";
    ASSERT_EQ(w.linesView()->model()->rowCount(), 2);
    keys(QStringLiteral("DVD001"));
    enter();
    ASSERT_TRUE(w.linePanel()->isVisible());
    alt(QChar(0x0E04)); // &คืน
    EXPECT_EQ(w.panelEdit(RentalCounter::Fine)->text(), QStringLiteral("20.00"));
    alt(QChar(0x0E17)); // บัน&ทึก
    ASSERT_EQ(w.linesView()->model()->rowCount(), 1);

    // --- the return finished with the finish button: its own series, its slip
    prompter.yes().type(QStringLiteral("000001")).yes();
    QTest::mouseClick(w.finishButton(), Qt::LeftButton);
    EXPECT_EQ(prompter.texts(), (QStringList{RentalText::SaveQuestion, NumberText::FirstPrompt,
                                             RentalText::PrintReturnQuestion}));
    returnNumber = w.counter().currentReturnNumber();
    EXPECT_EQ(returnNumber, QStringLiteral("RETN2000001"));
    EXPECT_EQ(drawer.received(), QByteArray("0"));
    const QString back = savePreview(QStringLiteral("return.pdf"));
    for (const char* expected : {"RETN2000001", "18/01/2567", "20.00", "50.00", "30.00"})
        EXPECT_TRUE(back.contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                  << back.toStdString();

    // What is stored: the rental of two lines, one of them back late under the return.
    RentalStore store(t.db());
    const QList<RentalLine> out = store.lines(QStringLiteral("M001"), RentalMode::Return);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].vCode, QStringLiteral("CD002"));
    EXPECT_EQ(out[0].vBill, rentNumber);
    const QList<RentalLine> returned = store.lines(QStringLiteral("M001"), RentalMode::Returned);
    ASSERT_EQ(returned.size(), 1);
    EXPECT_EQ(returned[0].vBill, rentNumber);
    EXPECT_EQ(returned[0].rBill, returnNumber);
    EXPECT_EQ(returned[0].fEnd, QStringLiteral("3"));
    EXPECT_EQ(returned[0].fineBath, Money::fromInt(20));
    EXPECT_EQ(returned[0].stkRet, 0);

    // --- both documents found afterwards: in the customer's history of the month ...
    const QList<QVariantMap> history =
        RentalHistory::Lines(t.db(), QStringLiteral("M001"), QDate(2024, 1, 1), QDate(2024, 1, 31),
                             RentalHistory::Order::ReturnNumber, today);
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].value(QStringLiteral("V_BILL")).toString(), rentNumber);
    EXPECT_EQ(history[0].value(QStringLiteral("R_BILL")).toString(), returnNumber);
    EXPECT_EQ(history[0].value(QStringLiteral("V_CODE")).toString(), QStringLiteral("DVD001"));
    EXPECT_EQ(history[1].value(QStringLiteral("V_BILL")).toString(), rentNumber);
    EXPECT_EQ(history[1].value(QStringLiteral("R_BILL")).toString(), QString()) << "still out";

    // ... and in the reports of January: the late return, the copy still out, the income.
    ReportParameters january;
    january.from = QStringLiteral("01/01/2567");
    january.to = QStringLiteral("31/01/2567");
    january.choices = {{RentalReport::Kind, 5}, {RentalReport::Order, 0}};
    const auto numbersIn = [&](const ReportRules& rules, const char* field) {
        QStringList out;
        const auto r = rules.compute(t.db(), january, nullptr);
        EXPECT_TRUE(r.has_value());
        for (const QVariantMap& row : r.value_or(ReportResult{}).rows)
            out << row.value(QString::fromLatin1(field)).toString();
        return out;
    };
    EXPECT_EQ(numbersIn(RentalStatusListRules(RentalStatusList::returnedLate()), "V_BILL"),
              QStringList{rentNumber});
    EXPECT_EQ(numbersIn(RentalStatusListRules(RentalStatusList::itemsOut()), "V_BILL"),
              QStringList{rentNumber});
    EXPECT_EQ(numbersIn(RentalIncomeRules(), "R_BILL"), (QStringList{returnNumber, QString()}));
    const auto income = RentalIncomeRules().compute(t.db(), january, nullptr);
    ASSERT_TRUE(income);
    EXPECT_EQ(income->total(QStringLiteral("fines")), Money::fromInt(20));
}

TEST_F(RentalEndToEnd, TheReprintPagePrintsAnEarlierRentalAgain) {
    RentalBuild::line(t.db(), QStringLiteral("M002"), QStringLiteral("DVD001"), 2,
                      QStringLiteral("1"), Today, QStringLiteral("RENT2000007"));
    TRent& w = open();
    choose(w.modeButton(RentalMode::Returned));
    ASSERT_TRUE(w.emergencyButton()->isVisible());
    QTest::mouseClick(w.emergencyButton(), Qt::LeftButton);
    ASSERT_EQ(w.pages()->currentIndex(), int(RentalCounter::Page::Reprint));
    QTableView* list = w.reprintView();
    ASSERT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), QStringLiteral("RENT2000007"));
    choose(w.reprintOrderButton(ReprintOrder::RentDate));
    EXPECT_EQ(w.counter().reprintOrder(), ReprintOrder::RentDate);
    QTest::mouseClick(w.reprintButton("reprintRent"), Qt::LeftButton);
    const QString slip = savePreview(QStringLiteral("again.pdf"));
    EXPECT_TRUE(slip.contains(QStringLiteral("RENT2000007"))) << slip.toStdString();
    EXPECT_TRUE(slip.contains(QStringLiteral("142.80"))) << slip.toStdString(); // 40 + 2.80 + 100
    QTest::mouseClick(w.reprintButton("reprintBack"), Qt::LeftButton);
    EXPECT_EQ(w.pages()->currentIndex(), int(RentalCounter::Page::Entry));
    EXPECT_EQ(w.display("grand")->text(), QStringLiteral("142.80")) << "the document reprinted";
    EXPECT_EQ(focused(), w.memberEdit());
}

// A counter with a receipt printer that holds the drawer: the finished rental's slip prints
// there at once, though the shop previews its slips first, and the drawer opens through it.
TEST_F(RentalEndToEnd, AStationWithAReceiptPrinterPrintsTheRentSlipThereWithoutADialog) {
    FakeReceiptPrinter printer(ReceiptPrinterSettings::Connection::Network);
    ASSERT_TRUE(printer.ready());
    ReceiptPrinterSettings settings = printer.settings(576);
    settings.drawerOnPrinter = true;
    ScopedStation station(settings);
    ASSERT_TRUE(station.written());
    TRent& w = open();
    keys(QStringLiteral("M001"));
    enter();
    keys(QStringLiteral("DVD001"));
    enter();
    prompter.yes().type(QStringLiteral("000001")).yes();
    keys(QStringLiteral("+"));
    EXPECT_EQ(prompter.texts(), (QStringList{RentalText::SaveQuestion, NumberText::FirstPrompt,
                                             RentalText::PrintRentQuestion}));
    EXPECT_EQ(openPreview(), nullptr);
    EXPECT_EQ(drawer.received(), QByteArray()) << "the drawer hangs on the printer";

    const QList<EscPosCommand> commands = printer.commands();
    ASSERT_FALSE(commands.isEmpty());
    EXPECT_EQ(commands[0].kind, EscPosCommand::Kind::DrawerPulse);
    // The roll layout at the 80 mm head's width, not the page cut down to it.
    const RentalSlip slip =
        RentalSlipStore::read(t.db(), RentalSlipKind::Rent, w.counter().currentRentNumber());
    EXPECT_EQ(EscPosStream::rasterImage(commands),
              SlipRaster::render(layoutReport(RentalRollSlip(slip, PaperSize::RollWide)), 576));
}

} // namespace
