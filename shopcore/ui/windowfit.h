#pragma once

class QWidget;

// Resizes a window (or the frame it sits in inside a main window) to what its contents need
// now, after panels were shown or hidden.
void fitToContents(QWidget* window);

// Widens (or narrows, for a negative width) a window, or the frame it sits in inside a main
// window, by `width` pixels: a panel opened beside the rest takes new room, not theirs.
void widenBy(QWidget* window, int width);
