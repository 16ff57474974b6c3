/*
 * The station's half of what StationProcess reads: every line goes to the standard output and is
 * flushed at once, so the test sees it while the station is still waiting.
 */
#include "stationscript.h"
#include "stationprocess.h"

#include <QFileInfo>
#include <QThread>
#include <cstdio>

namespace StationScript {

void say(const char* what, const QString& text) {
    std::printf("%s\n", StationLine(what, text).toUtf8().constData());
    std::fflush(stdout);
}

void waitForGo(const QString& goFile) {
    // Polls every 2 ms with no time limit; a station whose go file never appears is ended by the
    // test's kill.
    while (!QFileInfo::exists(goFile))
        QThread::msleep(2);
}

int tell(const ScriptedPrompter& prompter, int code) {
    for (const QString& text : prompter.texts())
        say("told", text);
    return code;
}

int changeAndSave(const QString& goFile, const QString& what, const ScriptedPrompter& prompter,
                  const std::function<void()>& change, const std::function<bool()>& save) {
    say("editing", what);
    waitForGo(goFile);
    change();
    if (save())
        say("saved", what);
    return tell(prompter);
}

} // namespace StationScript
