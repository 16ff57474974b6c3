#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The ESC/POS commands the receipt printers are driven with: a picture of the slip sent in
// raster bands (GS v 0), the feed and the cut, the drawer pulse and the status requests.
namespace EscPos {

// The largest raster band, in bytes: small enough for the input buffer of the common heads.
constexpr int BandBytes = 4096;

QByteArray initialize(); // ESC @
// `rows` one-bit rows of `bytesPerRow` bytes each, most significant bit leftmost, 1 = black,
// as GS v 0 bands of at most BandBytes.
QByteArray raster(const QByteArray& rows, int bytesPerRow);
QByteArray feedLines(int lines); // ESC d n
// GS V: 0 full, 1 partial.
QByteArray cut(bool partial);
// ESC p: pin 2 or 5, the pulse held for pulseMs.
QByteArray drawerPulse(int pin, int pulseMs);

// DLE EOT n: 1 the printer, 2 the cause of being offline, 4 the paper roll.
QByteArray statusRequest(int n);
// Whether a byte is a status answer at all (fixed bits 1 and 4 set, 0 and 7 clear).
bool isStatusByte(char byte);

// What the status answers say.
struct Status {
    bool answered = false; // false: the printer said nothing in time
    bool offline = false;
    bool coverOpen = false;
    bool paperOut = false;
    bool paperNearEnd = false;
    bool error = false;
    bool ready() const { return answered && !offline && !coverOpen && !paperOut && !error; }
};
// Reads the answers to DLE EOT 1, 2 (given only when 1 said offline) and 4.
Status statusOf(char printer, std::optional<char> offlineCause, char paper);

} // namespace EscPos
