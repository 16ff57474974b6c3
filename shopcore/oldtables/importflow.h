#pragma once

#include "shopcore/foundation/alias.h"

#include <QObject>
#include <QString>

class Prompter;

// The database tools' import of the old shop's tables: asks before it replaces a store that
// holds documents (backed up first), imports the folder and keeps the report for the screen.
class ImportFlow : public QObject {
    Q_OBJECT
public:
    ImportFlow(const AliasEntry& alias, Prompter& prompter, QObject* parent = nullptr);

    // True when the folder was imported; false after a message or a No.
    bool importFrom(const QString& folder, const QString& backupFolder);
    // The report of the last import that was written.
    const QString& report() const { return m_report; }

signals:
    void progressMoved(int percent);
    void tableShown(const QString& table);

private:
    AliasEntry m_alias;
    Prompter& m_prompter;
    QString m_report;
};
