/*
 * Keeps the rental counter screen's state in plain fields that a view reads after each changed()
 * signal: the page, focus, customer, lines, totals and their display texts. activate() opens a
 * connection and store and loads the settings and VAT rates; until it succeeds, every guarded()
 * action does nothing. Entering a customer locks the mode and loads that customer's lines; item
 * entries then rent an item or pick a line to return, and reloading from the store refreshes the
 * lines and totals. A saved-settings notice reads the settings again while the customer on screen
 * stays.
 */
#include "rentalcounter.h"

#include "rentaltext.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/usermessage.h"

RentalCounter::RentalCounter(const AliasEntry& alias, const ProgramState& program,
                             Prompter& prompter, QObject* parent)
    : QObject(parent), m_alias(alias), m_program(program), m_prompter(prompter),
      m_modeLabel(RentalText::LabelRent), m_finishCaption(RentalText::FinishStart),
      m_customerList(QStringLiteral("รหัสลูกค้า"), QStringLiteral("ชื่อลูกค้า")),
      m_productList(QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")) {
    // Connected at construction, before activate(); readSettings runs through guarded(), so a
    // notice that arrives before activation is ignored.
    connect(m_program.settingsSaved.get(), &SettingsNotice::saved, this,
            &RentalCounter::readSettings);
}

void RentalCounter::readSettings() {
    // The next rental is numbered, taxed, printed and paid under the settings as saved now;
    // the customer's lines on the screen are summed again under them.
    guarded([this] {
        // Kept aside because settings() replaces the whole struct, and the "*" key sets business
        // to "2" only in the copy held here.
        const QString business = m_settings.business;
        m_settings = m_store->settings();
        m_vatRates = VatRateStore::read(m_connection->db());
        if (m_quantityVisible)
            m_settings.business = business; // a quantity asked for with "*" stays asked for
        else
            m_quantityVisible = m_settings.business == QLatin1String("2");
        // Totals are recomputed only with a customer on screen; without one they stay zero.
        if (m_customer) {
            m_totals = ComputeRentalTotals(m_lines.lines(), m_settings.line9, vatPercent());
            showTotals();
        }
    });
}

RentalCounter::~RentalCounter() = default;

QSqlDatabase RentalCounter::db() const {
    // An empty default QSqlDatabase before activate() or after a failed one.
    return m_connection ? m_connection->db() : QSqlDatabase();
}

void RentalCounter::guarded(const std::function<void()>& action) {
    // changed() is emitted after each action that ran, including one that returned early, so the
    // view always reads the new state.
    if (!m_active)
        return;
    m_session.guarded(action);
    emit changed();
}

void RentalCounter::tellSaveFailed(const StoreError& e) {
    m_session.noteError(e);
    m_session.tell(e, RentalText::SaveFailed);
}

bool RentalCounter::activate() {
    if (m_active)
        return true;
    try {
        m_connection = std::make_unique<Connection>(m_alias, QStringLiteral("xrent_rent"));
        m_session.use(m_connection.get());
        m_store = std::make_unique<RentalStore>(m_connection->db());
        m_settings = m_store->settings();
        m_vatRates = VatRateStore::read(m_connection->db());
    } catch (const StoreError& e) {
        // The store is reset first and the session's pointer cleared before the connection is
        // destroyed, because both were built on that connection.
        m_store.reset();
        m_session.use(nullptr);
        m_connection.reset();
        m_prompter.information(UserMessage(e));
        return false;
    }
    // These run only after a successful open; m_mayDelete takes the program's access level as it
    // is at activation.
    m_active = true;
    m_periodDays = 1;
    m_emergencyVisible = true;
    resetScreen();
    m_quantityVisible = m_settings.business == QLatin1String("2");
    m_mayDelete = MayDeleteFoundLine(m_program.accessLevel);
    emit changed();
    return true;
}

// --- totals --------------------------------------------------------------------------------

void RentalCounter::zeroTotals() {
    m_totals = RentalTotals();
    // m_located is zeroed along with the totals; only findLineToReturn moves it away from zero.
    m_located = Money();
}

