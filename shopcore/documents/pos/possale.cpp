/*
 * Runs a till session of the point-of-sale screen. activate opens the connection, store, search
 * and cash drawer. Each sale then moves from NoSale, where a customer code is entered, to
 * SaleOpen, where lines, quantities, discounts and a salesperson are added, and back through
 * reset. Most keyed actions go through guarded, which first settles any unconfirmed save and emits
 * changed so the screen redraws. The visibility flags and m_focus record which panel is open;
 * escape and closePanel undo the panel that holds focus.
 */
#include "possale.h"

#include "shopcore/documents/cashdrawer.h"
#include "shopcore/documents/documentkind.h"
#include "shopcore/documents/documentnumber.h"
#include "shopcore/documents/documentstore.h"
#include "shopcore/documents/receiptstation.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/documentfigures.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/registers/partytexts.h"

// Builds the out-of-stock message, with the quantity on hand formatted between two fixed phrases.
QString PosText::NotEnoughStock(double onHand) {
    return QStringLiteral(" สินค้า มีจำนวน ") + QuantityText(onHand) +
           QStringLiteral(" หน่วย  ไม่พอจำหน่าย ");
}

// Any kind other than 2 is taken as kind 1, e.g. 0 or 3 both give 1. m_save and m_shift are both
// handed m_session, so they share one session.
PosSale::PosSale(const AliasEntry& alias, int kind, const ProgramState& program, Prompter& prompter,
                 QObject* parent)
    : QObject(parent), m_alias(alias), m_kind(kind == 2 ? 2 : 1), m_program(program),
      m_prompter(prompter),
      m_save(m_session, DocumentStore::numbered(DocumentKind::get(m_kind)), PosSaveTexts()),
      m_shift(m_session, program, prompter) {
    // Starts with empty totals for the chosen kind, so the screen has figures before any sale
    // opens.
    m_totals = PosTotals({}, std::nullopt, m_kind);
    // Saved settings reach an open till through readSettings, which returns at once while the till
    // is inactive.
    connect(m_program.settingsSaved.get(), &SettingsNotice::saved, this, &PosSale::readSettings);
    m_shift.setStation(ReceiptStation::code());
    m_shift.setDrawer([this] { kickDrawer(); });
}

void PosSale::readSettings() {
    if (!m_active)
        return;
    // The next sale numbers, prices and takes payment under the settings as saved now.
    guarded([this] {
        const QString offered = m_settings.walkInCustomer;
        m_settings = m_store->settings();
        // The walk-in code is replaced only when no sale is open and the field still holds the
        // code offered before. An untouched code follows the new setting, while a code the cashier
        // typed is kept.
        if (m_step == Step::NoSale && m_customerCodeText == offered)
            m_customerCodeText = m_settings.walkInCustomer;
        m_levels = m_store->priceLevels();
        m_vatRates = VatRateStore::read(m_connection->db());
    });
}

// The clock is copied here before it is moved into the shift, so sale dates and shift records come
// from the same clock.
void PosSale::setClock(std::function<QDateTime()> clock) {
    m_clock = clock;
    m_shift.setClock(std::move(clock));
}

void PosSale::shiftCommand(ShiftCommand command) {
    // Shift commands are ignored while the till is inactive or a sale is open.
    if (!m_active || m_step != Step::NoSale)
        return;
    switch (command) {
    case ShiftCommand::Open:
        m_shift.open();
        break;
    case ShiftCommand::CashIn:
        m_shift.cashIn();
        break;
    case ShiftCommand::PayOut:
        m_shift.payOut();
        break;
    case ShiftCommand::XReport:
        m_shift.printX();
        break;
    case ShiftCommand::Count:
        guarded([this] {
            if (!m_shift.current()) {
                m_prompter.information(ShiftText::NoShift);
                return;
            }
            // Each count starts from a fresh CashCount; closeShift later closes the shift with the
            // pieces entered through setCount.
            m_count = CashCount();
            m_countVisible = true;
        });
        break;
    }
    m_focus = Focus::CustomerCode;
    emit changed();
}

void PosSale::setCount(int denomination, int pieces) {
    if (denomination >= 0 && denomination < m_count.pieces.size())
        m_count.pieces[denomination] = std::max(0, pieces);
    emit changed();
}

