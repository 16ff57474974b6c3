#pragma once

struct WindowContext;
class QWidget;

// The repair program's own windows, each on a connection of its own to the alias, closed with
// the window. When the data cannot be reached the engine's message goes through the prompter
// and there is no window (nullptr). The window is not shown yet.
QWidget* createRepairJobWindow(const WindowContext& context);
QWidget* createPartsWithdrawalWindow(const WindowContext& context);
QWidget* createBrandRegister(const WindowContext& context);
QWidget* createTechnicianRegister(const WindowContext& context);
QWidget* createRepairQuotationWindow(const WindowContext& context);