void RentalCounter::showTotals() {
    m_displays.amount = RentalAmountText(m_totals.amount);
    m_displays.vat = RentalAmountText(m_totals.vat);
    m_displays.grand = RentalAmountText(m_totals.grand);
    // The big display mirrors the grand total; deposits use the money format, the other sums the
    // amount format.
    m_displays.big = m_displays.grand;
    m_displays.deposits = RentalMoneyText(m_totals.deposits);
    m_displays.copies = QuantityText(m_totals.copies);
}

void RentalCounter::reloadLines() {
    if (!m_customer) {
        m_lines.setLines({});
        m_currentRow = -1;
        return;
    }
    m_lines.setLines(m_store->lines(m_customer->code, m_mode));
    // The last row becomes current; with 3 lines, row 2. No lines leaves -1, and the return number
    // from before is kept.
    m_currentRow = m_lines.rowCount() > 0 ? m_lines.rowCount() - 1 : -1;
    m_totals = ComputeRentalTotals(m_lines.lines(), m_settings.line9, vatPercent());
    m_located = Money();
    showTotals();
    if (m_currentRow >= 0)
        m_currentReturnNumber = m_lines.at(m_currentRow).rBill;
}

// --- the screen ----------------------------------------------------------------------------

void RentalCounter::resetScreen() {
    // The mode, rental period and quantity visibility are not reset, so the next customer starts
    // under the same choices.
    m_page = Page::Entry;
    m_modeEnabled = true;
    m_customer.reset();
    m_memberText.clear();
    m_itemText.clear();
    m_address.clear();
    m_lines.setLines({});
    m_currentRow = -1;
    m_panelVisible = false;
    m_panelState = PanelState::Browse;
    m_gridEnabled = true;
    m_gridReadOnly = false;
    m_displays = Displays();
    zeroTotals();
    m_confirmedQuantity = 1;
    m_quantityText = QStringLiteral("1");
    m_quantityEditable = false;
    m_quitEnabled = true;
    m_finishEnabled = false;
    m_focus = Focus::Member;
    m_lastEntryFocus = Focus::Member;
}

void RentalCounter::chooseMode(RentalMode mode) {
    // Allowed only until a customer is entered, since startCustomer switches mode changes off.
    if (!m_active || !m_modeEnabled)
        return;
    m_mode = mode;
    m_emergencyVisible = mode != RentalMode::Rent;
    zeroTotals();
    showTotals();
    m_focus = Focus::Member;
    emit changed();
}

void RentalCounter::focusMoved(Focus focus) {
    // The item text is cleared only when focus arrives at the item field from elsewhere, not when
    // it is already there.
    if (focus == Focus::Item && m_focus != Focus::Item)
        m_itemText.clear();
    m_focus = focus;
    // Only the member and item fields on the entry page are remembered, as the place help returns
    // to.
    if (m_page == Page::Entry && (focus == Focus::Member || focus == Focus::Item))
        m_lastEntryFocus = focus;
    emit changed();
}

void RentalCounter::setCurrentRow(int row) {
    // Choosing the row that is already current does nothing, so the item text and panel stay as
    // they are.
    if (row < 0 || row >= m_lines.rowCount() || row == m_currentRow)
        return;
    m_currentRow = row;
    m_itemText.clear();
    m_currentReturnNumber = m_lines.at(row).rBill;
    if (m_panelVisible)
        fillPanel();
    emit changed();
}

void RentalCounter::clickLine(int row) {
    setCurrentRow(row);
    // In the return modes a click also puts the line's code in the item field, even if
    // setCurrentRow left the row unchanged.
    if (m_mode == RentalMode::Rent || row < 0 || row >= m_lines.rowCount() || !m_customer)
        return;
    m_itemText = m_lines.at(row).vCode;
    m_focus = Focus::Item;
    emit changed();
}

// --- the customer --------------------------------------------------------------------------

