/*
 * Checks the Thai text routines: amounts written out in baht and satang words, and Buddhist-era
 * date texts, both written and read. It also covers number entry held to a range for each kind of
 * entry, plain number texts, credit-term due dates, warranty end dates, month bounds and zero
 * padding. Routines that tell the user something take a ScriptedPrompter, which records every text
 * shown, so each test checks both the result and the exact message. Most tests loop over a table
 * of cases and name the case when it fails.
 */
#include "scriptedprompter.h"
#include "shopcore/foundation/thaitext.h"

#include <gtest/gtest.h>

namespace {

// Reads a narrow literal as UTF-8, so the Thai case texts keep their letters when turned into a
// QString.
QString u(const char* text) {
    return QString::fromUtf8(text);
}

// These are the two messages ThaiDateToDate may show. They are compared exactly, blanks included,
// so any change to the shown texts must be made here as well.
const QString Incomplete = u("ข้อมูล วัน เดือน ปี  ไม่ครบ");
const QString Wrong = u("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที");

struct TextCase {
    const char* name;
    const char* input;
    const char* expected;
};

// The words come in up to three groups: millions, then thousands up to hundred-thousands, then
// hundreds down to units. Below a million the empty first group leaves a leading blank, and an
// empty units group leaves a blank before the baht word. Satang are rounded half away from zero,
// so 12.345 gives 35 and 0.0049 gives none. Negative amounts read as zero, and a text that is not
// a number gives an empty result.
TEST(BahtText, WordsAmountsByTheGroupRules) {
    const TextCase cases[] = {
        {"zero", "0.00", "ศูนย์บาทถ้วน"},
        {"negative", "-5.00", "ศูนย์บาทถ้วน"},
        {"below half a satang is zero", "0.0049", "ศูนย์บาทถ้วน"},
        {"half a satang rounds away from zero, as printed", "0.005", " บาท หนึ่งสตางค์ "},
        {"one", "1", " หนึ่งบาทถ้วน"},
        {"eleven ends in et", "11", " สิบเอ็ดบาทถ้วน"},
        {"twenty-one", "21", " ยี่สิบเอ็ดบาทถ้วน"},
        {"thirty-seven", "37", " สามสิบเจ็ดบาทถ้วน"},
        {"hundred", "100", " หนึ่งร้อยบาทถ้วน"},
        {"hundred and one says nueng", "101", " หนึ่งร้อยหนึ่งบาทถ้วน"},
        {"hundred and eleven", "111", " หนึ่งร้อยสิบเอ็ดบาทถ้วน"},
        {"thousand: empty baht group", "1000", " หนึ่งพัน บาทถ้วน"},
        {"twenty-one thousand", "21000", " สองหมื่นหนึ่งพัน บาทถ้วน"},
        {"satang only", "0.25", " บาท ยี่สิบห้าสตางค์ "},
        {"seven satang", "0.07", " บาท เจ็ดสตางค์ "},
        {"one satang", "0.01", " บาท หนึ่งสตางค์ "},
        {"eleven satang", "0.11", " บาท สิบเอ็ดสตางค์ "},
        {"satang rounded half away from zero, as printed", "12.345", " สิบสองบาท สามสิบห้าสตางค์ "},
        {"thousands commas", "1,234.5", " หนึ่งพัน สองร้อยสามสิบสี่บาท ห้าสิบสตางค์ "},
        {"million: no leading blank", "1000000", "หนึ่งล้าน บาทถ้วน"},
        {"ten million", "10000000", "สิบล้าน บาทถ้วน"},
        {"all three groups", "1234567.50", "หนึ่งล้าน สองแสนสามหมื่นสี่พัน ห้าร้อยหกสิบเจ็ดบาท ห้าสิบสตางค์ "},
        {"hundred and one million", "101000001", "หนึ่งร้อยหนึ่งล้าน หนึ่งบาทถ้วน"},
        {"largest of nine digits", "999999999.99",
         "เก้าร้อยเก้าสิบเก้าล้าน เก้าแสนเก้าหมื่นเก้าพัน เก้าร้อยเก้าสิบเก้าบาท "
         "เก้าสิบเก้าสตางค์ "},
        {"a thousand million", "1000000000", "หนึ่งพันล้าน บาทถ้วน"},
        {"twenty-one thousand million", "21000000000", "สองหมื่นหนึ่งพันล้าน บาทถ้วน"},
        {"a million million", "1000000000000", "หนึ่งล้านล้าน บาทถ้วน"},
        {"over a million million", "1234567890123.45",
         "หนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ดล้าน แปดแสนเก้าหมื่น "
         "หนึ่งร้อยยี่สิบสามบาท สี่สิบห้าสตางค์ "},
        {"not a number", "12a", ""},
        {"empty", "", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BahtText(u(c.input)), u(c.expected));
    }
}

// A Money value must give the same words as its plain text, including 1234567.505, which lies
// exactly on a half satang.
TEST(BahtText, MoneyGivesTheSameWordsAsItsText) {
    EXPECT_EQ(BahtText(Money::fromInt(100)), u(" หนึ่งร้อยบาทถ้วน"));
    const Money amount = *Money::parse(QStringLiteral("1234567.505"));
    EXPECT_EQ(BahtText(amount), BahtText(amount.plain()));
}

// The Buddhist year is the Christian year plus 543, so 2004 gives 2547. An invalid date gives a
// ten-character blank text with slashes in the Thai form, and EmptyDateText in the Christian form.
TEST(ThaiDateText, BuddhistAndChristianYears) {
    EXPECT_EQ(ThaiDateText(QDate(2004, 1, 5)), QStringLiteral("05/01/2547"));
    EXPECT_EQ(ChristianDateText(QDate(2004, 1, 5)), QStringLiteral("05/01/2004"));
    EXPECT_EQ(ThaiDateText(QDate()), QStringLiteral("  /  /    "));
    EXPECT_EQ(ChristianDateText(QDate()), EmptyDateText);
    EXPECT_EQ(EmptyDateText.size(), 10);
}

TEST(ThaiDateToDate, ReadsOrShowsOneOfItsTwoMessages) {
    struct Case {
        const char* name;
        QString text;
        QDate expected;
        QString message;
    } cases[] = {
        {"plain", QStringLiteral("15/01/2547"), QDate(2004, 1, 15), {}},
        {"blanks around", QStringLiteral(" 15/01/2547 "), QDate(2004, 1, 15), {}},
        {"leap day", QStringLiteral("29/02/2547"), QDate(2004, 2, 29), {}},
        {"nine characters", QStringLiteral("1/01/2547"), {}, Incomplete},
        {"empty", QString(), {}, Incomplete},
        {"empty date text", EmptyDateText, {}, Incomplete},
        {"no such day", QStringLiteral("31/02/2547"), {}, Wrong},
        {"no such month", QStringLiteral("15/13/2547"), {}, Wrong},
        {"day zero", QStringLiteral("00/01/2547"), {}, Wrong},
        {"letters", QStringLiteral("ab/01/2547"), {}, Wrong},
    };
    // Blanks around the text are trimmed first. An empty text, the blank mask, or anything not ten
    // characters long gets Incomplete. Ten characters that name no real day get Wrong. A good date
    // comes back with nothing shown; any other text gives an invalid QDate and exactly one
    // message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompter;
        EXPECT_EQ(ThaiDateToDate(c.text, prompter), c.expected);
        if (c.message.isEmpty())
            EXPECT_TRUE(prompter.asked().isEmpty());
        else
            EXPECT_EQ(prompter.texts(), QStringList{c.message});
    }
}