void PosSale::closeShift() {
    if (!m_active || !m_countVisible)
        return;
    // The count panel stays open when the shift does not close, so the cashier can correct the
    // count and try again.
    if (m_shift.close(m_count))
        m_countVisible = false;
    emit changed();
}

void PosSale::cancelCount() {
    m_countVisible = false;
    emit changed();
}

PosSale::~PosSale() = default;

QSqlDatabase PosSale::db() const {
    return m_connection ? m_connection->db() : QSqlDatabase();
}

QStringList PosSale::salespersonNames() const {
    QStringList names;
    for (const Salesperson& s : m_salespeople)
        names << s.name;
    return names;
}

// Runs a keyed action under the session's error handling, with any lost save settled before the
// action itself. changed is emitted after the session's call returns, even when the action
// returned early, so the screen shows the state after the attempt.
void PosSale::guarded(const std::function<void()>& action) {
    if (!m_active)
        return;
    // A lost save not yet settled is what the cashier must hear of first.
    m_session.guarded(
        [&] {
            settleUnconfirmed(Tell::Both);
            action();
        },
        [this] { return m_save.pendingLead(); });
    emit changed();
}

// A second call while active returns true without reopening anything.
bool PosSale::activate() {
    if (m_active)
        return true;
    try {
        m_connection = std::make_unique<Connection>(m_alias, QStringLiteral("pos"));
        m_session.use(m_connection.get());
        m_store = std::make_unique<PosStore>(m_connection->db());
        m_salespeople = m_store->salespeople();
        m_levels = m_store->priceLevels();
        m_settings = m_store->settings();
    } catch (const StoreError& e) {
        m_store.reset();
        m_session.use(nullptr);
        m_connection.reset();
        m_prompter.information(UserMessage(e));
        return false;
    }
    // The search is built only after the store opened, since it keeps a reference to it.
    m_search = std::make_unique<PosProductSearch>(*m_store);
    // The first salesperson is preselected; -1 means none are registered.
    m_salespersonIndex = m_salespeople.isEmpty() ? -1 : 0;
    m_active = true;
    // reset runs after the settings are read, so the walk-in customer it offers is the stored one.
    reset();
    // The drawer port stays open while the till is open; a port that cannot be opened is
    // reported now and tried again when cash is taken.
    if ((m_drawer = PrinterDrawer())) {
        // The drawer hangs on the station's receipt printer: nothing to hold open.
    } else if (const auto com = DrawerPortNumber(DrawerPlace::Till, m_settings.comPort)) {
        // The port number and software-flow flag come from the till's set-up. A failed open is
        // only reported, and activation still succeeds with the drawer object kept.
        m_drawer =
            std::make_unique<CashDrawer>(m_alias, *com, DrawerUsesSoftwareFlow(DrawerPlace::Till));
        if (const auto error = m_drawer->open())
            m_prompter.information(*error);
    }
    emit changed();
    return true;
}

// Returns to the customer code field with no sale open: every panel is closed, lines and totals
// are cleared, and each entry goes back to its default. A 0 in m_nextQuantity or m_nextDiscount
// means addLine uses its default.
void PosSale::reset() {
    m_step = Step::NoSale;
    m_searchVisible = false;
    m_quantityVisible = false;
    m_discountVisible = false;
    m_salespersonVisible = false;
    m_cashDiscountVisible = false;
    m_customerListVisible = false;
    m_thankYouEnabled = false;
    m_drawerPicture = false;
    m_changeShown = false;
    m_deletingLine = false;
    m_salespersonChosen = false;
    m_lines.clear();
    m_cashDiscount.reset();
    m_totals = PosTotals({}, std::nullopt, m_kind);
    m_header = DocumentHeader();
    m_customer = CustomerRecord();
    // Most sales are to the walk-in customer of the set-up: Enter starts one with it.
    m_customerCodeText = m_settings.walkInCustomer;
    m_address1.clear();
    m_address2.clear();
    m_onHandText.clear();
    m_codeText.clear();
    m_cashDiscountText.clear();
    m_receivedText.clear();
    m_quantityText = QStringLiteral("0");
    m_discountText = QStringLiteral("0");
    m_nextQuantity = 0;
    m_nextDiscount = 0;
    m_tendered = Money();
    m_change = Money();
    m_creditTaken = Money();
    m_focus = Focus::CustomerCode;
}

