/*
 * Tests the first-day setup of a new store through FirstDaySetup directly and through
 * FirstDayWizard driven by keys. The setup records the shop's identity, its document prefixes and
 * first numbers, a default customer and salesperson, and its VAT registration. Each test builds a
 * FirstDaySetup for one FirstDayDesign (retail, rental or service), fills values with set and
 * calls save. problemOf reports a fault per page, and save reports the same fault through the
 * ScriptedPrompter. After a save the tests read the settings back with SQL, then take the first
 * number of each series through DocumentNumbering and check whether the prompter was asked
 * anything. FirstDaySetup::needed tells whether setup must still run.
 */
#include "keyboard.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/documents/documentnumbering.h"
#include "shopcore/documents/returnstore.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/transaction.h"
#include "shopcore/registers/firstdaysetup.h"
#include "shopcore/registers/screens/firstdaywizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString stored(const TestDatabase& t, const QString& sql) {
    // Trimmed, so a value stored with trailing blanks compares equal to its plain text.
    return textOf(scalar(t.db(), sql, {}, "test")).trimmed();
}

// The first document of a series: asked nothing when the set-up gave its first number.
QString firstNumberOf(const TestDatabase& t, QueueSeries series, ScriptedPrompter& prompter) {
    DocumentNumbering numbering(std::move(series));
    // prepare is where a series with no first number asks the prompter for one; if it fails the
    // helper gives an empty string.
    if (!numbering.prepare(t.db(), prompter))
        return {};
    // take runs inside a transaction that takes its write lock at once, and the commit keeps the
    // number as taken.
    Transaction tx(t.db(), Transaction::Lock::WriteLockNow);
    const std::optional<QString> number = numbering.take(t.db());
    tx.commit();
    return number.value_or(QString());
}

// A shop name and a tax ID with a valid check digit are all page 0 needs: the first test asserts
// that, after this alone, all three pages report no problem.
void fillIdentity(FirstDaySetup& s) {
    s.set(QStringLiteral("OF_NAME"), QStringLiteral("ร้านดีมีชัย"));
    s.set(QStringLiteral("OF_TAXID"), QStringLiteral("0105551234567"));
}

TEST(FirstDaySetup, EachPageTellsWhatIsWrong) {
    TestDatabase t;
    ScriptedPrompter prompter;
    const struct {
        const char* name;
        int page;
        const char* field;
        const char* text;
        // An empty string here matches any message, since contains("") is true.
        const char* told; // part of the message
    } cases[] = {
        {"no shop name", 0, "OF_NAME", "", "ชื่อสถานประกอบการ"},
        {"a wrong tax ID check digit", 0, "OF_TAXID", "0105551234568", ""},
        {"a branch of four digits", 0, "OF_BRANCH", "0001", ""},
        {"a PromptPay number too short", 0, "PP_ID", "08123", ""},
        {"a prefix of three characters", 1, "PREFIX2", "INV", "ขายโดยใบกำกับภาษี"},
        {"a first number with a letter", 1, "FIRST_0", "00001a", "6 หลัก"},
        {"a customer code of six characters", 2, "CUSTOMER_NO", "C00001", "5 ตัวอักษร"},
        {"a salesperson code without a name", 2, "SALE_NAME", "", "พนักงานขาย"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FirstDaySetup s(FirstDayDesign::retail(), t.db(), prompter);
        fillIdentity(s);
        // Checking every page before the change proves that the one field set next is what makes
        // the page fail.
        for (int page = 0; page < 3; ++page)
            ASSERT_EQ(s.problemOf(page), QString()) << page;
        s.set(QString::fromLatin1(c.field), QString::fromUtf8(c.text));
        const QString problem = s.problemOf(c.page);
        EXPECT_FALSE(problem.isEmpty());
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.told))) << problem.toStdString();
        // Cleared so that last() shows the message raised by save and not one left from an earlier
        // case.
        prompter.clear();
        EXPECT_FALSE(s.save());
        EXPECT_EQ(prompter.last(), problem);
    }
    // Every save in the loop was refused, so nothing was stored and setup is still needed.
    EXPECT_TRUE(FirstDaySetup::needed(t.db())) << "nothing was written";
}

