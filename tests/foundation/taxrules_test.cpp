/*
 * Checks the tax rules applied to documents: VAT rates chosen by date from a table and kept in the
 * store, the check digit of 13-digit tax IDs, branch texts, and PromptPay QR payloads with their
 * CRC. The rate tests first call the functions on tables built in the test. They then run
 * VatRateStore against a fresh TestDatabase, whose install leaves InitialVatRates. Most tests loop
 * over a table of cases and print the case when it fails, so a new rule usually needs only one
 * more row.
 */
#include "shopcore/foundation/promptpay.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/taxinvoicerules.h"
#include "shopcore/foundation/vatrate.h"
#include "testdatabase.h"

#include <gtest/gtest.h>

namespace {} // namespace

// Failed comparisons of texts show the text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

QDate day(int y, int m, int d) {
    return QDate(y, m, d);
}

// 7 % since the beginning, 8.5 % from 1 October 2026, 10 % from 1 October 2028.
const VatRateTable Planned = {{QDate(), 7}, {day(2026, 10, 1), 8.5}, {day(2028, 10, 1), 10}};

// A row with an invalid QDate stands for the beginning and covers every day before the first dated
// row. A day exactly on a start day already takes the new rate, so 1 October 2026 gives 8.5.
TEST(VatRates, TheRateInForceIsTheLatestStartingOnOrBeforeTheDay) {
    struct Case {
        QDate date;
        double rate;
    } cases[] = {
        {day(1992, 1, 1), 7},   {day(2026, 9, 30), 7},   {day(2026, 10, 1), 8.5},
        {day(2027, 5, 1), 8.5}, {day(2028, 9, 30), 8.5}, {day(2028, 10, 1), 10},
        {QDate(), 7}, // a document without a date takes the rate since the beginning
    };
    for (const Case& c : cases)
        EXPECT_EQ(VatRateOn(Planned, c.date), c.rate) << c.date.toString().toStdString();
    // The rows may come in any order.
    const VatRateTable shuffled = {Planned[2], Planned[0], Planned[1]};
    // The caller need not sort the table: the rows listed as 10, 7, 8.5 still give 8.5 for 1
    // January 2027.
    EXPECT_EQ(VatRateOn(shuffled, day(2027, 1, 1)), 8.5);
    // The document dates are Buddhist-era texts.
    EXPECT_EQ(VatRateOnDateText(Planned, QStringLiteral("30/09/2569")), 7);
    EXPECT_EQ(VatRateOnDateText(Planned, QStringLiteral("01/10/2569")), 8.5);
    // Both the installed table and an empty table give 7 even in 2030, so a store with no rows
    // still has a rate.
    EXPECT_EQ(VatRateOn(InitialVatRates(), day(2030, 1, 1)), 7);
    EXPECT_EQ(VatRateOn({}, day(2030, 1, 1)), 7);
}

TEST(VatRates, TextsAndProblemsOfATable) {
    // Rates print without trailing zeros and keep as many decimals as the rate has.
    EXPECT_EQ(VatRateText(7), QStringLiteral("7"));
    EXPECT_EQ(VatRateText(8.5), QStringLiteral("8.5"));
    EXPECT_EQ(VatRateText(10), QStringLiteral("10"));
    EXPECT_EQ(VatRateText(6.25), QStringLiteral("6.25"));

    // An empty problem text means the table is accepted. Each refused table breaks one rule: no
    // start row, two start rows, two rows on the same first day, or a percent of 101 or -1.
    EXPECT_TRUE(VatRateTableProblem(Planned).isEmpty());
    EXPECT_FALSE(VatRateTableProblem({{day(2026, 10, 1), 8.5}}).isEmpty()); // no start row
    EXPECT_FALSE(VatRateTableProblem({{QDate(), 7}, {QDate(), 8}}).isEmpty());
    EXPECT_FALSE(VatRateTableProblem({{QDate(), 7}, {day(2026, 10, 1), 8}, {day(2026, 10, 1), 9}})
                     .isEmpty());
    EXPECT_FALSE(VatRateTableProblem({{QDate(), 101}}).isEmpty());
    EXPECT_FALSE(VatRateTableProblem({{QDate(), -1}}).isEmpty());
}

