#pragma once

#include "rentallinesmodel.h"
#include "rentalrules.h"
#include "rentalslips.h"
#include "rentalstore.h"

#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/workflowsession.h"
#include "shopcore/print/slipprintout.h"

#include <QDate>
#include <QObject>
#include <array>
#include <functional>
#include <memory>

class Connection;
class Prompter;
class StoreError;
struct ProgramState;

// The rental counter: a customer identified by code, then items rented to them, lines they
// have out found and taken back with the fine, or what they returned looked at. Every rented
// line is stored the moment it is entered. Questions and messages go through the Prompter;
// the screen shows what this class holds and calls its actions on the keys. Each action ends
// with changed().
class RentalCounter : public QObject {
    Q_OBJECT
public:
    enum class Page { Entry, CustomerSearch, ProductSearch, Help, Reprint };
    enum class Focus {
        Member,
        Item,
        Quantity,
        PanelField,  // panelFocusField() tells which
        PanelEdit,   // the panel's edit button
        PanelReturn, // the panel's return button
        CustomerSearchField,
        CustomerBack,
        ProductSearchField,
        ProductBack,
        HelpBack,
        Grid,
        ReprintGrid,
    };
    // The line panel's fields, in their Enter order.
    enum PanelField {
        Code,
        Name,
        Quantity,
        Borrowed,
        Due,
        Deposit,
        Price,
        Returned,
        DaysLate,
        Fine,
        Status,
        PanelFieldCount
    };
    enum class PanelState { Browse, Edit, Delete, Return };
    struct PanelButtons {
        bool edit = false, remove = false, returnLine = false, cancel = false, save = false,
             close = false, move = false;
    };
    // The six figures of the entry page, as shown.
    struct Displays {
        QString amount, vat, grand, copies, deposits, big;
    };

    // Where a laid-out slip goes: a preview first, or straight to the printer (a receipt
    // printer takes its roll layout). The screen gives its own; without one nothing is printed.
    using SlipOutput = std::function<void(const SlipPrintout& slip, bool preview)>;

    RentalCounter(const AliasEntry& alias, const ProgramState& program, Prompter& prompter,
                  QObject* parent = nullptr);
    ~RentalCounter() override;

    void setClock(std::function<QDate()> today) { m_today = std::move(today); }
    void setSlipOutput(SlipOutput output) { m_slipOutput = std::move(output); }

    // First activation: connection, settings, delete permission. Later activations do nothing.
    // False, after the engine's message, when the store cannot be reached.
    bool activate();
    bool isActive() const { return m_active; }
    // The settings and tax rates read again: saved in a settings window.
    void readSettings();
    QSqlDatabase db() const;
    RentalStore& store() { return *m_store; }

    // --- what the screen shows
    Page page() const { return m_page; }
    Focus focus() const { return m_focus; }
    RentalMode mode() const { return m_mode; }
    bool modeEnabled() const { return m_modeEnabled; }
    const RentalSettings& settings() const { return m_settings; }
    bool mayDelete() const { return m_mayDelete; }
    bool customerOnScreen() const { return m_customer.has_value(); }
    const std::optional<CustomerRecord>& customer() const { return m_customer; }
    QString memberText() const { return m_memberText; }
    bool memberEditable() const { return !m_customer; }
    QString customerName() const { return m_customer ? m_customer->name : QString(); }
    QStringList addressLines() const { return m_address; }
    QString itemText() const { return m_itemText; }
    bool itemEditable() const { return m_customer.has_value(); }
    bool hintsVisible() const { return m_page == Page::Entry && m_focus == Focus::Item; }
    QString quantityText() const { return m_quantityText; }
    bool quantityVisible() const { return m_quantityVisible; }
    bool quantityEditable() const { return m_quantityEditable; }
    int confirmedQuantity() const { return m_confirmedQuantity; }
    const Displays& displays() const { return m_displays; }
    const RentalTotals& totals() const { return m_totals; }
    Money finesRunning() const { return m_finesRunning; }
    QString modeLabel() const { return m_modeLabel; }
    QString finishCaption() const { return m_finishCaption; }
    bool finishEnabled() const { return m_finishEnabled; }
    bool quitEnabled() const { return m_quitEnabled; }
    bool emergencyVisible() const { return m_emergencyVisible; }
    bool emergencyEnabled() const { return m_emergencyEnabled; }
    bool gridEnabled() const { return m_gridEnabled; }
    bool gridReadOnly() const { return m_gridReadOnly; }
    // The picture of the open drawer, from a finish that opened it until the next customer.
    bool drawerShown() const { return m_drawerShown; }
    RentalLinesModel* lines() { return &m_lines; }
    int currentRow() const { return m_currentRow; }
    QString temporaryRentNumber() const { return m_tempRent; }
    QString temporaryReturnNumber() const { return m_tempReturn; }
    QString currentRentNumber() const { return m_currentRentNumber; }
    QString currentReturnNumber() const { return m_currentReturnNumber; }
    void setCurrentRentNumber(const QString& n) { m_currentRentNumber = n; }
    void setCurrentReturnNumber(const QString& n) { m_currentReturnNumber = n; }