void RentalCounter::enterMember() {
    // With a customer on screen the field takes no Enter: a second customer step would draw
    // new temporary numbers and strand the lines entered under the first.
    if (m_customer || m_memberText.trimmed().isEmpty()) {
        emit changed();
        return;
    }
    guarded([this] {
        // The finish, emergency and drawer flags are reset before the lookup, so a failed lookup
        // leaves them off.
        m_quitEnabled = true;
        m_finishEnabled = false;
        m_emergencyEnabled = false;
        m_drawerShown = false;
        const auto customer = m_store->customer(m_memberText.trimmed());
        if (!customer) {
            m_prompter.information(RentalText::MemberNotFound);
            m_currentReturnNumber.clear();
            m_focus = Focus::Member;
            zeroTotals();
            showTotals();
            return;
        }
        startCustomer(*customer);
    });
}

void RentalCounter::startCustomer(const CustomerRecord& customer) {
    m_customer = customer;
    zeroTotals();
    showTotals();
    m_modeEnabled = false;
    m_finishEnabled = true;
    // The Returned mode sets no finish caption, so the caption left from before stays.
    switch (m_mode) {
    case RentalMode::Rent:
        m_finishCaption = RentalText::FinishRent;
        m_modeLabel = RentalText::LabelRent;
        break;
    case RentalMode::Return:
        m_finishCaption = RentalText::FinishReturn;
        m_modeLabel = RentalText::LabelReturn;
        break;
    case RentalMode::Returned:
        m_modeLabel = RentalText::LabelReturned;
        break;
    }
    reloadLines();
    // A temporary number is drawn after the lines load, once per customer; the Returned mode draws
    // none.
    if (m_mode == RentalMode::Rent)
        m_tempRent = TemporaryRentalNumber();
    else if (m_mode == RentalMode::Return)
        m_tempReturn = TemporaryRentalNumber();
    m_address = {QStringLiteral("ที่อยู่ : ") + customer.address1 + QLatin1Char(' ') +
                 customer.address2 + QLatin1Char(' ') + customer.province};
    QString contact;
    // Tel. and Fax. are added only when not blank; an empty contact line is still appended as the
    // second address line.
    if (!customer.tel.trimmed().isEmpty())
        contact = QStringLiteral("Tel. ") + customer.tel;
    if (!customer.fax.trimmed().isEmpty())
        contact += QStringLiteral("Fax. ") + customer.fax;
    m_address << contact;
    m_itemText.clear();
    m_focus = Focus::Item;
    m_lastEntryFocus = Focus::Item;
}

// --- the item field ------------------------------------------------------------------------

bool RentalCounter::itemKey(QChar key) {
    // Returns true when the key was taken as a command; a key only acts while the item field is
    // empty on the entry page with a customer.
    if (!m_customer || !m_itemText.isEmpty() || m_page != Page::Entry)
        return false;
    switch (key.unicode()) {
    case '*':
        // business is set to "2" only in the settings held here; readSettings keeps it while the
        // quantity stays visible.
        m_settings.business = QStringLiteral("2");
        m_quantityVisible = true;
        m_quantityEditable = true;
        m_itemText.clear();
        m_focus = Focus::Quantity;
        emit changed();
        return true;
    case '+':
        finish();
        return true;
    case '-':
    case '/':
        openPanel();
        return true;
    }
    return false;
}

void RentalCounter::enterQuantity() {
    const NumberReading reading = ReadNumberText(m_quantityText, NumberRange::Quantity);
    // A quantity must be a whole number of at least 1: "2.5" gets BadQuantity, a non-number gets
    // the reader's refusal, and "3.0" is accepted and shown as "3".
    const bool whole =
        reading.value && reading.value->rounded(0).toDouble() == reading.value->toDouble();
    if (!reading.value || !whole || reading.value->toDouble() < 1) {
        m_prompter.information(reading.value ? RentalText::BadQuantity : reading.refusal);
        m_focus = Focus::Quantity;
        emit changed();
        return;
    }
    m_confirmedQuantity = int(reading.value->toDouble());
    m_quantityText = QString::number(m_confirmedQuantity);
    m_quantityEditable = false;
    m_itemText.clear();
    m_focus = Focus::Item;
    emit changed();
}

void RentalCounter::enterItem() {
    if (!m_customer || m_itemText.trimmed().isEmpty()) {
        emit changed();
        return;
    }
    switch (m_mode) {
    case RentalMode::Rent:
        // Only renting goes through guarded(), since it reaches the store; finding a line to
        // return uses only the lines already loaded.
        guarded([this] { rentItem(); });
        return;
    case RentalMode::Return:
        findLineToReturn();
        emit changed();
        return;
    case RentalMode::Returned:
        emit changed();
        return;
    }
}

