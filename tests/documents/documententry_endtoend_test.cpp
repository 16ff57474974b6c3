// A tax invoice from the first key to its printed pages in a PDF file, on the real screen
// and the real printing.
#include "entryfixture.h"
#include "screenkeys.h"

#include "shopcore/documents/screens/tmobile.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/vatrate.h"
#include "shopcore/ui/windowcontext.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A print button (the first by default) pressed on the shown document, its preview saved as a PDF
// and read back as text.
QString printedText(Tmobile& w, int button = 0) {
    QTest::keyClick(w.printButton(button), Qt::Key_Space);
    ReportPreview* preview = openPreview();
    if (!preview)
        return {};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("invoice.pdf"));
    const bool saved = preview->saveAsPdf(pdf);
    preview->close();
    if (!saved)
        return {};
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(10000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// The document-entry window of kind 2 on a full-page store, a tax invoice of three 8850004 typed
// on it with keys and saved.
struct TypedInvoice {
    explicit TypedInvoice(const TestDatabase& t) {
        program.edition = QStringLiteral("Ortiga");
        program.accessLevel = 2;
        program.documentKind = 2;
        WindowContext context;
        context.alias = t.alias();
        context.prompter = &prompter;
        context.state = &program;
        w.reset(createDocumentEntry(EntryProgram::Retail, context));
        w->entry().setClock([] { return PosShop::Now.date(); });
        w->show();
        w->activateWindow();
        active = QTest::qWaitForWindowActive(w.get());
        if (!active)
            return;
        QTest::keyClick(w->addButton(), Qt::Key_Space);
        typeAndEnter(w->partyCodeEdit(), QStringLiteral("00001"));
        QTest::keyClick(w->staffList(), Qt::Key_Return);
        typeAndEnter(w->lineCodeEdit(), QStringLiteral("8850004"));
        // The quantity follows the code; the serial number and the second description after it.
        typeAndEnter(w->quantityEdit(), QStringLiteral("3"));
        QTest::keyClick(w->serialEdit(), Qt::Key_Return);
        QTest::keyClick(w->detailEdit(), Qt::Key_Return);
        QTest::keyClick(w->priceEdit(), Qt::Key_Return);
        QTest::keyClick(w->lineDiscountEdit(), Qt::Key_Return);
        QTest::keyClick(w->lineOkButton(), Qt::Key_Return);
        QTest::keyClick(w->saveButton(), Qt::Key_Space);
    }
    bool saved() const { return active && !w->entry().editing(); }

    bool active = false;
    ProgramState program;
    ScriptedPrompter prompter;
    std::unique_ptr<Tmobile> w;
};

TEST(DocumentEntryEndToEnd, ATaxInvoiceTypedOnTheScreenPrintsToPdf) {
    TestDatabase t;
    EntryShop::seed(t.db());
    PosShop::setting(t.db(), "LINE5", QStringLiteral("1")); // the full page
    TypedInvoice typed(t);
    ASSERT_TRUE(typed.saved()) << typed.prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(typed.w->numberEdit()->text(), QStringLiteral("VATS2000001"));

    const QString printed = printedText(*typed.w);
    ASSERT_FALSE(printed.isEmpty()) << "VIEW1 0 previews";
    // 3 x 33.3333 = 99.9999: the page shows it to the satang.
    for (const char* expected :
         {"VATS-2-000001", "15/01/2567", "8850004", "100.00", "7.00", "107.00"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                     << printed.toStdString();
}

// A copy is the invoice that was issued: after the customer moved, the shop changed its
// particulars and a rate row was added, the reprint reads as the first print, but for the word
// that marks it a copy.
TEST(DocumentEntryEndToEnd, AReprintShowsTheInvoiceAsItWasIssued) {
    TestDatabase t;
    EntryShop::seed(t.db());
    PosShop::setting(t.db(), "LINE5", QStringLiteral("1")); // the full page
    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_TAXID"), QStringLiteral("0105536092641")},
                           {QStringLiteral("OF_BRANCH"), QStringLiteral("00000")},
                           {QStringLiteral("OF_ZIP"), QStringLiteral("10110")},
                           {QStringLiteral("OF_TEL"), QStringLiteral("02-111-1111")}},
                          "test");
    const QVariantMap customer{{QStringLiteral("CUST_NO"), QStringLiteral("00001")}};
    Records::update(t.db(), QStringLiteral("Customer"),
                    {{QStringLiteral("CUST_CARD"), QStringLiteral("1101700203450")},
                     {QStringLiteral("CUST_BRANCH"), QStringLiteral("00001")},
                     {QStringLiteral("CUST_ZIP"), QStringLiteral("10260")}},
                    customer, "test");
    TypedInvoice typed(t);
    ASSERT_TRUE(typed.saved()) << typed.prompter.texts().join(QLatin1Char('|')).toStdString();

    const QString first = printedText(*typed.w);
    for (const char* expected : {"0105536092641", "1101700203450", "10110", "10260", "00001",
                                 "02-111-1111", "7.00", "107.00"})
        ASSERT_TRUE(first.contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                   << first.toStdString();

    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_TAXID"), QStringLiteral("0994000165510")},
                           {QStringLiteral("OF_BRANCH"), QStringLiteral("00002")},
                           {QStringLiteral("OF_ZIP"), QStringLiteral("50200")},
                           {QStringLiteral("OF_TEL"), QStringLiteral("053-999-999")}},
                          "test");
    Records::update(t.db(), QStringLiteral("Customer"),
                    {{QStringLiteral("CUST_CARD"), QStringLiteral("3101700203451")},
                     {QStringLiteral("CUST_BRANCH"), QStringLiteral("00009")},
                     {QStringLiteral("CUST_ZIP"), QStringLiteral("20150")}},
                    customer, "test");
    VatRateStore::write(t.db(), {{QDate(), 7}, {QDate(2000, 1, 1), 10}});

    const QString again = printedText(*typed.w);
    const QStringList a = first.split(QLatin1Char('\n'));
    const QStringList b = again.split(QLatin1Char('\n'));
    ASSERT_EQ(a.size(), b.size()) << again.toStdString();
    QStringList differing;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            differing << a[i] + QStringLiteral(" | ") + b[i];
    // Only the original's mark ("ต้นฉบับ") becomes the copy's.
    ASSERT_EQ(differing.size(), 1) << differing.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(differing.first().contains(QStringLiteral("ฉบ")))
        << differing.first().toStdString();
}

