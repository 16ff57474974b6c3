#pragma once

#include "billingwindow.h"

#include "shopcore/billing/billingnotes.h"

class QAbstractButton;
class QButtonGroup;

// "การวางบิล / เก็บเงิน" (main menu "ใบวางบิล "): the due-date period, the state filter, the
// billing note, the receipt and the report of the keys. The prompter must outlive the window.
class BillingNotesWindow : public BillingWindow {
public:
    BillingNotesWindow(const AliasEntry& alias, Prompter& prompter, QWidget* parent = nullptr);
    // For tests: a workflow set up beforehand (its clock).
    explicit BillingNotesWindow(std::unique_ptr<BillingNotes> flow, QWidget* parent = nullptr);

    BillingNotes& notes() const { return static_cast<BillingNotes&>(flow()); }
    QLineEdit* dueFromEdit() const { return m_dueFrom; }
    QLineEdit* dueToEdit() const { return m_dueTo; }
    QAbstractButton* filterButton(int state) const;
    QPushButton* billingNoteButton() const { return m_note; }
    QPushButton* receiptButton() const { return m_receipt; }
    QPushButton* reportButton() const { return m_report; }

protected:
    QStringList keyCells(const Billing::KeyRow& key) const override;
    void refreshButtons() override;

private:
    void showPeriod();
    void dueFromEntered();

    QLineEdit* m_dueFrom = nullptr;
    QLineEdit* m_dueTo = nullptr;
    QButtonGroup* m_filter = nullptr;
    QPushButton* m_note = nullptr;
    QPushButton* m_receipt = nullptr;
    QPushButton* m_report = nullptr;
};
