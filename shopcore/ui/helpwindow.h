#pragma once

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

// The help pages inside the program: a page with its links and pictures, back, forward and
// the first page shown. No desktop launcher or browser is needed.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the local page; one that is not there says so in the window.
    void showPage(const QString& path);
    QUrl page() const;
    QTextBrowser* browser() const { return m_browser; }

private:
    void followed();

    QTextBrowser* m_browser;
    QPushButton* m_back;
    QPushButton* m_forward;
    QPushButton* m_home;
    QUrl m_first;
};
