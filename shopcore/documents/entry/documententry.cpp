// The document-entry workflow: opening, browsing, the header, the party, saving.
#include "documententry.h"

#include "shopcore/documents/cashdrawer.h"
#include "shopcore/documents/documentnumbering.h"
#include "shopcore/documents/documentstore.h"
#include "shopcore/documents/settlement.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/usermessage.h"

// The save helper is built from the session and the series' numbered kind. Saved settings are
// re-read through readSettings.
DocumentEntry::DocumentEntry(EntryProgram program, const AliasEntry& alias, int kind,
                             const ProgramState& state, Prompter& prompter, QObject* parent)
    : QObject(parent), m_program(program), m_alias(alias), m_kind(kind), m_state(state),
      m_prompter(prompter), m_texts(EntryKindTexts::of(kind)),
      m_buttons(EntryButtons::of(kind, state.edition)), m_series(EntrySeries::of(program, kind)),
      m_save(m_session, DocumentStore::numbered(m_series.kind), EntrySaveTexts(m_series)) {
    connect(m_state.settingsSaved.get(), &SettingsNotice::saved, this,
            &DocumentEntry::readSettings);
}

// Before activate there is no store and nothing is read.
void DocumentEntry::readSettings() {
    if (!m_store)
        return;
    // A document not yet saved keeps the head it was begun under; the next one takes the new.
    guarded([this] {
        m_settings = m_store->settings();
        m_vatRates = VatRateStore::read(m_connection->db());
        m_store->setHead(seriesHead());
    });
}

DocumentEntry::~DocumentEntry() = default;

// Returns an invalid database before activation.
QSqlDatabase DocumentEntry::db() const {
    return m_connection ? m_connection->db() : QSqlDatabase();
}

// Every action is ignored before activation and runs through the session. changed is emitted after
// each one, even when nothing changed.
void DocumentEntry::guarded(const std::function<void()>& action) {
    if (!m_store)
        return;
    m_session.guarded(action);
    emit changed();
}

std::unique_ptr<NoteDesk> DocumentEntry::noteDesk(NoteDesk::Kind kind) {
    // Returns no desk before activation or when this kind takes no notes of that sort.
    if (!m_connection || !(kind == NoteDesk::Kind::Return ? takesReturns() : takesDebitNotes()))
        return nullptr;
    auto desk = std::make_unique<NoteDesk>(*m_connection, m_prompter, kind);
    desk->setClock([this] { return QDateTime(today(), QTime::currentTime()); });
    desk->setOperator(m_state.loginName);
    desk->setPrinter(m_notePrinter);
    // A saved sale shown is the one the note is most likely for.
    if (!editing() && hasDocument() && !m_document.lines.isEmpty())
        desk->open(m_number);
    return desk;
}

// Connection and store are built locally and moved into the members only after every read has
// succeeded. A failure therefore leaves m_store null, and every guarded action keeps doing
// nothing.
bool DocumentEntry::activate() {
    if (m_store)
        return true;
    try {
        auto connection = std::make_unique<Connection>(m_alias, QStringLiteral("mobile"));
        auto store = std::make_unique<EntryStore>(connection->db(), m_series);
        m_settings = store->settings();
        m_staff = store->salespeople();
        m_vatRates = VatRateStore::read(connection->db());
        m_connection = std::move(connection);
        m_session.use(m_connection.get());
        m_store = std::move(store);
    } catch (const StoreError& e) {
        m_store.reset();
        m_connection.reset();
        m_prompter.information(UserMessage(e));
        return false;
    }
    m_store->setHead(seriesHead());
    m_partyLookup = std::make_unique<PartyLookup>(*m_store, m_prompter);
    m_productList = std::make_unique<PosProductSearch>(m_store->products());
    const EntryStore* store = m_store.get();
    // The rule captures the raw store pointer; the store is owned by m_store.
    m_productList->setOnHandRule([store](const QString& code) { return store->onHand(code); });
    guarded([this] { last(); });
    return true;
}

