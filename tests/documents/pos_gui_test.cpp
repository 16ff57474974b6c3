// The till screen with real keys on real widgets: the scanner types a code and Enter.
#include "posfixture.h"

#include "shopcore/documents/screens/posslipprinting.h"
#include "shopcore/documents/screens/tpos2.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/print/preview/reportpreview.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Seeds the shop for every test and opens the till screen with a fixed clock. Slip requests are
// only recorded in printed unless real printing is chosen.
class PosScreenTest : public ::testing::Test {
protected:
    void SetUp() override { PosShop::seed(t.db()); }

    enum class Slips { Recorded, Printed };
    // The screen takes ownership of the sale, and calling open again replaces it. The default slip
    // printer just appends each request to printed.
    Tpos2& open(int kind = 1, Slips slips = Slips::Recorded) {
        program.loginName = QStringLiteral("cashier1");
        auto sale = std::make_unique<PosSale>(t.alias(), kind, program, prompter);
        sale->setClock([] { return PosShop::Now; });
        sale->setSlipPrinter(
            [this](const PosSlipRequest& request, const QSqlDatabase&) { printed << request; });
        // Kept because the sale is moved into the screen; it stays valid as long as screen does.
        PosSale* made = sale.get();
        screen = std::make_unique<Tpos2>(std::move(sale));
        // PosSlipPrinting needs the screen, so it can only be set once the screen exists.
        if (slips == Slips::Printed)
            made->setSlipPrinter(PosSlipPrinting(screen.get(), prompter));
        screen->resize(1024, 700);
        screen->show();
        screen->activateWindow();
        // Focus checks need the window to be active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        // Called for the station of the sale's shift once the screen is up.
        OpenShift(t, made->shift().station());
        return *screen;
    }
    // Thai text typed key by key (QTest's own typing knows only Latin letters).
    static void typeThai(QWidget* w, const QString& text) {
        // Each character goes as a press and a release carrying its text under Key_unknown, so the
        // widget inserts it whatever the key layout.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QApplication::sendEvent(w, &release);
        }
    }
    // Types text and presses Enter on one widget.
    static void type(QWidget* w, const QString& text) {
        QTest::keyClicks(w, text);
        QTest::keyClick(w, Qt::Key_Return);
    }
    // The scanner: the digits fast, then Enter.
    void scan(const QString& code) { type(screen->productCodeEdit(), code); }
    // The customer code plus Enter begins a sale; 00001 is the default customer.
    void startSale(const QString& customer = QStringLiteral("00001")) {
        type(screen->customerCodeEdit(), customer);
    }

    TestDatabase t;
    ProgramState program;
    ScriptedPrompter prompter;
    // Every slip request the recording printer received, in order.
    QList<PosSlipRequest> printed;
    // Recreated by open; tests reset it before opening a second screen.
    std::unique_ptr<Tpos2> screen;
};

TEST_F(PosScreenTest, ScanningCodesRingsUpTheSale) {
    Tpos2& w = open();
    EXPECT_TRUE(w.customerCodeEdit()->hasFocus());
    EXPECT_FALSE(w.productCodeEdit()->isEnabled());
    EXPECT_FALSE(w.hintLabel()->isVisible());
    EXPECT_EQ(w.amountDueLabel()->text(), QStringLiteral("0.00"));

    // Typing 0000 ends with 00001 in the field and locks it.
    startSale(QStringLiteral("0000"));
    EXPECT_EQ(w.customerCodeEdit()->text(), QStringLiteral("00001"));
    EXPECT_FALSE(w.customerCodeEdit()->isEnabled());
    EXPECT_EQ(w.customerNameEdit()->text(), QStringLiteral("ลูกค้าเงินสด"));
    EXPECT_TRUE(w.productCodeEdit()->hasFocus());
    EXPECT_TRUE(w.hintLabel()->isVisible());
    EXPECT_EQ(w.hintLabel()->text(), QStringLiteral(" กด * , / , - , + , Alt+1,  Alt+3, ?"));

    // Scanning the same code twice adds a second row instead of raising the quantity.
    scan(QStringLiteral("8850001"));
    scan(QStringLiteral("8850003"));
    scan(QStringLiteral("8850001"));
    EXPECT_EQ(w.linesView()->model()->rowCount(), 3);
    // 10.00 + 45.50 + 10.00 = 65.50.
    EXPECT_EQ(w.amountDueLabel()->text(), QStringLiteral("65.50"));
    EXPECT_TRUE(w.productCodeEdit()->text().isEmpty());
    EXPECT_TRUE(w.productCodeEdit()->hasFocus());

    // An unknown code tells CodeNotFound, adds no row and keeps the focus in the code field.
    scan(QStringLiteral("0000000"));
    EXPECT_EQ(prompter.texts(), QStringList{PosText::CodeNotFound});
    EXPECT_EQ(w.linesView()->model()->rowCount(), 3);
    EXPECT_TRUE(w.productCodeEdit()->hasFocus());
}

