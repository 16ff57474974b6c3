/*
 * Checks EAN-13 codes: digits in odd positions count once and digits in even positions three
 * times, and the check digit brings that sum up to a multiple of ten.
 */
#include "ean13check.h"

int Ean13CheckDigit(const QString& twelve) {
    if (twelve.size() != 12)
        return -1;
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = twelve.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        sum += (c.unicode() - '0') * (i % 2 == 0 ? 1 : 3);
    }
    return (10 - sum % 10) % 10;
}

bool IsEan13(const QString& code) {
    if (code.size() != 13)
        return false;
    const int check = Ean13CheckDigit(code.left(12));
    return check >= 0 && code.at(12) == QLatin1Char(char('0' + check));
}
