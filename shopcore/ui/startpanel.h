#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QLabel;

// What the empty workspace shows: the shop's name and where a day starts, as buttons that run
// menu entries and are enabled as they are.
class StartPanel : public QWidget {
    Q_OBJECT
public:
    StartPanel(const QList<std::pair<QAction*, QString>>& entries, QWidget* parent);

    void setShopName(const QString& name);
    QString shopNameShown() const;
    // Keeps the panel in the middle of the workspace.
    void centreIn(const QSize& area);

private:
    QLabel* m_shop;
};
