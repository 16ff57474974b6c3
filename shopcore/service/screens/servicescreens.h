#pragma once

struct WindowContext;
class QWidget;

// The repair program's own windows, each on a connection of its own to the alias, closed with
// the window. When the data cannot be reached the engine's message goes through the prompter
// and there is no window (nullptr). The window is not shown yet.
// With a quotation screen (the program's screen number of the repair quotation) the job screen
// makes a quotation of the job shown in a new quotation window.
QWidget* createRepairJobWindow(const WindowContext& context, int quotationScreen = -1);
QWidget* createPartsWithdrawalWindow(const WindowContext& context);
QWidget* createBrandRegister(const WindowContext& context);
QWidget* createTechnicianRegister(const WindowContext& context);
QWidget* createRepairQuotationWindow(const WindowContext& context);
