#pragma once

class QMdiSubWindow;
class QTableView;
class QWidget;

// Resizes a window (or the frame it sits in inside a main window) to what its contents need
// now, after panels were shown or hidden.
void fitToContents(QWidget* window);

// Widens (or narrows, for a negative width) a window, or the frame it sits in inside a main
// window, by `width` pixels: a panel opened beside the rest takes new room, not theirs.
void widenBy(QWidget* window, int width);

// Keeps a window (or the frame it sits in inside a main window) wholly inside the workspace (or
// the screen): no larger than it and moved back from its right and bottom edges, and wide
// enough for its title. With `grow` it first takes the size its contents ask for, as after a
// panel was shown.
void keepInside(QWidget* window, bool grow = false);

// The width a window's frame inside a main window needs to show its whole title beside the
// title bar's icon and buttons.
int titleWidthOf(const QMdiSubWindow* frame);

// Keeps every column of a grid at least as wide as its heading in the font the grid shows (a
// skin's included): widened when the grid is shown and whenever its headings change.
void keepHeadingsWhole(QTableView* view);

// Keeps a grid wide enough that each stretched column (the names) shows at least `minimum`
// pixels beside the columns of fixed width, however narrow its window is opened.
void keepStretchedColumnsReadable(QTableView* view, int minimum);
