#pragma once

#include "billingflow.h"

// "การรับวางบิล / จ่ายเงิน": the keys of the credit purchases falling due in a month, in any
// state, with the report of the keys.
class ReceivedBills : public BillingFlow {
    Q_OBJECT
public:
    ReceivedBills(const AliasEntry& alias, Prompter& prompter);

    // Month and year start at the current month and Buddhist year.
    void start();

    int month() const { return m_month; }
    int year() const { return m_year; }
    void setMonth(int month);
    void setYear(int buddhistYear);
    // "พ.ศ.": 2539 up to the year after the current one.
    QStringList yearChoices() const;

protected:
    QList<Billing::KeyRow> findKeys(const BillingStore& store) const override;
    QList<Billing::KeyDocument> findDocuments(const BillingStore& store,
                                              const QString& key) const override;
    Money grandTotalOf(const QList<Billing::KeyRow>& rows) const override;
    QString noKeysMessage() const override;
    QString titleHead() const override;
    QString processingTitle() const override;
    QString reportTitle() const override;
    int firstKindDigit() const override { return 3; }

private:
    int m_month = 1;
    int m_year = 2547;
};
