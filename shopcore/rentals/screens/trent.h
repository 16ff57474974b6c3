/*
 * Declares the counter window: it takes sole ownership of a RentalCounter and builds the entry,
 * customer search, item search, help and reprint pages into one stacked widget. The private build
 * methods make those pages, and refresh and applyFocus bring the widgets in line with the
 * counter's state. showEvent and eventFilter are the event hooks it overrides. The public
 * accessors hand out the child widgets directly, so other code can drive the window without going
 * through the counter.
 */
#pragma once

#include "shopcore/rentals/rentalcounter.h"

#include <QWidget>
#include <array>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;

// The rental counter: the entry page (mode, member, item, grid of lines with the line panel
// over it, totals), the customer and item search pages and the help page. Its behaviour is
// RentalCounter's; this window shows it and passes the keys on.
class TRent : public QWidget {
    Q_OBJECT
public:
    // The window becomes the only owner of `counter`, and counter() dereferences it with no check,
    // so it must not be null.
    explicit TRent(std::unique_ptr<RentalCounter> counter, QWidget* parent = nullptr);
    ~TRent() override;

    RentalCounter& counter() { return *m_counter; }

    // Indexes a three-slot array by the enum's integer value, so every RentalMode must convert to
    // 0, 1 or 2.
    QRadioButton* modeButton(RentalMode mode) const { return m_modes[int(mode)]; }
    QLineEdit* memberEdit() const { return m_member; }
    QLineEdit* itemEdit() const { return m_item; }
    QLineEdit* quantityEdit() const { return m_quantity; }
    QTableView* linesView() const { return m_grid; }
    QFrame* linePanel() const { return m_panel; }
    // `field` is not range-checked and must lie in 0 to RentalCounter::PanelFieldCount - 1.
    QLineEdit* panelEdit(int field) const { return m_panelEdits[field]; }
    QPushButton* panelButton(const char* name) const;
    QLineEdit* display(const char* name) const;
    QLabel* bigTotal() const { return m_big; }
    QPushButton* finishButton() const { return m_finish; }
    QPushButton* quitButton() const { return m_quit; }
    QStackedWidget* pages() const { return m_pages; }
    QPushButton* emergencyButton() const { return m_emergency; }
    QPushButton* printButton() const { return m_print; }
    QLabel* drawerPicture() const { return m_drawer; }
    QTableView* reprintView() const { return m_reprintGrid; }
    // The same rule applies here with four slots, so ReprintOrder values must convert to 0 to 3.
    QRadioButton* reprintOrderButton(ReprintOrder order) const { return m_orders[int(order)]; }
    QPushButton* reprintButton(const char* name) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildEntryPage();
    QWidget* buildCustomerTop();
    QWidget* buildTotals();
    QFrame* buildPanel();
    QWidget* buildSearchPage(bool customers);
    QWidget* buildHelpPage();
    QWidget* buildReprintPage();
    void refresh();
    void applyFocus();
    // Maps a focus target of the counter onto the widget that stands for it on screen.
    QWidget* focusWidget(RentalCounter::Focus focus) const;

    std::unique_ptr<RentalCounter> m_counter;
    bool m_activated = false;
    bool m_refreshing = false;

    QStackedWidget* m_pages;
    // The braces start every slot as null, and the accessors return null until the slots are
    // filled.
    std::array<QRadioButton*, 3> m_modes{};
    QLabel* m_modeLabel;
    QLabel* m_big;
    QLineEdit* m_member;
    QLineEdit* m_name;
    QLabel* m_address;
    QLineEdit* m_item;
    QLabel* m_quantityCaption;
    QLineEdit* m_quantity;
    QList<QLabel*> m_hints;
    QTableView* m_grid;
    QFrame* m_panel;
    // One edit per panel field, so the count follows RentalCounter::PanelFieldCount.
    std::array<QLineEdit*, RentalCounter::PanelFieldCount> m_panelEdits{};
    QPushButton *m_edit, *m_delete, *m_return, *m_cancel, *m_save, *m_close, *m_previous, *m_next;
    QLineEdit *m_amount, *m_vat, *m_grand, *m_copies, *m_deposits;
    QPushButton *m_finish, *m_emergency, *m_print, *m_quit;

    QRadioButton *m_customerByCode, *m_customerByName;
    QLineEdit* m_customerSearch;
    QTableView* m_customerGrid;
    QPushButton* m_customerBack;
    QRadioButton *m_productByCode, *m_productByName;
    QLineEdit* m_productSearch;
    QTableView* m_productGrid;
    QPushButton* m_productBack;
    QPushButton* m_helpBack;
    QLabel* m_drawer;

    // One radio button per reprint order, indexed the same way as m_modes.
    std::array<QRadioButton*, 4> m_orders{};
    QTableView* m_reprintGrid;
};