// A text is a date only if it trims to ten characters, its month is 1 to 12 and its day falls
// within that month. February has 29 days only in leap years.
TEST(IsThaiDate, ChecksLengthMonthAndDayByTheLeapRule) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"29/02/2547", true}, // 2004 is a leap year
        {"29/02/2546", false},  {"31/04/2547", false}, {"30/04/2547", true},  {"31/12/2547", true},
        {"15/13/2547", false},  {"15/00/2547", false}, {"00/01/2547", false}, // no day 0
        {" 01/01/2547 ", true}, {"1/01/2547", false},  {"", false},           {"  /  /    ", false},
        {"aa/bb/cccc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsThaiDate(QString::fromLatin1(c.text)), c.valid) << c.text;
}

// Every date routine takes one rule: Gregorian leap years on the Buddhist year less 543, and
// the Buddhist years 0544 (the Christian year 1) to 9999.
TEST(IsThaiDate, TheDateRoutinesAgreeOnLeapDaysAndYears) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"29/02/2443", false}, // 1900: a hundredth year is no leap year
        {"29/02/2543", true},  // 2000: the four hundredth is
        {"29/02/2643", false}, // 2100
        {"28/02/2443", true},  {"01/03/2443", true},
        {"15/01/0000", false}, {"15/01/0543", false}, // no Christian year 0 or before
        {"15/01/0544", true},  {"31/12/9999", true},
    };
    // IsThaiDate, ThaiDateToDate and ThaiDateValue must agree on each case, and ThaiDateToDate
    // prompts exactly when it refuses the text. The years 2443, 2543 and 2643 are 1900, 2000 and
    // 2100.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(IsThaiDate(text), c.valid);
        ScriptedPrompter prompter;
        EXPECT_EQ(ThaiDateToDate(text, prompter).isValid(), c.valid);
        EXPECT_EQ(ThaiDateValue(text).isValid(), c.valid);
        EXPECT_EQ(prompter.asked().isEmpty(), c.valid);
    }
    // A term never lands on a day the date texts refuse.
    const struct {
        const char* date;
        const char* term;
        const char* due;
    } terms[] = {
        {"15/01/2443", "1 ด.", "28/02/2443"},
        {"15/01/2543", "1 ด.", "29/02/2543"},
        {"31/12/2442", "2 ด.", "28/02/2443"},
        {"15/12/2642", "2 ด.", "28/02/2643"},
    };
    // A month term ends on the last day of the target month, so a February due date follows the
    // same leap rule. For example, 31/12/2442 plus two months is February 1900, which ends on the
    // 28th.
    for (const auto& t : terms) {
        EXPECT_EQ(DueDateForTerm(QString::fromLatin1(t.date), u(t.term)),
                  QString::fromLatin1(t.due))
            << t.date;
        EXPECT_TRUE(IsThaiDate(QString::fromLatin1(t.due)));
    }
    // One year of warranty from 29 February 2000 ends on 28 February 2001, a day that exists.
    EXPECT_EQ(WarrantyEndDate(QStringLiteral("29/02/2543"), u("1 ป.")),
              QStringLiteral("28/02/2544"));
}

