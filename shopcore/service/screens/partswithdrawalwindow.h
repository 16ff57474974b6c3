/*
 * Declares the parts withdrawal screen, a QWidget that owns its Connection and a PartsWithdrawal
 * and keeps pointers to the child widgets it lays out. The public accessors hand out the desk and
 * those widgets, so outside code can drive the screen through them. The private build, show and
 * follow methods are declared here, but their bodies are not part of this header.
 */
#pragma once

#include "shopcore/service/partswithdrawal.h"

#include <QHash>
#include <QWidget>
#include <memory>

class Connection;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The parts withdrawal screen: a thin view over PartsWithdrawal.
class PartsWithdrawalWindow : public QWidget {
    Q_OBJECT
public:
    using P = PartsWithdrawal::PanelField;
    // Keys of m_buttons; button() returns nullptr for a key with no entry, because QHash::value
    // gives a default-constructed value.
    enum class Button {
        Start,
        AddLine,
        DeleteLine,
        Save,
        Cancel,
        Search,
        Print,
        Refresh,
        Close,
        First,
        Prior,
        Next,
        Last,
        LineSave,
        LineCancel
    };

    PartsWithdrawalWindow(std::unique_ptr<Connection> connection, Prompter& prompter,
                          const QString& servNo, QWidget* parent = nullptr);
    ~PartsWithdrawalWindow() override;

    PartsWithdrawal& desk() { return *m_desk; }
    QPushButton* button(Button b) const { return m_buttons.value(b); }
    QPlainTextEdit* memo() const { return m_memo; }
    QTableWidget* linesGrid() const { return m_lines; }
    QTableWidget* productGrid() const { return m_products; }
    QLineEdit* lookupBox() const { return m_lookup; }
    QLineEdit* panelBox(P field) const { return m_panelBoxes.value(field); }
    QLabel* availableLabel() const { return m_available; }
    QWidget* linePanel() const { return m_panel; }

private:
    void build();
    QWidget* buildPanel();
    void showJob();
    void followState();
    void showPanel();
    void focusPanel(P field);
    void fillProducts();

    // m_connection is declared before m_desk, so C++ destroys m_desk first and the connection
    // afterwards.
    std::unique_ptr<Connection> m_connection;
    Prompter& m_prompter;
    std::unique_ptr<PartsWithdrawal> m_desk;
    QHash<Button, QPushButton*> m_buttons;
    QLabel* m_number = nullptr;
    QLabel* m_customer = nullptr;
    QLabel* m_serial = nullptr;
    QLabel* m_technician = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QTableWidget* m_lines = nullptr;
    QWidget* m_search = nullptr;
    QLineEdit* m_searchBox = nullptr;
    QWidget* m_panel = nullptr;
    QRadioButton* m_byCode = nullptr;
    QRadioButton* m_byName = nullptr;
    QLabel* m_lookupCaption = nullptr;
    QLineEdit* m_lookup = nullptr;
    QTableWidget* m_products = nullptr;
    QHash<P, QLineEdit*> m_panelBoxes;
    QLabel* m_unit = nullptr;
    QLabel* m_available = nullptr;
    bool m_filling = false;
};
