#pragma once

#include "escposstream.h"
#include "ptypair.h"

#include "shopcore/documents/receiptstation.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

// A receipt printer for the tests, on any of the three lines: a network printer listening on
// localhost, a serial printer at the far end of a pseudo-terminal pair, or a plain file in
// place of the device. It keeps every byte it gets and answers the status requests (DLE EOT)
// as it is told: ready, without paper, with its cover open, or not at all.
class FakeReceiptPrinter {
public:
    using Line = ReceiptPrinterSettings::Connection;
    explicit FakeReceiptPrinter(Line line);
    ~FakeReceiptPrinter();
    FakeReceiptPrinter(const FakeReceiptPrinter&) = delete;
    FakeReceiptPrinter& operator=(const FakeReceiptPrinter&) = delete;

    bool ready() const { return m_ready; }
    // Settings that reach this printer.
    ReceiptPrinterSettings settings(int dotsPerLine = 576) const;

    // The answers to DLE EOT 1, 2 and 4.
    void answer(char printer, char offlineCause, char paper);
    void answerReady() { answer(0x12, 0x12, 0x12); }
    void answerPaperOut() { answer(0x1a, 0x32, 0x72); }  // offline, paper end, sensor empty
    void answerCoverOpen() { answer(0x1a, 0x16, 0x12); } // offline, cover open
    void answerNothing() { m_silent = true; }
    // From the request after the first `count` on, answers these instead (`silent`: none),
    // as a printer whose paper runs out while it prints.
    void changeAfter(int count, char printer, char offlineCause, char paper, bool silent = false);

    // Everything received, once nothing more has come for a short while.
    QByteArray received();
    QList<EscPosCommand> commands() { return EscPosStream::parse(received()); }
    void clear();
    int statusRequests() const { return m_statusRequests; }

private:
    void serve();
    void take(int fd, const QByteArray& bytes);

    Line m_line;
    bool m_ready = false;
    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<PtyPair> m_pty;
    int m_listenFd = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_silent{false};
    struct Change {
        int after = -1; // none
        char printer = 0, cause = 0, paper = 0;
        bool silent = false;
    } m_change; // guarded by m_mutex
    std::atomic<int> m_statusRequests{0};
    std::atomic<char> m_printer{0x12}, m_cause{0x12}, m_paper{0x12};
    std::mutex m_mutex;
    QByteArray m_received;
    EscPosStream m_stream;
};

// This station's receipt printer for one test: the station file written beside the alias
// file, removed again at the end.
class ScopedStation {
public:
    explicit ScopedStation(const ReceiptPrinterSettings& settings);
    ~ScopedStation();
    ScopedStation(const ScopedStation&) = delete;
    ScopedStation& operator=(const ScopedStation&) = delete;
    bool written() const { return m_written; }

private:
    bool m_written = false;
};
