/*
 * Supplies the collection-side hooks of BillingFlow: keys of credit sales due in a chosen period
 * and in one state, the rounding of their grand total, and the printed billing note and receipt of
 * the current key. start, setDueFrom and setDueTo change only the period and emit periodChanged;
 * only setStateFilter calls reprocess. Both key and document queries bound by the same due period,
 * converted by ReportPeriod::SortableDate. billingNote and receipt read the shop (and, for the
 * receipt, the customer) through PrintDocumentStore; a StoreError is passed to tell and ends in
 * nullopt.
 */
#include "billingnotes.h"
#include "billinglayouts.h"

#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/printdocumentstore.h"
#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportperiod.h"

using namespace Billing;

BillingNotes::BillingNotes(const AliasEntry& alias, Prompter& prompter)
    : BillingFlow(Side::Collection, alias, prompter) {}

void BillingNotes::start() {
    const QDate d = today();
    // Adding 543 gives the Buddhist year; a date in 2004 yields 2547 for both ends of the period.
    m_dueFrom = MonthStartText(d.month(), d.year() + 543);
    m_dueTo = MonthEndText(d.month(), d.year() + 543);
    emit periodChanged();
}

void BillingNotes::setDueFrom(const QString& date) {
    m_dueFrom = date;
    // Reads month and year from fixed positions of a dd/mm/yyyy text: "15/02/2547" gives month 2
    // and year 2547, so due-to moves to the end of February 2547. A text whose parts do not parse
    // gives 0 and leaves due-to as it was.
    const int month = date.mid(3, 2).toInt();
    const int year = date.mid(6, 4).toInt();
    if (month >= 1 && month <= 12 && year > 0)
        m_dueTo = MonthEndText(month, year);
    // Emitted even when due-to kept its value, so the window rewrites both fields from the stored
    // dates.
    emit periodChanged();
}

void BillingNotes::setDueTo(const QString& date) {
    m_dueTo = date;
    emit periodChanged();
}

void BillingNotes::setStateFilter(int state) {
    // A repeated or out-of-range state returns without reprocessing, so clicking the radio that is
    // already checked runs no query.
    if (state == m_stateFilter || state < 0 || state > 2)
        return;
    m_stateFilter = state;
    reprocess();
}

QList<KeyRow> BillingNotes::findKeys(const BillingStore& store) const {
    return store.saleKeys(ReportPeriod::SortableDate(m_dueFrom),
                          ReportPeriod::SortableDate(m_dueTo), kindDigit(), m_stateFilter);
}

QList<KeyDocument> BillingNotes::findDocuments(const BillingStore& store,
                                               const QString& key) const {
    // The documents of a key are limited to the same due period as the key list, so a key shows
    // only the documents that put it in the list.
    return store.saleDocuments(key, ReportPeriod::SortableDate(m_dueFrom),
                               ReportPeriod::SortableDate(m_dueTo));
}

Money BillingNotes::grandTotalOf(const QList<KeyRow>& rows) const {
    // Each key's sum is rounded to two decimals before adding, not the grand total once.
    return CollectionGrandTotal(rows);
}

QString BillingNotes::noKeysMessage() const {
    return QStringLiteral("ไม่พบข้อมูลการวางบิลนี้..");
}

QString BillingNotes::titleHead() const {
    return QStringLiteral("การวางบิล / เก็บเงิน  ");
}

QString BillingNotes::processingTitle() const {
    return QStringLiteral("  ....กำลังประมวลผล....");
}

QString BillingNotes::reportTitle() const {
    return QStringLiteral("รายงานการ วางบิล");
}

std::optional<Report> BillingNotes::billingNote() const {
    const KeyRow* key = currentKeyRow();
    // Neither a disabled print state nor the lack of a current key produces a message; only a
    // StoreError does.
    if (!printEnabled() || !key)
        return std::nullopt;
    try {
        const ShopRecord shop = PrintDocumentStore(db()).shop();
        return BillingLayouts::billingNote(shop, *key, documents(), keyTotal());
    } catch (const StoreError& e) {
        tell(e);
        return std::nullopt;
    }
}

std::optional<Report> BillingNotes::receipt() const {
    const KeyRow* key = currentKeyRow();
    if (!printEnabled() || !key)
        return std::nullopt;
    try {
        const PrintDocumentStore store(db());
        PartyRecord customer;
        // A customer code with no customer record still prints: the receipt falls back to the code
        // and name carried by the key row.
        if (const auto found = store.customer(key->partyCode))
            customer = *found;
        else
            customer.code = key->partyCode, customer.name = key->partyName;
        return BillingLayouts::receipt(store.shop(), customer, *key, documents(), keyTotal(),
                                       payment());
    } catch (const StoreError& e) {
        tell(e);
        return std::nullopt;
    }
}