// A new store is set up once; then the first document of every series takes its first number
// without a question, and a series set up later still asks, as before.
TEST(FirstDaySetup, TheFirstDocumentsAskNothingAndALaterSeriesStillAsks) {
    TestDatabase t;
    ScriptedPrompter prompter;
    ASSERT_TRUE(FirstDaySetup::needed(t.db()));
    FirstDaySetup s(FirstDayDesign::retail(), t.db(), prompter);
    fillIdentity(s);
    s.set(QStringLiteral("PREFIX2"), QStringLiteral("INVV"));
    // FIRST_1 is the first number of the series that uses PREFIX2: kind 2 below starts at
    // INVV2000501.
    s.set(QStringLiteral("FIRST_1"), QStringLiteral("000501"));
    // VIEW3 is stored as given; the wizard test sets the same column through its second roll-width
    // button.
    s.set(QStringLiteral("VIEW3"), QStringLiteral("1"));
    ASSERT_TRUE(s.save()) << prompter.last().toStdString();
    EXPECT_FALSE(FirstDaySetup::needed(t.db()));
    EXPECT_EQ(stored(t, QStringLiteral("select of_name from kelmsys")), QStringLiteral("ร้านดีมีชัย"));
    // No branch was typed, so the branch is stored as 00000.
    EXPECT_EQ(stored(t, QStringLiteral("select of_branch from kelmsys")), QStringLiteral("00000"));
    EXPECT_EQ(stored(t, QStringLiteral("select prefix2 from kelmsys")), QStringLiteral("INVV"));
    EXPECT_EQ(stored(t, QStringLiteral("select view3 from kelmsys")), QStringLiteral("1"));
    // Saving the retail setup also creates customer 00001 and salesperson 00001 with default
    // values.
    EXPECT_EQ(stored(t, QStringLiteral("select cust_cre from customer where cust_no = '00001'")),
              QStringLiteral("สด"));
    EXPECT_EQ(stored(t, QStringLiteral("select sale_name from sale where sale_no = '00001'")),
              QStringLiteral("พนักงานขาย"));

    // Kinds 1 to 4 take these four prefixes in order. Kinds 5 and 6 number under TORD and TQUO,
    // which are not in this list. A number is prefix, kind digit and six digits: INVV, 2 and the
    // set-up 000501 give INVV2000501.
    SeriesPrefixes prefixes{{QStringLiteral("SALE"), QStringLiteral("INVV"), QStringLiteral("PURC"),
                             QStringLiteral("PURC")}};
    const struct {
        int kind;
        const char* first;
    } kinds[] = {{1, "SALE1000001"}, {2, "INVV2000501"}, {3, "PURC3000001"},
                 {4, "PURC4000001"}, {5, "TORD5000001"}, {6, "TQUO6000001"}};
    for (const auto& k : kinds)
        EXPECT_EQ(firstNumberOf(t, QueueSeries::ofKind(k.kind, prefixes), prompter),
                  QString::fromLatin1(k.first))
            << k.kind;
    // The notes of a sale follow its prefix, and the first one asks nothing either.
    const struct {
        int digit;
        const char* first;
    } notes[] = {{NoteKind::Credit, "INVV7000001"},
                 {NoteKind::Debit, "INVV8000001"},
                 {NoteKind::Refund, "SALE9000001"}};
    for (const auto& n : notes)
        EXPECT_EQ(firstNumberOf(t, NoteKind::series(n.digit, prefixes), prompter),
                  QString::fromLatin1(n.first))
            << n.digit;
    // None of the nine series raised a question, because the setup gave each one its first number.
    EXPECT_TRUE(prompter.asked().isEmpty())
        << prompter.texts().join(QLatin1Char('|')).toStdString();

    // A prefix changed later: its series has no first number yet and asks for it.
    prefixes.prefix[0] = QStringLiteral("NEW1");
    prompter.type(QStringLiteral("000100"));
    EXPECT_EQ(firstNumberOf(t, QueueSeries::ofKind(1, prefixes), prompter),
              QStringLiteral("NEW11000100"));
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked().first().kind, QStringLiteral("input"));
}

