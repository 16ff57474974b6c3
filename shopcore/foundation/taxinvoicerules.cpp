/*
 * Checks a typed tax identification number and branch code, giving empty text when the entry may
 * be stored and a Thai sentence otherwise, and turns a branch code into the text printed for it.
 */
#include "taxinvoicerules.h"

namespace {

// Empty text counts as not all digits.
bool allDigits(const QString& t) {
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !t.isEmpty();
}

} // namespace

int TaxIdCheckDigit(const QString& twelve) {
    if (twelve.size() != 12 || !allDigits(twelve))
        return -1;
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (twelve.at(i).unicode() - '0') * (13 - i);
    return (11 - sum % 11) % 10;
}

bool IsValidTaxId(const QString& code) {
    if (code.size() != 13)
        return false;
    const int check = TaxIdCheckDigit(code.left(12));
    // A non-digit last character never equals '0' + check, so it fails.
    return check >= 0 && code.at(12) == QLatin1Char(char('0' + check));
}

QString TaxIdProblem(const QString& typed) {
    const QString t = typed.trimmed();
    if (t.isEmpty() || IsValidTaxId(t))
        return {};
    // Wrong shape and a wrong check digit get different sentences; past this test t is 13 digits,
    // so TaxIdCheckDigit below is never -1.
    if (t.size() != 13 || !allDigits(t))
        return QStringLiteral("เลขประจำตัวผู้เสียภาษีต้องเป็นตัวเลข 13 หลัก");
    return QStringLiteral("เลขประจำตัวผู้เสียภาษี %1 ไม่ถูกต้อง หลักสุดท้ายต้องเป็น %2 "
                          "ตรวจสอบเลขอีกครั้ง")
        .arg(t)
        .arg(TaxIdCheckDigit(t.left(12)));
}

QString BranchText(const QString& branchCode) {
    const QString c = branchCode.trimmed();
    if (c.isEmpty())
        return {};
    if (c == HeadOfficeCode)
        return QStringLiteral("สำนักงานใหญ่");
    // Any other trimmed code is printed as typed; its shape is checked by BranchCodeProblem, not
    // here.
    return QStringLiteral("สาขาที่ ") + c;
}

QString BranchCodeProblem(const QString& typed) {
    const QString t = typed.trimmed();
    if (t.isEmpty() || (t.size() == 5 && allDigits(t)))
        return {};
    return QStringLiteral("สาขาต้องเป็นตัวเลข 5 หลัก ( 00000 คือสำนักงานใหญ่ )");
}