void RentalCounter::rentItem() {
    const auto item = m_store->item(m_itemText.trimmed());
    // The item text is cleared before the lookup, so a code that is not found must be typed again.
    m_itemText.clear();
    m_focus = Focus::Item;
    if (!item) {
        m_prompter.information(RentalText::ItemNotFound);
        return;
    }
    RentalLine line =
        RentedLine(*item, m_customer->code, m_confirmedQuantity, today(), m_periodDays, m_tempRent);
    RentalCheck check;
    try {
        check = m_store->rent(line);
    } catch (const StoreError& e) {
        tellSaveFailed(e);
        return;
    }
    switch (check) {
    case RentalCheck::QuotaUsedUp:
        m_prompter.information(RentalText::QuotaUsedUp);
        // The refused quantity is not kept for the next item either.
        m_confirmedQuantity = 1;
        m_quantityText = QStringLiteral("1");
        m_quantityVisible = false;
        m_quantityEditable = false;
        return;
    // Unlike a used-up quota, too little stock keeps the confirmed quantity for the next try.
    case RentalCheck::NotEnoughStock:
        m_prompter.information(RentalText::NotEnoughStock);
        return;
    case RentalCheck::Passed:
        break;
    }
    m_quantityVisible = false;
    m_quantityEditable = false;
    reloadLines();
    // Quitting is turned off once a line has been stored under the temporary number.
    m_quitEnabled = false;
    m_finishEnabled = true;
    m_confirmedQuantity = 1;
    m_quantityText = QStringLiteral("1");
}

void RentalCounter::findLineToReturn() {
    const QString code = m_itemText.trimmed();
    m_itemText.clear();
    m_focus = Focus::Item;
    int found = -1;
    // The first row whose trimmed code matches, ignoring case, is taken; a second line with the
    // same code is reached only through the grid.
    for (int row = 0; row < m_lines.rowCount() && found < 0; ++row)
        if (m_lines.at(row).vCode.trimmed().compare(code, Qt::CaseInsensitive) == 0)
            found = row;
    if (found < 0) {
        m_prompter.information(RentalText::ItemNotFound);
        return;
    }
    m_currentRow = found;
    m_currentReturnNumber = m_lines.at(found).rBill;
    fillPanel();
    m_panelVisible = true;
    m_panelState = PanelState::Browse;
    m_buttons = PanelButtons();
    m_buttons.edit = true;
    m_buttons.close = true;
    // Remove is offered only to levels that MayDeleteFoundLine allowed at activation.
    m_buttons.remove = m_mayDelete;
    m_buttons.returnLine = true;
    m_buttons.move = true;
    m_quitEnabled = false;
    m_gridReadOnly = true;

    // The figures of what stays out once this line is back.
    const RentalLine& l = m_lines.at(found);
    const Money sum = l.sumPrice();
    // The VAT contained in the line's price at the current rate; the grand total drops by the
    // price without that VAT, and the amount by the whole price.
    const Money vatPart = VatInside(sum, vatPercent());
    m_totals.copies -= l.qty;
    m_totals.deposits -= l.earn;
    m_totals.vat -= vatPart;
    m_totals.grand -= sum - vatPart;
    m_totals.amount -= sum;
    // m_located starts at zero from reloadLines, so it ends as the line's price plus deposit with
    // a minus sign.
    m_located -= sum + l.earn;
    m_displays.copies = QuantityText(m_totals.copies);
    m_displays.deposits = RentalMoneyText(m_totals.deposits);
    m_displays.vat = RentalMoneyText(m_totals.vat);
    // The displays are mapped differently here: amount shows the grand total and grand and big
    // show m_located, until showTotals() restores the usual mapping.
    m_displays.amount = RentalMoneyText(m_totals.grand);
    m_displays.grand = RentalMoneyText(m_located);
    m_displays.big = m_displays.grand;
    m_focus = Focus::PanelReturn;
}