// Totals follow from the line amounts, the cash discount, the kind, the VAT rate in force on the
// sale date and whether prices include VAT, so this must follow any change to those.
void PosSale::recompute() {
    m_totals =
        PosTotals(m_lines.prices(), m_cashDiscount, m_kind,
                  VatRateOnDateText(m_vatRates, m_header.invDate), m_settings.pricesIncludeVat);
}

// --- the customer ------------------------------------------------------------------------

void PosSale::enterCustomerCode() {
    // Outside NoSale the Enter is ignored. An empty code opens the customer list instead of
    // starting a sale.
    guarded([this] {
        if (m_step != Step::NoSale)
            return;
        if (m_customerCodeText.isEmpty()) {
            m_customerList.setCustomers(m_store->customers());
            m_customerListVisible = true;
            m_focus = Focus::CustomerList;
            return;
        }
        // A code longer than the register's code width is rejected before any lookup.
        if (m_customerCodeText.size() > PartyText::CodeWidth) {
            m_prompter.information(PartyText::CodeTooLong);
        } else if (const auto customer = m_store->customerStartingWith(m_customerCodeText)) {
            startSale(*customer);
            return;
        } else {
            m_prompter.information(PartyText::NotFound);
        }
        // On either failure the customer details are cleared and focus returns to the code field.
        m_customer = CustomerRecord();
        m_address1.clear();
        m_address2.clear();
        m_focus = Focus::CustomerCode;
    });
}

// A click only copies the code into the field; the list stays open until closeCustomerList.
void PosSale::clickCustomer(int row) {
    if (m_customerListVisible && row >= 0 && row < m_customerList.rowCount())
        m_customerCodeText = m_customerList.codeAt(row);
    emit changed();
}

void PosSale::closeCustomerList(int row) {
    if (!m_customerListVisible)
        return;
    // A row of -1, as escape sends, closes the list without changing the code field.
    if (row >= 0 && row < m_customerList.rowCount())
        m_customerCodeText = m_customerList.codeAt(row);
    m_customerListVisible = false;
    m_focus = Focus::CustomerCode;
    emit changed();
}

// Opens a new sale under a temporary number. The header's date, due date and tax rate come from
// the clock and the VAT rates at this moment.
void PosSale::startSale(const CustomerRecord& customer) {
    m_customer = customer;
    m_customerCodeText = customer.code;
    m_header = DocumentHeader();
    m_header.invNo = TemporaryNumber();
    m_header.invType = QString(DocumentKind::get(m_kind).digitChar());
    m_header.invDate = ThaiDateText(now().date());
    // The rate may have been changed at another station since the till opened.
    m_vatRates = VatRateStore::read(m_connection->db());
    m_header.custNo = customer.code;
    m_header.custName = customer.name;
    m_header.custCre = customer.creditTerm;
    m_header.dueDate = DueDateForTerm(m_header.invDate, customer.creditTerm);
    m_header.taxRate = TaxRateOf(m_kind, VatRateOnDateText(m_vatRates, m_header.invDate));

    // The two address lines are joined on the first display line. The province fills the second
    // line, followed by the telephone and fax only when they are not blank.
    m_address1 = customer.address1.trimmed() + QLatin1Char(' ') + customer.address2.trimmed();
    m_address2 = customer.province.trimmed();
    if (!customer.tel.trimmed().isEmpty())
        m_address2 += QStringLiteral(" Tel ") + customer.tel;
    if (!customer.fax.trimmed().isEmpty())
        m_address2 += QStringLiteral(" fax ") + customer.fax;

    // Lines and cash discount from any earlier sale are dropped, and the salesperson must be
    // chosen again.
    m_lines.clear();
    m_cashDiscount.reset();
    m_salespersonChosen = false;
    recompute();
    m_step = Step::SaleOpen;
    m_focus = Focus::ProductCode;
}

// --- the lines ---------------------------------------------------------------------------

