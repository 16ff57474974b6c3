/*
 * Decodes code page 874 bytes into a QString, one character per byte. Bytes below 0x80 keep their
 * own value. Upper bytes go through a 128-entry table built at compile time, and a slot left unset
 * yields U+FFFD.
 */
#include "codepage874.h"

#include <array>

namespace {

constexpr char16_t Undefined = 0xFFFD;

constexpr std::array<char16_t, 128> upperHalf() {
    std::array<char16_t, 128> t{};
    // Every slot starts as Undefined, so any byte the code below does not set decodes as U+FFFD.
    for (auto& c : t)
        c = Undefined;
    t[0x80 - 0x80] = 0x20AC;
    t[0x85 - 0x80] = 0x2026;
    const char16_t quotes[] = {0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014};
    for (int i = 0; i < 7; ++i)
        t[0x91 - 0x80 + i] = quotes[i];
    t[0xA0 - 0x80] = 0x00A0;
    // The Thai block follows the bytes one for one: 0xA1-0xDA and 0xDF-0xFB.
    for (int b = 0xA1; b <= 0xDA; ++b)
        t[b - 0x80] = static_cast<char16_t>(0x0E01 + (b - 0xA1));
    // Uses the same offset from 0xA1 as the first range, so 0xDB-0xDE stay Undefined.
    for (int b = 0xDF; b <= 0xFB; ++b)
        t[b - 0x80] = static_cast<char16_t>(0x0E01 + (b - 0xA1));
    return t;
}

constexpr std::array<char16_t, 128> Upper = upperHalf();

} // namespace

namespace CodePage874 {

QString decode(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* o = out.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *o++ = QChar(b < 0x80 ? char16_t(b) : Upper[b - 0x80]);
    }
    return out;
}

bool hasThai(QByteArrayView bytes) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Checks the table rather than the range alone, so the undefined gap inside 0xA1-0xFB does
        // not count as Thai.
        if (b >= 0xA1 && b <= 0xFB && Upper[b - 0x80] != Undefined)
            return true;
    }
    return false;
}

} // namespace CodePage874
