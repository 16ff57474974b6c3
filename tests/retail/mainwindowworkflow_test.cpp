/*
 * Checks MainWindowWorkflow with no window. Each test builds a ProgramState for one edition, a
 * ScriptedPrompter that records what it is asked to show, and a workflow over both. It then drives
 * the workflow through enterLoggedOutState, applyAccessLevel, applyLoggedOut or the document and
 * till openers. Results are the commands it enables or shows, what it writes back into the state,
 * and the messages the prompter received. Enabled sets are compared as strings of '1' and '0', one
 * character per command of a fixed list, so a failure points at the column that differs. The skin
 * and start-page tests read the shop record of a test database.
 */
#include "retail/mainwindowworkflow.h"
#include "retail/retailmenu.h"

#include "scriptedprompter.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/records.h"
#include "testdatabase.h"

#include <gtest/gtest.h>

namespace {

using C = RetailCommand;

// Only the edition is set; every other field keeps ProgramState's defaults, and each test then
// changes its own copy as needed.
ProgramState stateOf(const char* edition) {
    ProgramState s;
    s.edition = QString::fromLatin1(edition);
    return s;
}

// The commands the login switches, in the order of the columns below.
const QList<C> switched = {C::Login,         C::Transactions, C::SalesMenu,     C::PurchaseMenu,
                           C::PurchaseOrder, C::BillingNote,  C::ReceivedBills, C::Quotation,
                           C::CashDrawer,    C::References,   C::Reports,       C::Tools,
                           C::Exit,          C::Help};

// Builds one character per id, in list order: '1' when the workflow enables it. For example, three
// ids with only the first enabled give "100". An id listed twice yields two characters.
QString enabledRow(const MainWindowWorkflow& w, const QList<C>& ids) {
    QString out;
    for (C id : ids)
        out += w.isEnabled(id) ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// Uses its own column list rather than `switched`: it asks the workflow for its sales command and
// adds DatabaseTools, so both editions can be checked against one row.
TEST(MainWindowWorkflow, StartsLoggedOut) {
    for (const char* edition : {"Ortiga", "Pellun"}) {
        ProgramState state = stateOf(edition);
        ScriptedPrompter prompter;
        MainWindowWorkflow w(state, prompter);
        w.enterLoggedOutState();
        // Login, transactions, its exit, tools and help usable; the rest waits for a login.
        const QList<C> ids = {C::Login,         C::Transactions,  C::PurchaseMenu,  w.salesMenu(),
                              C::PurchaseOrder, C::BillingNote,   C::ReceivedBills, C::CashDrawer,
                              C::Quotation,     C::Exit,          C::References,    C::Reports,
                              C::Tools,         C::DatabaseTools, C::Help};
        // Read column by column: Login, Transactions, Exit, Tools, DatabaseTools and Help are '1',
        // and all the document, drawer, reference and report commands are '0'.
        EXPECT_EQ(enabledRow(w, ids), QStringLiteral("110000000100111")) << edition;
        // Whatever the default was, the logged-out state must leave no access level behind.
        EXPECT_EQ(state.accessLevel, 0);
    }
}

// Each row: the level, then on/off for every command of `switched`, starting from the
// logged-out state of the program (first row) or after a level-1 login (second part).
struct LevelCase {
    // Also becomes the test's name suffix through the instantiation's name generator.
    const char* name;
    int before; // level logged in before, -1 for none
    // Level passed to the second applyAccessLevel. Values outside 1 to 5 in the table (0, 6, -1)
    // all give the same row as a failed login.
    int level;
    // One character per command of `switched`, in that order, compared as a whole.
    const char* expected;
};

class LevelTable : public ::testing::TestWithParam<LevelCase> {};

// Every case starts from the logged-out state of the Ortiga edition, so rows only differ by the
// levels applied.
TEST_P(LevelTable, EnablesWhatTheLevelAllows) {
    const LevelCase& c = GetParam();
    ProgramState state = stateOf("Ortiga");
    ScriptedPrompter prompter;
    MainWindowWorkflow w(state, prompter);
    w.enterLoggedOutState();
    // Applying an earlier level first shows what a later level keeps. Quotation, for instance,
    // stays on after an admin login followed by level 0.
    if (c.before >= 0)
        w.applyAccessLevel(c.before);
    w.applyAccessLevel(c.level);
    EXPECT_EQ(enabledRow(w, switched), QString::fromLatin1(c.expected));
}

// Columns: Login, รายการ, sales, ซื้อ, ใบสั่งซื้อ, ใบวางบิล, รับวางบิล, ใบเสนอราคา,
// ลิ้นชัก, อ้างอิง, รายงาน, เครื่องมือ, EXIT, Help.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelTable,
    ::testing::Values(LevelCase{"admin", -1, 1, "11111111111111"},
                      LevelCase{"supervisor", -1, 2, "11111111011011"},
                      LevelCase{"level3", -1, 3, "11111111010011"},
                      LevelCase{"level4", -1, 4, "11111001010011"},
                      LevelCase{"counter", -1, 5, "11100000100011"},
                      // Quotation keeps the state it had: disabled since the start ...
                      LevelCase{"wrongPasswordAtStart", -1, 0, "10000000000011"},
                      // ... or enabled by the level logged in before.
                      LevelCase{"wrongPasswordAfterAdmin", 1, 0, "10000001000011"},
                      LevelCase{"levelSixCountsAsNone", 1, 6, "10000001000011"},
                      LevelCase{"negativeCountsAsNone", 3, -1, "10000001000011"}),
    [](const auto& info) { return std::string(info.param.name); });

// The till entry and the sales entry exclude each other: Pellun enables and shows PosMenu, while
// Ortiga and Vossik enable and show SalesMenu instead, at the same admin level.
TEST(MainWindowWorkflow, TheLoginEnablesTheTillOnlyInThePellunBuild) {
    for (const char* edition : {"Ortiga", "Vossik", "Pellun"}) {
        ProgramState state = stateOf(edition);
        ScriptedPrompter prompter;
        MainWindowWorkflow w(state, prompter);
        w.enterLoggedOutState();
        w.applyAccessLevel(1);
        const bool pellun = QLatin1String(edition) == QLatin1String("Pellun");
        EXPECT_EQ(w.isEnabled(C::PosMenu), pellun) << edition;
        EXPECT_EQ(w.isEnabled(C::SalesMenu), !pellun) << edition;
        EXPECT_EQ(w.isShown(RetailMenu::entry(C::PosMenu)), pellun) << edition;
        EXPECT_EQ(w.isShown(RetailMenu::entry(C::SalesMenu)), !pellun) << edition;
    }
}

// Unlike a failed login after an admin, a logout also turns Quotation and Tools off, leaving only
// Login, Transactions, Exit and Help.
TEST(MainWindowWorkflow, LogoutDisablesTheWorkAndTheTools) {
    ProgramState state = stateOf("Ortiga");
    ScriptedPrompter prompter;
    MainWindowWorkflow w(state, prompter);
    w.enterLoggedOutState();
    w.applyAccessLevel(1);
    w.applyLoggedOut();
    EXPECT_EQ(enabledRow(w, switched), QStringLiteral("11000000000011"));
    // The till entry must also be off, though it was never on for this edition.
    EXPECT_FALSE(w.isEnabled(C::PosMenu));
}

// No login is applied here, so showing an entry does not depend on the level. The captions are
// collected in the order RetailMenu::entries gives them.
TEST(MainWindowWorkflow, HiddenEntriesExistButAreNeverShown) {
    ProgramState state = stateOf("Ortiga");
    ScriptedPrompter prompter;
    MainWindowWorkflow w(state, prompter);
    QStringList hidden;
    for (const MenuEntry& e : RetailMenu::entries())
        if (!w.isShown(e))
            hidden << e.caption;
    EXPECT_EQ(hidden,
              QStringList({QStringLiteral("ขาย / จำหน่าย (POS)"), QStringLiteral("ตั้งค่าเครื่องพิมพ์"),
                           QStringLiteral("จัดการฐานข้อมูล"), QStringLiteral("ที่มีการสั่งซื้อ / ไม่สั่งซื้อ"),
                           QStringLiteral("ทะเบียนสินค้า"), QStringLiteral("ตัดข้อมูล"),
                           QStringLiteral("OPTIMIZE ระบบ")}));
    // Of the two product entries of the reports, the first is the hidden one.
    EXPECT_FALSE(w.isShown(RetailMenu::entry(C::ProductListPrinted)));
    // The search entry is the shown one of the report's two product entries.
    EXPECT_TRUE(w.isShown(RetailMenu::entry(C::ProductSearch)));
}

struct GuardCase {
    const char* name;
    // Whether a document window is already open when the entry is chosen; if so its kind is 3.
    bool documentOpen;
    int kind;
    // Outcome expected from openDocumentEntry: a new window, the open one brought back, or a
    // refusal.
    MainWindowWorkflow::Open expected;
    int kindAfter; // the kind handed to a new window, or kept by the open one
    // Whether exactly one message, the one for an already open document window, must reach the
    // prompter.
    bool message;
};

class DocumentGuard : public ::testing::TestWithParam<GuardCase> {};

// Traced through the table: with no window open, the requested kind is created and stored. With
// kind 3 open, kinds 1 and 4 restore it and keep 3, while kinds 5 and 6 are refused with a message
// and also keep 3.
TEST_P(DocumentGuard, KeepsOneDocumentWindow) {
    const GuardCase& c = GetParam();
    ProgramState state = stateOf("Ortiga");
    state.documentWindowOpen = c.documentOpen;
    state.documentKind = c.documentOpen ? 3 : 0;
    ScriptedPrompter prompter;
    MainWindowWorkflow w(state, prompter);
    EXPECT_EQ(w.openDocumentEntry(c.kind), c.expected);
    EXPECT_EQ(state.documentKind, c.kindAfter);
    // Comparing the whole list also fails if any other message was shown.
    EXPECT_EQ(prompter.texts(), c.message
                                    ? QStringList{MainWindowWorkflow::documentWindowOpenMessage()}
                                    : QStringList{});
}

using O = MainWindowWorkflow::Open;
INSTANTIATE_TEST_SUITE_P(
    Kinds, DocumentGuard,
    ::testing::Values(GuardCase{"newPurchase", false, 3, O::Create, 3, false},
                      GuardCase{"newQuotation", false, 6, O::Create, 6, false},
                      GuardCase{"saleWhilePurchaseOpen", true, 1, O::Restore, 3, false},
                      GuardCase{"vatPurchaseWhileOpen", true, 4, O::Restore, 3, false},
                      GuardCase{"purchaseOrderWhileOpen", true, 5, O::Refused, 3, true},
                      GuardCase{"quotationWhileOpen", true, 6, O::Refused, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The till has its own open flag, separate from the document window's, and openPos reads only
// posWindowOpen.
TEST(MainWindowWorkflow, TheTillIsRestoredWhenOpen) {
    ProgramState state = stateOf("Pellun");
    ScriptedPrompter prompter;
    MainWindowWorkflow w(state, prompter);
    // Nothing is open yet, so the till is created and its kind (2) recorded in documentKind.
    EXPECT_EQ(w.openPos(2), O::Create);
    EXPECT_EQ(state.documentKind, 2);
    // Stands for the till window being open, as the real window would report.
    state.posWindowOpen = true;
    // A second entry with kind 1 only restores the till, and the recorded kind stays 2.
    EXPECT_EQ(w.openPos(1), O::Restore);
    EXPECT_EQ(state.documentKind, 2);
    // The till's flag does not guard the document window.
    EXPECT_EQ(w.openDocumentEntry(6), O::Create);
}

// Only "0", "1" and "2" map to a definite choice. Any other stored text, including "3", an empty
// value or a non-digit, leaves the skin unchanged with no file name.
TEST(SkinChoice, StoredValues) {
    using K = SkinChoice::Kind;
    const struct {
        const char* value;
        K kind;
        const char* file;
    } cases[] = {{"0", K::Off, ""},
                 {"1", K::File, "../mxskin35.skn"},
                 {"2", K::File, "../mxskin49.skn"},
                 {"3", K::Unchanged, ""},
                 {"", K::Unchanged, ""},
                 {"x", K::Unchanged, ""}};
    for (const auto& c : cases) {
        const SkinChoice s = SkinChoice::forSetting(QString::fromLatin1(c.value));
        EXPECT_EQ(s.kind, c.kind) << c.value;
        EXPECT_EQ(s.file, QString::fromLatin1(c.file)) << c.value;
    }
}

// Stores "2" in the single-row shop record and expects readSkin to map it exactly as
// SkinChoice::forSetting does, without prompting.
TEST(MainWindowWorkflow, ReadsTheSkinOfTheShopRecord) {
    TestDatabase t;
    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("SKIN_BUSINESS"), QStringLiteral("2")}}, "test");
    ProgramState state = stateOf("Ortiga");
    ScriptedPrompter prompter;
    MainWindowWorkflow w(state, prompter);
    const SkinChoice s = w.readSkin(t.alias());
    EXPECT_EQ(s.kind, SkinChoice::Kind::File);
    EXPECT_EQ(s.file, QStringLiteral("../mxskin49.skn"));
    EXPECT_TRUE(prompter.texts().isEmpty());
}

// The start page's sale is under VAT for a shop registered for it (and for a store from
// before the question), flat-rate for one that is not.
TEST(MainWindowWorkflow, TheFirstSaleIsUnderVatOnlyForAShopRegisteredForIt) {
    // A null QVariant stands for a shop that was never asked whether it is VAT-registered.
    const struct {
        const char* name;
        QVariant registered; // VAT_REG
        QList<int> firstSale;
    } cases[] = {
        {"not asked yet", QVariant(), {int(C::PosSaleVat), int(C::SaleVat)}},
        {"registered", QStringLiteral("1"), {int(C::PosSaleVat), int(C::SaleVat)}},
        {"not registered", QStringLiteral("0"), {int(C::PosSaleFlat), int(C::SaleFlat)}},
    };
    // One database serves all cases; each pass overwrites VAT_REG before reading the start page
    // again.
    TestDatabase t;
    ProgramState state = stateOf("Pellun");
    ScriptedPrompter prompter;
    MainWindowWorkflow w(state, prompter);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                              {{QStringLiteral("VAT_REG"), c.registered}}, "test");
        QList<int> firstSale;
        // Collects the ids of every start entry captioned as the first sale, in the order
        // startEntries returns them. A registered or unanswered shop gives PosSaleVat then
        // SaleVat, and "0" gives the two flat-rate ids.
        for (const auto& [id, caption] : w.startEntries(t.alias()))
            if (caption == StartText::FirstSale)
                firstSale << id;
        EXPECT_EQ(firstSale, c.firstSale);
    }
}

// The alias points at a folder inside a fresh temporary directory that is never created, so the
// store cannot be opened.
TEST(MainWindowWorkflow, AnUnreachableStoreIsReportedAndTheSkinLeftAlone) {
    QTemporaryDir dir;
    AliasEntry gone;
    gone.name = QStringLiteral("tekvo30");
    gone.folder = dir.filePath(QStringLiteral("not-there"));
    ProgramState state = stateOf("Ortiga");
    ScriptedPrompter prompter;
    MainWindowWorkflow w(state, prompter);
    EXPECT_EQ(w.readSkin(gone).kind, SkinChoice::Kind::Unchanged);
    // Exactly one question is asked, and its text must name the missing folder so the user can
    // tell which store failed.
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("not-there")));
}

// The reminder is two lines joined by a blank line, written as two "\n" characters.
TEST(MainWindowWorkflow, TheExitReminderBreaksItsLines) {
    EXPECT_EQ(MainWindowWorkflow::exitReminder(),
              QStringLiteral("อย่าลืมสำรองข้อมูล ...\n\nอ่านวิธีสำรองข้อมูลได้ที่ Help"));
}

} // namespace
