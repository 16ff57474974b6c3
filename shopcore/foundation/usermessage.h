#pragma once

#include <QString>

class StoreError;

// The text a user is shown for a store error: a Thai sentence naming the likely cause
// (another station holds the record, the store cannot be reached, the disk is full, the file
// is read-only, the code or number is already stored, ...) with the engine's own text below
// it for the technician. Our own Thai messages are shown as they are. Never empty, never
// English alone.
QString UserMessage(const StoreError& error);
