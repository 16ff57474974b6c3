/*
 * Names the payment kinds and maps stored codes back to kinds. A payment is kept as parts in
 * kind-code order with one part per kind, and total, amountOf and the slip texts read those parts.
 */
#include "paykinds.h"

#include <QStringList>

namespace PayKinds {

QString name(PayKind kind) {
    switch (kind) {
    case PayKind::Cash:
        return QStringLiteral("เงินสด");
    case PayKind::Transfer:
        return QStringLiteral("พร้อมเพย์");
    case PayKind::Card:
        return QStringLiteral("บัตรเครดิต");
    case PayKind::Credit:
        return QStringLiteral("เงินเชื่อ");
    }
    // Reached only for a value outside the four enumerators, which gets an empty name.
    return {};
}

std::optional<PayKind> fromCode(int code) {
    for (PayKind k : All)
        if (int(k) == code)
            return k;
    return std::nullopt;
}

void add(Payments& payments, PayKind kind, Money amount) {
    if (amount.isZero())
        return;
    qsizetype at = 0;
    // The scan stops at the first part whose code exceeds the new kind; e.g. adding Transfer (2)
    // to [Cash, Card] stops at Card (3) and inserts between them.
    for (; at < payments.size() && int(payments[at].kind) <= int(kind); ++at)
        if (payments[at].kind == kind) {
            payments[at].amount = payments[at].amount + amount;
            return;
        }
    payments.insert(at, PaymentPart{kind, amount});
}

Money amountOf(const Payments& payments, PayKind kind) {
    Money sum;
    for (const PaymentPart& p : payments)
        if (p.kind == kind)
            sum = sum + p.amount;
    return sum;
}

Money total(const Payments& payments) {
    Money sum;
    for (const PaymentPart& p : payments)
        sum = sum + p.amount;
    return sum;
}

Payments assumed(Money amountDue, bool cashSale) {
    // Built directly rather than through add, so a zero amount due still gives one part.
    return {PaymentPart{cashSale ? PayKind::Cash : PayKind::Credit, amountDue}};
}

QString slipText(const Payments& payments) {
    if (payments.isEmpty() || (payments.size() == 1 && payments[0].kind == PayKind::Cash))
        return {};
    if (payments.size() == 1)
        return QStringLiteral("ชำระโดย ") + name(payments[0].kind);
    return listed(payments);
}

QString listed(const Payments& payments) {
    QStringList parts;
    for (const PaymentPart& p : payments)
        parts << name(p.kind) + QLatin1Char(' ') + p.amount.format(2);
    return parts.join(QStringLiteral(" / "));
}

} // namespace PayKinds
