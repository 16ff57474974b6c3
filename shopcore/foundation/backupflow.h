#pragma once

#include "alias.h"
#include "backup.h"

#include <QObject>

class Prompter;

// The backup buttons' behaviour: a dated backup into a chosen folder, and a restore after a
// Yes/No question; every outcome is told through the Prompter.
class BackupFlow : public QObject {
    Q_OBJECT
public:
    BackupFlow(const AliasEntry& alias, Prompter& prompter, QObject* parent = nullptr);

    // The file written, or empty when it failed (after the message).
    QString backupInto(const QString& folder);
    // True when the store was replaced.
    bool restoreFrom(const QString& file);

signals:
    void progressMoved(int percent);

private:
    AliasEntry m_alias;
    Prompter& m_prompter;
};