// The rental and repair programs set their own series up: their prefixes go into their own
// settings record, and a rental is numbered under either tax system without a question.
TEST(FirstDaySetup, TheRentalAndRepairSeriesAreTheirPrograms) {
    TestDatabase t;
    ScriptedPrompter prompter;
    // Both programs are saved into the same database. The rental setup is given no prefix, so its
    // stored prefix1 is the default RENT.
    FirstDaySetup rental(FirstDayDesign::rental(), t.db(), prompter);
    fillIdentity(rental);
    ASSERT_TRUE(rental.save()) << prompter.last().toStdString();
    FirstDaySetup service(FirstDayDesign::service(), t.db(), prompter);
    fillIdentity(service);
    service.set(QStringLiteral("PREFIX1"), QStringLiteral("REPA"));
    ASSERT_TRUE(service.save()) << prompter.last().toStdString();
    // Each program keeps its prefix in its own settings table: v_rent_sys for rental, sevrsys for
    // repair.
    EXPECT_EQ(stored(t, QStringLiteral("select prefix1 from v_rent_sys")), QStringLiteral("RENT"));
    EXPECT_EQ(stored(t, QStringLiteral("select prefix1 from sevrsys")), QStringLiteral("REPA"));
    const struct {
        const char* head;
        const char* table;
        const char* field;
        const char* first;
    } series[] = {{"RENT1", "v_rent", "V_BILL", "RENT1000001"},
                  {"RENT2", "v_rent", "V_BILL", "RENT2000001"},
                  {"RETN2", "v_rent", "R_BILL", "RETN2000001"},
                  {"REPA1", "Service", "SERV_NO", "REPA1000001"},
                  {"QUOT5", "Quo_Serv", "SERV_NO", "QUOT5000001"}};
    // Each series, including RETN2 and QUOT5 whose prefixes were never typed, starts at its head
    // plus 000001 without a question.
    for (const auto& s : series)
        EXPECT_EQ(firstNumberOf(t,
                                {QString::fromLatin1(s.head),
                                 QString::fromLatin1(s.table),
                                 {},
                                 QString::fromLatin1(s.field)},
                                prompter),
                  QString::fromLatin1(s.first))
            << s.head;
    EXPECT_TRUE(prompter.asked().isEmpty())
        << prompter.texts().join(QLatin1Char('|')).toStdString();
}