// Thousands commas must group exactly three digits, so 12,50, 1,5 and ,5 are refused. An exponent
// is read, but nan and inf are not, and blanks around the number are allowed.
TEST(IsNumberText, AcceptsNumbersAndTellsTheUserOtherwise) {
    for (const char* number : {"12", "-1.5", " 3.25 ", "1,234.50", "0.0001", "1e3"}) {
        ScriptedPrompter prompter;
        EXPECT_TRUE(IsNumberText(QString::fromLatin1(number), prompter)) << number;
        EXPECT_TRUE(prompter.asked().isEmpty()) << number;
    }
    for (const char* bad : {"", "abc", "1.2.3", "12a", "nan", "inf", "-", "12,50", "1,5", ",5"}) {
        ScriptedPrompter prompter;
        EXPECT_FALSE(IsNumberText(QString::fromLatin1(bad), prompter)) << bad;
        // The refusal names what was typed, without the blanks around it.
        EXPECT_EQ(prompter.texts(),
                  QStringList{u("'%1' ไม่ใช่ตัวเลขที่ถูกต้อง").arg(QString::fromLatin1(bad).trimmed())})
            << bad;
    }
}

// Two decimals are shown unless the value needs more, up to four. So 12.125 keeps three and
// 33.3333 keeps four, while 0.00004 lies below the fourth place and shows 0.00.
TEST(EntryFigureText, ShowsTwoDecimalsOrTheFourAFigureIsStoredWith) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {{7, "7.00"},         {5.5, "5.50"},      {0, "0.00"},
                 {-2.5, "-2.50"},     {12.125, "12.125"}, {33.3333, "33.3333"},
                 {1e6, "1000000.00"}, {0.00004, "0.00"},  {59.385, "59.385"}};
    for (const auto& c : cases)
        EXPECT_EQ(EntryFigureText(c.value), QString::fromLatin1(c.shown)) << c.value;
}

