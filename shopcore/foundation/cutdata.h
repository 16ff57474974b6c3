#pragma once

#include "alias.h"

#include <QObject>
#include <QStringList>
#include <memory>

class Connection;
class Prompter;

// The cut-data window's behaviour: choose a sales number prefix, list what would go, and cut
// the lines and headers of that prefix in one transaction, in the store's exclusive use.
class CutData : public QObject {
    Q_OBJECT
public:
    CutData(const AliasEntry& alias, Prompter& prompter, QObject* parent = nullptr);
    ~CutData() override;

    // Connects and lists the prefixes; false after a message when the store cannot be had.
    bool open();
    const QStringList& prefixes() const { return m_prefixes; }
    const QString& chosenPrefix() const { return m_chosen; }
    const QStringList& lineNumbers() const { return m_lines; }
    const QStringList& headerNumbers() const { return m_headers; }
    bool prepareEnabled() const { return m_prepareEnabled; }
    bool cutEnabled() const { return m_cutEnabled; }
    const Connection& connection() const { return *m_connection; }

    void choose(const QString& prefix);
    void prepare();
    // False when nothing was cut (refused or failed, after a message; every document stays).
    bool cut();

signals:
    void changed(); // prefixes, lists or button states

private:
    void reloadPrefixes();

    AliasEntry m_alias;
    Prompter& m_prompter;
    std::unique_ptr<Connection> m_connection;
    QStringList m_prefixes;
    QString m_chosen;
    QStringList m_lines;
    QStringList m_headers;
    bool m_prepareEnabled = false;
    bool m_cutEnabled = false;
};
