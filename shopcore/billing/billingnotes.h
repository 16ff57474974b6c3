#pragma once

#include "billingflow.h"

#include <optional>

// "การวางบิล / เก็บเงิน": the keys of the credit sales falling due in a period, in one state,
// with the billing note, the receipt and the report of the keys.
class BillingNotes : public BillingFlow {
    Q_OBJECT
public:
    BillingNotes(const AliasEntry& alias, Prompter& prompter);

    // The due-date pickers start at the first and last day of the current month.
    void start();

    const QString& dueFrom() const { return m_dueFrom; }
    const QString& dueTo() const { return m_dueTo; }
    // A due-from date puts the due-to date at the last day of its month.
    void setDueFrom(const QString& date);
    void setDueTo(const QString& date);

    // " กรองข้อมูลเฉพาะที่ ": the state listed, 0 to 2.
    int stateFilter() const { return m_stateFilter; }
    void setStateFilter(int state);

    // The billing note and the receipt of the current key; nullopt, after the message, when
    // they cannot be made.
    std::optional<Report> billingNote() const;
    std::optional<Report> receipt() const;

signals:
    void periodChanged();

protected:
    QList<Billing::KeyRow> findKeys(const BillingStore& store) const override;
    QList<Billing::KeyDocument> findDocuments(const BillingStore& store,
                                              const QString& key) const override;
    Money grandTotalOf(const QList<Billing::KeyRow>& rows) const override;
    QString noKeysMessage() const override;
    QString titleHead() const override;
    QString processingTitle() const override;
    QString reportTitle() const override;
    int firstKindDigit() const override { return 1; }

private:
    QString m_dueFrom;
    QString m_dueTo;
    int m_stateFilter = 0;
};
