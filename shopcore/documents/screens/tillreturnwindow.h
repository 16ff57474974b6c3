#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableView;
class TillReturn;

// The till's return screen, over the till: the slip's number (the scanner types into it) or
// the look-up by day, customer and amount, the sale's lines with the quantities to take back,
// the reason and the refund. Its behaviour is TillReturn's; Escape closes it.
class TillReturnWindow : public QDialog {
    Q_OBJECT
public:
    TillReturnWindow(TillReturn& workflow, QWidget* parent = nullptr);

    QLineEdit* numberEdit() const { return m_number; }
    QLineEdit* dateEdit() const { return m_date; }
    QLineEdit* customerEdit() const { return m_customer; }
    QLineEdit* amountEdit() const { return m_amount; }
    QTableView* foundView() const { return m_found; }
    QTableView* linesView() const { return m_lines; }
    QLineEdit* quantityEdit() const { return m_quantity; }
    QLineEdit* reasonEdit() const { return m_reason; }
    QLabel* saleLabel() const { return m_sale; }
    QLabel* refundLabel() const { return m_refund; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void applyFocus();

    TillReturn& m_workflow;
    QLineEdit* m_number;
    QLineEdit* m_date;
    QLineEdit* m_customer;
    QLineEdit* m_amount;
    QTableView* m_found;
    QLabel* m_sale;
    QTableView* m_lines;
    QLineEdit* m_quantity;
    QLineEdit* m_reason;
    QLabel* m_refund;
};
