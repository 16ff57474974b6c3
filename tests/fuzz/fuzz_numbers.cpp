// Feeds arbitrary bytes to the number, money, date and term routines. The input is read as
// UTF-8 and split at '|' into up to three texts (a number or date, another number or a term,
// a third); the sanitizers catch overflow and memory faults, and the checks below catch
// answers that contradict each other.
#include "shopcore/foundation/money.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/thaitext.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Answers every question with no or cancel, and remembers only whether the latest information()
// text was non-empty. Each call overwrites told, so a check must use a fresh prompter or read told
// right after the call.
class SilentPrompter : public Prompter {
public:
    void information(const QString& text) override { told = !text.isEmpty(); }
    bool askYesNo(const QString&) override { return false; }
    Answer askYesNoCancel(const QString&) override { return Answer::Cancel; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    bool told = false;
};

// Aborting makes the fuzzer report the input as a crash, with the broken rule printed on stderr.
void check(bool condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "fuzz_numbers: %s\n", what);
        abort();
    }
}

// read and parse must agree on whether text holds a value; a non-value reading carries zero. For a
// value, each routine that formats, rounds, converts to words or to a double must give answers
// that read back to the same figure.
void money(const QString& text, const QString& other) {
    const MoneyReading r = Money::read(text);
    const auto parsed = Money::parse(text);
    check(parsed.has_value() == (r.status == MoneyReading::Status::Value), "parse and read agree");
    if (r.status != MoneyReading::Status::Value) {
        check(r.value.isZero(), "no value without a number");
        return;
    }
    const Money v = r.value;
    check(v.units() >= -Money::MaxUnits, "inside the range");
    check(Money::parse(v.plain(4)) == v, "the four-decimal text reads back");
    for (int d = 0; d <= 4; ++d) {
        const QString shownText = v.format(d);
        check(Money::parse(shownText) == v.shown(d), "the shown text is the shown figure");
        check(Money::parse(v.plain(d)) == v.shown(d), "plain and format agree");
        const Money r2 = v.rounded(d);
        check(r2.units() >= -Money::MaxUnits, "rounded inside the range");
    }
    check(!BahtText(v).isEmpty(), "words for every amount");
    check(BahtText(v) == BahtText(v.plain()), "words of the amount and of its text agree");
    check(v.toDouble() == v.toDouble(), "a double for every amount");
    check(Money::fromDouble(v.toDouble()).units() >= -Money::MaxUnits, "back from a double");

    for (NumberRange range : {NumberRange::Amount, NumberRange::Quantity, NumberRange::Percent}) {
        const NumberReading entry = ReadNumberText(text, range);
        // Every reading has exactly one of a value and a refusal text.
        check(entry.value.has_value() == entry.refusal.isEmpty(), "a value or a refusal");
        if (entry.value) {
            check(*entry.value == v, "the entry reads as Money");
            check(InNumberRange(*entry.value, range), "the entry lies in its range");
        }
        SilentPrompter prompter;
        // IsNumberText must call information with text exactly when it refuses the entry.
        check(IsNumberText(text, prompter, range) == !prompter.told, "told only when refused");
    }

    // The arithmetic checks run only when the second text also parses as money.
    const auto w = Money::parse(other);
    if (!w)
        return;
    const Money results[] = {v + *w, v - *w, v * *w, v.percent(*w), v * w->units(), -v};
    for (const Money& m : results)
        check(m.units() >= -Money::MaxUnits, "arithmetic inside the range");
    if (!w->isZero())
        check((v / *w).units() >= -Money::MaxUnits, "a quotient inside the range");
    Money sum = v;
    sum += *w;
    sum -= *w;
    // The add-then-subtract round trip is checked only when v + w is below either limit, since a
    // sum at a limit may have been cut short.
    if (v + *w != Money::max() && v + *w != -Money::max())
        check(sum == v, "adding and taking away gives the amount back");
}

void dates(const QString& text, const QString& term, const QString& third) {
    SilentPrompter prompter;
    const QDate date = ThaiDateToDate(text, prompter);
    // A valid date and a shown message must never both happen, nor both be missing.
    check(date.isValid() != prompter.told, "a date or a message");
    if (date.isValid())
        check(ThaiDateToDate(ThaiDateText(date), prompter) == date, "a date reads back");
    const QString due = DueDateForTerm(text, term);
    const QString warranty = WarrantyEndDate(text, term);
    if (IsThaiDate(text)) {
        check(due == text || IsThaiDate(due), "a due date is a date text");
        check(warranty == text || IsThaiDate(warranty), "a warranty end is a date text");
    }
    (void)ChristianDateText(date);
    // Month takes the first character's code modulo 16, so 0 to 15, and year 0 to 19999, which
    // covers values outside the calendar. For example, "A" (code 65) gives month 1.
    const int month = third.isEmpty() ? 0 : third.at(0).unicode() % 16;
    const int year = int(qHash(third) % 20000);
    (void)MonthStartText(month, year);
    (void)MonthEndText(month, year);
    (void)ZeroPad(text, third.size() % 32);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Invalid UTF-8 still gives a string. parts.value gives an empty text for a missing part, so
    // "12|3" yields a="12", b="3", c="".
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList parts = input.split(QLatin1Char('|'));
    const QString a = parts.value(0);
    const QString b = parts.value(1);
    const QString c = parts.value(2);

    money(a, b);
    (void)BahtText(a);
    dates(a, b, c);

    // The first eight bytes are copied into a double, so NaN, infinities and extreme magnitudes
    // reach QuantityText. memcpy avoids an unaligned read.
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        const QString text = QuantityText(value);
        check(!text.contains(QLatin1Char('e')), "quantities never take an exponent");
        (void)Money::fromDouble(value).format();
    }
    return 0;
}
