#include "salereturn.h"
#include "documentsettings.h"
#include "documentstore.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/paymentstore.h"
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
    : m_session(connection, prompter), m_save(m_session, NoteKind::numbered(), returnTexts()) {}

bool SaleReturn::open(const QString& saleNumber) {
    std::optional<SaleForReturn> found;
    Payments payments;
    const bool read = m_session.guarded([&] {
        found = ReturnStore(m_session.db()).find(saleNumber);
        if (found)
            payments = PaymentStore::readOrAssumed(m_session.db(), found->sale.header.invNo,
                                                   found->sale.header.sumTotal,
                                                   found->sale.header.fgOk == 1);
        if (!m_prefixesRead) {
            m_prefixes = ReadSeriesPrefixes(m_session.db());
            m_prefixesRead = true;
        }
    });
    if (!read)
        return false;
    if (!found) {
        m_session.prompter().information(ReturnText::NotFound.arg(saleNumber.trimmed()));
        return false;
    }
    bool anyLeft = false;
    for (const DocumentLine& line : found->sale.lines)
        if (found->returnable(line.autoId.value_or(0)) > 0)
            anyLeft = true;
    if (!anyLeft) {
        m_session.prompter().information(ReturnText::NothingLeft.arg(found->sale.header.invNo));
        return false;
    }
    m_sale = std::move(found);
    m_quantities.clear();
    m_reason.clear();
    m_payBack = payments.size() == 1 ? payments.first().kind : PayKind::Cash;
    return true;
}

bool SaleReturn::setQuantity(qint64 lineId, const QString& text) {
    if (!m_sale)
        return false;
    const std::optional<Money> value =
        NumberEntryValue(text, NumberRange::Quantity, m_session.prompter());
    if (!value)
        return false;
    for (const DocumentLine& line : m_sale->sale.lines) {
        if (line.autoId != lineId)
            continue;
        const double q = value->toDouble();
        const QString why = ReturnQuantityRefusal({lineId, line.proName, line.proQty, line.price},
                                                  m_sale->returned.value(lineId, 0), q);
        if (!why.isEmpty()) {
            m_session.prompter().information(why);
            return false;
        }
        if (q == 0)
            m_quantities.remove(lineId);
        else
            m_quantities.insert(lineId, q);
        return true;
    }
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
    return FiguresOfReturn(m_sale->amounts(), m_sale->returned, m_quantities);
}

std::optional<QString> SaleReturn::save() {
    if (!m_sale)
        return std::nullopt;
    Prompter& prompter = m_session.prompter();
    if (m_quantities.isEmpty()) {
        prompter.information(ReturnText::NoQuantity);
        return std::nullopt;
    }
    if (m_reason.isEmpty()) {
        prompter.information(ReturnText::NoReason);
        return std::nullopt;
    }
    const QDateTime at = m_clock();
    ReturnRequest request{m_sale->sale.header.invNo,
                          m_quantities,
                          m_reason,
                          m_payBack,
                          m_shift,
                          ThaiDateText(at.date()),
                          QTime(at.time().hour(), at.time().minute(), at.time().second()),
                          m_operator};
    const int kind = NoteKind::returnOf(m_sale->sale.header.invType.toInt());
    Document written;
    const std::optional<NumberedSave::Saved> saved =
        m_save.run(NoteKind::series(kind, m_prefixes), [&](const NumberProvider& number) {
            return ReturnStore(m_session.db()).saveReturn(request, number, written).has_value();
        });
    if (!saved)
        return std::nullopt;
    m_saved = saved->settled ? saved->settled->written<Document>() : written;
    m_sale.reset();
    m_quantities.clear();
    return saved->number;
}