TEST_F(PosScreenTest, TheQuantityAndDiscountKeysOpenTheirFields) {
    Tpos2& w = open();
    startSale();
    EXPECT_FALSE(w.quantityEdit()->isVisible());
    // The asterisk opens the quantity field prefilled with 1 and puts nothing into the code field.
    QTest::keyClick(w.productCodeEdit(), Qt::Key_Asterisk);
    EXPECT_TRUE(w.productCodeEdit()->text().isEmpty()) << "the key is a command, not text";
    ASSERT_TRUE(w.quantityEdit()->isVisible());
    EXPECT_TRUE(w.quantityEdit()->hasFocus());
    EXPECT_EQ(w.quantityEdit()->text(), QStringLiteral("1"));
    // Selecting first makes the typed 12 replace the 1.
    w.quantityEdit()->selectAll();
    type(w.quantityEdit(), QStringLiteral("12"));
    EXPECT_TRUE(w.productCodeEdit()->hasFocus());
    // The slash opens the line discount field.
    QTest::keyClick(w.productCodeEdit(), Qt::Key_Slash);
    ASSERT_TRUE(w.lineDiscountEdit()->hasFocus());
    w.lineDiscountEdit()->selectAll();
    type(w.lineDiscountEdit(), QStringLiteral("10"));
    scan(QStringLiteral("8850001")); // 12 at 9.00 less 10 %
    EXPECT_EQ(w.amountDueLabel()->text(), QStringLiteral("97.20"));
    // Both fields close once the line is rung up.
    EXPECT_FALSE(w.quantityEdit()->isVisible());
    EXPECT_FALSE(w.lineDiscountEdit()->isVisible());
}

