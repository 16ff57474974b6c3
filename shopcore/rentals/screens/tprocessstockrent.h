#pragma once

#include "shopcore/rentals/rentalstockadjustment.h"

#include <QWidget>
#include <memory>

class QProgressBar;
class QPushButton;
class QTableView;
class ReportRowsModel;
struct WindowContext;

// "ปรับ STOCK เช่า / ยืม - คืน": the two steps of the rental stock adjustment, the lines being
// adjusted and a progress bar. It lives as long as the database is in its exclusive use.
class TProcess_Stock_Rent : public QWidget {
public:
    explicit TProcess_Stock_Rent(std::unique_ptr<RentalStockAdjustment> flow,
                                 QWidget* parent = nullptr);
    ~TProcess_Stock_Rent() override;

    RentalStockAdjustment& flow() { return *m_flow; }
    QPushButton* step1Button() const { return m_step1; }
    QPushButton* step2Button() const { return m_step2; }
    QPushButton* quitButton() const { return m_quit; }
    QTableView* grid() const { return m_grid; }
    QProgressBar* progressBar() const { return m_progress; }

private:
    void step1();
    void step2();
    void refresh();

    std::unique_ptr<RentalStockAdjustment> m_flow;
    QTableView* m_grid;
    ReportRowsModel* m_model;
    QProgressBar* m_progress;
    QPushButton* m_step1;
    QPushButton* m_step2;
    QPushButton* m_quit;
};

// The window in the database's exclusive use, or nullptr after the message that says why it
// cannot be had.
QWidget* createRentalStockAdjustment(const WindowContext& context);
