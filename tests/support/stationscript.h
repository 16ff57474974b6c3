#pragma once

#include "scriptedprompter.h"

#include <QString>

// The side of a station program (tests/support/station): what it prints for the test that
// runs it (StationProcess), and its wait for the go file.
namespace StationScript {

// One line "WHAT TEXT" on the standard output, at once.
void say(const char* what, const QString& text);
// Waits until the go file exists.
void waitForGo(const QString& goFile);
// "told TEXT" for every message the station was shown; gives `code`.
int tell(const ScriptedPrompter& prompter, int code = 0);

} // namespace StationScript