void PosSale::enterProductCode() {
    guarded([this] {
        if (m_step != Step::SaleOpen)
            return;
        // An empty code opens the product search instead of adding a line.
        if (m_codeText.isEmpty()) {
            m_search->open();
            m_searchVisible = true;
            m_focus = Focus::SearchField;
            return;
        }
        const QString code = m_codeText;
        // The field is emptied before the lookup, so it is empty whatever the outcome.
        m_codeText.clear();
        m_focus = Focus::ProductCode;
        // An exact register code wins; only a code not in the register is tried as a scale label.
        if (const auto product = m_store->product(code)) {
            addLine(*product);
            return;
        }
        // A code the scale printed: the item, and its price or weight.
        const ScaleCodeResult scale = ReadScaleCode(code, m_settings.scaleLayouts);
        // A bad check digit gets its own message; any other unreadable code, or a scale item not
        // in the register, is reported as not found.
        if (scale.status == ScaleCodeResult::Status::BadCheckDigit) {
            m_prompter.information(ScaleText::BadCheckDigit);
            return;
        }
        const auto item = scale.status == ScaleCodeResult::Status::Read
                              ? m_store->product(scale.reading.itemCode)
                              : std::nullopt;
        if (!item) {
            m_prompter.information(PosText::CodeNotFound);
            return;
        }
        addLine(*item, scale.reading);
    });
}

void PosSale::addLine(const PosProduct& product, const std::optional<ScaleReading>& weighed) {
    m_focus = Focus::ProductCode;
    // A stock figure already on the product saves a store query; otherwise on hand is read by
    // code.
    const double onHand = product.onHand ? *product.onHand : m_store->onHand(product.code);
    m_onHandText = QuantityText(onHand);
    const bool byWeight = weighed && weighed->value == ScaleLayout::Value::Weight;
    // The quantity is the scale's weight for a weighed item, else the quantity entered after *,
    // else 1. For example, *3 followed by a code adds 3 units.
    const double quantity = byWeight             ? weighed->amount.toDouble()
                            : m_nextQuantity > 0 ? m_nextQuantity
                                                 : 1;
    const double discount = m_nextDiscount > 0 ? m_nextDiscount : 0;
    // Lines of the same product already on this sale are not counted: they are not stored yet.
    if (onHand < quantity) {
        // A refused line drops the pending quantity but keeps the pending line discount.
        m_quantityText = QStringLiteral("0");
        m_nextQuantity = 0;
        m_prompter.information(PosText::NotEnoughStock(onHand));
        return;
    }
    DocumentLine line;
    line.invNo = m_header.invNo;
    line.proNo = product.code;
    line.proName = product.name;
    line.proQty = quantity;
    // A weighed item sells at the register's price per kilogram, a priced one at the scale's
    // price.
    line.unitPrice = !weighed   ? QuantityBreakPrice(product.prices, quantity, m_levels)
                     : byWeight ? product.prices.price[0]
                                : weighed->amount;
    line.discount = discount;
    line.stkPost = 1;
    line.earn = quantity;
    line.vStatus = product.vatFlag;
    line.pBill = product.unit;
    line.price = LineAmount(quantity, line.unitPrice.value_or(Money()), discount).price;
    // Weight x price per kilogram, to the satang, as the scale's label shows it.
    if (byWeight)
        line.price =
            discount > 0 ? ToSatang(line.price) : SatangTimes(weighed->amount, *line.unitPrice);
    // A line whose amount falls outside the amount range is refused the same way: the pending
    // quantity resets and nothing is added.
    if (!InNumberRange(line.price, NumberRange::Amount)) {
        m_quantityText = QStringLiteral("0");
        m_nextQuantity = 0;
        m_prompter.information(NumberRangeMessage(NumberRange::Amount));
        return;
    }
    // The line joins the grid only after every check passes. Then each per-line entry returns to
    // its default and the totals are refreshed.
    m_lines.append(line);

    m_nextQuantity = 0;
    m_nextDiscount = 0;
    m_quantityText = QStringLiteral("0");
    m_discountText = QStringLiteral("0");
    m_quantityVisible = false;
    m_discountVisible = false;
    recompute();
}