// Amount and PaidAmount must stay below a thousand million in size. Because 999999999.99999 rounds
// up to the bound at four decimals, it is refused. PaidAmount also refuses anything below zero but
// reads -0 as 0, and Percent takes 0 to 100. Values far too large, such as 1e308 or past int64,
// get the same range message, not a different one.
TEST(ReadNumberText, HoldsEachKindOfEntryToItsRange) {
    const QString amount = NumberRangeMessage(NumberRange::Amount);
    const QString quantity = NumberRangeMessage(NumberRange::Quantity);
    const QString percent = NumberRangeMessage(NumberRange::Percent);
    const QString paid = NumberRangeMessage(NumberRange::PaidAmount);
    const struct {
        const char* name;
        const char* text;
        NumberRange range;
        const char* value; // nullptr: refused with `told`
        QString told;
    } cases[] = {
        {"amount just below", "999,999,999.9999", NumberRange::Amount, "999999999.9999", {}},
        {"amount of a thousand million", "1000000000", NumberRange::Amount, nullptr, amount},
        {"negative amount just below", "-999999999.99", NumberRange::Amount, "-999999999.99", {}},
        {"negative thousand million", "-1e9", NumberRange::Amount, nullptr, amount},
        {"rounds up to the bound", "999999999.99999", NumberRange::Amount, nullptr, amount},
        {"1e15", "1e15", NumberRange::Amount, nullptr, amount},
        {"1e308", "1e308", NumberRange::Amount, nullptr, amount},
        {"past int64", "922337203685478", NumberRange::Amount, nullptr, amount},
        {"quantity", "1e3", NumberRange::Quantity, "1000", {}},
        {"quantity too large", "1e9", NumberRange::Quantity, nullptr, quantity},
        {"percent 0", "0", NumberRange::Percent, "0", {}},
        {"percent 100", "100.00", NumberRange::Percent, "100", {}},
        {"percent over 100", "100.0001", NumberRange::Percent, nullptr, percent},
        {"negative percent", "-0.5", NumberRange::Percent, nullptr, percent},
        {"huge percent", "1e308", NumberRange::Percent, nullptr, percent},
        {"paid amount nothing", "0", NumberRange::PaidAmount, "0", {}},
        {"paid amount just below",
         "999,999,999.9999",
         NumberRange::PaidAmount,
         "999999999.9999",
         {}},
        {"paid amount negative", "-0.01", NumberRange::PaidAmount, nullptr, paid},
        {"paid amount negative zero", "-0", NumberRange::PaidAmount, "0", {}},
        {"paid amount a thousand million", "1e9", NumberRange::PaidAmount, nullptr, paid},
        {"paid amount past int64", "922337203685478", NumberRange::PaidAmount, nullptr, paid},
        {"decimal comma", "12,50", NumberRange::Amount, nullptr, u("'12,50' ไม่ใช่ตัวเลขที่ถูกต้อง")},
        {"comma in a percent", "1,5", NumberRange::Percent, nullptr, u("'1,5' ไม่ใช่ตัวเลขที่ถูกต้อง")},
    };
    // Given the same range, IsNumberText must accept exactly what ReadNumberText reads and show
    // the refusal text as its only message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NumberReading r = ReadNumberText(QString::fromLatin1(c.text), c.range);
        if (c.value) {
            EXPECT_EQ(r.value, Money::parse(QString::fromLatin1(c.value)));
            EXPECT_TRUE(r.refusal.isEmpty());
        } else {
            EXPECT_FALSE(r.value);
            EXPECT_EQ(r.refusal, c.told);
        }
        ScriptedPrompter prompter;
        EXPECT_EQ(IsNumberText(QString::fromLatin1(c.text), prompter, c.range), c.value != nullptr);
        EXPECT_EQ(prompter.texts(), c.value ? QStringList() : QStringList{c.told});
    }
}

TEST(QuantityText, WritesPlainNumbersNeverExponents) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1e6, "1000000"},
        {2.5, "2.5"},
        {-1, "-1"},
        {0.1 + 0.2, "0.3"},
        {1e-5, "0.00001"},
        {1e20, "100000000000000000000"},
        {-0.0, "0"},
        {0, "0"},
        {123456789.1234, "123456789.1234"},
        {1e15, "1000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuantityText(c.value), QString::fromLatin1(c.text)) << c.text;
}

