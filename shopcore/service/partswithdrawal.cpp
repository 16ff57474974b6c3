/*
 * Drives the parts withdrawal screen: it lists job numbers, shows one job with its stored lines,
 * and while working keeps new lines in m_added and the ids of removed stored lines in m_removed
 * until save() writes them with the memo. show() drops every pending change and reloads from
 * ServiceStore, and the navigation calls do nothing while working so unsaved changes are not lost.
 * start() rereads the job and keeps its guarded values; save() hands them to saveWithdrawal, which
 * reports Changed or Gone when another station altered the job in between. The line panel fills
 * m_panel from a product look-up, reprices by quantity level and checks stock before saveLine()
 * appends a line.
 */
#include "partswithdrawal.h"
#include "servicerules.h"
#include "servicestore.h"

#include "shopcore/documents/stockonhand.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/registers/productstore.h"

#include <algorithm>

namespace {

// The width of a job line's description.
int descriptionWidth() {
    // Taken from the schema so that fill() cuts a product name to what the Service1 DESCRIP column
    // holds; when the table or the field is not found, a fixed width of 45 is used.
    const TableDef* lines = Schema::table(QStringLiteral("Service1"));
    const Field* f = lines ? lines->field(QStringLiteral("DESCRIP")) : nullptr;
    return f ? f->width : 45;
}

} // namespace

// Only references to the connection and prompter are kept, so both must outlive this object.
PartsWithdrawal::PartsWithdrawal(Connection& connection, Prompter& prompter, QObject* parent)
    : QObject(parent), m_connection(connection), m_prompter(prompter) {}