// The VAT registration asked once is the shop's (the till's slips follow it) and, in the
// rental and repair programs, their own tax system; the walk-in customer is the shop's too.
TEST(FirstDaySetup, TheVatRegistrationSetsEachProgramsTaxSystem) {
    const struct {
        const char* name;
        FirstDayDesign design;
        const char* registered;
        const char* taxSystemSql; // empty: the program keeps none of its own
        const char* taxSystem;
    } cases[] = {
        {"retail, not registered", FirstDayDesign::retail(), "0", "", ""},
        {"retail, registered", FirstDayDesign::retail(), "1", "", ""},
        {"rental, not registered", FirstDayDesign::rental(), "0", "select line9 from v_rent_sys",
         "1"},
        {"rental, registered", FirstDayDesign::rental(), "1", "select line9 from v_rent_sys", "0"},
        {"repair, not registered", FirstDayDesign::service(), "0", "select f_per1 from sevrsys",
         "0"},
        {"repair, registered", FirstDayDesign::service(), "1", "select f_per1 from sevrsys", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh database for each case, so no case reads values saved by another.
        TestDatabase t;
        ScriptedPrompter prompter;
        FirstDaySetup s(c.design, t.db(), prompter);
        // Before anything is set, VAT_REG starts as "0".
        EXPECT_EQ(s.values().value(QStringLiteral("VAT_REG")), QVariant(QStringLiteral("0")))
            << "most small shops are not registered";
        fillIdentity(s);
        s.set(QStringLiteral("VAT_REG"), QString::fromLatin1(c.registered));
        s.set(QStringLiteral("CUSTOMER_NO"), QStringLiteral("WALK"));
        ASSERT_TRUE(s.save()) << prompter.last().toStdString();
        EXPECT_EQ(stored(t, QStringLiteral("select vat_reg from kelmsys")),
                  QString::fromLatin1(c.registered));
        // The CUSTOMER_NO typed in setup is stored as the shop's cash_cust.
        EXPECT_EQ(stored(t, QStringLiteral("select cash_cust from kelmsys")),
                  QStringLiteral("WALK"));
        // The first character of an empty taxSystemSql is the terminating null, so retail cases
        // skip this check.
        if (*c.taxSystemSql) {
            EXPECT_EQ(stored(t, QString::fromLatin1(c.taxSystemSql)),
                      QString::fromLatin1(c.taxSystem));
        }
    }
}

// On the wizard itself: keys typed into its pages, a refusal on a page keeps the wizard there,
// and finishing sets the store up so that the till's first sale asks for no number.
TEST(FirstDayWizard, SetsANewStoreUpWithTheKeyboard) {
    TestDatabase t;
    ScriptedPrompter prompter;
    // The wizard works through its own connection named "wizard", while stored() reads through
    // t.db().
    FirstDayWizard wizard(FirstDayDesign::retail(), t.connect(QStringLiteral("wizard")), prompter);
    wizard.show();
    wizard.activateWindow();
    // Key clicks go to the focused widget, so the window must be active before any typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
    ASSERT_EQ(wizard.currentId(), 0);
    // With no shop name, next is refused: the page stays 0 and exactly one message is shown.
    wizard.next(); // no shop name yet
    EXPECT_EQ(wizard.currentId(), 0);
    ASSERT_EQ(prompter.asked().size(), 1);
    typeText(wizard.entry(QStringLiteral("OF_NAME")), QStringLiteral("ร้านดีมีชัย"));
    EXPECT_TRUE(wizard.vatRegistration()->button(0)->isChecked()) << "not registered to start";
    // Button 1 is registered; vat_reg is then expected to be "1".
    wizard.vatRegistration()->button(1)->click();
    wizard.next();
    ASSERT_EQ(wizard.currentId(), 1);
    QLineEdit* prefix = wizard.entry(QStringLiteral("PREFIX1"));
    EXPECT_EQ(prefix->text(), QStringLiteral("SALE")) << "a default to start from";
    // Selecting all first makes the typed CASH replace the default SALE instead of adding to it.
    prefix->selectAll();
    typeText(prefix, QStringLiteral("CASH"));
    wizard.next();
    ASSERT_EQ(wizard.currentId(), 2);
    // Return in the code entry moves focus to the name entry instead of finishing the wizard.
    QTest::keyClick(wizard.entry(QStringLiteral("CUSTOMER_NO")), Qt::Key_Return);
    EXPECT_EQ(wizard.currentId(), 2) << "Enter in a code does not finish";
    EXPECT_EQ(QApplication::focusWidget(), wizard.entry(QStringLiteral("CUSTOMER_NAME")));
    // The second roll-width button is what stores view3 as "1".
    wizard.rollWidth()->button(1)->click();
    // Cleared so that any message raised by finishing would show up in asked().
    prompter.clear();
    wizard.button(QWizard::FinishButton)->click();
    EXPECT_TRUE(prompter.asked().isEmpty()) << prompter.last().toStdString();
    EXPECT_FALSE(FirstDaySetup::needed(t.db()));
    EXPECT_EQ(stored(t, QStringLiteral("select view3 from kelmsys")), QStringLiteral("1"));
    EXPECT_EQ(stored(t, QStringLiteral("select vat_reg from kelmsys")), QStringLiteral("1"));

    SeriesPrefixes prefixes{{QStringLiteral("CASH"), QStringLiteral("SALE"), QStringLiteral("PURC"),
                             QStringLiteral("PURC")}};
    // The page was finished with its default first number, so the first CASH sale takes
    // CASH1000001 without a question.
    EXPECT_EQ(firstNumberOf(t, QueueSeries::ofKind(1, prefixes), prompter),
              QStringLiteral("CASH1000001"));
    EXPECT_TRUE(prompter.asked().isEmpty());
}

} // namespace
