#!/usr/bin/env python3
"""Draws the programs' icons (icons/<program>-<size>.png) with nothing but the standard library.

Each icon is a rounded square in the program's colour with a white shop awning above a
program sign: a coin (retail), a circular arrow (rental) or a spanner (repair).
Run from the repository root: python3 scripts/make-icons.py
"""
import math
import struct
import zlib

PROGRAMS = {
    "mervand30": ((0x1f, 0x8a, 0x4c), "coin"),
    "lendaro30": ((0x24, 0x5f, 0xa8), "ring"),
    "mendaro30": ((0xc8, 0x61, 0x1a), "spanner"),
}
SIZES = [16, 32, 48, 64, 128, 256]
SAMPLES = 4  # per axis, for smooth edges


def rounded_square(x, y):
    # Unit coordinates 0..1; corner radius 0.18, margin 0.04.
    m, r = 0.04, 0.18
    qx = abs(x - 0.5) - (0.5 - m - r)
    qy = abs(y - 0.5) - (0.5 - m - r)
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r <= 0


def awning(x, y):
    # A band with scalloped lower edge, striped.
    if not (0.16 <= x <= 0.84 and 0.16 <= y <= 0.40):
        return None
    width = 0.68 / 4
    k = (x - 0.16) / width
    centre = 0.16 + (math.floor(k) + 0.5) * width
    if y > 0.32 and math.hypot(x - centre, y - 0.32) > width / 2:
        return None
    return int(k) % 2 == 0


def sign(kind, x, y):
    cx, cy = 0.5, 0.64
    d = math.hypot(x - cx, y - cy)
    if kind == "coin":
        return d <= 0.19 and not (0.12 <= d <= 0.14) and not (abs(x - cx) < 0.025 and abs(y - cy) < 0.09)
    if kind == "ring":
        angle = math.atan2(y - cy, x - cx)
        ring = 0.11 <= d <= 0.18 and not (-0.9 < angle < -0.2)
        # Arrow head at the gap.
        hx, hy = cx + 0.145 * math.cos(-0.2), cy + 0.145 * math.sin(-0.2)
        head = abs(x - hx) + abs(y - hy) < 0.07 and y < hy + 0.01 + (x - hx) * 0.2
        return ring or head
    if kind == "spanner":
        # A bar from lower left to upper right with an open jaw at the top.
        ux, uy = (x - cx) * 0.7071 - (y - cy) * 0.7071, (x - cx) * 0.7071 + (y - cy) * 0.7071
        bar = abs(uy) < 0.035 and -0.2 < ux < 0.12
        jx, jy = cx + 0.12 * 0.7071, cy - 0.12 * 0.7071
        dj = math.hypot(x - jx, y - jy)
        jaw = dj < 0.09 and not (math.hypot(x - (jx + 0.06), y - (jy - 0.06)) < 0.055)
        return bar or jaw
    return False


def pixel(kind, colour, x, y):
    """Colour (r, g, b, a) at unit coordinates."""
    if not rounded_square(x, y):
        return (0, 0, 0, 0)
    stripe = awning(x, y)
    if stripe is True:
        return (255, 255, 255, 255)
    if stripe is False:
        r, g, b = colour
        return (min(255, r + 90), min(255, g + 90), min(255, b + 90), 255)
    if sign(kind, x, y):
        return (255, 255, 255, 255)
    return colour + (255,)


def render(kind, colour, size):
    rows = []
    for j in range(size):
        row = bytearray([0])
        for i in range(size):
            acc = [0, 0, 0, 0]
            for sj in range(SAMPLES):
                for si in range(SAMPLES):
                    x = (i + (si + 0.5) / SAMPLES) / size
                    y = (j + (sj + 0.5) / SAMPLES) / size
                    p = pixel(kind, colour, x, y)
                    for c in range(3):
                        acc[c] += p[c] * p[3]
                    acc[3] += p[3]
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if acc[3]:
                row += bytes(round(acc[c] / acc[3]) for c in range(3)) + bytes([round(alpha)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return png(size, size, b"".join(rows))


def png(width, height, raw):
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    for program, (colour, kind) in PROGRAMS.items():
        for size in SIZES:
            with open(f"icons/{program}-{size}.png", "wb") as f:
                f.write(render(kind, colour, size))
