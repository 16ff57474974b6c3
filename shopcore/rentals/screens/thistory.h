#pragma once

#include "shopcore/foundation/alias.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>

class Connection;
class Prompter;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class ReportRowsModel;
struct WindowContext;

// "ประวัติการเช่า": one customer's rental lines of a period (RentalHistory), read on the
// window's own connection. A member code not in the register empties the window without a
// message. The prompter must outlive the window.
class Thistory : public QWidget {
public:
    Thistory(const AliasEntry& alias, Prompter& prompter, QWidget* parent = nullptr);
    ~Thistory() override;

    // The day the days past due are counted to (today unless a test sets it).
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // Looks the member up and shows the history of the period in the chosen order.
    void showHistory();

    QLineEdit* memberEdit() const { return m_member; }
    QLineEdit* nameEdit() const { return m_name; }
    QPlainTextEdit* addressMemo() const { return m_memo; }
    QLineEdit* fromEdit() const { return m_from; }
    QLineEdit* toEdit() const { return m_to; }
    QComboBox* orderBox() const { return m_order; }
    QTableView* grid() const { return m_grid; }
    const ReportRowsModel& lines() const { return *m_model; }

private:
    void fromEntered();
    void clearCustomer();

    AliasEntry m_alias;
    Prompter& m_prompter;
    std::unique_ptr<Connection> m_connection;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    QLineEdit* m_member;
    QLineEdit* m_name;
    QPlainTextEdit* m_memo;
    QLineEdit* m_from;
    QLineEdit* m_to;
    QComboBox* m_order;
    QTableView* m_grid;
    ReportRowsModel* m_model;
};

QWidget* createRentalHistory(const WindowContext& context);
