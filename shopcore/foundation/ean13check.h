#pragma once

#include <QString>

// The check digit of an EAN-13 code over its first 12 digits, or -1 when the text is not 12
// digits.
int Ean13CheckDigit(const QString& twelveDigits);
// 13 digits whose last is the right check digit.
bool IsEan13(const QString& code);
