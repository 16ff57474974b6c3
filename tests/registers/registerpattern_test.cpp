/*
 * Runs one parameterized suite over the product, customer, supplier and salesperson registers.
 * Each RegisterCase gives a register's configuration, table, Enter order, the texts a new record
 * needs, its missing-code message, its number entry and its code length. The RegisterPattern
 * fixture stocks rows straight into the table, opens a RegisterWorkflow on them through
 * RegisterFixture, and drives it with typing, Enter, commands and scripted prompter answers. It
 * then checks focus, enabled commands, prompts and stored rows. RegisterNumbers reruns the
 * number-entry test on the two registers that have such an entry, and a last test saves a record
 * removed at another station.
 */
#include "registerfixture.h"
#include "shopcore/foundation/editguard.h"
#include "shopcore/foundation/schema.h"

#include <gtest/gtest.h>

// The register pattern once, over the four registers and what differs between them.
namespace {

using Mode = RegisterWorkflow::Mode;
using Command = RegisterWorkflow::Command;

// One register's differences; in every case the first Enter-order entry is the code field, which
// codeField() relies on.
struct RegisterCase {
    const char* name;
    // A plain function pointer, so the customer case passes a lambda without captures, which
    // converts to one.
    RegisterConfig (*config)();
    QString table;
    QStringList enterOrder; // from the code round to the code
    QVariantMap validTexts; // what a savable new record needs besides its code
    QString missingCode;
    // Empty for customer and supplier, so only the other two cases join RegisterNumbers.
    QString numberField; // a float entry
    int codeLength;      // characters the code entry takes
};

// Customer and supplier share these entries in this order; only their tables and required texts
// differ.
const QStringList PartyOrder = {"CUST_NO",    "CUST_NAME", "CUST_ADD1",  "CUST_ADD2", "CUST_ADD4",
                                "CUST_ZIP",   "CUST_TEL",  "CUST_FAX",   "CUST_CRE",  "CUST_GROUP",
                                "CUST_BIRTH", "CUST_CARD", "CUST_BRANCH"};

// The product register has a missing-code message of its own, while the other three share one
// text. Product codes take 13 characters and the rest take 5.
const RegisterCase Cases[] = {
    {"product",
     productRegister,
     "Product",
     {"PRO_NO", "PRO_NAME", "PRO_UNIT", "PRO_GROUP", "PRO_BPRICE", "PRO_SPRICE", "PRO_SP2",
      "PRO_SP3", "PRO_SP4", "PRO_SP5", "PRO_RORDER", "WARN_TERM"},
     {{"PRO_NAME", "ปากกา"}},
     "ข้อมูลไม่ครบ ....",
     "PRO_BPRICE",
     13},
    {"customer",
     [] { return customerRegister(); },
     "Customer",
     PartyOrder,
     {{"CUST_NAME", "ร้านสมใจ"}, {"CUST_CRE", "สด"}},
     "ไม่มีข้อมูลรหัสลูกค้า ... ",
     QString(),
     5},
    {"supplier",
     supplierRegister,
     "Supply",
     PartyOrder,
     {{"CUST_NAME", "บริษัท ส่งของ"}, {"CUST_CRE", "30 ว."}},
     "ไม่มีข้อมูลรหัสลูกค้า ... ",
     QString(),
     5},
    {"salesperson",
     salespersonRegister,
     "Sale",
     {"SALE_NO", "SALE_NAME", "SALE_ADD1", "SALE_ADD2", "SALE_ADD4", "SALE_ZIP", "SALE_TEL",
      "SALE_COM", "SALARY"},
     {{"SALE_NAME", "สมชาย"}},
     "ไม่มีข้อมูลรหัสลูกค้า ... ",
     "SALE_COM",
     5},
};

class RegisterPattern : public ::testing::TestWithParam<RegisterCase> {
protected:
    RegisterFixture f;
    // Reference to the current case, bound once when the fixture is built and used throughout the
    // test.
    const RegisterCase& c = GetParam();

