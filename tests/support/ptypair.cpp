/*
 * Starts socat to join two raw pseudo-terminals, each linked by name inside a temporary folder.
 * The constructor waits for both links to appear and opens the shop end for reading and writing.
 * Only then are ready() and shopFd() usable. received() polls that descriptor and gathers bytes
 * until its deadline passes. The destructor closes the descriptor before stopping socat.
 */
#include "ptypair.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

PtyPair::PtyPair() {
    // The process id and a per-process counter keep names apart, so pid 4242's third pair gets
    // drawer4242x3a and drawer4242x3b.
    static int serial = 0;
    const QString stem =
        QStringLiteral("drawer%1x%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    m_drawer = m_dir.filePath(stem + QStringLiteral("a"));
    m_shop = m_dir.filePath(stem + QStringLiteral("b"));
    m_socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + m_drawer,
                                            QStringLiteral("pty,raw,echo=0,link=") + m_shop});
    // socat makes the links some time after it starts, so this checks every 20 ms for up to 5 s;
    // if the shop link never shows, m_ready stays false and the descriptor -1.
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && !(QFileInfo::exists(m_drawer) && QFileInfo::exists(m_shop)))
        QThread::msleep(20);
    if (!QFileInfo::exists(m_shop))
        return;
    // O_NONBLOCK keeps read from hanging once poll has said data is there; O_NOCTTY keeps the
    // terminal from becoming the test's controlling terminal.
    m_readFd = ::open(m_shop.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    m_ready = m_readFd >= 0;
}

PtyPair::~PtyPair() {
    if (m_readFd >= 0)
        ::close(m_readFd);
    // Asks socat to stop, and forces it after 2 s without an exit.
    m_socat.terminate();
    if (!m_socat.waitForFinished(2000))
        m_socat.kill();
    m_socat.waitForFinished(2000);
}

QByteArray PtyPair::received(int waitMs) {
    QByteArray out;
    QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired()) {
        // With no open end (fd -1), poll ignores the entry, so the call waits out the deadline and
        // returns nothing.
        pollfd p{m_readFd, POLLIN, 0};
        // Poll sleeps until data comes or the deadline passes, so the loop collects for the whole
        // wait; at least 1 ms is passed so a deadline about to expire is not turned into 0.
        if (::poll(&p, 1, int(std::max<qint64>(1, deadline.remainingTime()))) <= 0)
            break;
        char buffer[256];
        const ssize_t n = ::read(m_readFd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        out.append(buffer, n);
    }
    return out;
}
