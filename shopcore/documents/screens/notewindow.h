#pragma once

#include "shopcore/documents/entry/notedesk.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The window of a sale's notes opened from the document entry: the sale's number, its lines
// with what is taken back (or added) typed beside them, the reason, what the note comes to,
// and the buttons that save and print it. Its behaviour is NoteDesk's.
class NoteWindow : public QDialog {
    Q_OBJECT
public:
    explicit NoteWindow(std::unique_ptr<NoteDesk> desk, QWidget* parent = nullptr);
    ~NoteWindow() override;

    NoteDesk& desk() { return *m_desk; }
    QLineEdit* saleNumberEdit() const { return m_saleNumber; }
    QPushButton* findButton() const { return m_find; }
    QLabel* saleLabel() const { return m_saleText; }
    QTableWidget* linesTable() const { return m_lines; }
    QPushButton* everythingButton() const { return m_everything; }
    QLineEdit* reasonEdit() const { return m_reason; }
    QLabel* valueLabel() const { return m_value; }
    QLabel* taxLabel() const { return m_tax; }
    QLabel* amountLabel() const { return m_amount; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* printFullButton() const { return m_printFull; }
    QPushButton* printHalfButton() const { return m_printHalf; }
    QPushButton* closeButton() const { return m_close; }

    // The columns of the lines.
    enum Column { Code, Name, Sold, Left, Quantity, Value, Columns };

private:
    void refresh();
    void cellTyped(int row, int column);

    std::unique_ptr<NoteDesk> m_desk;
    bool m_refreshing = false;
    QLineEdit* m_saleNumber;
    QPushButton* m_find;
    QLabel* m_saleText;
    QTableWidget* m_lines;
    QPushButton* m_everything;
    QLineEdit* m_reason;
    QLabel *m_value, *m_tax, *m_amount;
    QPushButton *m_save, *m_printFull, *m_printHalf, *m_close;
};
