/*
 * Plays a receipt printer for tests. A plain-file line only creates the file, and its bytes are
 * read back from that file. Serial and network lines run `serve` on a thread that polls a wake
 * pipe, the listening socket, the pty end and the accepted clients. Every byte read there goes to
 * `take`, which keeps it, parses it with `m_stream` and answers status requests on the same
 * descriptor. `m_mutex` guards the received bytes, the stream and the pending change. The
 * destructor sets `m_stop` and writes to the wake pipe so the thread ends promptly.
 */
#include "fakereceiptprinter.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

FakeReceiptPrinter::FakeReceiptPrinter(Line line) : m_line(line) {
    switch (line) {
    case Line::Device: {
        m_file = m_dir.filePath(QStringLiteral("lp0"));
        QFile f(m_file);
        // Opening for writing creates the empty file that `settings` points at, and `ready`
        // reports whether that worked.
        m_ready = f.open(QIODevice::WriteOnly);
        return;
    }
    case Line::Serial:
        m_pty = std::make_unique<PtyPair>();
        m_ready = m_pty->ready();
        break;
    case Line::Network: {
        // The zeroed address has port 0, so bind takes a free loopback port, and getsockname reads
        // it back into `m_port`.
        m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listenFd < 0 || ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), length) ||
            ::listen(m_listenFd, 4) ||
            ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length))
            return;
        m_port = ntohs(address.sin_port);
        m_ready = true;
        break;
    }
    case Line::None:
        return;
    }
    // The thread starts only once the wake pipe exists, because the destructor needs it to
    // interrupt poll.
    if (m_ready && ::pipe2(m_wake, O_CLOEXEC) == 0)
        m_thread = std::thread([this] { serve(); });
}

FakeReceiptPrinter::~FakeReceiptPrinter() {
    m_stop = true;
    if (m_thread.joinable()) {
        const char byte = 0;
        // Without this byte the thread could sit in poll for up to its 1000 ms timeout before it
        // notices `m_stop`.
        [[maybe_unused]] const auto n = ::write(m_wake[1], &byte, 1);
        m_thread.join();
    }
    for (int fd : {m_wake[0], m_wake[1], m_listenFd})
        if (fd >= 0)
            ::close(fd);
}

ReceiptPrinterSettings FakeReceiptPrinter::settings(int dotsPerLine) const {
    ReceiptPrinterSettings s;
    s.connection = m_line;
    s.dotsPerLine = dotsPerLine;
    s.device = m_file;
    s.serialPort = m_pty ? m_pty->drawerEnd() : QString();
    s.baudRate = 115200;
    s.host = QStringLiteral("127.0.0.1");
    s.port = m_port;
    return s;
}

void FakeReceiptPrinter::changeAfter(int count, char printer, char offlineCause, char paper,
                                     bool silent) {
    std::lock_guard lock(m_mutex);
    // The count is relative to the requests seen so far: with 3 already counted, `count` 2 stores
    // 5, so the sixth request and later ones get the new answers.
    m_change = {count + m_statusRequests, printer, offlineCause, paper, silent};
}

void FakeReceiptPrinter::answer(char printer, char offlineCause, char paper) {
    m_silent = false;
    m_printer = printer;
    m_cause = offlineCause;
    m_paper = paper;
}

void FakeReceiptPrinter::take(int fd, const QByteArray& bytes) {
    std::lock_guard lock(m_mutex);
    m_received += bytes;
    for (const EscPosCommand& c : m_stream.feed(bytes)) {
        if (c.kind != EscPosCommand::Kind::StatusRequest)
            continue;
        ++m_statusRequests;
        if (m_change.after >= 0 && m_statusRequests > m_change.after) {
            m_silent = m_change.silent;
            m_printer = m_change.printer;
            m_cause = m_change.cause;
            m_paper = m_change.paper;
            // Resetting to -1 makes the change apply only once.
            m_change.after = -1;
        }
        if (m_silent)
            continue;
        // Request 1 gets the printer byte, 2 the offline cause, and any other value the paper
        // byte.
        const char reply = c.value == 1   ? m_printer.load()
                           : c.value == 2 ? m_cause.load()
                                          : m_paper.load();
        [[maybe_unused]] const auto n = ::write(fd, &reply, 1);
    }
}

void FakeReceiptPrinter::serve() {
    std::vector<int> clients;
    const int device = m_pty ? m_pty->shopFd() : -1;
    while (!m_stop) {
        std::vector<pollfd> fds{{m_wake[0], POLLIN, 0}};
        if (m_listenFd >= 0)
            fds.push_back({m_listenFd, POLLIN, 0});
        if (device >= 0)
            fds.push_back({device, POLLIN, 0});
        for (int c : clients)
            fds.push_back({c, POLLIN, 0});
        // A timeout or error simply loops back, which re-checks `m_stop`.
        if (::poll(fds.data(), fds.size(), 1000) <= 0)
            continue;
        for (const pollfd& p : fds) {
            // The wake pipe is never read; it only ends the poll so that the `m_stop` check runs.
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR)) || p.fd == m_wake[0])
                continue;
            if (p.fd == m_listenFd) {
                const int client = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
                if (client >= 0)
                    clients.push_back(client);
                continue;
            }
            char buffer[8192];
            const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
            if (n > 0) {
                take(p.fd, QByteArray(buffer, n));
            } else if (p.fd != device) {
                ::close(p.fd);
                std::erase(clients, p.fd);
            }
        }
    }
    for (int c : clients)
        ::close(c);
}

QByteArray FakeReceiptPrinter::received() {
    if (m_line == Line::Device) {
        QFile f(m_file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Until nothing more has come for a while (the sender has already written everything).
    QDeadlineTimer deadline(5000);
    // Starting from -1 forces at least one 150 ms pause. The wait ends when two samples show the
    // same size, or after 5 seconds.
    qsizetype seen = -1;
    for (;;) {
        qsizetype now;
        {
            std::lock_guard lock(m_mutex);
            now = m_received.size();
        }
        if (now == seen || deadline.hasExpired())
            break;
        seen = now;
        QThread::msleep(150);
    }
    std::lock_guard lock(m_mutex);
    return m_received;
}

void FakeReceiptPrinter::clear() {
    if (m_line == Line::Device) {
        QFile f(m_file);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        return;
    }
    // Waiting first lets bytes still in flight arrive before the clear, so they are not counted
    // afterwards.
    received();
    std::lock_guard lock(m_mutex);
    m_received.clear();
    // A fresh stream also discards any half-parsed command left from before.
    m_stream = EscPosStream();
    m_statusRequests = 0;
}

ScopedStation::ScopedStation(const ReceiptPrinterSettings& settings) {
    m_written = ReceiptStation::write(settings);
}

ScopedStation::~ScopedStation() {
    // The station file is removed whether or not `write` succeeded.
    QFile::remove(ReceiptStation::filePath());
}
