/*
 * Drives a station program from the test's side: the constructor starts it with the go file as its
 * first argument, opened() reads its "editing" line, go() creates the go file to release it, and
 * finished() collects what it printed once it has ended. Calls follow that order; finished()
 * before go() waits out the whole minute and fails. SaveAtTwoStations runs two such processes on
 * one record, and TwoStationOutcome::taken decides whose save won.
 */
#include "stationprocess.h"

#include "shopcore/foundation/editguard.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {
constexpr int Minute = 60000;
}

StationProcess::StationProcess(const QString& program, const QStringList& args,
                               const QString& goFile)
    : m_goFile(goFile.isEmpty() ? m_dir.filePath(QStringLiteral("go")) : goFile) {
    m_process.start(program, QStringList{m_goFile} + args);
}

StationProcess::~StationProcess() {
    // A station still waiting for its go file never ends by itself, so killing it keeps the
    // process from outliving the test.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(Minute);
    }
}

QString StationProcess::opened() {
    // Output may arrive in pieces, so this waits until a whole line is buffered; a minute without
    // new data gives an empty string.
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead(Minute))
            return QString();
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

void StationProcess::go() {
    go(m_goFile);
}

void StationProcess::go(const QString& goFile) {
    QFile f(goFile);
    // An empty file is enough, since the station only checks that the file exists.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << goFile.toStdString();
}

QStringList StationProcess::finished() {
    if (!m_process.waitForFinished(Minute)) {
        ADD_FAILURE() << "the station did not end within a minute";
        return {};
    }
    const QString err = QString::fromUtf8(m_process.readAllStandardError());
    const QStringList out = QString::fromUtf8(m_process.readAllStandardOutput())
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A station that could not start exits with 1, and one given unknown arguments exits with 2;
    // both count as failures, reported with the output lines joined by '|' and the error output.
    if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0) {
        ADD_FAILURE() << "the station ended with " << m_process.exitCode() << ": "
                      << out.join(QLatin1Char('|')).toStdString() << err.toStdString();
        return {};
    }
    return out;
}

QStringList StationProcess::saveNow() {
    go();
    return finished();
}

QString StationLine(const char* what, const QString& text) {
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QString::fromLatin1(what) + QLatin1Char(' ') + line;
}

bool ToldChangedMeanwhile(const QStringList& lines) {
    // The station prints each message on one line, so the first line of the guard's message,
    // compared as a prefix, matches it whatever lines follow.
    const QString refusal = EditGuard::changedOnSaveMessage().section(QLatin1Char('\n'), 0, 0);
    return lines.size() == 1 && lines.first().startsWith(StationLine("told", refusal));
}

int TwoStationOutcome::taken() const {
    const auto saved = [](const QStringList& lines) {
        return !lines.isEmpty() && lines.first().startsWith(QLatin1String("saved "));
    };
    // Example: first printed "saved 42" and second only "told" with the refusal gives 0; both
    // saved, or both refused, gives -1.
    if (saved(first) && ToldChangedMeanwhile(second))
        return 0;
    if (saved(second) && ToldChangedMeanwhile(first))
        return 1;
    return -1;
}

int ExpectOneTaken(const TwoStationOutcome& out, int apartMs) {
    const int taken = out.taken();
    EXPECT_NE(taken, -1) << out.first.join(QLatin1Char('|')).toStdString() << " / "
                         << out.second.join(QLatin1Char('|')).toStdString();
    // With apartMs 0 both stations are released together, so either may win; only a staggered
    // release fixes which one must.
    if (taken != -1 && apartMs > 0) {
        EXPECT_EQ(taken, 0) << "the first to save is taken";
    }
    return taken;
}

TwoStationOutcome SaveAtTwoStations(const QString& program, const QStringList& firstArgs,
                                    const QStringList& secondArgs, int apartMs) {
    QTemporaryDir dir;
    const QString goFirst = dir.filePath(QStringLiteral("go-first"));
    // apartMs 0 shares one go file, so a single file creation releases both stations at the same
    // moment.
    const QString goSecond = apartMs == 0 ? goFirst : dir.filePath(QStringLiteral("go-second"));
    StationProcess first(program, firstArgs, goFirst);
    StationProcess second(program, secondArgs, goSecond);
    // Both must report "editing" before either is released, so each holds the record open before
    // any save begins.
    for (StationProcess* s : {&first, &second}) {
        const QString opened = s->opened();
        EXPECT_TRUE(opened.startsWith(QLatin1String("editing"))) << opened.toStdString();
    }
    StationProcess::go(goFirst);
    if (apartMs > 0) {
        QThread::msleep(apartMs);
        StationProcess::go(goSecond);
    }
    TwoStationOutcome out;
    out.first = first.finished();
    out.second = second.finished();
    return out;
}
