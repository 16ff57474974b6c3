#pragma once

#include "shopcore/foundation/alias.h"

#include <QWidget>
#include <memory>

class Connection;
class Prompter;
class QPushButton;
class QRadioButton;
class QTableView;
class ReportRowsModel;
struct WindowContext;

// " ลบ TEMP": the rental lines left with a temporary rental or return number, one per row, and
// the removal of the current one (RentalCleanup), on the window's own connection. The grid
// never starts an edit, so save and cancel stay disabled. The prompter must outlive it.
class Tprocess : public QWidget {
public:
    Tprocess(const AliasEntry& alias, Prompter& prompter, QWidget* parent = nullptr);
    ~Tprocess() override;

    // Reads the list of the kind chosen again; the current row stays where it was when it can.
    void refresh();
    // "&ลบ": asks, then deletes the current line and reads the list again.
    void removeCurrent();

    QRadioButton* rentalsButton() const { return m_rentals; }
    QRadioButton* returnsButton() const { return m_returns; }
    QTableView* grid() const { return m_grid; }
    const ReportRowsModel& rows() const { return *m_model; }
    QPushButton* button(const char* name) const;

private:
    void move(int to);
    void refreshButtons();
    int current() const;

    AliasEntry m_alias;
    Prompter& m_prompter;
    std::unique_ptr<Connection> m_connection;
    QRadioButton* m_rentals;
    QRadioButton* m_returns;
    QTableView* m_grid;
    ReportRowsModel* m_model;
};

QWidget* createRentalCleanup(const WindowContext& context);
