#pragma once

#include "scriptedprompter.h"

#include <QString>
#include <functional>

// The side of a station program (tests/support/station): what it prints for the test that
// runs it (StationProcess), and its wait for the go file.
namespace StationScript {

// One line "WHAT TEXT" on the standard output, at once.
void say(const char* what, const QString& text);
// Waits until the go file exists.
void waitForGo(const QString& goFile);
// "told TEXT" for every message the station was shown; gives `code`.
int tell(const ScriptedPrompter& prompter, int code = 0);
// The station's record is open for edit: says "editing WHAT", waits for the go file, makes the
// change and saves, saying "saved WHAT" when the save went through; then tell(prompter).
int changeAndSave(const QString& goFile, const QString& what, const ScriptedPrompter& prompter,
                  const std::function<void()>& change, const std::function<bool()>& save);

} // namespace StationScript
