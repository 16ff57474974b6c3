/*
 * Runs an import for the database tools. It counts the documents already stored and asks before
 * replacing them, then runs OldShopImport, forwarding progress as signals and keeping the report
 * text. A StoreError from counting or importing resets both signals and is shown to the user
 * instead of propagating.
 */
#include "importflow.h"
#include "oldshopimport.h"

#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"

ImportFlow::ImportFlow(const AliasEntry& alias, Prompter& prompter, QObject* parent)
    : QObject(parent), m_alias(alias), m_prompter(prompter) {}

bool ImportFlow::importFrom(const QString& folder, const QString& backupFolder) {
    // Cleared first, so after a No or an error report() is empty.
    m_report.clear();
    try {
        const qint64 documents = OldShopImport::documentsIn(m_alias);
        if (documents > 0 &&
            !m_prompter.askYesNo(
                QStringLiteral("ฐานข้อมูลนี้มีเอกสารอยู่แล้ว %1 ระเบียน ต้องการแทนที่ด้วยข้อมูลจากโปรแกรมเดิมหรือไม่ "
                               "? (จะสำรองข้อมูลเดิมไว้ก่อน)")
                    .arg(documents)))
            return false;
        OldShopImport::Options options;
        options.folder = folder;
        // Set only when documents exist and the user said Yes. run refuses a store that holds
        // documents unless replace is set.
        options.replace = documents > 0;
        options.backupFolder = backupFolder;
        const auto report =
            OldShopImport::run(m_alias, options, [this](int percent, const QString& table) {
                emit tableShown(table);
                emit progressMoved(percent);
            });
        m_report = report.text();
    } catch (const StoreError& e) {
        emit tableShown(QString());
        emit progressMoved(0);
        m_prompter.information(UserMessage(e));
        return false;
    }
    emit tableShown(QString());
    return true;
}