QString DocumentEntry::seriesHead() const {
    return SeriesHead(m_kind, m_settings.prefixes);
}

DocumentEntry::Colour DocumentEntry::colour() const {
    switch (m_mode) {
    case Mode::Add:
        return Colour::Insert;
    case Mode::Edit:
        return Colour::Edit;
    case Mode::Browse:
        break;
    }
    return Colour::Browse;
}

// Only access levels 1 to 3 inclusive may edit.
bool DocumentEntry::editAllowed() const {
    return m_state.accessLevel >= 1 && m_state.accessLevel <= 3;
}

// Same order as m_staff, so a list index is also a staff index.
QStringList DocumentEntry::staffNames() const {
    QStringList names;
    for (const Salesperson& s : m_staff)
        names << s.name;
    return names;
}

// --- browsing --------------------------------------------------------------------------------

void DocumentEntry::show(const QString& number) {
    // An empty number or a document not found clears every field and shows zero totals.
    const auto doc = number.isEmpty() ? std::nullopt : m_store->load(number);
    if (!doc) {
        m_document = Document{};
        m_number.clear();
        m_dateText.clear();
        m_partyCodeText.clear();
        m_party = EntryParty{};
        m_termText.clear();
        m_termIndex = -1;
        m_staffIndex = -1;
        m_dueDate.clear();
        m_reference.clear();
        m_customerDiscountText.clear();
        m_lines.setLines({});
        recomputeTotals();
        return;
    }
    showDocument(*doc);
}

void DocumentEntry::showDocument(const Document& doc) {
    m_document = doc;
    const DocumentHeader& h = doc.header;
    m_number = h.invNo;
    m_dateText = h.invDate;
    m_partyCodeText = h.custNo;
    // The address comes from the register; the name is the one stored with the document.
    m_party = m_store->party(h.custNo).value_or(EntryParty{});
    m_party.code = h.custNo;
    m_party.name = h.custName;
    setTermText(h.custCre);
    // If several salespeople share the code, the last one wins. An empty saleNo leaves no one
    // chosen.
    m_staffIndex = -1;
    for (int i = 0; i < m_staff.size(); ++i)
        if (!h.saleNo.isEmpty() && m_staff.at(i).code == h.saleNo)
            m_staffIndex = i;
    m_dueDate = h.dueDate;
    m_reference = h.refOrder.value_or(QString());
    m_customerDiscountText = QuantityText(h.custDisc.value_or(0));
    m_lines.setLines(doc.lines);
    recomputeTotals();
}

void DocumentEntry::first() {
    guarded([this] {
        if (!editing())
            show(m_store->firstNumber());
    });
}

void DocumentEntry::last() {
    guarded([this] {
        if (!editing())
            show(m_store->lastNumber());
    });
}

void DocumentEntry::next() {
    guarded([this] {
        if (editing() || m_number.isEmpty())
            return;
        // At either end an empty number comes back and the current document stays shown.
        if (const QString n = m_store->nextNumber(m_number); !n.isEmpty())
            show(n);
    });
}

void DocumentEntry::prior() {
    guarded([this] {
        if (editing() || m_number.isEmpty())
            return;
        if (const QString n = m_store->priorNumber(m_number); !n.isEmpty())
            show(n);
    });
}

void DocumentEntry::refresh() {
    guarded([this] {
        if (editing())
            return;
        // The document shown may have gone at another station: then the last one.
        const auto doc = m_number.isEmpty() ? std::nullopt : m_store->load(m_number);
        if (doc)
            showDocument(*doc);
        else
            show(m_store->lastNumber());
    });
}

void DocumentEntry::openSearch() {
    guarded([this] {
        if (editing())
            return;
        m_searchRows.setRows(m_store->searchRows());
        m_page = Page::Search;
        moveFocus(Focus::SearchGrid);
    });
}