    QString codeField() const { return c.enterOrder.first(); }
    // Inserts a row without going through the window, holding the case's required texts plus the
    // given code.
    void stock(const QString& code) {
        QVariantMap r;
        for (auto it = c.validTexts.cbegin(); it != c.validTexts.cend(); ++it)
            r.insert(it.key(), it.value());
        r.insert(codeField(), code);
        put(f.t, c.table, r);
    }
    void open() { f.open(c.config()); }
    // Types the code and then the required texts without pressing Enter, so no check tied to Enter
    // runs.
    void fillNew(const QString& code) {
        f.type(codeField(), code);
        for (auto it = c.validTexts.cbegin(); it != c.validTexts.cend(); ++it)
            f.type(it.key(), it.value().toString());
    }
    qint64 count() const {
        return stored(f.t, QStringLiteral("SELECT count(*) FROM ") + c.table).toLongLong();
    }
    // Lists enabled commands in one fixed order, so expectations must list them in that same
    // order.
    QList<Command> enabledCommands() const {
        QList<Command> out;
        for (Command x :
             {Command::Add, Command::Edit, Command::Delete, Command::Refresh, Command::Cancel,
              Command::Save, Command::Close, Command::Search, Command::Navigate})
            if (f.w->enabled(x))
                out << x;
        return out;
    }
};

// The codes are zero padded, so 00010 is highest both as text and as a number; the window opens on
// it in code order. Browsing enables every command but Cancel and Save, while Edit and Add enable
// only those two.
TEST_P(RegisterPattern, OpensOnTheHighestCodeWithTheBrowsingButtons) {
    for (const char* code : {"00002", "00010", "00001"})
        stock(QString::fromLatin1(code));
    open();
    EXPECT_EQ(f.code(), "00010");
    EXPECT_EQ(f.w->order(), RegisterOrder::Code);
    const QList<Command> browsing = {Command::Add,     Command::Edit,  Command::Delete,
                                     Command::Refresh, Command::Close, Command::Search,
                                     Command::Navigate};
    EXPECT_EQ(enabledCommands(), browsing);
    f.w->edit();
    EXPECT_EQ(enabledCommands(), QList<Command>({Command::Cancel, Command::Save}));
    f.w->cancel();
    f.w->add();
    EXPECT_EQ(enabledCommands(), QList<Command>({Command::Cancel, Command::Save}));
    EXPECT_EQ(f.lastFocus(), codeField());
}

// Opens on 00003, the last code; next() there and prior() at the first record both stay put.
TEST_P(RegisterPattern, NavigatorWalksTheCodeIndex) {
    for (const char* code : {"00002", "00003", "00001"})
        stock(QString::fromLatin1(code));
    open();
    f.w->next();
    EXPECT_EQ(f.code(), "00003") << "the last record stays at the end";
    f.w->first();
    EXPECT_EQ(f.code(), "00001");
    f.w->prior();
    EXPECT_EQ(f.code(), "00001");
    f.w->next();
    EXPECT_EQ(f.code(), "00002");
    f.w->last();
    EXPECT_EQ(f.code(), "00003");
}

// Enter in each entry in turn must focus the next one, with the modulo taking the last entry back
// to the code, and no prompt may appear along the way.
TEST_P(RegisterPattern, EnterMovesThroughTheFixedOrderBackToTheCode) {
    open();
    f.w->add();
    fillNew(QStringLiteral("00001"));
    for (int i = 0; i < c.enterOrder.size(); ++i) {
        f.w->enter(c.enterOrder[i]);
        EXPECT_EQ(f.lastFocus(), c.enterOrder[(i + 1) % c.enterOrder.size()])
            << "Enter in " << c.enterOrder[i].toStdString();
    }
    EXPECT_TRUE(f.prompter.asked().isEmpty());
}

// While adding, Enter in the code entry checks the code against stored rows: a taken code prompts
// and keeps the focus, and a free code moves on to the second entry. While editing, Enter on the
// record's own code neither asks nor stops.
TEST_P(RegisterPattern, DuplicateCodeIsCaughtOnEnterOnlyWhileAdding) {
    stock(QStringLiteral("00001"));
    open();
    f.w->add();
    f.typeEnter(codeField(), QStringLiteral("00001"));
    EXPECT_EQ(f.prompter.last(), RegisterWorkflow::DuplicateMessage);
    EXPECT_EQ(f.lastFocus(), codeField());
    f.typeEnter(codeField(), QStringLiteral("00002"));
    EXPECT_EQ(f.lastFocus(), c.enterOrder[1]);
    f.w->cancel();

    // Cleared so the editing half sees only its own prompts.
    f.prompter.clear();
    f.w->edit();
    f.w->enter(codeField());
    EXPECT_TRUE(f.prompter.asked().isEmpty());
    EXPECT_EQ(f.lastFocus(), c.enterOrder[1]);
}

// Enter in the second entry first moves the focus off the code, so the later focus check shows
// that the refused save itself returns it there.
TEST_P(RegisterPattern, SavingWithoutCodeIsRefusedWithTheRegistersMessage) {
    open();
    f.w->add();
    fillNew(QString());
    f.w->enter(c.enterOrder[1]);
    EXPECT_FALSE(f.w->save());
    EXPECT_EQ(f.prompter.texts(), QStringList{c.missingCode});
    EXPECT_EQ(f.lastFocus(), codeField());
    EXPECT_EQ(f.w->mode(), Mode::Adding);
    EXPECT_EQ(count(), 0);
}

// The new 00003 sorts before the stocked 00005, so next() reaching 00005 from it shows the saved
// row sits in the code index.
TEST_P(RegisterPattern, AddedRecordIsPostedAndShownWhileBrowsing) {
    stock(QStringLiteral("00005"));
    open();
    f.w->add();
    fillNew(QStringLiteral("00003"));
    ASSERT_TRUE(f.w->save()) << f.prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.w->mode(), Mode::Browsing);
    EXPECT_EQ(f.code(), "00003");
    EXPECT_EQ(count(), 2);
    f.w->next();
    EXPECT_EQ(f.code(), "00005");
}

