/*
 * Implements the shared billing workflow. open() makes a Connection on the side's table, process()
 * asks the subclass for the keys and selects the first, and loadKey() fetches that key's documents
 * and stored payment. beginEdit(), save() and cancelEdit() then take one key through a guarded
 * state change. Selection is kept as the indexes m_currentKey and m_currentDocument, with -1 for
 * none. m_editing blocks selection while set, and m_processed lets a kind change run processing
 * again. Each step catches StoreError and shows it through tell().
 */
#include "billingflow.h"
#include "billinglayouts.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/print/reportdefinition.h"

using namespace Billing;

BillingFlow::BillingFlow(Side side, const AliasEntry& alias, Prompter& prompter)
    : m_side(side), m_alias(alias), m_prompter(prompter) {}

BillingFlow::~BillingFlow() = default;

bool BillingFlow::open() {
    try {
        // The table follows the side: Collection uses billing_notes and any other side uses
        // received_bills. A failure leaves m_connection null, so the next process() tries again.
        m_connection = std::make_unique<Connection>(
            m_alias, m_side == Side::Collection ? QStringLiteral("billing_notes")
                                                : QStringLiteral("received_bills"));
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    return true;
}

const QSqlDatabase BillingFlow::db() const {
    // Before open() succeeds this returns a default, invalid QSqlDatabase.
    return m_connection ? m_connection->db() : QSqlDatabase();
}

void BillingFlow::tell(const std::exception& error) const {
    // A StoreError is shown as its UserMessage, and any other exception as its what() text decoded
    // as UTF-8.
    if (const auto* e = dynamic_cast<const StoreError*>(&error))
        m_prompter.information(UserMessage(*e));
    else
        m_prompter.information(QString::fromUtf8(error.what()));
}

int BillingFlow::kindDigit() const {
    // Worked example: with a firstKindDigit() of 3 and the second choice (1), the digit is 4.
    return firstKindDigit() + m_kindChoice;
}

void BillingFlow::setKindChoice(int choice) {
    // Only 0 and 1 are accepted. Choosing the current value again does nothing, so no title signal
    // fires and nothing is reprocessed.
    if (choice == m_kindChoice || choice < 0 || choice > 1)
        return;
    m_kindChoice = choice;
    emit titleChanged();
    reprocess();
}

QString BillingFlow::title() const {
    if (m_busy)
        return processingTitle();
    return titleHead() + (m_kindChoice == 0 ? QStringLiteral("ประเภทใบส่งของ")
                                            : QStringLiteral("ประเภทใบกำกับภาษี"));
}

void BillingFlow::reprocess() {
    if (m_processed)
        process();
}

void BillingFlow::process() {
    // An open edit is dropped first, since the key list it belongs to is about to be replaced.
    if (m_editing)
        cancelEdit();
    if (!m_connection && !open())
        return;
    // m_busy is true only while findKeys runs, and the signal fires on both sides so that title()
    // can switch to and from the processing title.
    m_busy = true;
    emit titleChanged();
    QList<KeyRow> rows;
    bool failed = false;
    try {
        rows = findKeys(BillingStore(db()));
    } catch (const StoreError& e) {
        failed = true;
        tell(e);
    }
    m_busy = false;
    emit titleChanged();
    // On a failed lookup the previous keys, documents and selection stay as they were.
    if (failed)
        return;
    // With no keys, every list and index is cleared and all three view signals fire before the
    // message, so the views are already empty when the message appears.
    if (NoKeys(rows)) {
        m_keys.clear();
        m_grandTotal = Money();
        // Still processed: a change of the period's choices runs again.
        m_processed = true;
        m_currentKey = -1;
        m_documents.clear();
        m_currentDocument = -1;
        emit keysChanged();
        emit documentsChanged();
        emit stateShown();
        m_prompter.information(noKeysMessage());
        return;
    }
    m_keys = rows;
    m_grandTotal = grandTotalOf(rows);
    m_processed = true;
    // The first key is selected, and loadKey() fills in its documents and payment.
    m_currentKey = 0;
    emit keysChanged();
    loadKey();
}

const KeyRow* BillingFlow::currentKeyRow() const {
    // Returns nullptr when no key is selected or the index lies outside the current list.
    return m_currentKey >= 0 && m_currentKey < m_keys.size() ? &m_keys.at(m_currentKey) : nullptr;
}

void BillingFlow::selectKey(int row) {
    // Selection is locked while editing, and picking the current row again does not reload it.
    if (m_editing || row == m_currentKey || row < 0 || row >= m_keys.size())
        return;
    m_currentKey = row;
    loadKey();
}

void BillingFlow::loadKey() {
    m_documents.clear();
    // The payment is reset before the lookup, so a key without a stored record shows empty details
    // rather than those of the previous key.
    m_payment = {};
    m_hasPaymentRecord = false;
    if (const KeyRow* key = currentKeyRow()) {
        try {
            const BillingStore store(db());
            m_documents = findDocuments(store, key->key);
            if (const auto p = store.payment(key->key)) {
                m_payment = *p;
                m_hasPaymentRecord = true;
            }
        } catch (const StoreError& e) {
            // If the lookup fails partway, the documents are cleared and the payment stays reset,
            // so the selection ends at -1.
            m_documents.clear();
            tell(e);
        }
    }
    m_currentDocument = m_documents.isEmpty() ? -1 : 0;
    emit documentsChanged();
    emit stateShown();
}

void BillingFlow::selectDocument(int row) {
    if (m_editing || row < 0 || row >= m_documents.size() || row == m_currentDocument)
        return;
    m_currentDocument = row;
    emit stateShown();
}

int BillingFlow::shownState() const {
    if (m_editing)
        return m_editedState;
    // Returns 0 when no document is selected.
    return m_currentDocument >= 0 ? m_documents.at(m_currentDocument).state : 0;
}

void BillingFlow::beginEdit() {
    if (!editEnabled())
        return;
    // What is stored now, not what was read when the key was selected: the save is compared
    // with it.
    const int current = m_currentDocument;
    loadKey();
    if (m_documents.isEmpty())
        return;
    // loadKey() resets the selection to the first document, so the row chosen before is restored
    // when it is still in range.
    if (current >= 0 && current < m_documents.size())
        m_currentDocument = current;
    // This snapshot is what saveState compares the stored key with. The payment is part of it only
    // when a record existed.
    m_readAtStart = BillingStore::keyState(
        m_documents, m_hasPaymentRecord ? std::optional(m_payment) : std::nullopt);
    m_editedState = shownState();
    m_editing = true;
    emit stateShown();
}

void BillingFlow::setEditedState(int state) {
    // States outside 0 to 2, and calls made outside an edit, are ignored.
    if (m_editing && state >= 0 && state <= 2)
        m_editedState = state;
}

void BillingFlow::setPayment(const PaymentDetails& payment) {
    if (m_editing)
        m_payment = payment;
}

bool BillingFlow::save() {
    const KeyRow* key = currentKeyRow();
    if (!m_editing || !key)
        return false;
    KeyStateChange change;
    change.key = key->key;
    // The change covers every listed document, not only the current one. Its count, sum and due
    // date come from the same list, and the due date is the first document's.
    for (const KeyDocument& d : std::as_const(m_documents))
        change.documents << d.number;
    change.state = m_editedState;
    change.payment = m_payment;
    // Cash taken without a date was taken today.
    if (change.payment.cash > Money() && change.payment.cashDate.trimmed().isEmpty())
        change.payment.cashDate = ThaiDateText(today());
    change.partyCode = key->partyCode;
    change.partyName = key->partyName;
    change.count = int(m_documents.size());
    change.sum = keyTotal();
    change.today = ThaiDateText(today());
    change.dueDate = m_documents.isEmpty() ? QString() : m_documents.first().dueDate;
    EditGuard::Result result;
    try {
        result = BillingStore(db()).saveState(m_side, change, m_readAtStart);
    } catch (const StoreError& e) {
        tell(e);
        return false;
    }
    // A StoreError returned above with the edit still open. Once the store has answered, the edit
    // closes whatever the outcome and the key is reloaded, so Changed and Gone show what is stored
    // now.
    m_editing = false;
    loadKey();
    switch (result.outcome) {
    case EditGuard::Outcome::Written:
        return true;
    case EditGuard::Outcome::Changed:
        // Saved at another station meanwhile: the stored state is shown, to be edited again.
        m_prompter.information(
            EditGuard::changedOnSaveMessage(BillingStore::shownState(m_side, result.stored)));
        return false;
    case EditGuard::Outcome::Gone:
        m_prompter.information(EditGuard::goneMessage());
        return false;
    }
    return false;
}

void BillingFlow::cancelEdit() {
    if (!m_editing)
        return;
    m_editing = false;
    loadKey();
}

std::optional<Report> BillingFlow::keyReport() const {
    // While printing is disabled this returns nullopt without showing any message.
    if (!printEnabled())
        return std::nullopt;
    return BillingLayouts::keyList(reportTitle(),
                                   BillingLayouts::keyListResult(m_keys, m_grandTotal));
}