// The till edition rings its sales up at the till; a sale stored there is printed later from
// document entry, as the full tax invoice a buyer asks for and as its copies. Only a tax
// invoice carries "ต้นฉบับ".
TEST(DocumentEntryEndToEnd, TheTillEditionPrintsAStoredTillSaleAsAFullTaxInvoiceAndItsCopies) {
    TestDatabase t;
    EntryShop::seed(t.db());
    PosShop::setting(t.db(), "LINE5", QStringLiteral("1")); // the full page
    PosShop::setting(t.db(), "VIEW1", QStringLiteral("2")); // the till prints nothing
    std::optional<QString> credit, cash, flatRate;
    {
        PosTill till(t, 2);
        till.customer(QStringLiteral("00020")); // on credit
        till.scan(QStringLiteral("8850001"));
        credit = till.saveYes();
    }
    {
        PosTill till(t, 2);
        till.customer(QStringLiteral("00001"));
        till.scan(QStringLiteral("8850001"));
        cash = till.saveYes();
        till.prompter().yes();
        till.received(QStringLiteral("100"));
    }
    {
        PosTill till(t, 1);
        till.customer(QStringLiteral("00001"));
        till.scan(QStringLiteral("8850001"));
        flatRate = till.saveYes();
        till.prompter().yes();
        till.received(QStringLiteral("100"));
    }
    ASSERT_TRUE(credit && cash && flatRate);
    PosShop::setting(t.db(), "VIEW1", QStringLiteral("0")); // document entry previews

    struct Printed {
        int kind;
        QString number;
        int button;
        const char* title;
        const char* mark; // nullptr: no original or copy mark at all
    };
    const QList<Printed> prints = {
        {2, *credit, 0, "ใบส่งสินค้า/ใบกำกับภาษี", "ต้นฉบับ"},
        {2, *credit, 0, "ใบส่งสินค้า/ใบกำกับภาษี", "สำเนาใบกำกับภาษี"},
        {2, *cash, 1, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "ต้นฉบับ"},
        {2, *cash, 0, "ใบส่งสินค้า/ใบกำกับภาษี", "สำเนาใบกำกับภาษี"},
        {1, *flatRate, 0, "ใบส่งของ", nullptr},
        {1, *flatRate, 1, "ใบเสร็จรับเงิน", nullptr},
    };
    for (const Printed& p : prints) {
        SCOPED_TRACE(p.number.toStdString() + " " + p.title);
        ProgramState program;
        program.edition = QStringLiteral("Pellun");
        program.accessLevel = 2;
        program.documentKind = p.kind;
        ScriptedPrompter prompter;
        WindowContext context;
        context.alias = t.alias();
        context.prompter = &prompter;
        context.state = &program;
        std::unique_ptr<Tmobile> w(createDocumentEntry(EntryProgram::Retail, context));
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        ASSERT_FALSE(w->addButton()->isVisibleTo(w.get())) << "sales are entered at the till";
        w->entry().last();
        while (w->numberEdit()->text().remove(QLatin1Char('-')) != p.number &&
               w->entry().hasDocument()) {
            const QString before = w->numberEdit()->text();
            w->entry().prior();
            ASSERT_NE(w->numberEdit()->text(), before) << "the sale is not in the list";
        }
        ASSERT_TRUE(w->printButton(p.button)->isEnabled());
        const QString printed = printedText(*w, p.button);
        ASSERT_FALSE(printed.isEmpty());
        EXPECT_TRUE(printed.contains(QString::fromUtf8(p.title))) << printed.toStdString();
        for (const char* mark : {"ต้นฉบับ", "สำเนาใบกำกับภาษี"})
            EXPECT_EQ(printed.contains(QString::fromUtf8(mark)),
                      p.mark && QByteArray(p.mark) == QByteArray(mark))
                << mark << "\n"
                << printed.toStdString();
    }
}

} // namespace