// The store returns its rows sorted by first day, whatever order they were written in. A write
// whose table has a problem throws StoreError and leaves the earlier table in place.
TEST(VatRateStore, ANewStoreHasSevenSinceTheBeginningAndKeepsWhatIsWritten) {
    TestDatabase t;
    EXPECT_EQ(VatRateStore::read(t.db()), InitialVatRates());
    EXPECT_EQ(VatRateStore::rateOn(t.db(), day(2027, 1, 1)), 7);

    VatRateStore::write(t.db(), {Planned[2], Planned[0], Planned[1]});
    EXPECT_EQ(VatRateStore::read(t.db()), Planned); // in order of their first day
    EXPECT_EQ(VatRateStore::rateOnDateText(t.db(), QStringLiteral("30/09/2569")), 7);
    EXPECT_EQ(VatRateStore::rateOnDateText(t.db(), QStringLiteral("01/10/2569")), 8.5);

    // A table with a problem is refused and the stored one stays.
    EXPECT_THROW(VatRateStore::write(t.db(), {{day(2026, 10, 1), 8.5}}), StoreError);
    EXPECT_EQ(VatRateStore::read(t.db()), Planned);
}

// The rows keep the day they were last entered or changed; writing the table again leaves that
// day on the rows it did not change.
TEST(VatRateStore, EachRowKeepsTheDayItWasLastChanged) {
    TestDatabase t;
    // Freshly installed rows carry no changed day. The runSql line back-dates every row to 2
    // January 2025, so only the rows this write alters get today's date.
    EXPECT_FALSE(VatRateStore::read(t.db()).first().changed.isValid()) << "as installed";
    VatRateStore::write(t.db(), Planned);
    runSql(t.db(), QStringLiteral("UPDATE vatrate SET vat_changed = '2025-01-02'"), "test");
    VatRateTable edited = VatRateStore::read(t.db());
    edited[1].percent = 9;
    edited[2].reference = QStringLiteral("ประกาศทดสอบ");
    VatRateStore::write(t.db(), edited);
    const VatRateTable stored = VatRateStore::read(t.db());
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0].changed, day(2025, 1, 2));
    EXPECT_EQ(stored[1].changed, QDate::currentDate());
    EXPECT_EQ(stored[2].changed, QDate::currentDate());
    EXPECT_EQ(stored[2].reference, QStringLiteral("ประกาศทดสอบ"));
    // An end before the first day is refused.
    edited[1].until = day(2026, 9, 1);
    // The table check compares each row's last day with its first day, so a row starting 1 October
    // 2026 may not end on 1 September 2026.
    EXPECT_THROW(VatRateStore::write(t.db(), edited), StoreError);
}

