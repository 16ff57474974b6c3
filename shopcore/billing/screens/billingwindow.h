#pragma once

#include "shopcore/billing/billingflow.h"

#include <QWidget>
#include <memory>

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// What both billing windows show: the kind, the key grid with the grand total, the documents
// of the key with its total, the state choice "สถานะเงิน" with "แก้ไข", "บันทึก", "ยกเลิก",
// and the payment panel. Each window adds its own period controls and print buttons.
class BillingWindow : public QWidget {
public:
    ~BillingWindow() override;

    BillingFlow& flow() const { return *m_flow; }
    QRadioButton* kindButton(int choice) const { return m_kinds[choice]; }
    QTableWidget* keyGrid() const { return m_keyGrid; }
    QTableWidget* documentGrid() const { return m_documentGrid; }
    QLabel* grandTotalLabel() const { return m_grandTotal; }
    QLabel* keyTotalLabel() const { return m_keyTotal; }
    QComboBox* stateBox() const { return m_state; }
    QPushButton* processButton() const { return m_process; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* closeButton() const { return m_close; }
    QLineEdit* cashEdit() const { return m_cash; }
    QLineEdit* chequeEdit() const { return m_cheque; }
    QLineEdit* bankEdit() const { return m_bank; }
    QLineEdit* branchEdit() const { return m_branch; }
    QLineEdit* chequeNumberEdit() const { return m_chequeNumber; }
    QLineEdit* chequeDateEdit() const { return m_chequeDate; }

protected:
    struct Captions {
        QStringList keyColumns;
        QString paymentPanel;
        bool keyTotal = true; // "รวมเงิน" under the documents
    };
    BillingWindow(std::unique_ptr<BillingFlow> flow, const Captions& captions, QWidget* parent);

    // Builds the window: `top` goes above the grids, `buttons` beside "ประมวลผล".
    void build(QWidget* top, const QList<QPushButton*>& buttons);
    // The cells of a key in the order of Captions::keyColumns.
    virtual QStringList keyCells(const Billing::KeyRow& key) const = 0;
    // Print buttons enabled with the flow's state.
    virtual void refreshButtons();
    // Shows a report in the preview.
    void preview(const std::optional<Report>& report);

private:
    void showKeys();
    void showDocuments();
    void showState();
    void startEdit();
    void saveEdit();
    bool readPayment();

    std::unique_ptr<BillingFlow> m_flow;
    Captions m_captions;
    QRadioButton* m_kinds[2] = {nullptr, nullptr};
    QTableWidget* m_keyGrid = nullptr;
    QTableWidget* m_documentGrid = nullptr;
    QLabel* m_grandTotal = nullptr;
    QLabel* m_keyTotal = nullptr;
    QComboBox* m_state = nullptr;
    QPushButton* m_process = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_close = nullptr;
    QGroupBox* m_paymentBox = nullptr;
    QLineEdit* m_cash = nullptr;
    QLineEdit* m_cheque = nullptr;
    QLineEdit* m_bank = nullptr;
    QLineEdit* m_branch = nullptr;
    QLineEdit* m_chequeNumber = nullptr;
    QLineEdit* m_chequeDate = nullptr;
    bool m_showing = false; // grids being filled from the flow, not moved by the user
};
