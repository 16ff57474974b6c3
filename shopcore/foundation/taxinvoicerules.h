#pragma once

#include <QString>

// What a full tax invoice prints of the seller and the buyer beyond name and address.

// The 13-digit tax identification number (of a company or a person): the last digit checks
// the first twelve (weights 13 down to 2, 11 minus the sum modulo 11, modulo 10).
// -1 when the text is not twelve digits.
int TaxIdCheckDigit(const QString& twelveDigits);
bool IsValidTaxId(const QString& thirteenDigits);
// A Thai sentence about a typed tax identification number, or empty when it may be stored:
// an empty entry, or 13 digits with the right check digit.
QString TaxIdProblem(const QString& typed);

// The place of business: "00000" is the head office, any other five digits a branch.
inline const QString HeadOfficeCode = QStringLiteral("00000");
// "สำนักงานใหญ่", "สาขาที่ 00001"; empty when no place is set (nothing printed then).
QString BranchText(const QString& branchCode);
// A Thai sentence about a typed branch code, or empty: empty or exactly five digits.
QString BranchCodeProblem(const QString& typed);