bool PosSale::productCodeKey(QChar key) {
    // Returns false when the key is not a command, so the code field takes it as text.
    if (!m_active || m_step != Step::SaleOpen)
        return false;
    // A scanned code may hold these characters ("NB-001"): only an empty field takes them as
    // commands.
    if (!m_codeText.isEmpty() && QStringLiteral("*/-+?").contains(key))
        return false;
    switch (key.unicode()) {
    case u'*':
        m_quantityVisible = true;
        // The quantity field starts at 1 for the cashier to overwrite.
        m_quantityText = QStringLiteral("1");
        m_focus = Focus::Quantity;
        break;
    case u'/':
        m_discountVisible = true;
        m_focus = Focus::LineDiscount;
        break;
    case u'-':
        // The grid deletes on Enter while the code field holds "-".
        m_deletingLine = true;
        m_codeText = QStringLiteral("-");
        m_focus = Focus::Lines;
        break;
    case u'+':
        save();
        return true;
    // Clearing the field first makes enterProductCode open the product search rather than look up
    // a code.
    case u'?':
        m_codeText.clear();
        enterProductCode();
        return true;
    case 1: // Alt+1 on the keypad, Ctrl+A
        openCashDiscount();
        return true;
    case 3: // Alt+3 on the keypad, Ctrl+C
        openSalespeople();
        return true;
    default:
        return false;
    }
    emit changed();
    return true;
}

void PosSale::enterQuantity() {
    guarded([this] {
        if (m_step != Step::SaleOpen)
            return;
        // An entry that NumberEntryValue rejects leaves focus in the quantity field for another
        // try.
        const auto quantity = NumberEntryValue(m_quantityText, NumberRange::Quantity, m_prompter);
        if (!quantity)
            return;
        // The quantity applies only to the next line added, since addLine resets it.
        m_nextQuantity = quantity->toDouble();
        m_focus = Focus::ProductCode;
    });
}

void PosSale::enterLineDiscount() {
    guarded([this] {
        if (m_step != Step::SaleOpen)
            return;
        const auto discount = NumberEntryValue(m_discountText, NumberRange::Percent, m_prompter);
        if (!discount)
            return;
        m_nextDiscount = discount->toDouble();
        m_focus = Focus::ProductCode;
    });
}

void PosSale::gridEnter(int row) {
    guarded([this, row] {
        if (m_step != Step::SaleOpen)
            return;
        // An empty grid has no line to ask about.
        if (m_deletingLine && row >= 0 && row < m_lines.rowCount()) {
            // Yes removes the row and refreshes the totals, No only reports that nothing was
            // deleted, and Cancel does neither.
            switch (m_prompter.askYesNoCancel(PosText::DeleteLine)) {
            case Prompter::Answer::Yes:
                if (row >= 0 && row < m_lines.rowCount())
                    m_lines.removeAt(row);
                recompute();
                break;
            case Prompter::Answer::No:
                m_prompter.information(PosText::DeleteCancelled);
                recompute();
                break;
            case Prompter::Answer::Cancel:
                break;
            }
        }
        // Whatever the answer, delete mode ends and the "-" is cleared from the code field.
        m_deletingLine = false;
        m_codeText.clear();
        m_focus = Focus::ProductCode;
    });
}

void PosSale::openCashDiscount() {
    guarded([this] {
        if (m_step != Step::SaleOpen)
            return;
        m_cashDiscountVisible = true;
        // The discount in force is kept so that closePanel can restore it. The entry starts from
        // zero, and the totals show no cash discount meanwhile.
        m_cashDiscountBefore = m_cashDiscount;
        m_cashDiscount = Money();
        m_cashDiscountText = QStringLiteral("0");
        recompute();
        m_focus = Focus::CashDiscount;
    });
}

void PosSale::enterCashDiscount() {
    guarded([this] {
        if (m_step != Step::SaleOpen || !m_cashDiscountVisible)
            return;
        // A blank entry removes the cash discount altogether.
        if (m_cashDiscountText.trimmed().isEmpty()) {
            m_cashDiscount.reset();
        } else {
            const auto discount =
                NumberEntryValue(m_cashDiscountText, NumberRange::Amount, m_prompter);
            if (!discount)
                return;
            // The discount must lie between 0 and the gross total. With a gross of 500.00, an
            // entry of 600 is refused and the panel stays open.
            if (discount->isNegative() || *discount > m_totals.gross) {
                m_prompter.information(PosText::CashDiscountOutOfRange(m_totals.gross));
                return;
            }
            m_cashDiscount = discount;
        }
        m_cashDiscountVisible = false;
        recompute();
        m_focus = Focus::ProductCode;
    });
}

