/*
 * Runs the backup and restore buttons: each forwards Backup's progress as progressMoved, catches
 * StoreError, reports the outcome through the Prompter, and sets the bar back to 0 afterwards.
 */
#include "backupflow.h"
#include "backuptext.h"
#include "databasetools.h"
#include "prompter.h"
#include "storeerror.h"
#include "thaitext.h"

#include <QDir>

BackupFlow::BackupFlow(const AliasEntry& alias, Prompter& prompter, QObject* parent)
    : QObject(parent), m_alias(alias), m_prompter(prompter) {}

QString BackupFlow::backupInto(const QString& folder) {
    // An empty folder means nothing was chosen; it returns empty without any message.
    if (folder.isEmpty())
        return {};
    const QString file =
        QDir(folder).filePath(Backup::fileName(m_alias, QDateTime::currentDateTime()));
    emit progressMoved(0);
    try {
        Backup::take(m_alias, file, [this](int percent) { emit progressMoved(percent); });
    } catch (const StoreError& e) {
        emit progressMoved(0);
        // A Refused error already carries a complete Thai message. Other kinds are wrapped by
        // failureText under the general failure sentence.
        m_prompter.information(e.kind() == StoreError::Kind::Refused
                                   ? e.message()
                                   : DatabaseTools::failureText(BackupText::Failed, e));
        return {};
    }
    m_prompter.information(BackupText::Done.arg(QDir::toNativeSeparators(file)));
    emit progressMoved(0);
    return file;
}

bool BackupFlow::restoreFrom(const QString& file) {
    if (file.isEmpty())
        return false;
    try {
        // check runs before the question, so a foreign, damaged or newer file is refused without
        // asking; restore checks it again.
        const BackupInfo info = Backup::check(m_alias, file);
        if (!m_prompter.askYesNo(BackupText::AskRestore.arg(
                QDir::toNativeSeparators(file),
                ThaiDateText(info.taken.date()) + info.taken.toString(QStringLiteral(" HH:mm")))))
            return false;
        emit progressMoved(0);
        Backup::restore(m_alias, file, [this](int percent) { emit progressMoved(percent); });
    } catch (const StoreError& e) {
        emit progressMoved(0);
        m_prompter.information(e.kind() == StoreError::Kind::Refused
                                   ? e.message()
                                   : DatabaseTools::failureText(BackupText::RestoreFailed, e));
        return false;
    }
    m_prompter.information(BackupText::Restored);
    emit progressMoved(0);
    return true;
}
