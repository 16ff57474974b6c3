#pragma once

#include "entrylinesmodel.h"
#include "entrysearchmodel.h"
#include "entrystore.h"
#include "notedesk.h"
#include "partylookup.h"

#include "shopcore/documents/documenttotals.h"
#include "shopcore/documents/numberedsave.h"
#include "shopcore/documents/pos/poslinesmodel.h"
#include "shopcore/documents/pos/posproductsearch.h"
#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/workflowsession.h"

#include <QDate>
#include <QObject>
#include <functional>
#include <memory>

class Connection;
class Prompter;
struct ProgramState;

// What a print button hands to the printing: the shown document in the layout of LINE5 (or
// the purchase-order and quotation layouts), previewed or printed by VIEW1.
struct EntryPrintRequest {
    QString number;
    int kind = 0;
    int button = 0; // 0 first (delivery order / invoice), 1 second (receipt), 2 document set
    QString line5;
    bool preview = true;
};
using EntryPrinter = std::function<void(const EntryPrintRequest&, const QSqlDatabase&)>;

// The document-entry screen's behaviour for one kind: browsing the saved documents of the
// kind's series, adding one with its lines, editing a saved one (levels 1 to 3), saving in one
// transaction or not saving, the search page and the print buttons. Everything the user is
// asked or told goes through the Prompter; the screen shows what this class holds and calls
// its actions on keys and clicks. Each action ends with changed().
class DocumentEntry : public QObject {
    Q_OBJECT
public:
    enum class Mode { Browse, Add, Edit };
    enum class Page { Document, Search, PartySearch, QuickAdd };
    enum class Colour { Browse, Insert, Edit }; // yellow, blue, green
    // Where the cursor belongs after an action.
    enum class Focus {
        Stay,
        Date,
        PartyCode,
        Term,
        Staff,
        Reference,
        CustomerDiscount,
        Lines,
        LineCode,
        LineName,
        LineSerial,
        LineDetail,
        LineQuantity,
        LinePrice,
        LineDiscount,
        LineOk,
        PartySearchText,
        QuickAddCode,
        SearchGrid,
    };

    DocumentEntry(EntryProgram program, const AliasEntry& alias, int kind,
                  const ProgramState& state, Prompter& prompter, QObject* parent = nullptr);
    ~DocumentEntry() override;

    void setPrinter(EntryPrinter printer) { m_printer = std::move(printer); }
    void setClock(std::function<QDate()> today) { m_today = std::move(today); }
    void setNotePrinter(NotePrinter printer) { m_notePrinter = std::move(printer); }

    // First activation: the connection, the settings, the staff, the price levels, and the
    // last document of the series. False after the message when the store cannot be reached.
    bool activate();
    // The settings and tax rates read again: saved in a settings window.
    void readSettings();
    bool isActive() const { return m_store != nullptr; }
    QSqlDatabase db() const;

    // --- what the screen shows
    int kind() const { return m_kind; }
    const EntryKindTexts& texts() const { return m_texts; }
    const EntryButtons& buttons() const { return m_buttons; }
    Mode mode() const { return m_mode; }
    Page page() const { return m_page; }
    Colour colour() const;
    Focus focus() const { return m_focus; }
    // Counts the moves of the cursor, so that a screen moves it once per move.
    int focusMoves() const { return m_focusMoves; }
    bool editing() const { return m_mode != Mode::Browse; }
    bool hasDocument() const { return !m_number.isEmpty(); }
    bool editAllowed() const; // the edit button is shown at all (levels 1 to 3)
    bool taxShown() const { return m_kind == 2 || m_kind == 4; }
    bool secondPrintEnabled() const { return m_secondPrintEnabled; }

    QString number() const { return m_number; }
    QString dateText() const { return m_dateText; }
    QString partyCodeText() const { return m_partyCodeText; }
    const EntryParty& party() const { return m_party; }
    QString termText() const { return m_termText; }
    int termIndex() const { return m_termIndex; }
    QStringList staffNames() const;
    int staffIndex() const { return m_staffIndex; }
    QString dueDate() const { return m_dueDate; }
    QString reference() const { return m_reference; }
    QString customerDiscountText() const { return m_customerDiscountText; }
    const EntryTotalsResult& totals() const { return m_totals; }
    EntryLinesModel* lines() { return &m_lines; }
    EntrySearchModel* searchRows() { return &m_searchRows; }
    int searchRow() const { return m_searchRows.rowOf(m_number); }
    PartyLookup* partyLookup() { return m_partyLookup.get(); }

    // --- the line panel
    struct LinePanel {
        bool open = false;
        int row = -1;          // the line edited; -1 for a new line
        bool stockFlag = true; // "1": a product from the register; "0": a free-text line
        bool freeText = false;
        bool codeReadOnly = false;
        bool nameEnabled = false;
        QString indicator;
        QString code, name, onHand, serial, detail, warranty, unit, quantity, price, discount;
        double oldQuantity = 0;
        std::optional<PosProduct> product;
    };
    const LinePanel& panel() const { return m_panel; }
    PosProductSearch* productList() { return m_productList.get(); }

