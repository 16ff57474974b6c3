#pragma once

#include "money.h"

#include <QList>
#include <QString>
#include <optional>

// How money changed hands: the codes are stored in SalePay.PAY_KIND.
enum class PayKind { Cash = 1, Transfer = 2, Card = 3, Credit = 4 };

struct PaymentPart {
    PayKind kind = PayKind::Cash;
    Money amount;
    bool operator==(const PaymentPart&) const = default;
};

// The parts of one payment, one per kind, in the order of the kinds (cash first).
using Payments = QList<PaymentPart>;

namespace PayKinds {

inline const QList<PayKind> All{PayKind::Cash, PayKind::Transfer, PayKind::Card, PayKind::Credit};

// "เงินสด", "พร้อมเพย์", "บัตรเครดิต", "เงินเชื่อ".
QString name(PayKind kind);
std::optional<PayKind> fromCode(int code);
inline int code(PayKind kind) {
    return int(kind);
}

// Adds an amount of a kind in its place: a kind already there takes it on; a zero amount adds
// nothing.
void add(Payments& payments, PayKind kind, Money amount);
Money amountOf(const Payments& payments, PayKind kind);
Money total(const Payments& payments);
// A sale stored before payments were recorded was paid in full in cash, or on account when
// its customer buys on credit.
Payments assumed(Money amountDue, bool cashSale);

// What a slip says about the payment: nothing for cash alone (the cash received and the change
// say it), "ชำระโดย พร้อมเพย์" for one other kind, and every part with its amount for a split,
// "เงินสด 100.00 / พร้อมเพย์ 92.07".
QString slipText(const Payments& payments);
// Every part with its amount: "เงินสด 100.00 / พร้อมเพย์ 92.07".
QString listed(const Payments& payments);

} // namespace PayKinds