struct TermCase {
    const char* name;
    QString date;
    const char* term;
    QString expected;
};

// A day term adds its days, so 30 days from 15 January 2004 gives 14 February. A month term goes
// to the last day of the month that many months on, and 0 months means this month. Cash, unlisted
// terms and year terms leave the date as given. So do empty, blank or unreadable dates, and any
// result past the year 9999.
TEST(DueDateForTerm, DaysAddToTheDateMonthsGiveTheMonthsLastDay) {
    const TermCase cases[] = {
        {"cash", "15/01/2547", "สด", "15/01/2547"},
        {"30 days", "15/01/2547", "30 ว.", "14/02/2547"},
        {"3 days over the year end", "30/12/2546", "3 ว.", "02/01/2547"},
        {"120 days over a leap February", "01/12/2546", "120 ว.", "30/03/2547"},
        {"one month into a leap February", "15/01/2547", "1 ด.", "29/02/2547"},
        {"end of this month", "15/01/2547", "0 ด.", "31/01/2547"},
        {"end of February, not leap", "15/02/2548", "0 ด.", "28/02/2548"},
        {"six months over the year end", "10/09/2547", "6 ด.", "31/03/2548"},
        {"two months from December", "15/12/2546", "2 ด.", "29/02/2547"},
        {"term with a trailing blank", "15/01/2547", "30 ว. ", "14/02/2547"},
        {"unlisted days", "15/01/2547", "10 ว.", "15/01/2547"},
        {"unlisted months", "15/01/2547", "7 ด.", "15/01/2547"},
        {"year term is no credit term", "15/01/2547", "1 ป.", "15/01/2547"},
        {"empty term", "15/01/2547", "", "15/01/2547"},
        {"empty date", "", "30 ว.", ""},
        {"no date stays no date", EmptyDateText, "30 ว.", EmptyDateText},
        {"unreadable date unchanged", "32/01/2547", "1 ด.", "32/01/2547"},
        {"months past the year 9999 unchanged", "31/12/9999", "6 ด.", "31/12/9999"},
        {"days past the year 9999 unchanged", "25/12/9999", "30 ว.", "25/12/9999"},
        {"the last day within 9999", "30/11/9999", "0 ด.", "30/11/9999"},
    };
    for (const TermCase& c : cases)
        EXPECT_EQ(DueDateForTerm(c.date, u(c.term)), c.expected) << c.name;
}

// CreditTerms lists cash first, then eight day terms, then months 0 to 6. Every term after cash
// must move 10/01/2547 to a different valid date.
TEST(DueDateForTerm, EveryOfferedTermButCashMovesTheDate) {
    const QStringList terms = CreditTerms();
    ASSERT_EQ(terms.size(), 16);
    EXPECT_EQ(terms.first(), u("สด"));
    EXPECT_EQ(terms.mid(1, 8).join(QLatin1Char('|')),
              u("3 ว.|7 ว.|15 ว.|30 ว.|45 ว.|60 ว.|90 ว.|120 ว."));
    EXPECT_EQ(terms.mid(9).join(QLatin1Char('|')), u("0 ด.|1 ด.|2 ด.|3 ด.|4 ด.|5 ด.|6 ด."));
    const QString date = QStringLiteral("10/01/2547");
    for (const QString& term : terms.mid(1)) {
        const QString due = DueDateForTerm(date, term);
        EXPECT_TRUE(IsThaiDate(due) && due != date)
            << term.toStdString() << " " << due.toStdString();
    }
}

