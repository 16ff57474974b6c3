#pragma once

#include <QString>

// The counter's help page: fixed lines shipped as help/TRent.txt inside the library.
QString RentalCounterHelpText();
