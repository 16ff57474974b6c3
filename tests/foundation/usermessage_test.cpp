// What a user reads when the store fails: a Thai sentence naming the cause, the engine below.
#include "testdatabase.h"

#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"

#include <gtest/gtest.h>

namespace {

using Kind = StoreError::Kind;

// The first words of each cause's sentence.
const QString Unreachable = QStringLiteral("ติดต่อฐานข้อมูลไม่ได้");
// Like the others, this is checked only as a prefix, so each cause's sentence may go on after
// these words.
const QString Locked = QStringLiteral("มีเครื่องอื่นกำลังใช้ (Lock)");
const QString DiskFull = QStringLiteral("พื้นที่ดิสก์ของฐานข้อมูลเต็ม");
const QString ReadOnly = QStringLiteral("ฐานข้อมูลเปิดได้แบบอ่านอย่างเดียว");
const QString Duplicate = QStringLiteral("มีรหัสหรือเลขที่นี้อยู่ในระบบแล้ว");
const QString Corrupt = QStringLiteral("แฟ้มข้อมูลเสียหาย");
const QString NoTable = QStringLiteral("ไม่พบแฟ้มข้อมูลที่ต้องใช้");
const QString Other = QStringLiteral("อ่านหรือบันทึกข้อมูลไม่ได้");

// Passes when the shown text begins with the cause's words and, if the engine gave any text, ends
// with a blank line followed by that text unchanged. An empty engineText skips the second check.
// name is printed with the shown text so a failing row can be found.
void expectCause(const QString& shown, const QString& cause, const QString& engineText,
                 const char* name) {
    EXPECT_TRUE(shown.startsWith(cause)) << name << ": " << shown.toStdString();
    if (!engineText.isEmpty()) {
        EXPECT_TRUE(shown.endsWith(QStringLiteral("\n\n") + engineText))
            << name << ": " << shown.toStdString();
    }
}

// Each row pairs a kind, an engine code and an engine text with the expected cause. The rows vary
// which of these can decide: "sqlite read-only extended" has code 1032 with Kind::Engine and must
// still give ReadOnly, and "postgres other" must fall through to Other.
TEST(UserMessage, NamesTheCauseFromTheEngineCodeOrTextAndKeepsTheEngineTextBelow) {
    struct Case {
        const char* name;
        Kind kind;
        const char* code;
        const char* text;
        // A reference to one of the namespace-level constants, which outlive the table.
        const QString& cause;
    };
    // The last two rows have an empty code, so their cause can only come from matching the engine
    // text.
    const Case cases[] = {
        {"sqlite busy", Kind::Locked, "5", "database is locked", Locked},
        {"sqlite read-only", Kind::Engine, "8", "attempt to write a readonly database", ReadOnly},
        {"sqlite read-only extended", Kind::Engine, "1032", "attempt to write a readonly database",
         ReadOnly},
        {"sqlite full", Kind::Engine, "13", "database or disk is full", DiskFull},
        {"sqlite corrupt", Kind::Engine, "11", "database disk image is malformed", Corrupt},
        {"sqlite not a database", Kind::Engine, "26", "file is not a database", Corrupt},
        {"sqlite cannot open", Kind::Engine, "14", "unable to open database file", Unreachable},
        {"sqlite unique", Kind::DuplicateKey, "2067", "UNIQUE constraint failed: invoice.inv_no",
         Duplicate},
        {"sqlite no table", Kind::Engine, "1", "no such table: invoice", NoTable},
        {"postgres gone", Kind::Engine, "57P01",
         "terminating connection due to administrator command", Unreachable},
        {"postgres connection", Kind::Engine, "08006", "server closed the connection unexpectedly",
         Unreachable},
        {"postgres read-only", Kind::Engine, "25006",
         "cannot execute UPDATE in a read-only transaction", ReadOnly},
        {"postgres disk full", Kind::Engine, "53100", "could not extend file: No space left",
         DiskFull},
        {"postgres lock", Kind::Locked, "55P03", "canceling statement due to lock timeout", Locked},
        {"postgres unique", Kind::DuplicateKey, "23505",
         "duplicate key value violates unique constraint", Duplicate},
        {"postgres other", Kind::Engine, "42601", "syntax error at or near", Other},
        {"no code, connection text", Kind::Engine, "", "no connection to the server", Unreachable},
        {"no code, disk text", Kind::Engine, "", "No space left on device", DiskFull},
    };
    for (const Case& c : cases) {
        // Codes and texts are read as Latin-1; every row is plain ASCII, so they pass through byte
        // for byte.
        const QString text = QString::fromLatin1(c.text);
        const StoreError e = StoreError::fromEngine(c.kind, QStringLiteral("test"), text,
                                                    QString::fromLatin1(c.code));
        // The untrimmed text given to fromEngine is the expected suffix, so the message must carry
        // it exactly as given.
        expectCause(UserMessage(e), c.cause, text, c.name);
    }
}

TEST(UserMessage, OwnThaiMessagesStayAsTheyAreAndNothingIsEverEmptyOrEnglishAlone) {
    const QString thai = QStringLiteral("ข้อมูล PRO_NAME ยาวเกิน 50 ตัวอักษร ไม่ได้บันทึก");
    // Equality means a TooWide message gets no cause sentence in front and no engine text below.
    EXPECT_EQ(UserMessage(StoreError(Kind::TooWide, QStringLiteral("test"), thai)), thai);

    // An engine error with no text at all (a prepare on a closed connection).
    const QString empty =
        UserMessage(StoreError::fromEngine(Kind::Engine, QStringLiteral("test"), {}, {}));
    // expectCause cannot cover this case, because its suffix check is skipped for empty text. The
    // message must still name a cause and also contain the fixed phrase checked next.
    EXPECT_TRUE(empty.startsWith(Unreachable)) << empty.toStdString();
    EXPECT_TRUE(empty.contains(QStringLiteral("ไม่ได้แจ้งรายละเอียด")));

    // English of our own making is treated as the engine's.
    expectCause(UserMessage(StoreError(Kind::Unreachable, QStringLiteral("test"),
                                       QStringLiteral("unable to open database file: /x"))),
                Unreachable, QStringLiteral("unable to open database file: /x"), "own english");
}

// The errors here come from whichever engine TestDatabase runs on. The expected suffix is
// e.message().trimmed(), so trailing whitespace in the raw message does not break the ends-with
// check.
TEST(UserMessage, RealEngineErrorsOfBothEngines) {
    TestDatabase t;
    // This first S01 must be stored, so that the second insert with the same SALE_NO hits the
    // unique key.
    Records::insert(t.db(), QStringLiteral("Sale"),
                    {{QStringLiteral("SALE_NO"), QStringLiteral("S01")}}, "test");
    try {
        Records::insert(t.db(), QStringLiteral("Sale"),
                        {{QStringLiteral("SALE_NO"), QStringLiteral("S01")}}, "test");
        // Records the failure and lets the test go on to the read-only part.
        ADD_FAILURE() << "a duplicate key was stored";
    } catch (const StoreError& e) {
        expectCause(UserMessage(e), Duplicate, e.message().trimmed(), "duplicate");
    }

    const auto readOnly = t.connect(QStringLiteral("read-only"));
    runSql(readOnly->db(),
           TestDatabase::onPostgres() ? QStringLiteral("SET default_transaction_read_only = on")
                                      : QStringLiteral("PRAGMA query_only = ON"),
           "test");
    try {
        Records::insert(readOnly->db(), QStringLiteral("Sale"),
                        {{QStringLiteral("SALE_NO"), QStringLiteral("S02")}}, "test");
        ADD_FAILURE() << "a read-only connection wrote";
    } catch (const StoreError& e) {
        expectCause(UserMessage(e), ReadOnly, e.message().trimmed(), "read-only");
    }

    // A statement on a closed connection: whatever text the driver has, the cause is named.
    QSqlDatabase closed = readOnly->db();
    // QSqlDatabase copies share one connection, so this also closes the connection that readOnly
    // holds.
    closed.close();
    try {
        // Only the kind and the lead are checked, because the driver's text for a closed
        // connection is not fixed.
        scalar(closed, QStringLiteral("SELECT sale_no FROM sale WHERE sale_no = :NO"),
               {{QStringLiteral("NO"), QStringLiteral("S01")}}, "test");
        ADD_FAILURE() << "a closed connection answered";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind(), Kind::Unreachable);
        const QString shown = UserMessage(e);
        EXPECT_TRUE(shown.startsWith(Unreachable)) << shown.toStdString();
    }
}

} // namespace
