#pragma once

#include "billingwindow.h"

#include "shopcore/billing/receivedbills.h"

// "การรับวางบิล / จ่ายเงิน" (main menu "รับวางบิล"): the due month and year and the report of
// the keys. The prompter must outlive the window.
class ReceivedBillsWindow : public BillingWindow {
public:
    ReceivedBillsWindow(const AliasEntry& alias, Prompter& prompter, QWidget* parent = nullptr);
    explicit ReceivedBillsWindow(std::unique_ptr<ReceivedBills> flow, QWidget* parent = nullptr);

    ReceivedBills& bills() const { return static_cast<ReceivedBills&>(flow()); }
    QComboBox* monthBox() const { return m_month; }
    QComboBox* yearBox() const { return m_year; }
    QPushButton* reportButton() const { return m_report; }

protected:
    QStringList keyCells(const Billing::KeyRow& key) const override;
    void refreshButtons() override;

private:
    QComboBox* m_month = nullptr;
    QComboBox* m_year = nullptr;
    QPushButton* m_report = nullptr;
};