// With no Enter in the code entry, the duplicate is first found when the record is posted: the
// save fails, the typed code stays and the table keeps its one row.
TEST_P(RegisterPattern, DuplicateReachingThePostGetsAThaiMessageAndStaysInEditing) {
    stock(QStringLiteral("00001"));
    open();
    f.w->add();
    fillNew(QStringLiteral("00001")); // no Enter in the code entry
    EXPECT_FALSE(f.w->save());
    EXPECT_EQ(f.prompter.last(), RegisterWorkflow::DuplicateMessage);
    EXPECT_EQ(f.w->mode(), Mode::Adding);
    EXPECT_EQ(f.w->text(codeField()), "00001");
    EXPECT_EQ(count(), 1);

    // Changing the code of a stored record onto another's is refused the same way.
    stock(QStringLiteral("00002"));
    // Cancelling the add returns to 00001; editing it onto 00002, stocked just above, meets the
    // same check and stays in Editing.
    f.w->cancel();
    f.w->edit();
    f.type(codeField(), QStringLiteral("00002"));
    EXPECT_FALSE(f.w->save());
    EXPECT_EQ(f.prompter.last(), RegisterWorkflow::DuplicateMessage);
    EXPECT_EQ(f.w->mode(), Mode::Editing);
}

// Changing the code while editing updates the row in place: the count stays 1 and the window shows
// the new code.
TEST_P(RegisterPattern, EditingChangesTheRecordAndItsCode) {
    stock(QStringLiteral("00001"));
    open();
    f.w->edit();
    f.type(codeField(), QStringLiteral("00007"));
    f.type(c.enterOrder[1], QStringLiteral("ชื่อใหม่"));
    ASSERT_TRUE(f.w->save());
    EXPECT_EQ(f.code(), "00007");
    EXPECT_EQ(f.w->text(c.enterOrder[1]), "ชื่อใหม่");
    EXPECT_EQ(count(), 1);
}