void DocumentEntry::closeSearch() {
    guarded([this] {
        m_page = Page::Document;
        moveFocus(Focus::Stay);
    });
}

void DocumentEntry::searchSelect(int row) {
    guarded([this, row] {
        if (row >= 0 && row < m_searchRows.rowCount())
            show(m_searchRows.rows().at(row).number);
    });
}

// Buttons outside 0 to 2, or whose caption is Unused, print nothing.
void DocumentEntry::print(int button) {
    guarded([this, button] {
        if (editing() || m_number.isEmpty() || !m_printer || button < 0 || button > 2)
            return;
        if (m_texts.printCaptions[button] == EntryText::Unused)
            return;
        EntryPrintRequest request{m_number, m_kind, button, m_settings.line5, true};
        // Purchase orders and quotations always come to the screen first.
        if (m_kind != 5 && m_kind != 6) {
            // For other kinds, view1 "1" prints without preview, "0" previews and any other value
            // prints nothing.
            if (m_settings.view1 == QLatin1String("1"))
                request.preview = false;
            else if (m_settings.view1 != QLatin1String("0"))
                return;
        }
        m_printer(request, m_connection->db());
    });
}

// --- adding, editing, not saving -------------------------------------------------------------

void DocumentEntry::add() {
    guarded([this] {
        if (editing() || !m_buttons.add)
            return;
        m_mode = Mode::Add;
        m_page = Page::Document;
        m_document = Document{};
        DocumentHeader& h = m_document.header;
        // The temporary number stays until saving, which replaces it in the header and in every
        // line.
        h.invNo = TemporaryNumber();
        h.invType = QString(QChar(u'0' + m_kind));
        h.fgOk = 0;
        h.invDate = ThaiDateText(today());
        h.custDisc = 0;
        // The rate is that of today's date and is taken again when the date is entered.
        h.taxRate = TaxRateOf(m_kind, VatRateOnDateText(m_vatRates, h.invDate));
        // Fixed when the document is begun; later recomputes use this flag, not the current
        // setting.
        h.vatIncluded = TaxInsidePrices(m_kind, m_settings.pricesIncludeVat);
        m_number = h.invNo;
        m_dateText = h.invDate;
        clearParty();
        // A sale is most often to the walk-in customer: Enter on the code takes it.
        if (m_kind == 1 || m_kind == 2)
            m_partyCodeText = m_settings.walkInCustomer;
        m_chosenParty.reset();
        m_staffIndex = -1;
        m_reference.clear();
        m_customerDiscountText = QStringLiteral("0");
        // The term was just cleared, so this is the due date for an empty term.
        m_dueDate = DueDateForTerm(m_dateText, m_termText);
        m_lines.setLines({});
        recomputeTotals();
        m_secondPrintEnabled = false;
        moveFocus(Focus::PartyCode);
    });
}

void DocumentEntry::edit() {
    guarded([this] {
        if (editing() || m_number.isEmpty() || !editAllowed())
            return;
        // What is stored now, not what was read when the document was first shown.
        const auto doc = m_store->load(m_number);
        if (!doc) {
            m_prompter.information(
                QStringLiteral("ไม่พบเอกสารเลขที่ %1 ในระบบ ... อาจถูกลบจากเครื่องอื่น").arg(m_number));
            show(m_store->lastNumber());
            return;
        }
        showDocument(*doc);
        // The save compares the stored document with this copy and refuses if another station
        // changed it.
        m_readAtStart = *doc;
        m_mode = Mode::Edit;
        m_chosenParty.reset();
        m_secondPrintEnabled = false;
        moveFocus(Focus::Staff);
    });
}

void DocumentEntry::backToBrowse() {
    m_mode = Mode::Browse;
    m_page = Page::Document;
    m_panel = LinePanel{};
    m_secondPrintEnabled = true;
}

