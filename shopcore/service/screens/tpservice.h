#pragma once

#include "shopcore/service/repairjob.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>

class Connection;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The repair job screen: a thin view over RepairJob. Its boxes take typing only while adding
// or editing; Enter moves through them in entry order.
class TPservice : public QWidget {
    Q_OBJECT
public:
    using Field = RepairJob::Field;
    using Command = RepairJob::Command;

    TPservice(std::unique_ptr<Connection> connection, Prompter& prompter, int userLevel,
              QWidget* parent = nullptr);
    ~TPservice() override;

    RepairJob& job() { return *m_job; }
    QLineEdit* box(Field field) const { return m_boxes.value(field); }
    QComboBox* brandList() const { return m_brand; }
    QComboBox* technicianList() const { return m_technician; }
    QComboBox* kindChoice() const { return m_kind; }
    QComboBox* stateChoice() const { return m_state; }
    QPushButton* button(Command command) const { return m_buttons.value(command); }
    QLabel* totalLabel() const { return m_total; }
    // The customer page and its parts, open after Enter in an empty customer code.
    bool customerPageOpen() const;
    QLineEdit* customerSearchBox() const { return m_customerSearch; }
    QListWidget* customerListWidget() const { return m_customerList; }
    QPushButton* customerOk() const { return m_customerOk; }

    // Opens the cash drawer before the return slip (the run's drawer port, set by the program).
    void setDrawerOpener(std::function<void()> open);
    // Opens a quotation of the job shown (the program's quotation window); without one the
    // quotation command is hidden.
    void setQuotationMaker(std::function<void(const QString&)> quote);
    // Called with the job shown whenever it changes (the withdrawal screen opens on it).
    void setCurrentJobFollower(std::function<void(const QString&)> follow);

private:
    void build();
    QWidget* buildForm();
    QWidget* buildCustomerPage();
    QWidget* buildProductPage();
    QWidget* buildButtons();
    void showJob();
    void followState();
    void focusField(Field field);
    void enterIn(Field field);
    void moveOnFrom(Field field);
    void openCustomerPage(bool byName);
    void fillCustomerList();
    void customerSearchEnter();
    void takeCustomer();
    void openProductPage();
    void print(bool receipt);

    std::unique_ptr<Connection> m_connection;
    Prompter& m_prompter;
    std::unique_ptr<RepairJob> m_job;
    QHash<Field, QLineEdit*> m_boxes;
    QHash<Field, QLabel*> m_captions;
    QHash<Command, QPushButton*> m_buttons;
    QList<QPushButton*> m_navigation; // prior, next, refresh
    QComboBox* m_brand = nullptr;
    QComboBox* m_technician = nullptr;
    QComboBox* m_kind = nullptr;
    QComboBox* m_state = nullptr;
    QLabel* m_sum = nullptr;
    QLabel* m_tax = nullptr;
    QLabel* m_total = nullptr;
    QLineEdit* m_numberSearch = nullptr;
    QLineEdit* m_serialSearch = nullptr;
    QStackedWidget* m_pages = nullptr;
    QRadioButton* m_byCode = nullptr;
    QRadioButton* m_byName = nullptr;
    QLabel* m_customerPrompt = nullptr;
    QLineEdit* m_customerSearch = nullptr;
    QListWidget* m_customerList = nullptr;
    QPushButton* m_customerOk = nullptr;
    QListWidget* m_productList = nullptr;
    bool m_filling = false;
    std::function<void()> m_openDrawer;
    std::function<void(const QString&)> m_follow;
    std::function<void(const QString&)> m_quote;
};
