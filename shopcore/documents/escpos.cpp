/*
 * Builds the ESC/POS byte sequences as QByteArrays from lists of ints, and decodes the status
 * answers into a Status.
 */
#include "escpos.h"

#include <algorithm>

namespace {

constexpr char ESC = 0x1b;
constexpr char GS = 0x1d;
constexpr char DLE = 0x10;
constexpr char EOT = 0x04;

// Each int is truncated to a char, so every value must already fit in one byte.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    out.reserve(int(values.size()));
    for (int v : values)
        out.append(char(v));
    return out;
}

} // namespace

namespace EscPos {

QByteArray initialize() {
    return bytes({ESC, '@'});
}

QByteArray raster(const QByteArray& rows, int bytesPerRow) {
    QByteArray out;
    if (bytesPerRow <= 0)
        return out;
    // A trailing partial row is dropped. bandRows is at least 1, so a row wider than BandBytes
    // goes out one row per band. For example, 72 bytes per row gives 4096/72 = 56 rows per band,
    // so 200 rows go as 56, 56, 56 and 32.
    const int height = int(rows.size() / bytesPerRow);
    const int bandRows = std::max(1, BandBytes / bytesPerRow);
    out.reserve(rows.size() + (height / bandRows + 1) * 8);
    for (int top = 0; top < height; top += bandRows) {
        const int n = std::min(bandRows, height - top);
        out.append(
            bytes({GS, 'v', '0', 0, bytesPerRow & 0xff, bytesPerRow >> 8, n & 0xff, n >> 8}));
        out.append(rows.constData() + qsizetype(top) * bytesPerRow, qsizetype(n) * bytesPerRow);
    }
    return out;
}

QByteArray feedLines(int lines) {
    if (lines <= 0)
        return {};
    // The count is capped at 255, the largest single-byte value.
    return bytes({ESC, 'd', std::min(lines, 255)});
}

QByteArray cut(bool partial) {
    return bytes({GS, 'V', partial ? 1 : 0});
}

QByteArray drawerPulse(int pin, int pulseMs) {
    // The times count 2 ms; the drawer rests at least as long as it was pulsed.
    const int on = std::clamp(pulseMs / 2, 1, 255);
    const int off = std::clamp(on * 2, 50, 255);
    return bytes({ESC, 'p', pin == 5 ? 1 : 0, on, off});
}

QByteArray statusRequest(int n) {
    return bytes({DLE, EOT, n});
}

bool isStatusByte(char byte) {
    return (uchar(byte) & 0x93) == 0x12;
}

Status statusOf(char printer, std::optional<char> offlineCause, char paper) {
    Status s;
    s.answered = true;
    s.offline = uchar(printer) & 0x08;
    if (offlineCause) {
        const uchar c = uchar(*offlineCause);
        s.coverOpen = c & 0x04;
        s.paperOut = c & 0x20;
        s.error = c & 0x40;
    }
    const uchar p = uchar(paper);
    s.paperNearEnd = p & 0x0c;
    // Paper is reported out if either the offline cause or the roll sensor says so.
    s.paperOut = s.paperOut || (p & 0x60);
    return s;
}

} // namespace EscPos