void DocumentEntry::notSave() {
    guarded([this] {
        if (!editing())
            return;
        // Only an edit has a stored document to go back to; an abandoned new document shows the
        // last one.
        const QString shown = m_mode == Mode::Edit ? m_number : QString();
        backToBrowse();
        if (shown.isEmpty())
            show(m_store->lastNumber());
        else if (const auto doc = m_store->load(shown))
            showDocument(*doc);
        else
            show(m_store->lastNumber());
        moveFocus(Focus::PartyCode);
    });
}

// Returns true when there is nothing to give up or the user agreed; the edit is then dropped.
bool DocumentEntry::confirmGiveUp() {
    if (!editing())
        return true;
    if (!m_prompter.askYesNo(EntryText::GiveUp))
        return false;
    notSave();
    return true;
}

// --- header ----------------------------------------------------------------------------------

void DocumentEntry::clearParty() {
    m_partyCodeText.clear();
    m_party = EntryParty{};
    m_termText.clear();
    m_termIndex = -1;
}

void DocumentEntry::setTermText(const QString& term) {
    m_termText = term;
    // A term not in the list leaves the index at -1, unlike showParty.
    m_termIndex = int(CreditTerms().indexOf(term));
}

void DocumentEntry::recomputeDueDate() {
    if (editing())
        m_dueDate = DueDateForTerm(m_dateText, m_termText);
}

// Only a new document checks the date; in other modes Enter just succeeds.
bool DocumentEntry::enterDate() {
    if (m_mode != Mode::Add)
        return true;
    if (!IsThaiDate(m_dateText)) {
        m_prompter.information(EntryText::BadDate);
        moveFocus(Focus::Date);
        emit changed();
        return false;
    }
    recomputeDueDate();
    // A new document takes the rate in force on the date typed.
    m_document.header.taxRate = TaxRateOf(m_kind, vatPercent());
    recomputeTotals();
    moveFocus(Focus::PartyCode);
    emit changed();
    return true;
}

void DocumentEntry::chooseTerm(int index) {
    if (!editing())
        return;
    const QStringList terms = CreditTerms();
    if (index < 0 || index >= terms.size())
        return;
    m_termIndex = index;
    m_termText = terms.at(index);
    recomputeDueDate();
    emit changed();
}

void DocumentEntry::enterTerm() {
    if (!editing())
        return;
    recomputeDueDate();
    moveFocus(Focus::Staff);
    emit changed();
}

void DocumentEntry::showParty(const EntryParty& party) {
    m_party = party;
    m_partyCodeText = party.code;
    m_termText = party.creditTerm;
    // A term that is not one of the list is shown as stored, on the list's first place.
    m_termIndex = int(CreditTerms().indexOf(party.creditTerm));
    if (m_termIndex < 0)
        m_termIndex = 0;
}

void DocumentEntry::enterPartyCode() {
    guarded([this] {
        if (!editing())
            return;
        const QString code = m_partyCodeText.trimmed();
        if (code.isEmpty()) {
            m_partyLookup->openSearch();
            m_page = Page::PartySearch;
            moveFocus(Focus::PartySearchText);
            return;
        }
        if (code == QLatin1String("+")) {
            m_partyLookup->openQuickAdd();
            m_page = Page::QuickAdd;
            moveFocus(Focus::QuickAddCode);
            return;
        }
        const auto party = m_partyLookup->find(code);
        if (!party) {
            m_partyCodeText.clear();
            moveFocus(Focus::PartyCode);
            return;
        }
        showParty(*party);
        m_chosenParty = *party;
        m_dueDate = DueDateForTerm(ThaiDateText(today()), m_termText);
        moveFocus(Focus::Staff);
    });
}

void DocumentEntry::chooseStaff(int index) {
    if (!editing())
        return;
    // An index out of range means no salesperson.
    m_staffIndex = index >= 0 && index < m_staff.size() ? index : -1;
    emit changed();
}

