#pragma once

#include "shopcore/oldtables/importflow.h"

#include <QWidget>
#include <functional>

class QDialog;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// "นำเข้าข้อมูลจากโปรแกรมเดิม" in the database tools window: the old shop's folder is chosen in a
// folder dialog, the import shows its table and progress, and its report opens at the end in
// a window of its own. Tests set the chooser.
class OldTablesImport : public QWidget {
    Q_OBJECT
public:
    OldTablesImport(const AliasEntry& alias, Prompter& prompter, QWidget* parent = nullptr);

    using Chooser = std::function<QString()>;
    void setFolderChooser(Chooser chooser) { m_chooseFolder = std::move(chooser); }

    QPushButton* importButton() const { return m_import; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* tableLine() const { return m_table; }
    // The report window of the last import; nullptr before the first.
    QDialog* reportWindow() const { return m_reportWindow; }
    QPlainTextEdit* reportText() const { return m_reportText; }

signals:
    void imported();

private:
    void importFolder();
    void showReport(const QString& text);

    AliasEntry m_alias;
    ImportFlow m_flow;
    Chooser m_chooseFolder;
    QPushButton* m_import;
    QLabel* m_table;
    QProgressBar* m_progress;
    QDialog* m_reportWindow = nullptr;
    QPlainTextEdit* m_reportText = nullptr;
};