TEST_F(PosScreenTest, ControlKeysGiveTheCashDiscountAndTheSalespeople) {
    // Kind 2 totals are 1.07 times the prices: 55.50 becomes 59.385.
    Tpos2& w = open(2);
    startSale();
    scan(QStringLiteral("8850001"));
    scan(QStringLiteral("8850003"));
    // Ctrl+A opens the cash discount panel.
    QTest::keyClick(w.productCodeEdit(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(w.cashDiscountPanel()->isVisible());
    EXPECT_TRUE(w.cashDiscountEdit()->hasFocus());
    w.cashDiscountEdit()->selectAll();
    type(w.cashDiscountEdit(), QStringLiteral("5.5"));
    EXPECT_FALSE(w.cashDiscountPanel()->isVisible());
    // (55.50 − 5.50) × 1.07 = 53.50.
    EXPECT_EQ(w.amountDueLabel()->text(), QStringLiteral("53.50"));

    // Alt+3 opens the salesperson list; Down and Enter pick S02.
    QTest::keyClick(w.productCodeEdit(), Qt::Key_3, Qt::AltModifier);
    ASSERT_TRUE(w.salespersonList()->isVisible());
    EXPECT_TRUE(w.salespersonList()->hasFocus());
    QTest::keyClick(w.salespersonList(), Qt::Key_Down);
    QTest::keyClick(w.salespersonList(), Qt::Key_Return);
    EXPECT_EQ(w.sale().header().saleNo, QStringLiteral("S02"));
    EXPECT_TRUE(w.productCodeEdit()->hasFocus());

    // The button does what Ctrl+A does.
    QTest::mouseClick(w.cashDiscountButton(), Qt::LeftButton);
    // Opened again, the amount due shows the undiscounted 59.39.
    EXPECT_TRUE(w.cashDiscountPanel()->isVisible());
    // 59.385 is asked as 59.39: shown figures round halves away from zero.
    EXPECT_EQ(w.amountDueLabel()->text(), QStringLiteral("59.39"));
}

TEST_F(PosScreenTest, MinusThenEnterOnTheGridDeletesALine) {
    Tpos2& w = open();
    startSale();
    scan(QStringLiteral("8850001"));
    scan(QStringLiteral("8850003"));
    // The minus stays in the code field while focus moves to the grid of lines.
    QTest::keyClick(w.productCodeEdit(), Qt::Key_Minus);
    EXPECT_EQ(w.productCodeEdit()->text(), QStringLiteral("-"));
    ASSERT_TRUE(w.linesView()->hasFocus());
    // Up moves to the first line, 8850001, the line that gets deleted.
    QTest::keyClick(w.linesView(), Qt::Key_Up);
    // The yes answers the delete question.
    prompter.yes();
    QTest::keyClick(w.linesView(), Qt::Key_Return);
    EXPECT_EQ(prompter.texts(), QStringList{PosText::DeleteLine});
    EXPECT_EQ(w.linesView()->model()->rowCount(), 1);
    // 45.50, the 8850003 line, is what remains.
    EXPECT_EQ(w.amountDueLabel()->text(), QStringLiteral("45.50"));
    EXPECT_TRUE(w.productCodeEdit()->hasFocus());
    EXPECT_TRUE(w.productCodeEdit()->text().isEmpty());
}

TEST_F(PosScreenTest, EmptyEnterSearchesAndEnterInTheSearchAddsTheProduct) {
    Tpos2& w = open();
    startSale();
    // Enter in the empty code field opens the search over all four products.
    QTest::keyClick(w.productCodeEdit(), Qt::Key_Return);
    ASSERT_TRUE(w.searchPanel()->isVisible());
    EXPECT_TRUE(w.searchEdit()->hasFocus());
    EXPECT_EQ(w.searchView()->model()->rowCount(), 4);
    // Searches by name instead of by code; typing then moves the current row to the first match,
    // row 3.
    QTest::mouseClick(w.searchByNameButton(), Qt::LeftButton);
    typeThai(w.searchEdit(), QStringLiteral("สบ"));
    EXPECT_EQ(w.searchView()->currentIndex().row(), 3);
    // Enter in the search adds the current product, 8850004, and closes the panel.
    QTest::keyClick(w.searchEdit(), Qt::Key_Return);
    EXPECT_FALSE(w.searchPanel()->isVisible());
    EXPECT_TRUE(w.productCodeEdit()->hasFocus());
    ASSERT_EQ(w.linesView()->model()->rowCount(), 1);
    EXPECT_EQ(w.linesView()->model()->index(0, PosLinesModel::Code).data(),
              QStringLiteral("8850004"));
}

TEST_F(PosScreenTest, TheCustomerListFillsTheCodeField) {
    Tpos2& w = open();
    // Enter in the empty customer field opens the customer list.
    QTest::keyClick(w.customerCodeEdit(), Qt::Key_Return);
    ASSERT_TRUE(w.customerListPanel()->isVisible());
    EXPECT_TRUE(w.customerListView()->hasFocus());
    // Down picks the second customer, 00020.
    QTest::keyClick(w.customerListView(), Qt::Key_Down);
    QTest::keyClick(w.customerListView(), Qt::Key_Return);
    EXPECT_FALSE(w.customerListPanel()->isVisible());
    EXPECT_EQ(w.customerCodeEdit()->text(), QStringLiteral("00020"));
    EXPECT_TRUE(w.customerCodeEdit()->hasFocus());
    // The list only fills the code; a second Enter looks up the name.
    QTest::keyClick(w.customerCodeEdit(), Qt::Key_Return);
    EXPECT_EQ(w.customerNameEdit()->text(), QStringLiteral("บริษัท เครดิต จำกัด"));
}

TEST_F(PosScreenTest, PlusSavesThenTheCashGivesChangeAndTheSlip) {
    Tpos2& w = open();
    startSale();
    scan(QStringLiteral("8850001"));
    scan(QStringLiteral("8850003"));
    EXPECT_FALSE(w.paymentPanel()->isVisible());
    // The yes answers the save question that the plus key asks.
    prompter.yes();
    QTest::keyClick(w.productCodeEdit(), Qt::Key_Plus);
    ASSERT_TRUE(w.paymentPanel()->isVisible());
    EXPECT_TRUE(w.receivedEdit()->hasFocus());
    EXPECT_FALSE(w.thankYouButton()->isEnabled());

    // 50 is less than the 55.50 due, so the field is cleared and the money asked again.
    type(w.receivedEdit(), QStringLiteral("50"));
    EXPECT_EQ(prompter.last(), PosText::NotEnoughMoney);
    EXPECT_TRUE(w.receivedEdit()->text().isEmpty());
    EXPECT_TRUE(w.receivedEdit()->hasFocus());
    // 100 shows as 100.00 and gives 44.50 change.
    type(w.receivedEdit(), QStringLiteral("100"));
    EXPECT_EQ(w.receivedEdit()->text(), QStringLiteral("100.00"));
    EXPECT_EQ(w.changeLabel()->text(), QStringLiteral("44.50"));
    EXPECT_TRUE(w.thankYouButton()->isEnabled());
    EXPECT_TRUE(w.thankYouButton()->hasFocus());

    // The yes answers the print question.
    prompter.yes();
    QTest::keyClick(w.thankYouButton(), Qt::Key_Space);
    EXPECT_EQ(prompter.last(), PosText::PrintQuestion);
    ASSERT_EQ(printed.size(), 1);
    // Recorded by the fixture's printer with the saved number and the change.
    EXPECT_EQ(printed[0].number, QStringLiteral("SALE1000001"));
    EXPECT_EQ(printed[0].change, *Money::parse(QStringLiteral("44.50")));
    EXPECT_FALSE(w.paymentPanel()->isVisible());
    // The screen is back at a new sale, waiting for the customer code.
    EXPECT_EQ(w.linesView()->model()->rowCount(), 0);
    EXPECT_TRUE(w.customerCodeEdit()->isEnabled());
    EXPECT_TRUE(w.customerCodeEdit()->hasFocus());
    EXPECT_EQ(w.amountDueLabel()->text(), QStringLiteral("0.00"));
}

TEST_F(PosScreenTest, TheAmountShownIsTheAmountTaken) {
    Tpos2& w = open(2);
    startSale();
    scan(QStringLiteral("8850001"));
    scan(QStringLiteral("8850003"));
    // The due is 59.385 and shows rounded up to 59.39.
    const QString shown = w.amountDueLabel()->text(); // 59.385 due
    EXPECT_EQ(shown, QStringLiteral("59.39"));
    prompter.yes();
    QTest::keyClick(w.productCodeEdit(), Qt::Key_Plus);
    ASSERT_TRUE(w.receivedEdit()->hasFocus());
    // Paying exactly the shown 59.39 is enough and leaves 0.00 change.
    type(w.receivedEdit(), shown);
    EXPECT_TRUE(prompter.texts().isEmpty() || prompter.last() != PosText::NotEnoughMoney);
    EXPECT_EQ(w.changeLabel()->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(w.thankYouButton()->isEnabled());
}

TEST_F(PosScreenTest, TheTotalsPanelIsYellowOrRedAndClosingAsksForAnOpenSale) {
    // Kind 1 shows a yellow totals panel with a large amount font.
    EXPECT_EQ(open(1).totalsPanel()->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_GE(screen->amountDueLabel()->font().pointSize(), 30);
    // The first screen goes before the second opens.
    screen.reset();
    Tpos2& w = open(2);
    EXPECT_EQ(w.totalsPanel()->palette().color(QPalette::Window), QColor(Qt::red));
    startSale();
    scan(QStringLiteral("8850001"));
    // Cancelling the close question keeps the screen open.
    prompter.cancel();
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    // No closes the screen without saving the open sale.
    prompter.no();
    EXPECT_TRUE(w.close());
    EXPECT_EQ(PosShop::savedNumbers(t.db()), QStringList());
}

TEST_F(PosScreenTest, CommandCharactersInsideAScannedCodeAreTyped) {
    Tpos2& w = open();
    startSale();
    const QStringList codes = {QStringLiteral("NB-001"), QStringLiteral("X*2"),
                               QStringLiteral("A/B"), QStringLiteral("P+1"), QStringLiteral("Q?")};
    for (const QString& code : codes)
        PosShop::product(t.db(), {code.toLatin1().constData(), "สมุด", 20, 50});
    for (const QString& code : codes)
        scan(code);
    // Every code was typed as text: no message, no panel.
    EXPECT_TRUE(prompter.asked().isEmpty())
        << prompter.texts().join(QLatin1Char('|')).toStdString();
    QStringList rung;
    for (int r = 0; r < w.linesView()->model()->rowCount(); ++r)
        rung << w.linesView()->model()->index(r, PosLinesModel::Code).data().toString();
    EXPECT_EQ(rung, codes);
    EXPECT_TRUE(w.productCodeEdit()->hasFocus());
    // In the empty field the same key is still the command.
    QTest::keyClick(w.productCodeEdit(), Qt::Key_Minus);
    EXPECT_TRUE(w.linesView()->hasFocus());
}

TEST_F(PosScreenTest, PrefilledEntriesOpenSelectedSoTypingReplacesThem) {
    Tpos2& w = open(2);
    startSale();
    QTest::keyClick(w.productCodeEdit(), Qt::Key_Asterisk);
    ASSERT_TRUE(w.quantityEdit()->hasFocus());
    // The prefilled 1 is selected, so typing replaces it.
    EXPECT_EQ(w.quantityEdit()->selectedText(), QStringLiteral("1"));
    type(w.quantityEdit(), QStringLiteral("3"));
    QTest::keyClick(w.productCodeEdit(), Qt::Key_Slash);
    ASSERT_TRUE(w.lineDiscountEdit()->hasFocus());
    EXPECT_EQ(w.lineDiscountEdit()->selectedText(), QStringLiteral("0"));
    type(w.lineDiscountEdit(), QStringLiteral("10"));
    scan(QStringLiteral("8850001"));
    ASSERT_EQ(w.sale().lines()->rowCount(), 1);
    EXPECT_EQ(w.sale().lines()->lines().at(0).proQty, 3) << "typing 3 over the 1 gives 3";
    EXPECT_EQ(w.sale().lines()->lines().at(0).discount, 10);

    // The cash discount panel opens with 0 selected; typing 7 sets a discount of 7.
    QTest::keyClick(w.productCodeEdit(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(w.cashDiscountEdit()->hasFocus());
    EXPECT_EQ(w.cashDiscountEdit()->selectedText(), QStringLiteral("0"));
    type(w.cashDiscountEdit(), QStringLiteral("7"));
    EXPECT_EQ(w.sale().totals().discount, Money::fromInt(7));
}

TEST_F(PosScreenTest, EnterPressesTheThankYouButton) {
    Tpos2& w = open();
    startSale();
    scan(QStringLiteral("8850001"));
    prompter.yes();
    QTest::keyClick(w.productCodeEdit(), Qt::Key_Plus);
    // The Enter that takes the cash only moves focus to the thank-you button.
    type(w.receivedEdit(), QStringLiteral("20"));
    ASSERT_TRUE(w.thankYouButton()->hasFocus());
    EXPECT_TRUE(w.paymentPanel()->isVisible()) << "the Enter of the cash does not finish too";
    EXPECT_TRUE(printed.isEmpty());
    prompter.yes();
    // A second Enter, on the button, finishes the sale like Space does.
    QTest::keyClick(w.thankYouButton(), Qt::Key_Return);
    EXPECT_EQ(prompter.last(), PosText::PrintQuestion);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_FALSE(w.paymentPanel()->isVisible());
    EXPECT_TRUE(w.customerCodeEdit()->hasFocus());
}

TEST_F(PosScreenTest, EscapeReturnsToTheCodeFieldFromEveryPanel) {
    // No salesperson registered: the list is empty.
    runSql(t.db(), QStringLiteral("DELETE FROM sale"), "test");
    Tpos2& w = open(2);
    startSale();
    scan(QStringLiteral("8850001"));
    const QString due = w.amountDueLabel()->text();

    // For each case: how to open it, the widget that must show and then hide (nullptr when none),
    // and the widget that must have focus while open.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<QWidget*()> panel; // visible while open, hidden after Escape
        std::function<QWidget*()> focused;
    };
    const Case cases[] = {
        {"quantity", [&] { QTest::keyClick(w.productCodeEdit(), Qt::Key_Asterisk); },
         [&] { return w.quantityEdit(); }, [&] { return w.quantityEdit(); }},
        {"line discount", [&] { QTest::keyClick(w.productCodeEdit(), Qt::Key_Slash); },
         [&] { return w.lineDiscountEdit(); }, [&] { return w.lineDiscountEdit(); }},
        {"cash discount",
         [&] { QTest::keyClick(w.productCodeEdit(), Qt::Key_A, Qt::ControlModifier); },
         [&] { return w.cashDiscountPanel(); }, [&] { return w.cashDiscountEdit(); }},
        {"empty salesperson list",
         [&] { QTest::keyClick(w.productCodeEdit(), Qt::Key_3, Qt::AltModifier); },
         [&] { return w.salespersonList(); }, [&] { return w.salespersonList(); }},
        {"search field", [&] { QTest::keyClick(w.productCodeEdit(), Qt::Key_Return); },
         [&] { return w.searchPanel(); }, [&] { return w.searchEdit(); }},
        {"search grid",
         [&] {
             // Opens the search, then moves focus from its field into its grid.
             QTest::keyClick(w.productCodeEdit(), Qt::Key_Return);
             w.searchView()->setFocus();
         },
         [&] { return w.searchPanel(); }, [&] { return w.searchView(); }},
        {"lines after minus", [&] { QTest::keyClick(w.productCodeEdit(), Qt::Key_Minus); },
         [&]() -> QWidget* { return nullptr; }, [&] { return w.linesView(); }},
    };
    for (const Case& c : cases) {
        c.open();
        ASSERT_TRUE(c.focused()->hasFocus()) << c.name;
        if (QWidget* panel = c.panel()) {
            EXPECT_TRUE(panel->isVisible()) << c.name;
        }
        // A typed 9 checks that Escape drops it instead of applying the discount.
        if (c.focused() == w.cashDiscountEdit())
            QTest::keyClicks(w.cashDiscountEdit(), QStringLiteral("9")); // typed, not taken
        QTest::keyClick(c.focused(), Qt::Key_Escape);
        EXPECT_TRUE(w.productCodeEdit()->hasFocus()) << c.name;
        EXPECT_TRUE(w.productCodeEdit()->text().isEmpty()) << c.name;
        if (QWidget* panel = c.panel()) {
            EXPECT_FALSE(panel->isVisible()) << c.name;
        }
        // An unchanged due and one line show that none of the closed fields changed the sale.
        EXPECT_EQ(w.amountDueLabel()->text(), due) << c.name;
        EXPECT_EQ(w.sale().lines()->rowCount(), 1) << c.name;
    }
    EXPECT_TRUE(prompter.asked().isEmpty())
        << prompter.texts().join(QLatin1Char('|')).toStdString();

    // Enter on the empty salesperson list also goes back.
    QTest::keyClick(w.productCodeEdit(), Qt::Key_3, Qt::AltModifier);
    ASSERT_TRUE(w.salespersonList()->hasFocus());
    // Enter on the empty list also goes back to the code field.
    QTest::keyClick(w.salespersonList(), Qt::Key_Return);
    EXPECT_TRUE(w.productCodeEdit()->hasFocus());
    EXPECT_FALSE(w.salespersonList()->isVisible());

    // What was typed into a closed field is not taken: the next line is one at no discount.
    scan(QStringLiteral("8850001"));
    // The quantity 12, discount 10 and cash 9 typed into closed fields are not applied: the new
    // line has quantity 1 and no discount.
    ASSERT_EQ(w.sale().lines()->rowCount(), 2);
    EXPECT_EQ(w.sale().lines()->lines().at(1).proQty, 1);
    EXPECT_EQ(w.sale().lines()->lines().at(1).discount, 0);
}

TEST_F(PosScreenTest, EscapeAndEnterLeaveEmptyListsBeforeTheSale) {
    // With no customers, the customer list is empty.
    runSql(t.db(), QStringLiteral("DELETE FROM customer"), "test");
    Tpos2& w = open();
    QTest::keyClick(w.customerCodeEdit(), Qt::Key_Return);
    ASSERT_TRUE(w.customerListPanel()->isVisible());
    ASSERT_TRUE(w.customerListView()->hasFocus());
    // Escape closes the empty list back to the code field.
    QTest::keyClick(w.customerListView(), Qt::Key_Escape);
    EXPECT_FALSE(w.customerListPanel()->isVisible());
    EXPECT_TRUE(w.customerCodeEdit()->hasFocus());
    QTest::keyClick(w.customerCodeEdit(), Qt::Key_Return);
    ASSERT_TRUE(w.customerListView()->hasFocus());
    // Enter on the empty list also closes it without any message.
    QTest::keyClick(w.customerListView(), Qt::Key_Return);
    EXPECT_FALSE(w.customerListPanel()->isVisible());
    EXPECT_TRUE(w.customerCodeEdit()->hasFocus());
    EXPECT_TRUE(prompter.asked().isEmpty());
}

TEST_F(PosScreenTest, TheCodeColumnFitsThirteenDigitsAndTheNameTakesTheRest) {
    Tpos2& w = open();
    QHeaderView* header = w.linesView()->horizontalHeader();
    const int digits =
        w.linesView()->fontMetrics().horizontalAdvance(QStringLiteral("8850123456787"));
    // Wider than thirteen digits but narrower than one and a half times them.
    EXPECT_GT(header->sectionSize(PosLinesModel::Code), digits);
    EXPECT_LT(header->sectionSize(PosLinesModel::Code), digits * 3 / 2);
    int others = 0;
    for (int c = 0; c < PosLinesModel::ColumnCount; ++c)
        others += c == PosLinesModel::Name ? 0 : header->sectionSize(c);
    // The name column takes whatever the other columns leave of the viewport.
    EXPECT_EQ(header->sectionSize(PosLinesModel::Name) + others,
              w.linesView()->viewport()->width());
}

TEST_F(PosScreenTest, TheAmountDueKeepsItsSizeInEverySkin) {
    // SKINS_DIR is a macro path to the stylesheet files; the test needs at least one.
    const QStringList skins = QDir(QStringLiteral(SKINS_DIR)).entryList({QStringLiteral("*.skn")});
    ASSERT_FALSE(skins.isEmpty());
    for (const QString& name : skins) {
        QFile file(QDir(QStringLiteral(SKINS_DIR)).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // Applied to the whole application, so it must be cleared after the loop.
        qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
        Tpos2& w = open();
        EXPECT_EQ(w.amountDueLabel()->font().pointSize(), 36) << name.toStdString();
        EXPECT_TRUE(w.amountDueLabel()->font().bold()) << name.toStdString();
        // Each skin gets a fresh screen.
        screen.reset();
    }
    // The default stylesheet is restored for the tests that follow.
    qApp->setStyleSheet(QString());
}

TEST_F(PosScreenTest, TheSlipOfASaleUnderAShortPrefixPrints) {
    // A store from before prefixes had to be four characters long: the number alone
    // ("S1000001") does not tell the kind.
    PosShop::setting(t.db(), "PREFIX1", QStringLiteral("S"));
    PosShop::setting(t.db(), "PREFIX2", QStringLiteral("V"));
    for (int kind : {1, 2}) {
        Tpos2& w = open(kind, Slips::Printed);
        startSale();
        scan(QStringLiteral("8850001"));
        // Yes to the save question, then the first sequence, because a short prefix asks on every
        // save.
        prompter.yes().type(QStringLiteral("000001")); // the series has no number yet
        QTest::keyClick(w.productCodeEdit(), Qt::Key_Plus);
        // The number is known once the plus key has saved the sale.
        const QString number = w.sale().currentNumber();
        ASSERT_EQ(number, kind == 1 ? QStringLiteral("S1000001") : QStringLiteral("V2000001"));
        type(w.receivedEdit(), QStringLiteral("100"));
        const QString change = w.changeLabel()->text();
        // 100 − 10.00 = 90.00 for kind 1, and 100 − 10.70 = 89.30 for kind 2, whose price is 1.07
        // times higher.
        EXPECT_EQ(change, kind == 1 ? QStringLiteral("90.00") : QStringLiteral("89.30"));
        // Cleared so that only the print question is recorded.
        prompter.clear();
        prompter.yes();
        QTest::keyClick(w.thankYouButton(), Qt::Key_Space);
        EXPECT_EQ(prompter.texts(), QStringList{PosText::PrintQuestion}) << kind;
        // Printing was given the screen, so the preview is a child of it.
        const QList<ReportPreview*> previews = w.findChildren<ReportPreview*>();
        ASSERT_EQ(previews.size(), 1) << kind;
        // The page's change field prints what the screen's change label showed.
        EXPECT_EQ(previews[0]->report().pages[0].text(QStringLiteral("change")).toStdString(),
                  change.toStdString());
        previews[0]->close();
        // The screen goes before the next kind opens its own.
        screen.reset();
    }
}

} // namespace