void DocumentEntry::enterStaff() {
    if (!editing())
        return;
    // While adding a new document with the line panel closed, Enter on the staff field goes to a
    // new line.
    if (m_mode == Mode::Add && !m_panel.open) {
        addLine();
        return;
    }
    moveFocus(Focus::Reference);
    emit changed();
}

void DocumentEntry::enterReference() {
    if (!editing())
        return;
    moveFocus(Focus::CustomerDiscount);
    emit changed();
}

void DocumentEntry::enterCustomerDiscount() {
    if (!editing())
        return;
    // An empty discount is accepted and counts as 0; an invalid one keeps the focus on the field.
    if (!m_customerDiscountText.trimmed().isEmpty() &&
        !IsNumberText(m_customerDiscountText, m_prompter, NumberRange::Percent)) {
        moveFocus(Focus::CustomerDiscount);
        emit changed();
        return;
    }
    recomputeTotals();
    moveFocus(Focus::Reference);
    emit changed();
}

double DocumentEntry::customerDiscount() const {
    // Empty or unreadable text gives 0.
    return ReadNumberText(m_customerDiscountText, NumberRange::Percent)
        .value.value_or(Money())
        .toDouble();
}

void DocumentEntry::recomputeTotals() {
    QList<LineAmountResult> amounts;
    for (const DocumentLine& l : m_lines.lines()) {
        // A line with a unit price is computed again from quantity, price and discount. One
        // without a unit price keeps its stored price and no discount.
        if (l.unitPrice)
            amounts << LineAmount(l.proQty, *l.unitPrice, l.discount);
        else
            amounts << LineAmountResult{l.price, Money()};
    }
    const double discount = customerDiscount();
    // A stored document keeps the way it was priced, whatever the shop's choice is now.
    m_totals = EntryTotals(amounts, discount, m_kind, vatPercent(), m_document.header.vatIncluded);
}

double DocumentEntry::vatPercent() const {
    // A stored sale under VAT keeps the rate it was saved with; anything else takes the rate in
    // force on the document's date.
    if (m_mode != Mode::Add && m_document.header.taxRate > 0)
        return m_document.header.taxRate;
    return VatRateOnDateText(m_vatRates, m_dateText);
}

// --- party search and quick add --------------------------------------------------------------

void DocumentEntry::partySearchBy(PartyLookup::By by) {
    guarded([this, by] {
        m_partyLookup->setBy(by);
        moveFocus(Focus::PartySearchText);
    });
}

void DocumentEntry::partySearchType(const QString& text) {
    guarded([this, &text] { m_partyLookup->type(text); });
}

void DocumentEntry::partySearchClick(int row) {
    guarded([this, row] { m_partyLookup->clickRow(row); });
}

void DocumentEntry::partySearchUse() {
    guarded([this] {
        m_page = Page::Document;
        // No current row in the search returns to the code field with nothing chosen.
        const auto party = m_partyLookup->current();
        if (!party) {
            moveFocus(Focus::PartyCode);
            return;
        }
        showParty(*party);
        m_chosenParty = *party;
        recomputeDueDate();
        moveFocus(Focus::Staff);
    });
}

void DocumentEntry::partySearchCancel() {
    guarded([this] {
        m_page = Page::Document;
        moveFocus(Focus::PartyCode);
    });
}

void DocumentEntry::quickAddSave() {
    guarded([this] {
        // On success the code is only put in the field. The party is taken when Enter is pressed
        // on the code, and enterPartyCode then looks it up.
        const auto code = m_partyLookup->saveQuickAdd();
        if (!code)
            return;
        m_page = Page::Document;
        m_partyCodeText = *code;
        moveFocus(Focus::PartyCode);
    });
}

void DocumentEntry::quickAddCancel() {
    guarded([this] {
        m_page = Page::Document;
        m_partyCodeText.clear();
        moveFocus(Focus::PartyCode);
    });
}
