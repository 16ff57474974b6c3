/*
 * A help viewer made of a QTextBrowser under a row of back, forward, home and close buttons.
 * showPage records the page as the home address and loads it, or writes a not-found note into the
 * browser when the file is missing. Link clicks are handled here rather than by the browser: local
 * and relative links load in place, and any other link goes to the desktop. The browser's history
 * signals enable back and forward only when there is somewhere to go, and each change of page
 * retitles the window from the page's title.
 */
#include "helpwindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("วิธีใช้งาน"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpPage"));
    // Local pages open here; a page on the web is the desktop's (the browser's) business.
    m_browser->setOpenLinks(false);
    // A relative link is resolved against the current page, so "sales.html" clicked on
    // /help/index.html loads /help/sales.html; a link with any scheme other than file goes to
    // QDesktopServices.
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isLocalFile() || url.isRelative())
            m_browser->setSource(m_browser->source().resolved(url));
        else
            QDesktopServices::openUrl(url);
    });
    m_back = new QPushButton(QStringLiteral("< ย้อนกลับ"), this);
    m_back->setObjectName(QStringLiteral("back"));
    m_forward = new QPushButton(QStringLiteral("ถัดไป >"), this);
    m_forward->setObjectName(QStringLiteral("forward"));
    m_home = new QPushButton(QStringLiteral("หน้าแรก"), this);
    m_home->setObjectName(QStringLiteral("home"));
    auto* close = new QPushButton(QStringLiteral("ปิด"), this);
    close->setObjectName(QStringLiteral("close"));
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    // m_first is set by every showPage call, so home returns to the page last asked for.
    connect(m_home, &QPushButton::clicked, this, [this] { m_browser->setSource(m_first); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::followed);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(m_home);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    // Both start disabled because the history is empty; the browser's backwardAvailable and
    // forwardAvailable signals enable them later.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    resize(760, 520);
}

void HelpWindow::showPage(const QString& path) {
    // m_first is set before the check, so home after a missing page tries the same path again.
    m_first = QUrl::fromLocalFile(path);
    if (!QFileInfo(path).isFile()) {
        // The path is HTML-escaped so that a name containing < or & shows as text.
        m_browser->setHtml(QStringLiteral("<p>ไม่พบหน้าคู่มือ %1</p>").arg(path.toHtmlEscaped()));
        return;
    }
    m_browser->setSource(m_first);
}

QUrl HelpWindow::page() const {
    return m_browser->source();
}

void HelpWindow::followed() {
    // A page without a title leaves only the fixed prefix.
    setWindowTitle(QStringLiteral("วิธีใช้งาน - ") + m_browser->documentTitle());
}