// Day terms count the first day: 7 days from 1 March end on 7 March, and 60 days from 1 January
// 2004 end on 29 February (31 + 29). The month and year results are set case by case. An unknown
// term or an empty start leaves the text as given.
TEST(WarrantyEndDate, LastDayOnWhichTheWarrantyHolds) {
    const TermCase cases[] = {
        {"7 days include the first", "01/03/2547", "7 ว.", "07/03/2547"},
        {"15 days over the year end", "20/12/2546", "15 ว.", "03/01/2547"},
        {"180 days", "01/01/2547", "180 ว.", "28/06/2547"},
        {"60 days", "01/01/2547", "60 ว.", "29/02/2547"},
        {"month from the 1st ends the month before", "01/12/2546", "1 ด.", "31/12/2546"},
        {"month from the 1st of January", "01/01/2547", "1 ด.", "31/01/2547"},
        {"six months from the 1st over the year", "01/08/2547", "6 ด.", "31/01/2548"},
        {"month from the 5th ends on the 4th", "05/01/2547", "1 ด.", "04/02/2547"},
        {"month from the 15th", "15/01/2547", "1 ด.", "14/02/2547"},
        {"month from the 28th ends the month", "28/01/2547", "1 ด.", "29/02/2547"},
        {"from the 31st into a short month", "31/01/2547", "1 ด.", "29/02/2547"},
        {"from the 31st into a 30-day month", "31/03/2547", "1 ด.", "30/04/2547"},
        {"from the 30th keeps the day", "30/03/2547", "1 ด.", "30/04/2547"},
        {"year from 1 January", "01/01/2547", "1 ป.", "31/12/2547"},
        {"year from a leap day", "29/02/2547", "1 ป.", "28/02/2548"},
        {"three years", "15/06/2547", "3 ป.", "15/06/2550"},
        {"no warranty", "15/06/2547", "", "15/06/2547"},
        {"four years unknown", "15/06/2547", "4 ป.", "15/06/2547"},
        {"seven months unknown", "15/06/2547", "7 ด.", "15/06/2547"},
        {"empty start", "", "1 ด.", ""},
        {"years past the year 9999 unchanged", "25/12/9999", "3 ป.", "25/12/9999"},
        {"days past the year 9999 unchanged", "25/12/9999", "15 ว.", "25/12/9999"},
    };
    for (const TermCase& c : cases)
        EXPECT_EQ(WarrantyEndDate(c.date, u(c.term)), c.expected) << c.name;
}

// WarrantyTerms starts with the empty no-warranty term. Each of its terms must give a valid date
// from 15/11/2547, and the two extra day terms must move that date.
TEST(WarrantyEndDate, EveryOfferedTermGivesADate) {
    const QStringList terms = WarrantyTerms();
    ASSERT_EQ(terms.size(), 17);
    EXPECT_TRUE(terms.first().isEmpty());
    for (const QString& term : terms)
        EXPECT_TRUE(IsThaiDate(WarrantyEndDate(QStringLiteral("15/11/2547"), term)))
            << term.toStdString();
    for (const char* extra : {"15 ว.", "60 ว."})
        EXPECT_NE(WarrantyEndDate(QStringLiteral("15/11/2547"), u(extra)),
                  QStringLiteral("15/11/2547"));
}

// A month outside 1 to 12 gives EmptyDateText instead of a date.
TEST(MonthBounds, FirstAndLastDayOfAMonth) {
    EXPECT_EQ(MonthStartText(7, 2547), QStringLiteral("01/07/2547"));
    EXPECT_EQ(MonthEndText(2, 2547), QStringLiteral("29/02/2547"));
    EXPECT_EQ(MonthEndText(2, 2546), QStringLiteral("28/02/2546"));
    EXPECT_EQ(MonthEndText(4, 2547), QStringLiteral("30/04/2547"));
    EXPECT_EQ(MonthEndText(12, 2547), QStringLiteral("31/12/2547"));
    EXPECT_EQ(MonthEndText(13, 2547), EmptyDateText);
    EXPECT_EQ(MonthStartText(0, 2547), EmptyDateText);
}

// The text is trimmed and then padded with leading zeros to the width. A blank text gives an empty
// result, and a text already at or over the width comes back unchanged.
TEST(ZeroPad, PadsTheTrimmedText) {
    const struct {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        {"42", 6, "000042"}, {" 42 ", 6, "000042"},   {"   ", 6, ""},
        {"", 6, ""},         {"123456", 6, "123456"}, {"1234567", 6, "1234567"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZeroPad(QString::fromLatin1(c.text), c.width), QString::fromLatin1(c.expected))
            << c.text;
}

} // namespace