// --- search pages and help -----------------------------------------------------------------

void RentalCounter::openCustomerSearch() {
    guarded([this] {
        // The list is read from the store on each opening, by name or by code as chosen last, and
        // its first row is preselected.
        m_customerList.setRows(m_store->customers(m_customerByName));
        m_customerRow = m_customerList.rowCount() > 0 ? 0 : -1;
        m_customerSearchText.clear();
        m_page = Page::CustomerSearch;
        m_focus = Focus::CustomerSearchField;
    });
}

void RentalCounter::customerSearchBy(bool byName) {
    // Only the choice changes; the list already shown is not read again until the page reopens.
    m_customerByName = byName;
    emit changed();
}

void RentalCounter::customerSearchClick(int row) {
    if (row >= 0 && row < m_customerList.rowCount()) {
        m_customerRow = row;
        const CodeName& r = m_customerList.rows().at(row);
        m_customerSearchText = m_customerByName ? r.name : r.code;
    }
    emit changed();
}

void RentalCounter::customerSearchEnter() {
    // The page's own search text, as a prefix of the code or of the name by the choice.
    const QString text = m_customerSearchText.trimmed();
    m_customerRow = -1;
    const QList<CodeName>& rows = m_customerList.rows();
    // The first row whose code or name starts with the text is chosen; an empty text matches the
    // first row, and no match leaves -1.
    for (int i = 0; i < rows.size() && m_customerRow < 0; ++i)
        if ((m_customerByName ? rows[i].name : rows[i].code).startsWith(text, Qt::CaseInsensitive))
            m_customerRow = i;
    m_focus = Focus::CustomerBack;
    emit changed();
}

void RentalCounter::customerSearchBack() {
    if (m_customerRow >= 0 && m_customerRow < m_customerList.rowCount()) {
        const CodeName& r = m_customerList.rows().at(m_customerRow);
        // With a customer already on screen, the member field is left as it is.
        if (!m_customer)
            m_memberText = m_customerByName ? r.name : r.code;
    } else if (!m_customer) {
        m_memberText.clear();
    }
    m_page = Page::Entry;
    m_focus = m_customer ? Focus::Item : Focus::Member;
    emit changed();
}

void RentalCounter::openProductSearch() {
    guarded([this] {
        m_productList.setRows(m_store->items(m_productByName));
        m_productRow = m_productList.rowCount() > 0 ? 0 : -1;
        m_productSearchText.clear();
        m_page = Page::ProductSearch;
        m_focus = Focus::ProductSearchField;
    });
}

void RentalCounter::productSearchBy(bool byName) {
    m_productByName = byName;
    emit changed();
}

void RentalCounter::productSearchClick(int row) {
    if (row >= 0 && row < m_productList.rowCount()) {
        m_productRow = row;
        const CodeName& r = m_productList.rows().at(row);
        m_productSearchText = m_productByName ? r.name : r.code;
    }
    emit changed();
}

void RentalCounter::productSearchBack() {
    m_page = Page::Entry;
    if (m_customer) {
        m_focus = Focus::Item;
        // The chosen code or name is placed in the item field without entering it; without a
        // customer the choice is dropped.
        if (m_productRow >= 0 && m_productRow < m_productList.rowCount()) {
            const CodeName& r = m_productList.rows().at(m_productRow);
            m_itemText = m_productByName ? r.name : r.code;
        }
    } else {
        m_focus = Focus::Member;
    }
    emit changed();
}

void RentalCounter::openHelp() {
    // The field is remembered here as well, so that help opened with no focus change still returns
    // to it.
    if (m_page == Page::Entry && (m_focus == Focus::Member || m_focus == Focus::Item))
        m_lastEntryFocus = m_focus;
    m_page = Page::Help;
    m_focus = Focus::HelpBack;
    emit changed();
}

void RentalCounter::helpBack() {
    m_page = Page::Entry;
    // Focus returns to the item field only if a customer is still on screen, and that field is
    // cleared.
    m_focus = m_lastEntryFocus == Focus::Item && m_customer ? Focus::Item : Focus::Member;
    if (m_focus == Focus::Item)
        m_itemText.clear();
    emit changed();
}
