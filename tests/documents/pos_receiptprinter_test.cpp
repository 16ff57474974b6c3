// The till on a station with a receipt printer: the slip goes straight to it as a picture,
// the drawer opens through it, and a printer without paper leaves the sale saved and its slip
// printable again.
#include "fakereceiptprinter.h"
#include "posfixture.h"
#include "screenkeys.h"
#include "tillsale.h"

#include "shopcore/documents/screens/posslipprinting.h"
#include "shopcore/documents/screens/tpos2.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/preview/printentrypoints.h"
#include "shopcore/print/printdocumentstore.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/print/sliprasterizer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Kind = EscPosCommand::Kind;

// The slip of the stored sale as the till lays it out, on the printer's head.
QImage renderedSlip(const QSqlDatabase& db, const QString& number, const PosPayment& paid) {
    const auto doc = PrintDocumentStore(db).load(number, 1);
    EXPECT_TRUE(doc.has_value());
    const auto layout = documentLayout(QStringLiteral("tPos_Slip4"));
    return SlipRaster::render(
        layoutReport(layout->report({*doc, PrintVariant::DeliveryOrInvoice, paid})), 576);
}

class TillOnReceiptPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(printer.ready());
        PosShop::seed(t.db());
        PosShop::setting(t.db(), "LINE5", QStringLiteral("3"));    // the slip with its lines
        PosShop::setting(t.db(), "COM_PORT", QStringLiteral("0")); // no drawer on a serial port
        program.loginName = QStringLiteral("cashier1");
    }

    // Rings up two products for a cash customer on the screen, takes 100 and presses the
    // thank-you button; the print question is answered Yes, then what `more` scripts.
    void sell(Tpos2& w, const std::function<void()>& more = {}) {
        ringUpTwoProductsPaidWithOneHundred(w, prompter);
        if (HasFatalFailure())
            return;
        if (more)
            more();
        QTest::keyClick(w.thankYouButton(), Qt::Key_Space);
    }

    TestDatabase t;
    FakeReceiptPrinter printer{ReceiptPrinterSettings::Connection::Network};
    ProgramState program;
    ScriptedPrompter prompter;
    const PosPayment paid{Money::fromInt(100), Money::fromDouble(44.50)};
};

TEST_F(TillOnReceiptPrinter, TheSlipPrintsThereWithoutADialogAndTheDrawerOpensThroughIt) {
    ReceiptPrinterSettings settings = printer.settings(576);
    settings.drawerOnPrinter = true;
    settings.drawerPin = 2;
    settings.pulseMs = 100;
    ScopedStation station(settings);
    ASSERT_TRUE(station.written());
    Tpos2 w(std::make_unique<PosSale>(t.alias(), 1, program, prompter));
    sell(w);

    EXPECT_EQ(prompter.texts(), (QStringList{PosText::SaveQuestion, PosText::PrintQuestion}));
    EXPECT_EQ(openPreview(), nullptr);
    const QList<EscPosCommand> commands = printer.commands();
    // The drawer at the received amount, then the slip: asked, sent, fed and cut, asked.
    EXPECT_EQ(EscPosStream::kinds(commands),
              (QList<Kind>{Kind::DrawerPulse, Kind::StatusRequest, Kind::StatusRequest,
                           Kind::Initialize, Kind::Raster, Kind::Feed, Kind::Cut,
                           Kind::StatusRequest, Kind::StatusRequest}));
    EXPECT_EQ(commands[0].bytes, QByteArray("\x1bp\x00\x32\x64", 5));
    const QStringList saved = PosShop::savedNumbers(t.db());
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(EscPosStream::rasterImage(commands), renderedSlip(t.db(), saved[0], paid));
}

TEST_F(TillOnReceiptPrinter, APrinterOutOfPaperKeepsTheSaleAndItsSlipPrintsOnceFilled) {
    ScopedStation station(printer.settings(576));
    printer.answerPaperOut();
    Tpos2 w(std::make_unique<PosSale>(t.alias(), 1, program, prompter));
    sell(w, [this] {
        prompter.yes();    // print again: still no paper
        prompter.cancel(); // give up for now
    });

    const QList<ScriptedPrompter::Asked> asked = prompter.asked();
    ASSERT_EQ(asked.size(), 4);
    for (int i : {2, 3}) {
        EXPECT_EQ(asked[i].kind, QStringLiteral("yesnocancel"));
        EXPECT_TRUE(asked[i].text.contains(QStringLiteral("กระดาษหมด")))
            << asked[i].text.toStdString();
        EXPECT_TRUE(asked[i].text.contains(QStringLiteral("บันทึกแล้ว")));
    }
    EXPECT_FALSE(EscPosStream::kinds(printer.commands()).contains(Kind::Raster));
    EXPECT_TRUE(prompter.scriptDone());
    // The sale is stored and the till is ready for the next one.
    const QStringList saved = PosShop::savedNumbers(t.db());
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(w.sale().step(), PosSale::Step::NoSale);

    // Paper in: Ctrl+P at the till prints the same slip again.
    printer.answerReady();
    printer.clear();
    prompter.clear();
    QTest::keyClick(w.customerCodeEdit(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(prompter.asked().isEmpty());
    EXPECT_EQ(EscPosStream::rasterImage(printer.commands()), renderedSlip(t.db(), saved[0], paid));
}

TEST_F(TillOnReceiptPrinter, FullPageFormsStayWithThePreview) {
    ScopedStation station(printer.settings(576));
    PosShop::setting(t.db(), "LINE5", QStringLiteral("1")); // the letter form
    Tpos2 w(std::make_unique<PosSale>(t.alias(), 1, program, prompter));
    sell(w);
    ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    preview->close();
    EXPECT_TRUE(printer.received().isEmpty());
}

} // namespace
