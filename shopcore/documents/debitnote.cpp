/*
 * Builds a debit note on a stored tax invoice on top of SaleNote. open() loads the sale and resets
 * the pending changes, the reason and the way the note is paid. setQuantity and setValue check the
 * typed text and pass each line change through keep(), which holds it in m_changes under the
 * line's AUTO id. figures() totals those changes at the sale's tax rate, and save() hands a
 * DebitRequest to the shared numbered save. open() must succeed first; until then the other
 * methods do nothing or return empty.
 */
#include "debitnote.h"

#include "shopcore/foundation/documentfigures.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/thaitext.h"

// Fills in the note number; this text goes to the numbered save through debitTexts() below.
QString DebitText::Unconfirmed(const QString& number) {
    return QStringLiteral("การเชื่อมต่อฐานข้อมูลขาดขณะบันทึกใบเพิ่มหนี้เลขที่ %1 ... "
                          "ยังไม่ทราบว่าบันทึกเข้าระบบแล้วหรือไม่ อย่าเพิ่งบันทึกซ้ำ")
        .arg(number);
}

QString DebitText::StoredAfterAll(const QString& number) {
    return QStringLiteral("ตรวจแล้ว ใบเพิ่มหนี้นี้บันทึกเข้าระบบแล้ว เลขที่ %1").arg(number);
}

namespace {

// The texts the shared numbered save shows, so that the SaleNote save path reports in the debit
// note's words. SaveFailed is a fixed text; the other two are built from the note number.
NumberedSaveTexts debitTexts() {
    NumberedSaveTexts t;
    t.saveFailed = DebitText::SaveFailed;
    t.unconfirmed = DebitText::Unconfirmed;
    t.storedAfterAll = DebitText::StoredAfterAll;
    return t;
}

} // namespace

DebitNote::DebitNote(Connection& connection, Prompter& prompter)
    : SaleNote(connection, prompter, debitTexts()) {}

bool DebitNote::open(const QString& saleNumber) {
    std::optional<Found> found = find(saleNumber);
    if (!found)
        return false;
    // Only INV_TYPE "2" is accepted. When the sale is refused, its number is shown and the note
    // already open stays as it was.
    if (found->sale.sale.header.invType != QStringLiteral("2")) {
        prompter().information(DebitNotOfTaxInvoice.arg(found->sale.sale.header.invNo));
        return false;
    }
    // Clearing the changes and the reason keeps anything typed for an earlier sale off this one.
    // m_payIn starts from how the sale was paid.
    m_sale = std::move(found->sale);
    m_changes.clear();
    m_reason.clear();
    m_payIn = found->paidBy;
    return true;
}

// Returns a pointer into m_sale's lines, valid until open() replaces the sale. It is null with no
// sale or no matching id, and a line that was never stored (autoId empty) never matches.
const DocumentLine* DebitNote::lineOf(qint64 lineId) const {
    if (!m_sale)
        return nullptr;
    for (const DocumentLine& line : m_sale->sale.lines)
        if (line.autoId == lineId)
            return &line;
    return nullptr;
}

bool DebitNote::keep(const DocumentLine& line, const DebitLineChange& change) {
    // An empty text means the change is accepted. Otherwise the reason is shown and m_changes is
    // left as it was.
    const QString why =
        DebitChangeRefusal({*line.autoId, line.proName, line.proQty, line.price}, change);
    if (!why.isEmpty()) {
        prompter().information(why);
        return false;
    }
    // A change of zero quantity and zero value drops the line's entry, so a cleared line cannot
    // make save() think something was added.
    if (change.quantity == 0 && change.value.isZero())
        m_changes.remove(*line.autoId);
    else
        m_changes.insert(*line.autoId, change);
    return true;
}

bool DebitNote::setQuantity(qint64 lineId, const QString& text) {
    const DocumentLine* line = lineOf(lineId);
    if (!line)
        return false;
    const std::optional<Money> value = NumberEntryValue(text, NumberRange::Quantity, prompter());
    if (!value)
        return false;
    const double q = value->toDouble();
    // The value comes from ValueOfMore for this quantity, so typing a quantity replaces any value
    // typed earlier for the line.
    return keep(*line, {q, ValueOfMore({lineId, line->proName, line->proQty, line->price}, q)});
}

bool DebitNote::setValue(qint64 lineId, const QString& text) {
    const DocumentLine* line = lineOf(lineId);
    if (!line)
        return false;
    const std::optional<Money> value = NumberEntryValue(text, NumberRange::Amount, prompter());
    if (!value)
        return false;
    // Keeps the quantity already held for the line (a default change's when there is none) and
    // replaces only the value, converted by ToSatang.
    return keep(*line, {m_changes.value(lineId).quantity, ToSatang(*value)});
}

DebitFigures DebitNote::figures() const {
    if (!m_sale)
        return {};
    return FiguresOfDebit(m_changes, m_sale->sale.header.taxRate, m_sale->sale.header.vatIncluded);
}

std::optional<QString> DebitNote::save() {
    if (!m_sale)
        return std::nullopt;
    // Checks run in this order: first that something was added, then that a reason was given.
    if (m_changes.isEmpty()) {
        prompter().information(DebitNothingAdded);
        return std::nullopt;
    }
    if (m_reason.isEmpty()) {
        prompter().information(DebitText::NoReason);
        return std::nullopt;
    }
    // One stamp is taken, so the date, time and operator in the request agree.
    const Stamp at = stamp();
    const DebitRequest request{
        m_sale->sale.header.invNo, m_changes, m_reason, m_payIn, at.date, at.time, at.operatorName};
    // The writing step is passed as a lambda that captures request by reference; it is used only
    // while saveNote runs.
    const std::optional<QString> number =
        saveNote(NoteKind::Debit,
                 [&](ReturnStore& store, const NumberProvider& provider, Document& written) {
                     return store.saveDebit(request, provider, written);
                 });
    // Changes are cleared only when a number came back, so a failed save keeps what was typed for
    // another try. The reason is kept either way.
    if (number)
        m_changes.clear();
    return number;
}
