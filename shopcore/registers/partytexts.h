#pragma once

#include <QString>

// What the documents and the till say of a customer code typed or scanned at them.
namespace PartyText {
// A code is at most as wide as the register's field; a longer one (a scanned barcode) is said,
// never cut.
constexpr int CodeWidth = 5;
inline const QString NotFound = QStringLiteral("ไม่พบ รหัสลูกค้านี้..");
inline const QString CodeTooLong = QStringLiteral("รหัสลูกค้ามีได้ไม่เกิน 5 ตัวอักษร ..");
} // namespace PartyText
