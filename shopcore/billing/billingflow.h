#pragma once

#include "billingrules.h"
#include "billingstore.h"

#include "shopcore/foundation/alias.h"
#include "shopcore/print/reportdefinition.h"

#include <QDate>
#include <QObject>
#include <functional>
#include <memory>

class Connection;
class Prompter;

// What the two billing windows share: processing lists the billing keys, selecting a key
// lists its documents and shows the payment details kept for it, and the state of a key is
// edited and saved as one change of all its shown documents and its PBILL record. The
// windows differ in what they ask for (a due-date period and a state, or a month) and in
// their tables (BillingNotes, ReceivedBills). Messages go through the prompter; a store error
// is shown as a Thai sentence naming the likely cause and changes nothing.
class BillingFlow : public QObject {
    Q_OBJECT
public:
    ~BillingFlow() override;

    // Opens the window's connection; false, after the message, when the store cannot be had.
    bool open();
    void setClock(std::function<QDate()> clock) { m_clock = std::move(clock); }

    // Lists the keys; on none shows the side's message and lists nothing.
    void process();
    bool processed() const { return m_processed; }
    bool busy() const { return m_busy; }

    // The kind shown: 0 the first (delivery orders), 1 the second (tax invoices).
    int kindChoice() const { return m_kindChoice; }
    void setKindChoice(int choice);
    int kindDigit() const;

    QString title() const;

    const QList<Billing::KeyRow>& keys() const { return m_keys; }
    Money grandTotal() const { return m_grandTotal; }
    int currentKey() const { return m_currentKey; }
    const Billing::KeyRow* currentKeyRow() const;
    void selectKey(int row);

    const QList<Billing::KeyDocument>& documents() const { return m_documents; }
    Money keyTotal() const { return Billing::KeyTotal(m_documents); }
    int currentDocument() const { return m_currentDocument; }
    void selectDocument(int row);

    // The state choice: the current document's FG_OK, or the state being edited.
    int shownState() const;
    const Billing::PaymentDetails& payment() const { return m_payment; }
    bool hasPaymentRecord() const { return m_hasPaymentRecord; }

    bool editing() const { return m_editing; }
    // "แก้ไข": the state and the payment details of the current key become editable.
    void beginEdit();
    void setEditedState(int state);
    void setPayment(const Billing::PaymentDetails& payment);
    // "บันทึก": one change of the key (every shown document and the PBILL record). True when
    // stored; on failure the message and false, and the edit stays open.
    bool save();
    // "ยกเลิก": the stored state and details are shown again.
    void cancelEdit();

    bool printEnabled() const { return m_processed && !m_keys.isEmpty() && !m_editing; }
    bool editEnabled() const { return m_currentKey >= 0 && !m_documents.isEmpty() && !m_editing; }

    Billing::Side side() const { return m_side; }
    Prompter& prompter() const { return m_prompter; }

    // The list of the keys processed, as printed by the report button; nullopt, after the
    // message, when it cannot be made.
    std::optional<Report> keyReport() const;

signals:
    void titleChanged();
    void keysChanged();
    void documentsChanged();
    void stateShown();

protected:
    BillingFlow(Billing::Side side, const AliasEntry& alias, Prompter& prompter);

    virtual QList<Billing::KeyRow> findKeys(const BillingStore& store) const = 0;
    virtual QList<Billing::KeyDocument> findDocuments(const BillingStore& store,
                                                      const QString& key) const = 0;
    virtual Money grandTotalOf(const QList<Billing::KeyRow>& rows) const = 0;
    virtual QString noKeysMessage() const = 0;
    virtual QString titleHead() const = 0;
    virtual QString processingTitle() const = 0;
    virtual QString reportTitle() const = 0;
    virtual int firstKindDigit() const = 0;

    // Processes again when already processed (a change of the period, kind or filter).
    void reprocess();
    QDate today() const { return m_clock(); }
    const QSqlDatabase db() const;
    // Shows a store error as the user sees it.
    void tell(const std::exception& error) const;

private:
    void loadKey();

    Billing::Side m_side;
    AliasEntry m_alias;
    Prompter& m_prompter;
    std::function<QDate()> m_clock = [] { return QDate::currentDate(); };
    std::unique_ptr<Connection> m_connection;
    int m_kindChoice = 0;
    bool m_processed = false;
    bool m_busy = false;
    QList<Billing::KeyRow> m_keys;
    Money m_grandTotal;
    int m_currentKey = -1;
    QList<Billing::KeyDocument> m_documents;
    int m_currentDocument = -1;
    bool m_editing = false;
    int m_editedState = 0;
    Billing::PaymentDetails m_payment;
    bool m_hasPaymentRecord = false;
    QVariantMap m_readAtStart; // the key's state as stored when "แก้ไข" was pressed
};