    bool panelVisible() const { return m_panelVisible; }
    PanelState panelState() const { return m_panelState; }
    const PanelButtons& panelButtons() const { return m_buttons; }
    QString panelText(int field) const { return m_panelTexts.at(field); }
    bool panelEditable(int field) const;
    int panelFocusField() const { return m_panelFocusField; }

    CodeNameModel* customerList() { return &m_customerList; }
    CodeNameModel* productList() { return &m_productList; }
    bool customerSearchByName() const { return m_customerByName; }
    bool productSearchByName() const { return m_productByName; }
    QString customerSearchText() const { return m_customerSearchText; }
    QString productSearchText() const { return m_productSearchText; }
    int customerSearchRow() const { return m_customerRow; }
    int productSearchRow() const { return m_productRow; }

    // --- typing (no action of its own)
    void setMemberText(const QString& text) { m_memberText = text; }
    void setItemText(const QString& text) { m_itemText = text; }
    void setQuantityText(const QString& text) { m_quantityText = text; }
    void setPanelText(int field, const QString& text) { m_panelTexts[field] = text; }
    void setCustomerSearchText(const QString& text) { m_customerSearchText = text; }
    void setProductSearchText(const QString& text) { m_productSearchText = text; }

    // --- the entry page
    void chooseMode(RentalMode mode);
    void enterMember();
    void enterItem();
    // The command keys of the item field ("*", "+", "-", "/"); true when the key was one.
    // They are commands in an empty field only, so that a code may hold them.
    bool itemKey(QChar key);
    void enterQuantity();
    // The operator moved the cursor: into the item field (which empties it) or elsewhere.
    void focusMoved(Focus focus);
    void setCurrentRow(int row);
    void clickLine(int row); // a click on the grid
    void openPanel();        // a key or double click in the grid, "-" or "/"
    void finish();           // "+" or the finish button
    void emergency();        // "ฉุกเฉิน": the reprint page
    void print();            // "&พิมพ์"

    // --- the reprint page
    ReprintModel* reprintList() { return &m_reprint; }
    ReprintOrder reprintOrder() const { return m_reprintOrder; }
    int reprintRow() const { return m_reprintRow; }
    void chooseReprintOrder(ReprintOrder order);
    void setReprintRow(int row);
    void reprintRentSlip();   // "พิมพ์ใบเช่า"
    void reprintReturnSlip(); // "พิมพ์ใบคืน"
    void reprintBack();       // "กลับหน้าหลัก"

    // --- the line panel
    void panelEnter(int field);
    void panelFocused(int field);
    void edit();
    void save();
    void cancel();
    void remove();
    void returnLine();
    void closePanel();
    void previous();
    void next();

