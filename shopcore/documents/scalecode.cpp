/*
 * Reads the EAN-13 codes a scale prints. ReadScaleCode chooses, among the layouts whose fault is
 * empty, the one with the longest prefix the code starts with. The code's check digit is then
 * verified, and the item code and the value that follows it are cut out. The value is scaled to
 * four decimal places before it becomes a Money. ScaleValueText and ScaleValueOf convert the
 * stored kind.
 */
#include "scalecode.h"

#include "shopcore/foundation/ean13check.h"

#include <algorithm>

namespace {

bool allDigits(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

ScaleCodeResult ScaleCodeResultOf(const QString& code, const ScaleLayout& layout) {
    ScaleCodeResult out;
    // A code that matches a layout but fails its check digit is reported as BadCheckDigit, not
    // NotScale, so it is refused rather than taken as a product code.
    if (!IsEan13(code)) {
        out.status = ScaleCodeResult::Status::BadCheckDigit;
        return out;
    }
    const int itemStart = int(layout.prefix.size());
    const QString value = code.mid(itemStart + layout.itemDigits, layout.valueDigits());
    std::int64_t units = value.toLongLong();
    // The value is raised to four decimal places: "01250" with 2 decimals is 1250, multiplied by
    // 10 twice to 125000.
    for (int i = layout.decimals; i < 4; ++i)
        units *= 10;
    out.status = ScaleCodeResult::Status::Read;
    out.reading = {code.mid(itemStart, layout.itemDigits), layout.value, Money::fromUnits(units)};
    return out;
}

} // namespace

QString ScaleLayout::fault() const {
    // The prefix must be one to three digits and begin with 2.
    if (prefix.size() < 1 || prefix.size() > 3 || !allDigits(prefix) ||
        prefix.at(0) != QLatin1Char('2'))
        return ScaleText::PrefixFault;
    if (itemDigits < 1 || valueDigits() < 1)
        return ScaleText::LengthFault;
    // The limit of 4 decimals matches the scaling loop, which can only multiply and never divide.
    if (decimals < 0 || decimals > valueDigits() || decimals > 4)
        return ScaleText::DecimalsFault;
    return {};
}

QString ScaleValueText(ScaleLayout::Value value) {
    return value == ScaleLayout::Value::Weight ? QStringLiteral("2") : QStringLiteral("1");
}

// Any stored text other than "2", an empty one included, reads as a price.
ScaleLayout::Value ScaleValueOf(const QString& stored) {
    return stored.trimmed() == QLatin1String("2") ? ScaleLayout::Value::Weight
                                                  : ScaleLayout::Value::Price;
}

ScaleCodeResult ReadScaleCode(const QString& code, const QList<ScaleLayout>& layouts) {
    // Any code that is not exactly 13 digits gives the default result, NotScale.
    if (code.size() != 13 || !allDigits(code))
        return {};
    const ScaleLayout* chosen = nullptr;
    // Layouts with a fault are skipped. The longer prefix wins, and because the comparison is
    // strict, the first listed wins between prefixes of the same length.
    for (const ScaleLayout& l : layouts)
        if (l.fault().isEmpty() && code.startsWith(l.prefix) &&
            (!chosen || l.prefix.size() > chosen->prefix.size()))
            chosen = &l;
    if (!chosen)
        return {};
    return ScaleCodeResultOf(code, *chosen);
}
