#pragma once

#include <QString>

class StoreError;

// The text a user is shown for a store error: a Thai sentence naming the likely cause
// (another station holds the record, the store cannot be reached, the disk is full, the file
// is read-only, the code or number is already stored, ...) with the engine's own text below
// it for the technician. Our own Thai messages are shown as they are. Never empty, never
// English alone.
QString UserMessage(const StoreError& error);

// Whether the error lies with the connection rather than with what was written: the server or
// the file cannot be reached, or the connection can only read (the file was read-only when it
// was opened). Opening the connection again may mend it; a locked record, a duplicate key or a
// refused value is not mended that way.
bool IsConnectionError(const StoreError& error);