    // --- typing into fields (no action of their own)
    void setDateText(const QString& text) { m_dateText = text; }
    void setPartyCodeText(const QString& text) { m_partyCodeText = text; }
    void setReference(const QString& text) { m_reference = text; }
    void setCustomerDiscountText(const QString& text) { m_customerDiscountText = text; }
    void setPanelText(QString LinePanel::*field, const QString& text) { m_panel.*field = text; }

    // --- toolbar
    void add();
    void edit();
    void save();
    void notSave();
    void first();
    void prior();
    void next();
    void last();
    void refresh();
    void openSearch();
    void closeSearch();
    void searchSelect(int row);
    void print(int button);
    // Goods taken back from a sale (both sale kinds) and debit notes (tax invoices only).
    bool takesReturns() const { return m_kind == 1 || m_kind == 2; }
    bool takesDebitNotes() const { return m_kind == 2; }
    // The notes' window behaviour on this screen's connection, opened on the sale shown when
    // one is (not while entering); nullptr when the screen is not active or takes no such note.
    std::unique_ptr<NoteDesk> noteDesk(NoteDesk::Kind kind);
    // Asks whether the document being entered may be given up; gives it up on Yes.
    bool confirmGiveUp();

    // --- header
    // Enter on the date, or leaving it: false (after the message) when the date is not valid.
    bool enterDate();
    void chooseTerm(int index);
    void enterTerm();
    void enterPartyCode();
    void chooseStaff(int index);
    void enterStaff(); // Enter in the staff list, or closing it
    void enterReference();
    void enterCustomerDiscount();

    // --- party search and quick add
    void partySearchBy(PartyLookup::By by);
    void partySearchType(const QString& text);
    void partySearchClick(int row);
    void partySearchUse();
    void partySearchCancel();
    void quickAddSave();
    void quickAddCancel();

    // --- lines beside the grid
    void addLine();
    void editLine(int row);
    void deleteLine(int row);

    // --- line panel
    void lineSearchBy(PosProductSearch::By by);
    void typeLineCode(const QString& text);
    void chooseListProduct(int row);
    void enterLineCode();
    void enterLineName();
    void enterSerial();
    void enterDetail();
    void enterQuantity();
    void leaveQuantity();
    void enterPrice();
    void enterDiscount();
    void lineOk();
    void lineCancel();

signals:
    void changed();

private:
    void guarded(const std::function<void()>& action);
    void moveFocus(Focus focus) {
        m_focus = focus;
        ++m_focusMoves;
    }
    QDate today() const { return m_today ? m_today() : QDate::currentDate(); }
    void show(const QString& number);
    void showDocument(const Document& doc);
    void showParty(const EntryParty& party);
    void clearParty();
    void setTermText(const QString& term);
    void recomputeDueDate();
    void recomputeTotals();
    void backToBrowse();
    void openPanel(int row);
    void takeProduct();
    void startFreeText();
    void applyQuantityBreak();
    bool stockAllows(double quantity) const;
    bool saveDocument();
    // Saves the edit over the document as read at "แก้ไข"; false, after the message, when it
    // was changed or removed meanwhile (the stored document is then shown) or the user would
    // not set a billed document back.
    bool saveEdit(Document& doc);
    bool finishSaved(const Document& doc);
    QString seriesHead() const;
    // The customer discount percent typed, 0 when empty or not a number.
    double customerDiscount() const;
    // The tax rate of the document shown: its stored one, or the one in force on its date.
    double vatPercent() const;

    EntryProgram m_program;
    AliasEntry m_alias;
    int m_kind;
    const ProgramState& m_state;
    Prompter& m_prompter;
    EntryKindTexts m_texts;
    EntryButtons m_buttons;
    EntrySeries m_series;
    EntryPrinter m_printer;
    NotePrinter m_notePrinter;
    std::function<QDate()> m_today;

    std::unique_ptr<Connection> m_connection;
    WorkflowSession m_session{m_prompter};
    NumberedSave m_save; // its pending save: a new document whose save got no answer
    std::unique_ptr<EntryStore> m_store;
    VatRateTable m_vatRates = InitialVatRates(); // read at activation
    std::unique_ptr<PartyLookup> m_partyLookup;
    std::unique_ptr<PosProductSearch> m_productList;
    EntrySettings m_settings;
    QList<Salesperson> m_staff;

    Mode m_mode = Mode::Browse;
    Page m_page = Page::Document;
    Focus m_focus = Focus::Stay;
    int m_focusMoves = 0;
    bool m_secondPrintEnabled = true;

    Document m_document;    // the document shown, or the one being entered
    Document m_readAtStart; // the document as stored when "แก้ไข" was pressed
    QString m_number;
    QString m_dateText;
    QString m_partyCodeText;
    EntryParty m_party;
    std::optional<EntryParty> m_chosenParty; // the register record chosen while entering
    QString m_termText;
    int m_termIndex = -1;
    int m_staffIndex = -1;
    QString m_dueDate;
    QString m_reference;
    QString m_customerDiscountText;
    EntryTotalsResult m_totals;
    EntryLinesModel m_lines;
    LinePanel m_panel;
    EntrySearchModel m_searchRows;
};
