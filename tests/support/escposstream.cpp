/*
 * Splits a receipt printer's byte stream into ESC/POS commands. `commandLength` recognises one
 * command at the front of a buffer and reports its length, or 0 when the buffer ends inside a
 * command. `feed` keeps any such unfinished tail in `m_pending` so that bytes can arrive in
 * arbitrary chunks. `parse`, `rasterImage` and `kinds` are one-shot helpers over a finished list.
 */
#include "escposstream.h"

#include "shopcore/print/sliprasterizer.h"

namespace {

using Kind = EscPosCommand::Kind;

// The length of the command at the start of `b`: 0 when more bytes are needed.
qsizetype commandLength(const QByteArray& b, EscPosCommand* c) {
    const auto at = [&](qsizetype i) { return int(uchar(b[i])); };
    const qsizetype n = b.size();
    if (n < 1)
        return 0;
    const int first = at(0);
    // Each known command has a prefix byte plus a second byte, so a lone prefix waits for more
    // input rather than becoming Unknown.
    if ((first == 0x1b || first == 0x1d || first == 0x10) && n < 2)
        return 0;
    if (first == 0x1b && at(1) == '@') {
        c->kind = Kind::Initialize;
        return 2;
    }
    if (first == 0x1b && at(1) == 'd') {
        if (n < 3)
            return 0;
        c->kind = Kind::Feed;
        c->value = at(2);
        return 3;
    }
    if (first == 0x1b && at(1) == 'p') {
        if (n < 5)
            return 0;
        c->kind = Kind::DrawerPulse;
        // A pin byte of 0 or '0' gives pin 2; any other value gives pin 5.
        c->value = at(2) == 0 || at(2) == '0' ? 2 : 5;
        c->pulse = at(3);
        return 5;
    }
    if (first == 0x1d && at(1) == 'V') {
        if (n < 3)
            return 0;
        c->kind = Kind::Cut;
        c->value = at(2);
        // These cut forms carry one more byte, so the command is 4 bytes long instead of 3.
        if (at(2) >= 65) { // the forms with a feed amount
            if (n < 4)
                return 0;
            return 4;
        }
        return 3;
    }
    if (first == 0x1d && at(1) == 'v') {
        if (n < 8)
            return 0;
        c->kind = Kind::Raster;
        // Width and height are little-endian 16-bit values: bytes 0x48 0x00 give 72 bytes per row,
        // and 0x10 0x00 give 16 rows, so the command spans 8 + 72 * 16 = 1160 bytes.
        c->bytesPerRow = at(4) | (at(5) << 8);
        c->rows = at(6) | (at(7) << 8);
        const qsizetype total = 8 + qsizetype(c->bytesPerRow) * c->rows;
        if (n < total)
            return 0;
        c->data = b.mid(8, total - 8);
        return total;
    }
    if (first == 0x10 && at(1) == 0x04) {
        if (n < 3)
            return 0;
        c->kind = Kind::StatusRequest;
        c->value = at(2);
        return 3;
    }
    // Consuming one unknown byte guarantees progress, so `feed`'s loop always ends.
    c->kind = Kind::Unknown;
    return 1;
}

} // namespace

QList<EscPosCommand> EscPosStream::feed(const QByteArray& bytes) {
    m_pending += bytes;
    QList<EscPosCommand> done;
    for (;;) {
        EscPosCommand c;
        const qsizetype length = commandLength(m_pending, &c);
        // Whatever is left stays in `m_pending` and is completed by the next call.
        if (length == 0)
            break;
        c.bytes = m_pending.left(length);
        m_pending.remove(0, length);
        done.append(c);
    }
    m_commands += done;
    return done;
}

QList<EscPosCommand> EscPosStream::parse(const QByteArray& bytes) {
    EscPosStream s;
    s.feed(bytes);
    // A truncated tail is returned as a final Unknown command that holds the leftover bytes, so it
    // cannot go unnoticed.
    if (s.incomplete()) {
        EscPosCommand rest;
        rest.bytes = s.m_pending;
        s.m_commands.append(rest);
    }
    return s.m_commands;
}

QImage EscPosStream::rasterImage(const QList<EscPosCommand>& commands) {
    QByteArray rows;
    int width = -1;
    for (const EscPosCommand& c : commands) {
        if (c.kind != Kind::Raster)
            continue;
        // Bands of different widths cannot be stacked, so this yields a null image.
        if (width >= 0 && c.bytesPerRow != width)
            return {};
        width = c.bytesPerRow;
        rows += c.data;
    }
    if (width <= 0)
        return {};
    return SlipRaster::fromRows(rows, width);
}

QList<EscPosCommand::Kind> EscPosStream::kinds(const QList<EscPosCommand>& commands) {
    QList<Kind> out;
    // Consecutive Raster bands collapse into one Raster entry, so a picture sent in several bands
    // reads as one step.
    for (const EscPosCommand& c : commands)
        if (out.isEmpty() || c.kind != Kind::Raster || out.last() != Kind::Raster)
            out.append(c.kind);
    return out;
}
