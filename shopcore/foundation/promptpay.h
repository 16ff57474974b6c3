#pragma once

#include "money.h"

#include <QString>
#include <optional>

// PromptPay QR payloads: the EMVCo merchant-presented format with the Thai PromptPay
// application, ending in its CRC-16/CCITT-FALSE. Each data object is a two-digit tag, a
// two-digit length and the value.
namespace PromptPay {

// CRC-16/CCITT-FALSE (polynomial 0x1021, start 0xFFFF, no reflection, no final XOR).
quint16 crc16(const QByteArray& data);

// The receiver as stored: a mobile number ("081-234-5678", "+66812345678", "0066812345678"),
// a 13-digit tax or citizen identification number with its check digit right, or a 15-digit
// e-wallet number; blanks and dashes ignored. A Thai sentence about a receiver that is none of
// these, or empty.
QString receiverProblem(const QString& receiver);
// The receiver as the shop record keeps it: its digits alone (at most 15 for every form
// receiverProblem accepts).
QString storedReceiver(const QString& receiver);
// A Thai sentence about a biller identifier (15 digits: the tax identification number and a
// two-digit suffix), or empty.
QString billerProblem(const QString& billerId);

// Transfer to the receiver (tag 29). With an amount the code is for one payment ("12") and
// carries it with two decimals; without, it may be reused ("11"). Empty when the receiver is
// not valid or the amount is not above zero.
QString transferPayload(const QString& receiver, std::optional<Money> amount = std::nullopt);
// Bill payment to the biller (tag 30) with the reference the shop finds the payment by, and a
// second reference when one is given. Empty when the biller identifier or a reference is not
// valid (referenceProblem) or the amount is not above zero.
QString billPaymentPayload(const QString& billerId, const QString& reference1,
                           std::optional<Money> amount = std::nullopt,
                           const QString& reference2 = {});
// A Thai sentence about a bill payment reference the banks do not take (1 to 20 capital
// letters A-Z or digits), or empty.
QString referenceProblem(const QString& reference);

} // namespace PromptPay
