#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// Another station of the shop as a process of its own, the way a second machine works: a
// station program (entry_station, edit_station) on the test's store, which it finds through
// the alias file the TestDatabase named in TEKVO_ALIASES. Run as `program GO ARGS...`, it opens
// its record for edit and prints "editing WHAT"; once the go file GO exists it makes its change
// and saves, printing "saved WHAT" when the save went through and "told TEXT" for each message
// (StationScript), and ends.
class StationProcess {
public:
    // With a go file of its own when goFile is empty.
    StationProcess(const QString& program, const QStringList& args, const QString& goFile = {});
    ~StationProcess();
    StationProcess(const StationProcess&) = delete;
    StationProcess& operator=(const StationProcess&) = delete;

    // The first line, once the station has its record open for edit (empty when it ended or
    // printed nothing within a minute).
    QString opened();
    // Lets the station make its change and save.
    void go();
    // Lets every station waiting on the file go on.
    static void go(const QString& goFile);
    // The lines printed after the first one, once the station ended; empty with a test failure
    // when it did not end well.
    QStringList finished();
    // go() and finished().
    QStringList saveNow();

private:
    QTemporaryDir m_dir;
    QString m_goFile;
    QProcess m_process;
};

// A line as the station prints it: "WHAT TEXT", the text on one line.
QString StationLine(const char* what, const QString& text);
// Whether the station's one line after "editing" says its save was refused because another
// station changed the record meanwhile (EditGuard).
bool ToldChangedMeanwhile(const QStringList& lines);

// Two stations, each with its own change to one record, both having it open for edit before
// either is let go: at once (apartMs 0, one go file for both) or the first apartMs before the
// second. What each printed after "editing", in the order given.
struct TwoStationOutcome {
    QStringList first;
    QStringList second;
    // The index (0, 1) of the one whose save was taken, -1 unless exactly one was taken and
    // the other was told another station changed the record meanwhile.
    int taken() const;
};
TwoStationOutcome SaveAtTwoStations(const QString& program, const QStringList& firstArgs,
                                    const QStringList& secondArgs, int apartMs);
// The index of the station whose save was taken, checked: exactly one was (a failure lists
// what both said) and, when they saved apart, it is the first. -1 when not exactly one was.
int ExpectOneTaken(const TwoStationOutcome& out, int apartMs);