void PosSale::openSalespeople() {
    guarded([this] {
        if (m_step != Step::SaleOpen)
            return;
        m_salespersonVisible = true;
        m_focus = Focus::Salesperson;
    });
}

void PosSale::chooseSalesperson(int index) {
    guarded([this, index] {
        if (m_step != Step::SaleOpen || !m_salespersonVisible)
            return;
        if (index < 0 || index >= m_salespeople.size()) {
            // Enter on an empty list (no salesperson registered) goes back to the code field.
            if (m_focus == Focus::Salesperson)
                closePanel();
            // An out-of-range index leaves the current salesperson unchanged.
            return;
        }
        // The salesperson is written into the header at once and marked as chosen, so closing the
        // panel keeps it shown.
        m_salespersonIndex = index;
        m_header.saleNo = m_salespeople.at(index).code;
        m_header.saleName = m_salespeople.at(index).name;
        m_salespersonChosen = true;
        m_focus = Focus::ProductCode;
    });
}

// --- the product search panel ------------------------------------------------------------

void PosSale::searchBy(PosProductSearch::By by) {
    // Search actions are ignored while the panel is closed, but they still pass through guarded
    // and emit changed.
    guarded([this, by] {
        if (m_searchVisible)
            m_search->setBy(by);
    });
}

void PosSale::searchType(const QString& text) {
    guarded([this, &text] {
        if (m_searchVisible)
            m_search->type(text);
    });
}

void PosSale::searchClick(int row) {
    guarded([this, row] {
        if (m_searchVisible)
            m_search->clickRow(row);
    });
}

void PosSale::searchEnter() {
    guarded([this] {
        if (!m_searchVisible || m_step != Step::SaleOpen)
            return;
        // When searching by name, Enter first copies the current product's full name into the
        // field.
        if (m_search->by() == PosProductSearch::By::Name)
            m_search->takeFullName();
        m_searchVisible = false;
        m_focus = Focus::ProductCode;
        // With no current row, as in an empty register, the panel simply closes.
        const auto shown = m_search->current();
        if (!shown)
            return;
        // The grid may be older than the register: the line takes the product as it is now.
        if (const auto product = m_store->product(shown->code))
            addLine(*product);
        else
            m_prompter.information(PosText::CodeNotFound);
    });
}

// --- Escape --------------------------------------------------------------------------------

void PosSale::escape() {
    if (!m_active)
        return;
    // Escape closes the customer list first, without picking a row. Otherwise it closes the panel
    // in focus only while a sale is open.
    if (m_customerListVisible) {
        closeCustomerList(-1);
        return;
    }
    if (m_step == Step::SaleOpen)
        closePanel();
    emit changed();
}

// Undoes whichever panel holds focus. A pending quantity or discount goes back to 0, the cash
// discount returns to its value before the panel opened, and delete mode ends.
void PosSale::closePanel() {
    switch (m_focus) {
    case Focus::Quantity:
        m_quantityVisible = false;
        m_quantityText = QStringLiteral("0");
        m_nextQuantity = 0;
        break;
    case Focus::LineDiscount:
        m_discountVisible = false;
        m_discountText = QStringLiteral("0");
        m_nextDiscount = 0;
        break;
    case Focus::CashDiscount:
        m_cashDiscountVisible = false;
        // Restores the discount saved by openCashDiscount, which undoes the zeroing done there.
        m_cashDiscount = m_cashDiscountBefore;
        m_cashDiscountText.clear();
        recompute();
        break;
    case Focus::Salesperson:
        // A salesperson chosen before stays shown beside the code field.
        m_salespersonVisible = m_salespersonChosen;
        break;
    case Focus::Lines:
        m_deletingLine = false;
        m_codeText.clear();
        break;
    default:
        break;
    }
    // The search grid keeps the focus of its field; the panel closes from either.
    m_searchVisible = false;
    m_focus = Focus::ProductCode;
}
