#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QLabel;

// What the empty workspace shows: the shop's name and where a day starts, as buttons that run
// menu entries and are enabled as the entries and the menus above them are.
class StartPanel : public QWidget {
    Q_OBJECT
public:
    // Each entry: its caption and its menu actions, the entry's own first, then the menus
    // that hold it.
    StartPanel(const QList<std::pair<QList<QAction*>, QString>>& entries, QWidget* parent);

    void setShopName(const QString& name);
    QString shopNameShown() const;
    // Keeps the panel in the middle of the workspace.
    void centreIn(const QSize& area);

private:
    QLabel* m_shop;
};
