/*
 * Declares the repair quotation screen, a widget that owns its database connection and its
 * RepairQuotation and keeps raw pointers to every widget it builds, so each box, caption and
 * button can be looked up by the model's Field, LineField and Command keys or by Navigate. The
 * private build and show steps fill these members, and the accessors only hand them out.
 */
#pragma once

#include "shopcore/service/repairquotation.h"

#include <QHash>
#include <QWidget>
#include <memory>

class Connection;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

// The repair quotation screen ("ใบเสนอราคา"): a thin view over RepairQuotation. Its boxes take
// typing only while a quotation is new or in edit; the customer search and the line panel open
// beside the form.
class RepairQuotationWindow : public QWidget {
    Q_OBJECT
public:
    using Field = RepairQuotation::Field;
    using LineField = RepairQuotation::LineField;
    using Command = RepairQuotation::Command;
    // Keys of m_navigator, the record-moving buttons returned by navigator().
    enum class Navigate { First, Prior, Next, Last, Refresh };

    // Takes ownership of the connection but keeps only a reference to the prompter, so the
    // prompter must outlive the window.
    RepairQuotationWindow(std::unique_ptr<Connection> connection, Prompter& prompter,
                          QWidget* parent = nullptr);
    ~RepairQuotationWindow() override;

    // Hands out the model itself so callers can drive the quotation directly, as the repair job
    // window's quotation maker does with quoteJob.
    RepairQuotation& quotation() { return *m_quotation; }
    // QHash::value gives nullptr for a key that has no widget, so callers of these look-ups must
    // check the result.
    QLineEdit* box(Field field) const { return m_boxes.value(field); }
    QLabel* caption(Field field) const { return m_captions.value(field); }
    QPushButton* button(Command command) const { return m_buttons.value(command); }
    QPushButton* navigator(Navigate n) const { return m_navigator.value(n); }
    QLabel* totalLabel() const { return m_total; }
    QLabel* sumLabel() const { return m_sum; }
    QTableWidget* linesTable() const { return m_lines; }
    QLineEdit* numberSearch() const { return m_numberSearch; }
    QLineEdit* serialSearch() const { return m_serialSearch; }
    // The customer search and its parts.
    QWidget* customerPanel() const { return m_customerPanel; }
    QLineEdit* customerBox() const { return m_customerBox; }
    QListWidget* customerList() const { return m_customerList; }
    QPushButton* customerOk() const { return m_customerOk; }
    // The line panel and its parts.
    QWidget* linePanel() const { return m_linePanel; }
    QLineEdit* lineBox(LineField field) const { return m_lineBoxes.value(field); }
    QListWidget* productList() const { return m_productList; }
    QPushButton* putLineButton() const { return m_putLine; }

    // The usage notes shown by "วิธีใช้งาน".
    static const QString UsageNotes;

private:
    void build();
    QWidget* buildForm();
    QWidget* buildCustomerPanel();
    QWidget* buildLinePanel();
    QWidget* buildButtons();
    void showQuotation();
    void showLines();
    void showPanel();
    void followState();
    void openCustomerSearch();
    void customerTyped(const QString& text);
    void takeCustomer(bool withDate);
    void takeProduct();
    void print();

    // Members are destroyed in reverse order, so m_quotation is destroyed before m_connection;
    // keep this order if the quotation uses the connection.
    std::unique_ptr<Connection> m_connection;
    Prompter& m_prompter;
    std::unique_ptr<RepairQuotation> m_quotation;
    QHash<Field, QLineEdit*> m_boxes;
    QHash<Field, QLabel*> m_captions;
    QHash<Command, QPushButton*> m_buttons;
    QHash<Navigate, QPushButton*> m_navigator;
    QLabel* m_sum = nullptr;
    QLabel* m_discount = nullptr;
    QLabel* m_tax = nullptr;
    QLabel* m_total = nullptr;
    QTableWidget* m_lines = nullptr;
    QLineEdit* m_numberSearch = nullptr;
    QLineEdit* m_serialSearch = nullptr;
    QWidget* m_customerPanel = nullptr;
    QLineEdit* m_customerBox = nullptr;
    QListWidget* m_customerList = nullptr;
    QPushButton* m_customerOk = nullptr;
    QWidget* m_linePanel = nullptr;
    QHash<LineField, QLineEdit*> m_lineBoxes;
    QListWidget* m_productList = nullptr;
    QPushButton* m_putLine = nullptr;
    bool m_filling = false;
};