// The prompter answers no once and then yes twice, and scriptDone confirms every scripted answer
// was used. The no deletes nothing. Deleting 00001 shows the next code, 00002, and deleting 00003,
// the last, falls back to the one before it, again 00002.
TEST_P(RegisterPattern, DeleteAsksFirstAndShowsTheNextRecord) {
    for (const char* code : {"00001", "00002", "00003"})
        stock(QString::fromLatin1(code));
    open();
    f.w->first();
    f.prompter.no();
    f.w->remove();
    EXPECT_EQ(f.prompter.last(), "ต้องการลบข้อมูลนี้ ?");
    EXPECT_EQ(count(), 3);
    f.prompter.yes();
    f.w->remove();
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(f.code(), "00002");
    f.w->last();
    f.prompter.yes();
    f.w->remove();
    EXPECT_EQ(f.code(), "00002") << "the last record gone, the one before it is shown";
    EXPECT_TRUE(f.prompter.scriptDone());
}

// Cancel restores the stored text after an edit. After an add, it returns to the record shown
// before the add and writes nothing.
TEST_P(RegisterPattern, CancelDiscardsTheChanges) {
    stock(QStringLiteral("00001"));
    stock(QStringLiteral("00002"));
    open();
    const QString name = f.w->text(c.enterOrder[1]);
    f.w->edit();
    f.type(c.enterOrder[1], QStringLiteral("ไม่เก็บ"));
    f.w->cancel();
    EXPECT_EQ(f.w->text(c.enterOrder[1]), name);
    f.w->first();
    f.w->add();
    fillNew(QStringLiteral("00009"));
    f.w->cancel();
    EXPECT_EQ(f.code(), "00001") << "back on the record shown before adding";
    EXPECT_EQ(count(), 2);
}

// Changes the row behind the window's back through Records::update; refresh must then show the new
// text.
TEST_P(RegisterPattern, RefreshReadsTheRecordAgain) {
    stock(QStringLiteral("00001"));
    open();
    Records::update(f.t.db(), c.table, {{c.enterOrder[1], QStringLiteral("ที่อื่นแก้")}},
                    {{codeField(), QStringLiteral("00001")}}, "test");
    f.w->refresh();
    EXPECT_EQ(f.w->text(c.enterOrder[1]), "ที่อื่นแก้");
}

// A second connection and workflow act as another station over the same database. Both edit record
// 00001. After this station saves, the other's save is refused with the changed-on-save message
// and it drops back to Browsing showing the stored row. Its typed change is discarded both on
// screen and in the table.
TEST_P(RegisterPattern, ASaveOverAnotherStationsChangeIsRefusedAndThatChangeSurvives) {
    stock(QStringLiteral("00001"));
    auto otherConnection = f.t.connect(QStringLiteral("station-b"));
    ScriptedPrompter otherPrompter;
    RegisterWorkflow other(c.config(), otherConnection->db(), otherPrompter);
    other.open();
    open();
    const QString name = c.enterOrder[1], second = c.enterOrder[2];

    // Both stations begin editing the same record; this one saves first.
    f.w->edit();
    other.edit();
    f.type(name, QStringLiteral("ชื่อจากเครื่องแรก"));
    ASSERT_TRUE(f.w->save());

    other.setText(second, QStringLiteral("ชุด"));
    EXPECT_FALSE(other.save());
    EXPECT_EQ(otherPrompter.texts(), QStringList{EditGuard::changedOnSaveMessage()});
    EXPECT_EQ(other.mode(), Mode::Browsing);
    EXPECT_EQ(other.text(name), "ชื่อจากเครื่องแรก") << "the stored values are shown";
    EXPECT_EQ(other.text(second), QString());
    const QString byCode = QStringLiteral(" FROM %1 WHERE %2 = '00001'").arg(c.table, codeField());
    EXPECT_EQ(stored(f.t, "SELECT " + name + byCode).toString(), "ชื่อจากเครื่องแรก");
    EXPECT_TRUE(textOf(stored(f.t, "SELECT " + second + byCode)).isEmpty());

    // Edited again from the stored values, the second station's change saves too.
    other.edit();
    other.setText(second, QStringLiteral("ชุด"));
    ASSERT_TRUE(other.save());
    EXPECT_EQ(stored(f.t, "SELECT " + name + byCode).toString(), "ชื่อจากเครื่องแรก");
    EXPECT_EQ(stored(f.t, "SELECT " + second + byCode).toString(), "ชุด");
    // One prompt in all, so the second save raised none.
    EXPECT_EQ(otherPrompter.asked().size(), 1);
}

