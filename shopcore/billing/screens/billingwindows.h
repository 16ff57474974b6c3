#pragma once

#include "shopcore/ui/windowcontext.h"

class QWidget;

// The billing windows for a main window's registry ("ใบวางบิล ", "รับวางบิล").
QWidget* createBillingNotes(const WindowContext& context);
QWidget* createReceivedBills(const WindowContext& context);
