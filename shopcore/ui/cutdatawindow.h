#pragma once

#include "shopcore/foundation/cutdata.h"

#include <QWidget>

class BackupButtons;
class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The cut-data window: the prefixes of the sales numbers, the chosen one, the lines and
// headers that would go, the cut itself, a help panel and the backup buttons.
class CutDataWindow : public QWidget {
public:
    CutDataWindow(const AliasEntry& alias, Prompter& prompter, QWidget* parent = nullptr);

    CutData& flow() { return m_flow; }
    QTableWidget* prefixGrid() const { return m_prefixes; }
    QLineEdit* chosenPrefix() const { return m_chosen; }
    QTableWidget* lineGrid() const { return m_lines; }
    QTableWidget* headerGrid() const { return m_headers; }
    QPushButton* prepareButton() const { return m_prepare; }
    QPushButton* cutButton() const { return m_cut; }
    QPushButton* quitButton() const { return m_quit; }
    QPushButton* helpButton() const { return m_help; }
    QFrame* helpPanel() const { return m_helpPanel; }
    BackupButtons* backupButtons() const { return m_backup; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void chooseCurrent();

    CutData m_flow;
    bool m_activated = false;
    QTableWidget* m_prefixes;
    QLineEdit* m_chosen;
    QTableWidget* m_lines;
    QTableWidget* m_headers;
    QPushButton* m_prepare;
    QPushButton* m_cut;
    QPushButton* m_quit;
    QPushButton* m_help;
    QFrame* m_helpPanel;
    BackupButtons* m_backup;
};
