/*
 * SaleReturn takes goods back from a sale and saves them as one of its notes. open finds the sale
 * and refuses one with nothing left to return. setQuantity and returnEverything fill m_quantities
 * with amounts kept within what is left, and figures works the money out from them. save needs at
 * least one quantity and a reason, then saves through saveNote under the kind returnOf gives for
 * the sale's kind. The texts given to the numbered save tell of a failed save, an unconfirmed one
 * and one found stored afterwards.
 */
#include "salereturn.h"

#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/thaitext.h"

QString ReturnText::Unconfirmed(const QString& number) {
    return QStringLiteral("การเชื่อมต่อฐานข้อมูลขาดขณะบันทึกการรับคืนสินค้าเลขที่ %1 ... "
                          "ยังไม่ทราบว่าบันทึกเข้าระบบแล้วหรือไม่ อย่าเพิ่งคืนเงินซ้ำ")
        .arg(number);
}

QString ReturnText::StoredAfterAll(const QString& number) {
    return QStringLiteral("ตรวจแล้ว การรับคืนสินค้านี้บันทึกเข้าระบบแล้ว เลขที่ %1").arg(number);
}

namespace {

NumberedSaveTexts returnTexts() {
    NumberedSaveTexts t;
    t.saveFailed = ReturnText::SaveFailed;
    t.unconfirmed = ReturnText::Unconfirmed;
    t.storedAfterAll = ReturnText::StoredAfterAll;
    return t;
}

} // namespace

SaleReturn::SaleReturn(Connection& connection, Prompter& prompter)
    : SaleNote(connection, prompter, returnTexts()) {}

bool SaleReturn::open(const QString& saleNumber) {
    std::optional<Found> found = find(saleNumber);
    if (!found)
        return false;
    // A line counts as open when its returnable quantity is above zero; a line with no autoId is
    // looked up under 0.
    bool anyLeft = false;
    for (const DocumentLine& line : found->sale.sale.lines)
        if (found->sale.returnable(line.autoId.value_or(0)) > 0)
            anyLeft = true;
    if (!anyLeft) {
        prompter().information(ReturnText::NothingLeft.arg(found->sale.sale.header.invNo));
        return false;
    }
    // The state is replaced only after both checks pass, so a refused open leaves any sale already
    // open and its chosen quantities as they were.
    m_sale = std::move(found->sale);
    m_quantities.clear();
    m_reason.clear();
    // The pay-back starts as the way the sale was paid, which find works out.
    m_payBack = found->paidBy;
    return true;
}

bool SaleReturn::setQuantity(qint64 lineId, const QString& text) {
    if (!m_sale)
        return false;
    const std::optional<Money> value = NumberEntryValue(text, NumberRange::Quantity, prompter());
    if (!value)
        return false;
    for (const DocumentLine& line : m_sale->sale.lines) {
        if (line.autoId != lineId)
            continue;
        const double q = value->toDouble();
        // ReturnQuantityRefusal is given the line, what it has had back already and the new
        // quantity; an empty answer means the quantity is accepted.
        const QString why = ReturnQuantityRefusal({lineId, line.proName, line.proQty, line.price},
                                                  m_sale->returned.value(lineId, 0), q);
        if (!why.isEmpty()) {
            prompter().information(why);
            return false;
        }
        // Typing 0 removes the line's choice, so entering 2 and then 0 leaves no entry for it
        // rather than a zero one.
        if (q == 0)
            m_quantities.remove(lineId);
        else
            m_quantities.insert(lineId, q);
        return true;
    }
    // A lineId that matches no line of the sale is refused without a message.
    return false;
}

void SaleReturn::returnEverything() {
    if (!m_sale)
        return;
    m_quantities.clear();
    for (const DocumentLine& line : m_sale->sale.lines)
        if (const double left = m_sale->returnable(*line.autoId); left > 0)
            m_quantities.insert(*line.autoId, left);
}

ReturnFigures SaleReturn::figures() const {
    if (!m_sale)
        return {};
    // With no sale open the figures are empty; otherwise they come from the stored amounts,
    // earlier returns and current choices.
    return FiguresOfReturn(m_sale->amounts(), m_sale->returned, m_quantities);
}

std::optional<QString> SaleReturn::save() {
    if (!m_sale)
        return std::nullopt;
    // The checks run in this order, so only the first thing missing is told.
    if (m_quantities.isEmpty()) {
        prompter().information(ReturnText::NoQuantity);
        return std::nullopt;
    }
    if (m_reason.isEmpty()) {
        prompter().information(ReturnText::NoReason);
        return std::nullopt;
    }
    const Stamp at = stamp();
    const ReturnRequest request{m_sale->sale.header.invNo,
                                m_quantities,
                                m_reason,
                                m_payBack,
                                m_shift,
                                at.date,
                                at.time,
                                at.operatorName};
    // The note kind follows the sale's stored invType read as a number.
    const std::optional<QString> number =
        saveNote(NoteKind::returnOf(m_sale->sale.header.invType.toInt()),
                 [&](ReturnStore& store, const NumberProvider& provider, Document& written) {
                     return store.saveReturn(request, provider, written);
                 });
    // Choices are cleared only when a number comes back, so a failed save keeps them for another
    // try.
    if (number)
        m_quantities.clear();
    return number;
}