    // --- the search pages and the help page
    void openCustomerSearch();
    void customerSearchBy(bool byName);
    void customerSearchClick(int row);
    void customerSearchEnter();
    void customerSearchBack();
    void openProductSearch();
    void productSearchBy(bool byName);
    void productSearchClick(int row);
    void productSearchBack();
    void openHelp();
    void helpBack();

    // Back to waiting for a customer (after a customer's work is finished).
    void resetScreen();
    // Reads the customer's lines of the mode again and recomputes the totals.
    void reloadLines();

signals:
    void changed();

private:
    void guarded(const std::function<void()>& action);
    void tellSaveFailed(const StoreError& e);
    QDate today() const { return m_today ? m_today() : QDate::currentDate(); }
    // The VAT rate in force today, from the rates read when the counter opened.
    double vatPercent() const { return VatRateOn(m_vatRates, today()); }
    void zeroTotals();
    void showTotals();
    void startCustomer(const CustomerRecord& customer);
    void rentItem();
    void findLineToReturn();
    void fillPanel();
    void setButtonsForMode();
    void endPanelWrite();
    std::optional<RentalLine> lineFromPanel();
    // Finishing (rentalcounterfinish.cpp).
    void dropPanel();
    bool finishRental();
    void finishReturn();
    std::optional<RentalStore::Finish>
    numberDocument(const QueueSeries& series, bool isReturn,
                   const std::function<RentalStore::Finish(const NumberProvider&)>& write);
    void openDrawer();
    void printSlip(RentalSlipKind kind, const QString& number,
                   std::optional<RentalSlipLayout> layout, std::optional<bool> preview);

    AliasEntry m_alias;
    const ProgramState& m_program;
    Prompter& m_prompter;
    std::function<QDate()> m_today;
    VatRateTable m_vatRates = InitialVatRates();
    SlipOutput m_slipOutput;
    std::unique_ptr<Connection> m_connection;
    WorkflowSession m_session{m_prompter};
    std::unique_ptr<RentalStore> m_store;
    bool m_active = false;

    RentalSettings m_settings;
    bool m_mayDelete = false;
    int m_periodDays = 1;
    Page m_page = Page::Entry;
    Focus m_focus = Focus::Member;
    Focus m_lastEntryFocus = Focus::Member;
    RentalMode m_mode = RentalMode::Rent;
    bool m_modeEnabled = true;
    std::optional<CustomerRecord> m_customer;
    QString m_memberText, m_itemText, m_quantityText = QStringLiteral("1");
    QStringList m_address;
    bool m_quantityVisible = false;
    bool m_quantityEditable = false;
    int m_confirmedQuantity = 1;
    RentalTotals m_totals;
    Money m_located;
    Money m_finesRunning;
    Money m_fineOfReturn; // what the return being edited added to the running fines
    Displays m_displays;
    QString m_modeLabel;
    QString m_finishCaption;
    bool m_finishEnabled = false;
    bool m_quitEnabled = true;
    bool m_emergencyVisible = true;
    bool m_emergencyEnabled = true;
    bool m_gridEnabled = true;
    bool m_gridReadOnly = false;
    bool m_drawerShown = false;
    QString m_tempRent, m_tempReturn, m_currentRentNumber, m_currentReturnNumber;

    RentalLinesModel m_lines;
    int m_currentRow = -1;
    bool m_panelVisible = false;
    PanelState m_panelState = PanelState::Browse;
    PanelButtons m_buttons;
    std::array<QString, PanelFieldCount> m_panelTexts;
    int m_panelFocusField = Deposit;

    CodeNameModel m_customerList;
    CodeNameModel m_productList;
    bool m_customerByName = false;
    bool m_productByName = false;
    QString m_customerSearchText, m_productSearchText;
    int m_customerRow = -1;
    int m_productRow = -1;

    ReprintModel m_reprint;
    ReprintOrder m_reprintOrder = ReprintOrder::RentNumber;
    int m_reprintRow = -1;
};