// Only the newest row's last day matters. The newest row of InitialVatRates ends on 30 September
// 2026, so the note appears from 1 October 2026. A newer row ending 30 September 2027 keeps the
// note away until 1 October 2027. Rows without a last day never give a note.
TEST(VatRates, ANoteWhenTheNewestRowWasSetForAPeriodThatHasEnded) {
    // The row starts on 1 October 2026 at 7 percent, has a reference text, ends on 30 September
    // 2027 and has no changed day.
    const VatRate next{day(2026, 10, 1), 7, QStringLiteral("ฉบับต่อไป"), day(2027, 9, 30), {}};
    struct Case {
        const char* name;
        VatRateTable rates;
        QDate today;
        bool note;
    } cases[] = {
        {"the decree's last day", InitialVatRates(), day(2026, 9, 30), false},
        {"the day after it", InitialVatRates(), day(2026, 10, 1), true},
        {"a newer row entered", InitialVatRates() << next, day(2026, 12, 13), false},
        {"the newer row's period ended too", InitialVatRates() << next, day(2027, 10, 1), true},
        {"rows without an end", Planned, day(2040, 1, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!VatRateExpiryNote(c.rates, c.today).isEmpty(), c.note) << c.name;
    // The whole note is compared exactly as written, with both of its days given as Buddhist-era
    // texts.
    EXPECT_EQ(VatRateExpiryNote(InitialVatRates(), day(2026, 12, 13)),
              QStringLiteral("อัตราภาษีมูลค่าเพิ่มล่าสุด ร้อยละ 7 ตามพระราชกฤษฎีกาลดอัตราภาษีมูลค่าเพิ่ม "
                             "(ร้อยละ 7) กำหนดใช้ถึงวันที่ 30/09/2569 ซึ่งพ้นมาแล้ว "
                             "กรุณาตรวจสอบอัตราที่ใช้ตั้งแต่วันที่ 01/10/2569 ตามประกาศของกรมสรรพากร "
                             "แล้วเพิ่มอัตรานั้นในตารางนี้"));
}

TEST(TaxId, TheCheckDigit) {
    struct Case {
        const char* id;
        bool valid;
    } cases[] = {
        {"0105536092641", true}, // weighted sum 252: 11 - 252 % 11 = 1
        {"1101700203450", true}, // weighted sum 144: 11 - 1 = 10, written 0
        {"0000000000019", true},   {"0105536092642", false}, // last digit one off
        {"0123456789012", false}, // the PromptPay example number is no valid tax ID
        {"1101700203451", false},  {"012345678901", false}, // twelve digits
        {"01234567890123", false},                          // fourteen
        {"012345678901A", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidTaxId(QString::fromLatin1(c.id)), c.valid) << c.id;
    // The check digit is 11 less the weighted sum modulo 11. For 012345678901, weights 13 down to
    // 2 give a sum of 302; 302 % 11 = 5, and 11 - 5 = 6.
    EXPECT_EQ(TaxIdCheckDigit(QStringLiteral("012345678901")), 6);
    // Only the last digit counts here, at weight 2, so 11 - 2 = 9. A text that is not twelve
    // digits long gives -1.
    EXPECT_EQ(TaxIdCheckDigit(QStringLiteral("000000000001")), 9);
    EXPECT_EQ(TaxIdCheckDigit(QStringLiteral("01234567890")), -1);

    // An empty ID is no problem, and blanks around an ID are ignored. Thirteen digits with a wrong
    // last digit get a message naming the digit needed. Any other wrong form gets the shorter
    // message about thirteen digits.
    EXPECT_TRUE(TaxIdProblem(QString()).isEmpty());
    EXPECT_TRUE(TaxIdProblem(QStringLiteral(" 0105536092641 ")).isEmpty());
    EXPECT_EQ(TaxIdProblem(QStringLiteral("0123456789012")),
              QStringLiteral("เลขประจำตัวผู้เสียภาษี 0123456789012 ไม่ถูกต้อง หลักสุดท้ายต้องเป็น 6 "
                             "ตรวจสอบเลขอีกครั้ง"));
    EXPECT_EQ(TaxIdProblem(QStringLiteral("12345")),
              QStringLiteral("เลขประจำตัวผู้เสียภาษีต้องเป็นตัวเลข 13 หลัก"));
}

// The code 00000 gives the head-office text. Any other five-digit code is shown with its digits as
// given, and an empty or blank code gives no text.
TEST(TaxInvoice, BranchTexts) {
    EXPECT_EQ(BranchText(QStringLiteral("00000")), QStringLiteral("สำนักงานใหญ่"));
    EXPECT_EQ(BranchText(QStringLiteral("00001")), QStringLiteral("สาขาที่ 00001"));
    EXPECT_EQ(BranchText(QStringLiteral("12345")), QStringLiteral("สาขาที่ 12345"));
    EXPECT_EQ(BranchText(QString()), QString());
    EXPECT_EQ(BranchText(QStringLiteral("     ")), QString());
    // BranchCodeProblem accepts only an empty text or exactly five digits.
    for (const char* ok : {"", "00000", "00012"})
        EXPECT_TRUE(BranchCodeProblem(QString::fromLatin1(ok)).isEmpty()) << ok;
    for (const char* bad : {"1", "0001", "000001", "0000A"})
        EXPECT_FALSE(BranchCodeProblem(QString::fromLatin1(bad)).isEmpty()) << bad;
}

TEST(PromptPay, Crc16CcittFalse) {
    // The standard check value of the algorithm.
    EXPECT_EQ(PromptPay::crc16("123456789"), 0x29B1);
    // The CRC starts from 0xFFFF, so empty input returns that start value unchanged.
    EXPECT_EQ(PromptPay::crc16(""), 0xFFFF);
}

TEST(PromptPay, PayloadsOfTheReceiverKinds) {
    struct Case {
        const char* receiver;
        std::optional<Money> amount;
        const char* payload;
    };
    // The marker after the opening 00020101021 is 1 without an amount and 2 with one. A mobile
    // number, whether typed local, with +66 or with 0066, appears as 0066 and its nine digits. A
    // 13-digit ID and a 15-digit number appear as typed.
    const Case cases[] = {
        // The published examples.
        {"000-000-0000", Money::parse(QStringLiteral("4.22")),
         "00020101021229370016A000000677010111011300660000000005802TH530376454044.226304E469"},
        // Worked by hand from the same rules (CRC checked against the reference value above).
        {"0812345678", std::nullopt,
         "00020101021129370016A000000677010111011300668123456785802TH53037646304"},
        {"+66812345678", Money::parse(QStringLiteral("1000")),
         "00020101021229370016A000000677010111011300668123456785802TH530376454071000.006304"},
        {"0105536092641", std::nullopt,
         "00020101021129370016A000000677010111021301055360926415802TH53037646304"},
        {"0105536092641", Money::parse(QStringLiteral("107.5")),
         "00020101021229370016A000000677010111021301055360926415802TH53037645406107.506304"},
        // A mobile number written with the international prefix 00 is still a mobile number.
        {"0066 81 234 5678", std::nullopt,
         "00020101021129370016A000000677010111011300668123456785802TH53037646304"},
        {"123456789012345", std::nullopt,
         "00020101021129390016A000000677010111031512345678901234558"
         "02TH53037646304"},
    };
    for (const Case& c : cases) {
        const QString got = PromptPay::transferPayload(QString::fromLatin1(c.receiver), c.amount);
        const QString want = QString::fromLatin1(c.payload);
        // Expected payloads that end in 6304 stop where the CRC begins. For these the test
        // compares the prefix, then requires exactly four more characters: the upper-case hex CRC
        // of that prefix, zero-padded. The published example carries its own CRC and is compared
        // whole.
        if (want.endsWith(QLatin1String("6304"))) {
            // The CRC of the payload up to and including "6304".
            ASSERT_EQ(got.left(want.size()), want) << c.receiver;
            EXPECT_EQ(got.size(), want.size() + 4);
            EXPECT_EQ(got.mid(want.size()),
                      QStringLiteral("%1")
                          .arg(PromptPay::crc16(want.toLatin1()), 4, 16, QLatin1Char('0'))
                          .toUpper());
        } else {
            EXPECT_EQ(got, want) << c.receiver;
        }
    }
}

TEST(PromptPay, BillPaymentAndRefusals) {
    const QString bill = PromptPay::billPaymentPayload(QStringLiteral("010553609264100"),
                                                       QStringLiteral("04707200012"),
                                                       Money::parse(QStringLiteral("1016.5")));
    // Tag 30: the application, biller 01 and reference 02 (the billing key).
    const QString want = QStringLiteral("000201010212"
                                        "30540016A000000677010112011501055360926410002110470720"
                                        "0012"
                                        "5802TH5303764"
                                        "54071016.50"
                                        "6304");
    // The 15-character biller is the tax ID followed by 00. The CRC is checked the same way as for
    // transfers.
    ASSERT_EQ(bill.left(want.size()), want);
    EXPECT_EQ(bill.mid(want.size()),
              QStringLiteral("%1")
                  .arg(PromptPay::crc16(want.toLatin1()), 4, 16, QLatin1Char('0'))
                  .toUpper());

    // Refused input gives an empty payload instead of throwing. The cases are a five-digit
    // receiver, a transfer with a default Money amount, a 13-digit biller, and the reference "bad
    // ref".
    EXPECT_TRUE(PromptPay::transferPayload(QStringLiteral("12345")).isEmpty());
    EXPECT_TRUE(PromptPay::transferPayload(QStringLiteral("0812345678"), Money()).isEmpty());
    EXPECT_TRUE(PromptPay::billPaymentPayload(QStringLiteral("0105536092641"), QStringLiteral("X1"))
                    .isEmpty());
    EXPECT_TRUE(
        PromptPay::billPaymentPayload(QStringLiteral("010553609264100"), QStringLiteral("bad ref"))
            .isEmpty());
    // A bare 13-digit tax ID is no valid biller.
    EXPECT_FALSE(PromptPay::billerProblem(QStringLiteral("0105536092641")).isEmpty());
}

TEST(PromptPay, ReceiverForms) {
    const QString forms = QStringLiteral("หมายเลขพร้อมเพย์ต้องเป็นเบอร์มือถือ 10 หลัก หรือเลขประจำตัว 13 หลัก "
                                         "หรือเลข e-Wallet 15 หลัก");
    struct Case {
        const char* typed;
        QString problem; // empty: accepted
        const char* stored;
    } cases[] = {
        {"081-234-5678", {}, "0812345678"},
        {"+66 81 234 5678", {}, "66812345678"},
        {"0066812345678", {}, "0066812345678"},
        {"0105536092641", {}, "0105536092641"},
        {"1400-0081-2345-678", {}, "140000812345678"},
        {"0105536092642",
         QStringLiteral("หมายเลขพร้อมเพย์ 0105536092642 ไม่ถูกต้อง เลขประจำตัว 13 หลัก หลักสุดท้ายต้องเป็น 1 "
                        "ตรวจสอบเลขอีกครั้ง"),
         nullptr},
        {"81234", forms, nullptr},
        {"08123456789012", forms, nullptr}, // 14 digits
        {"081234567x", forms, nullptr},
    };
    // storedReceiver drops dashes and blanks and a leading plus, but keeps a typed 0066 prefix. A
    // 13-digit number must pass the tax ID check. The payload is empty exactly when
    // receiverProblem gives a message.
    for (const Case& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        EXPECT_EQ(PromptPay::receiverProblem(typed), c.problem) << c.typed;
        if (c.stored) {
            EXPECT_EQ(PromptPay::storedReceiver(typed), QString::fromLatin1(c.stored)) << c.typed;
        }
        EXPECT_EQ(PromptPay::transferPayload(typed).isEmpty(), !c.problem.isEmpty()) << c.typed;
    }
}

} // namespace
