#pragma once

#include "notewindow.h"

#include "shopcore/documents/entry/documententry.h"

#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QRadioButton;
class QStackedWidget;
class QTableView;

// The document-entry screen for one kind: the toolbar with its navigator, the header with the
// party and the totals, the lines grid with its line panel, the search page, and the party's
// search and quick-add pages. Its behaviour is DocumentEntry's; this window shows it and
// passes the keys on.
class Tmobile : public QWidget {
    Q_OBJECT
public:
    explicit Tmobile(std::unique_ptr<DocumentEntry> entry, QWidget* parent = nullptr);
    ~Tmobile() override;

    DocumentEntry& entry() { return *m_entry; }

    // The toolbar.
    QPushButton* addButton() const { return m_add; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* notSaveButton() const { return m_notSave; }
    QPushButton* searchButton() const { return m_search; }
    QPushButton* printButton(int i) const { return m_print[i]; }
    QPushButton* closeButton() const { return m_close; }
    QPushButton* returnButton() const { return m_returnGoods; }
    QPushButton* debitNoteButton() const { return m_debitNote; }
    // The notes' window opened last by those two buttons, while it is open.
    NoteWindow* noteWindow() const { return m_noteWindow.get(); }
    QWidget* toolbar() const { return m_toolbar; }
    // The header.
    QFrame* headerPanel() const { return m_headerPanel; }
    QLineEdit* numberEdit() const { return m_number; }
    QLineEdit* dateEdit() const { return m_date; }
    QLineEdit* partyCodeEdit() const { return m_partyCode; }
    QLineEdit* partyNameEdit() const { return m_partyName; }
    QComboBox* termList() const { return m_term; }
    QComboBox* staffList() const { return m_staff; }
    QLineEdit* dueDateEdit() const { return m_dueDate; }
    QLineEdit* referenceEdit() const { return m_reference; }
    QLineEdit* customerDiscountEdit() const { return m_customerDiscount; }
    QLabel* amountDueLabel() const { return m_amountDue; }
    QLabel* taxLabel() const { return m_tax; }
    QLabel* taxCaption() const { return m_taxCaption; }
    QLabel* netLabel() const { return m_net; }
    QLabel* customerDiscountAmountLabel() const { return m_discountAmount; }
    // The lines and the line panel.
    QTableView* linesView() const { return m_lines; }
    QPushButton* addLineButton() const { return m_addLine; }
    QPushButton* deleteLineButton() const { return m_deleteLine; }
    QPushButton* editLineButton() const { return m_editLine; }
    QFrame* linePanel() const { return m_linePanel; }
    QLineEdit* lineCodeEdit() const { return m_lineCode; }
    QTableView* productListView() const { return m_productList; }
    QLineEdit* lineNameEdit() const { return m_lineName; }
    QLineEdit* onHandEdit() const { return m_onHand; }
    QLineEdit* serialEdit() const { return m_serial; }
    QLineEdit* detailEdit() const { return m_detail; }
    QLineEdit* quantityEdit() const { return m_quantity; }
    QLineEdit* priceEdit() const { return m_price; }
    QLineEdit* lineDiscountEdit() const { return m_lineDiscount; }
    QLabel* indicatorLabel() const { return m_indicator; }
    QPushButton* lineOkButton() const { return m_lineOk; }
    QPushButton* lineCancelButton() const { return m_lineCancel; }
    // The pages.
    QStackedWidget* pages() const { return m_pages; }
    QTableView* searchView() const { return m_searchGrid; }
    QPushButton* backToListButton() const { return m_backToList; }
    QLineEdit* partySearchEdit() const { return m_partySearchText; }
    QTableView* partySearchView() const { return m_partyGrid; }
    QPushButton* partyUseButton() const { return m_partyUse; }
    QLineEdit* quickAddEdit(PartyLookup::Field field) const;
    QComboBox* quickAddTermList() const { return m_quickTerm; }
    QLabel* lastCodeLabel() const { return m_lastCode; }
    QPushButton* quickAddSaveButton() const { return m_quickSave; }
    QPushButton* quickAddCancelButton() const { return m_quickCancel; }

    // The whole header, the grid and the line panel without squeezing on a 1366 x 768 screen.
    QSize sizeHint() const override { return QSize(1280, 680); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildToolbar();
    QWidget* buildDocumentPage();
    QFrame* buildHeader();
    QFrame* buildTotals();
    QFrame* buildLinePanel();
    QWidget* buildSearchPage();
    QWidget* buildPartySearchPage();
    QWidget* buildQuickAddPage();
    void connectHeader();
    void connectLinePanel();
    void connectPages();
    void refresh();
    void refreshLinePanel();
    void applyFocus();
    void openNotes(NoteDesk::Kind kind);

    std::unique_ptr<DocumentEntry> m_entry;
    bool m_activated = false;
    int m_focusMovesApplied = 0;

    QWidget* m_toolbar;
    QPushButton *m_add, *m_edit, *m_save, *m_notSave, *m_search, *m_close, *m_returnGoods,
        *m_debitNote;
    std::array<QPushButton*, 3> m_print{};
    QToolButton *m_first, *m_prior, *m_next, *m_last, *m_refresh;
    QStackedWidget* m_pages;

    QFrame* m_headerPanel;
    QLineEdit *m_number, *m_date, *m_partyCode, *m_partyName, *m_address1, *m_address2, *m_province,
        *m_zip, *m_telFax, *m_dueDate, *m_reference, *m_customerDiscount;
    QLabel *m_partyCodeCaption, *m_partyNameCaption, *m_staffCaption, *m_referenceCaption;
    QComboBox *m_term, *m_staff;
    QFrame* m_totalsPanel;
    QLabel *m_discountAmount, *m_net, *m_tax, *m_amountDue, *m_netCaption, *m_taxCaption;

    QTableView* m_lines;
    QPushButton *m_addLine, *m_deleteLine, *m_editLine;
    QFrame* m_linePanel;
    QRadioButton *m_lineByCode, *m_lineByName;
    QLineEdit *m_lineCode, *m_lineName, *m_onHand, *m_serial, *m_detail, *m_warranty, *m_quantity,
        *m_price, *m_lineDiscount;
    QLabel *m_serialCaption, *m_detailCaption, *m_onHandCaption, *m_warrantyCaption, *m_unit,
        *m_quantityCaption, *m_priceCaption, *m_indicator;
    QTableView* m_productList;
    QPushButton *m_lineOk, *m_lineCancel;

    QTableView* m_searchGrid;
    QPushButton* m_backToList;
    QRadioButton *m_partyByCode, *m_partyByName;
    QLineEdit* m_partySearchText;
    QTableView* m_partyGrid;
    QPushButton *m_partyUse, *m_partyCancel;
    QLabel *m_quickHeading, *m_lastCode, *m_quickCodeCaption, *m_quickNameCaption;
    QList<QLineEdit*> m_quickEdits; // by PartyLookup::Field, nullptr for the term
    QComboBox* m_quickTerm;
    QPushButton *m_quickSave, *m_quickCancel;
    // Declared after the entry: its desk works on the entry's connection, so it goes first.
    std::unique_ptr<NoteWindow> m_noteWindow;
};

struct WindowContext;
// The screen for the kind a menu entry handed over in the program state, printing through the
// document layouts.
Tmobile* createDocumentEntry(EntryProgram program, const WindowContext& context);