// The code entry's limit comes from the case; the second entry's limit is the schema width of its
// field.
TEST_P(RegisterPattern, TextLongerThanTheFieldCannotBeTyped) {
    open();
    EXPECT_EQ(f.w->maxLength(codeField()), c.codeLength);
    EXPECT_EQ(f.w->maxLength(c.enterOrder[1]),
              Schema::table(c.table)->field(c.enterOrder[1])->width);
}

// The registers with a number entry.
class RegisterNumbers : public RegisterPattern {};

// Runs for product and salesperson only. Leaving a number entry that holds 12a is refused with a
// message quoting the text and keeps the focus there, and Enter and save are refused too. The
// value 1,250.50 passes, is stored as 1250.5 and is shown back as 1250.50 without the separator.
TEST_P(RegisterNumbers, NonNumericTextIsRefusedOnLeavingANumberEntry) {
    stock(QStringLiteral("00001"));
    open();
    f.w->edit();
    f.type(c.numberField, QStringLiteral("12a"));
    EXPECT_FALSE(f.w->leave(c.numberField));
    EXPECT_EQ(f.prompter.last(), "'12a' ไม่ใช่ตัวเลขที่ถูกต้อง");
    EXPECT_EQ(f.lastFocus(), c.numberField);
    f.w->enter(c.numberField);
    EXPECT_EQ(f.lastFocus(), c.numberField) << "Enter does not move past it either";
    EXPECT_FALSE(f.w->save());
    f.type(c.numberField, QStringLiteral("1,250.50"));
    EXPECT_TRUE(f.w->leave(c.numberField));
    ASSERT_TRUE(f.w->save());
    EXPECT_DOUBLE_EQ(
        stored(f.t, QStringLiteral("SELECT %1 FROM %2").arg(c.numberField, c.table)).toDouble(),
        1250.5);
    EXPECT_EQ(f.w->text(c.numberField), "1250.50");
}

// Names each instance after its case's name, so results are listed per register.
const auto caseName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Registers, RegisterPattern, ::testing::ValuesIn(Cases), caseName);
// Cases 0 and 3 are product and salesperson, the only cases whose numberField is set.
INSTANTIATE_TEST_SUITE_P(Registers, RegisterNumbers, ::testing::Values(Cases[0], Cases[3]),
                         caseName);

} // namespace

namespace {

// A changed record returns the window to Browsing, but a record removed elsewhere leaves it in
// Editing, with the typed name kept after the not-found message.
TEST(RegisterPatternFailures, SavingARecordDeletedAtAnotherStationKeepsTheTypedData) {
    RegisterFixture f;
    put(f.t, QStringLiteral("Sale"), {{"SALE_NO", "S01"}, {"SALE_NAME", "สมชาย"}});
    f.open(salespersonRegister());
    f.w->edit();
    f.type(QStringLiteral("SALE_NAME"), QStringLiteral("สมชาย ใจดี"));
    Records::remove(f.t.db(), QStringLiteral("Sale"), {{"SALE_NO", "S01"}}, "test");
    EXPECT_FALSE(f.w->save());
    EXPECT_EQ(f.prompter.last(), "ไม่พบข้อมูลนี้แล้ว อาจถูกลบโดย User อื่น ");
    EXPECT_EQ(f.w->mode(), RegisterWorkflow::Mode::Editing);
    EXPECT_EQ(f.w->text(QStringLiteral("SALE_NAME")), "สมชาย ใจดี");
}

} // namespace
