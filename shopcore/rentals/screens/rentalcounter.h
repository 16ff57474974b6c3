#pragma once

class QWidget;
struct WindowContext;

// The rental counter window (rent and return) for a program's main window to open; the main
// window keeps it to one at a time.
QWidget* createRentalCounter(const WindowContext& context);