void PartsWithdrawal::open(const QString& servNo) {
    try {
        // Only the first five quantities are copied into the scale; when fewer come back, the
        // later entries are left as they were.
        const QList<double> q = ProductStore::priceLevelQuantities(m_connection.db());
        for (int i = 0; i < 5 && i < q.size(); ++i)
            m_levels.scale[size_t(i)] = q.at(i);
        m_numbers = ServiceStore(m_connection.db()).jobNumbers(QString());
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
    if (m_numbers.isEmpty()) {
        show(std::nullopt);
        return;
    }
    // lower_bound needs m_numbers in ascending order. With {A1, A3}: "A2" shows A3, "A9" falls
    // past the end and shows A3 as the last, and an empty servNo shows the last.
    const auto at = std::lower_bound(m_numbers.cbegin(), m_numbers.cend(), servNo);
    show(servNo.isEmpty() || at == m_numbers.cend() ? m_numbers.last() : *at);
}

// Stored lines whose id is in m_removed are left out; a stored line without an id is kept. Added
// lines come last, and removeLine() relies on that order to find them.
QList<ServiceLine> PartsWithdrawal::lines() const {
    QList<ServiceLine> out;
    for (const ServiceLine& l : m_stored)
        if (!l.autoId || !m_removed.contains(*l.autoId))
            out << l;
    return out + m_added;
}

// Ignored while browsing, so the memo only changes during work on a job.
void PartsWithdrawal::setMemo(const QString& text) {
    if (working())
        m_memo = text;
}

// Every pending change is dropped before the load. An unknown number leaves no job and no lines,
// and both signals are emitted even when the store throws.
void PartsWithdrawal::show(const std::optional<QString>& servNo) {
    m_job.reset();
    m_stored.clear();
    m_added.clear();
    m_removed.clear();
    m_memo.clear();
    try {
        ServiceStore store(m_connection.db());
        if (servNo)
            m_job = store.load(*servNo);
        if (m_job) {
            m_stored = store.linesOf(m_job->servNo);
            m_memo = m_job->rem2;
        }
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
    emit jobShown();
    emit stateChanged();
}

// While working nothing happens, because show() would throw away the pending lines and memo.
void PartsWithdrawal::first() {
    if (!working() && !m_numbers.isEmpty())
        show(m_numbers.first());
}

void PartsWithdrawal::last() {
    if (!working() && !m_numbers.isEmpty())
        show(m_numbers.last());
}

// indexOf is -1 when the shown number is no longer in the list and 0 at the first job; in both
// cases the job stays where it is.
void PartsWithdrawal::prior() {
    if (working() || !m_job)
        return;
    const qsizetype i = m_numbers.indexOf(m_job->servNo);
    if (i > 0)
        show(m_numbers.at(i - 1));
}

void PartsWithdrawal::next() {
    if (working() || !m_job)
        return;
    const qsizetype i = m_numbers.indexOf(m_job->servNo);
    // Stays on the job when it is the last one or is missing from the list.
    if (i >= 0 && i + 1 < m_numbers.size())
        show(m_numbers.at(i + 1));
}

// When reloading the numbers fails, the old list is kept. The shown job stays if it is still
// listed; otherwise the last job is shown, or nothing when the list is empty.
void PartsWithdrawal::refresh() {
    if (working())
        return;
    const QString current = m_job ? m_job->servNo : QString();
    try {
        m_numbers = ServiceStore(m_connection.db()).jobNumbers(QString());
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
    if (m_numbers.contains(current))
        show(current);
    else
        show(m_numbers.isEmpty() ? std::nullopt : std::optional<QString>(m_numbers.last()));
}

void PartsWithdrawal::searchNumber(const QString& text) {
    if (working() || m_numbers.isEmpty())
        return;
    // An empty text gives begin(), so it shows the first job. A text beyond every number shows the
    // last job.
    const auto at = std::lower_bound(m_numbers.cbegin(), m_numbers.cend(), text);
    show(at == m_numbers.cend() ? m_numbers.last() : *at);
}

bool PartsWithdrawal::start() {
    if (working() || !m_job)
        return false;
    // The work starts from the job and its lines as stored now; the save compares them again.
    const QString number = m_job->servNo;
    show(number);
    // The job was deleted elsewhere after it was shown: the list is reloaded and no work starts.
    if (!m_job) {
        m_prompter.information(EditGuard::goneMessage());
        refresh();
        return false;
    }
    // This snapshot is what save() later compares with the stored job and lines.
    m_readAtStart = ServiceStore::guardedValues(*m_job, m_stored);
    m_mode = Mode::Working;
    emit stateChanged();
    emit memoFocusRequested();
    return true;
}

bool PartsWithdrawal::save() {
    if (!working() || !m_job)
        return false;
    // The panel is closed before the save, so a half-entered line is not kept, even when the save
    // fails.
    m_panelOpen = false;
    QList<ServiceLine> added = m_added;
    EditGuard::Result result;
    try {
        // The memo, the new lines and the removed ids are written together, and only when the
        // stored job still matches m_readAtStart.
        result = ServiceStore(m_connection.db())
                     .saveWithdrawal(m_job->servNo, m_readAtStart, m_memo, added, m_removed);
    } catch (const StoreError& e) {
        // The changes stay here: the user may save again or cancel.
        m_prompter.information(WithdrawalText::SaveFailed + QStringLiteral("\n\n") +
                               UserMessage(e));
        // A failed reopen is silently ignored; the mode stays Working, so the user can retry or
        // cancel.
        try {
            m_connection.reopen();
        } catch (const StoreError&) {
        }
        emit panelChanged();
        return false;
    }
    // Back to browsing for each remaining outcome, before the job is reloaded.
    m_mode = Mode::Browsing;
    // The job is gone: refresh() moves to the last remaining job, or to none.
    if (result.outcome == EditGuard::Outcome::Gone) {
        m_prompter.information(EditGuard::goneMessage());
        refresh();
        emit panelChanged();
        return false;
    }
    // Changed at another station meanwhile: nothing was written, and the job as stored now is
    // shown, to be worked on again from there.
    show(m_job->servNo);
    emit panelChanged();
    if (result.outcome == EditGuard::Outcome::Changed) {
        if (m_job)
            m_prompter.information(
                EditGuard::changedOnSaveMessage(ServiceStore::shownValues(*m_job, m_stored)));
        return false;
    }
    return true;
}

void PartsWithdrawal::cancel() {
    if (!working())
        return;
    m_mode = Mode::Browsing;
    m_panelOpen = false;
    // Reloading the job discards the pending lines and memo; with no job shown, the screen is
    // cleared.
    show(m_job ? std::optional<QString>(m_job->servNo) : std::nullopt);
    emit panelChanged();
}

// Allowed in any mode and with the panel closed; it only chooses which box lookUp() reads and the
// order of productRows().
void PartsWithdrawal::setSearchByName(bool byName) {
    m_byName = byName;
    emit panelChanged();
}

void PartsWithdrawal::newLine() {
    if (!working())
        return;
    // m_product and m_unit keep the last product looked up. saveLine() uses m_unit for a line
    // without a code, and quantityEntered() reprices only when the code still matches m_product.
    m_panelOpen = true;
    m_panel.clear();
    m_panel.insert(PanelField::Quantity, QStringLiteral("1"));
    m_panel.insert(PanelField::Discount, QStringLiteral("0"));
    m_available.reset();
    m_byName = false;
    emit panelChanged();
    emit focusRequested(PanelField::Code);
}

// The panel's texts stay in m_panel until the next newLine() clears them.
void PartsWithdrawal::cancelLine() {
    m_panelOpen = false;
    emit panelChanged();
}

QString PartsWithdrawal::panelText(PanelField f) const {
    return m_panel.value(f);
}

void PartsWithdrawal::setPanelText(PanelField f, const QString& text) {
    // Typing is ignored while the panel is closed.
    if (m_panelOpen)
        m_panel.insert(f, text);
}

double PartsWithdrawal::availableOf(const QString& code) const {
    // Only lines with stkPost 1 count. For example, stock 10, an added line of 3 and a removed
    // stored line of 2 give 10 - 3 + 2 = 9.
    double available = StockOnHand(m_connection.db(), code);
    // Lines of this job not saved yet count as they will once saved.
    for (const ServiceLine& l : m_added)
        if (l.stkPost == 1 && l.sprNo == code)
            available -= l.qty;
    for (const ServiceLine& l : m_stored)
        if (l.autoId && m_removed.contains(*l.autoId) && l.stkPost == 1 && l.sprNo == code)
            available += l.qty;
    return available;
}

// Discount is not touched here; choose() resets it before calling, while lookUp() keeps what was
// typed.
void PartsWithdrawal::fill(const PartProduct& p) {
    m_product = p;
    m_unit = p.unit;
    m_panel.insert(PanelField::Code, p.code);
    // A part's name may be longer than a job line keeps: the line takes what fits.
    m_panel.insert(PanelField::Name, p.name.left(descriptionWidth()));
    m_panel.insert(PanelField::Price,
                   EntryFigureText(p.record.value(QStringLiteral("PRO_SPRICE")).toDouble()));
    // A new product starts again at quantity 1, so its price is re-read by quantityEntered().
    m_panel.insert(PanelField::Quantity, QStringLiteral("1"));
    m_available = availableOf(p.code);
    emit panelChanged();
    emit focusRequested(PanelField::Quantity);
}

bool PartsWithdrawal::lookUp() {
    if (!m_panelOpen)
        return false;
    // The code box is trimmed before the look-up; the name box is passed as typed.
    const PanelField box = m_byName ? PanelField::Name : PanelField::Code;
    const QString typed = m_panel.value(box);
    try {
        ServiceStore store(m_connection.db());
        const auto p =
            m_byName ? store.nearestProduct(typed, true) : store.product(typed.trimmed());
        // A blank box counts as not found, even when the store returns a product for it.
        if (p && !typed.trimmed().isEmpty()) {
            fill(*p);
            return true;
        }
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        // On a store error the typed text is kept, unlike the not-found case below, which clears
        // the box and puts focus back in it.
        return false;
    }
    m_prompter.information(WithdrawalText::NotFound);
    m_panel.insert(box, QString());
    emit panelChanged();
    emit focusRequested(box);
    return false;
}

bool PartsWithdrawal::choose(const QString& code) {
    if (!m_panelOpen)
        return false;
    try {
        if (const auto p = ServiceStore(m_connection.db()).product(code)) {
            // A product chosen from the list starts with no discount.
            m_panel.insert(PanelField::Discount, QStringLiteral("0"));
            fill(*p);
            return true;
        }
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    m_prompter.information(WithdrawalText::NotFound);
    return false;
}

QList<ServiceStore::ProductRow> PartsWithdrawal::productRows() const {
    try {
        // On a store error the user is told and an empty list comes back.
        return ServiceStore(m_connection.db()).products(m_byName);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return {};
    }
}

void PartsWithdrawal::quantityEntered() {
    if (!m_panelOpen)
        return;
    const NumberReading q =
        ReadNumberText(m_panel.value(PanelField::Quantity), NumberRange::Quantity);
    // An unreadable quantity is refused and focus stays in the quantity box.
    if (!q.value) {
        m_prompter.information(q.refusal);
        emit focusRequested(PanelField::Quantity);
        return;
    }
    // Repriced only when the code box still holds the product last filled in; a code typed over it
    // keeps the price as entered.
    if (m_product && m_product->code == m_panel.value(PanelField::Code).trimmed()) {
        const std::optional<Money> price =
            QuantityBreakPrice(LevelPrices::of(m_product->record), q.value->toDouble(), m_levels);
        // When no level gives a price, the price box is emptied.
        m_panel.insert(PanelField::Price, price ? EntryFigureText(price->toDouble()) : QString());
        emit panelChanged();
    }
    emit focusRequested(PanelField::Price);
}

bool PartsWithdrawal::saveLine() {
    if (!m_panelOpen || !m_job)
        return false;
    const auto refuse = [this](const QString& message, PanelField f) {
        m_prompter.information(message);
        emit focusRequested(f);
        return false;
    };
    // Quantity, price and discount are checked in that order, and the first one refused takes the
    // focus.
    const NumberReading q =
        ReadNumberText(m_panel.value(PanelField::Quantity), NumberRange::Quantity);
    if (!q.value)
        return refuse(q.refusal, PanelField::Quantity);
    const NumberReading price =
        ReadNumberText(m_panel.value(PanelField::Price), NumberRange::Amount);
    if (!price.value)
        return refuse(price.refusal, PanelField::Price);
    const NumberReading disc =
        ReadNumberText(m_panel.value(PanelField::Discount), NumberRange::Percent);
    if (!disc.value)
        return refuse(disc.refusal, PanelField::Discount);

    ServiceLine line;
    line.servNo = m_job->servNo;
    line.sprNo = m_panel.value(PanelField::Code).trimmed();
    line.descrip = m_panel.value(PanelField::Name);
    line.qty = q.value->toDouble();
    line.unitPrice = *price.value;
    line.disc = disc.value->toDouble();
    // The line's sum comes from quantity, unit price and discount percent through LineAmount.
    line.sum = LineAmount(line.qty, line.unitPrice, line.disc).price;
    try {
        // A line without a code never touches stock, and its unit is whatever m_unit holds from
        // the last look-up.
        if (line.sprNo.isEmpty()) {
            m_prompter.information(WithdrawalText::NoStockNoCode);
            line.stkPost = 0;
            line.unit = m_unit; // the product last looked up, if any
        } else {
            const auto product = ServiceStore(m_connection.db()).product(line.sprNo);
            // A code unknown to the store still gives a line, with an empty unit.
            line.unit = product ? product->unit : QString();
            // Service charge codes are taken without a stock check and without stock posting.
            if (IsServiceChargeCode(line.sprNo)) {
                m_prompter.information(WithdrawalText::NoStockCharge);
                line.stkPost = 0;
            } else if (line.qty <= availableOf(line.sprNo)) {
                line.stkPost = 1;
            } else {
                return refuse(WithdrawalText::NotEnough, PanelField::Quantity);
            }
        }
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    // Kept only in m_added until save(); jobShown() redraws the list from lines().
    m_added << line;
    m_panelOpen = false;
    emit jobShown();
    emit panelChanged();
    return true;
}

bool PartsWithdrawal::removeLine(int row) {
    // The row indexes the list as lines() gives it, pending changes included.
    const QList<ServiceLine> shown = lines();
    if (!working() || row < 0 || row >= shown.size())
        return false;
    if (!m_prompter.askYesNo(WithdrawalText::DeleteQuestion))
        return false;
    const ServiceLine line = shown.at(row);
    // A line still counted against stock, or one without a code, goes at once; a line
    // stock processing has absorbed needs the stock returned by hand first.
    if (line.stkPost != 1 && !line.sprNo.isEmpty()) {
        m_prompter.information(WithdrawalText::AlreadyPosted);
        if (!m_prompter.askYesNo(WithdrawalText::DeleteQuestion)) {
            m_prompter.information(WithdrawalText::DoingNothing);
            return false;
        }
    }
    // A line without an id is taken to be one of m_added. With 4 stored lines shown and 2 added,
    // row 5 removes m_added index 5 - 4 = 1.
    if (line.autoId) {
        m_removed << *line.autoId;
    } else {
        const int storedShown = int(shown.size() - m_added.size());
        m_added.removeAt(row - storedShown);
    }
    emit jobShown();
    return true;
}
