#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// What a receipt printer makes of the bytes it gets: the commands one after the other, the
// raster bands with their pictures. A byte no command starts with is kept as Unknown, so a
// test sees any stray byte.
struct EscPosCommand {
    enum class Kind { Initialize, Raster, Feed, Cut, DrawerPulse, StatusRequest, Unknown };
    Kind kind = Kind::Unknown;
    QByteArray bytes; // the whole command, raster data included
    int value = 0;    // feed lines, cut mode, status n, drawer pin (2 or 5)
    int pulse = 0;    // drawer: on time in 2 ms
    int bytesPerRow = 0;
    int rows = 0;
    QByteArray data; // raster rows
};

class EscPosStream {
public:
    // Takes more bytes; returns the commands they completed.
    QList<EscPosCommand> feed(const QByteArray& bytes);
    const QList<EscPosCommand>& commands() const { return m_commands; }
    bool incomplete() const { return !m_pending.isEmpty(); }

    static QList<EscPosCommand> parse(const QByteArray& bytes);
    // The bands stacked into one picture, colour 1 black; a null image without bands or when
    // the bands are not of one width.
    static QImage rasterImage(const QList<EscPosCommand>& commands);
    static QList<EscPosCommand::Kind> kinds(const QList<EscPosCommand>& commands);

private:
    QByteArray m_pending;
    QList<EscPosCommand> m_commands;
};
