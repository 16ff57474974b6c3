#include "lineamount.h"

#include <algorithm>

LevelPrices LevelPrices::of(const QVariantMap& product) {
    LevelPrices p;
    const char* fields[] = {"PRO_SPRICE", "PRO_SP2", "PRO_SP3", "PRO_SP4", "PRO_SP5"};
    for (int i = 0; i < 5; ++i)
        p.price[i] = Money::fromDouble(product.value(QString::fromLatin1(fields[i])).toDouble());
    return p;
}

bool LevelInUse(const PriceLevels& levels, int level) {
    return level == 0 || levels.scale[level] != 0;
}

std::optional<Money> QuantityBreakPrice(const LevelPrices& prices, double quantity,
                                        const PriceLevels& levels) {
    for (int level = 4; level >= 0; --level)
        if (LevelInUse(levels, level) && quantity >= levels.scale[level])
            return prices.price[level];
    return std::nullopt;
}

LineAmountResult LineAmount(double quantity, Money unitPrice, double discountPercent) {
    const __int128 hundred = __int128(100) * Money::Scale;
    const __int128 q = Money::fromDouble(quantity).units();
    // A discount outside 0-100 % is none or all of the amount.
    const __int128 d = std::clamp<__int128>(Money::fromDouble(discountPercent).units(), 0, hundred);
    __int128 gross = q * unitPrice.units(); // ten-thousandths squared, below 2^126
    // units of the result = q * p * (100 - d) / 100, with q, p and d each scaled by 10^4
    __int128 denominator = __int128(Money::Scale) * Money::Scale * 100;
    // Past 10^31 the results lie far beyond Money anyway (or are exactly zero); dividing both
    // by 10^6 first keeps the products below 2^127, so the division saturates, never wraps.
    if (gross > __int128(1'000'000'000'000'000) * 10'000'000'000'000'000 ||
        gross < -__int128(1'000'000'000'000'000) * 10'000'000'000'000'000) {
        gross /= Money::Scale * 100;
        denominator /= Money::Scale * 100;
    }
    return {Money::fromUnits(divideHalfEven(gross * (hundred - d), denominator)),
            Money::fromUnits(divideHalfEven(gross * d, denominator))};
}
