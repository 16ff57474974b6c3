#include "debitnote.h"
#include "documentsettings.h"
#include "salereturn.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/documentfigures.h"
#include "shopcore/foundation/paymentstore.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/thaitext.h"

QString DebitText::Unconfirmed(const QString& number) {
    return QStringLiteral("การเชื่อมต่อฐานข้อมูลขาดขณะบันทึกใบเพิ่มหนี้เลขที่ %1 ... "
                          "ยังไม่ทราบว่าบันทึกเข้าระบบแล้วหรือไม่ อย่าเพิ่งบันทึกซ้ำ")
        .arg(number);
}

QString DebitText::StoredAfterAll(const QString& number) {
    return QStringLiteral("ตรวจแล้ว ใบเพิ่มหนี้นี้บันทึกเข้าระบบแล้ว เลขที่ %1").arg(number);
}

namespace {

NumberedSaveTexts debitTexts() {
    NumberedSaveTexts t;
    t.saveFailed = DebitText::SaveFailed;
    t.unconfirmed = DebitText::Unconfirmed;
    t.storedAfterAll = DebitText::StoredAfterAll;
    return t;
}

} // namespace

DebitNote::DebitNote(Connection& connection, Prompter& prompter)
    : m_session(connection, prompter), m_save(m_session, NoteKind::numbered(), debitTexts()) {}

bool DebitNote::open(const QString& saleNumber) {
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
    if (found->sale.header.invType != QStringLiteral("2")) {
        m_session.prompter().information(DebitNotOfTaxInvoice.arg(found->sale.header.invNo));
        return false;
    }
    m_sale = std::move(found);
    m_changes.clear();
    m_reason.clear();
    m_payIn = payments.size() == 1 ? payments.first().kind : PayKind::Cash;
    return true;
}

const DocumentLine* DebitNote::lineOf(qint64 lineId) const {
    if (!m_sale)
        return nullptr;
    for (const DocumentLine& line : m_sale->sale.lines)
        if (line.autoId == lineId)
            return &line;
    return nullptr;
}

bool DebitNote::keep(const DocumentLine& line, const DebitLineChange& change) {
    const QString why =
        DebitChangeRefusal({*line.autoId, line.proName, line.proQty, line.price}, change);
    if (!why.isEmpty()) {
        m_session.prompter().information(why);
        return false;
    }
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
    const std::optional<Money> value =
        NumberEntryValue(text, NumberRange::Quantity, m_session.prompter());
    if (!value)
        return false;
    const double q = value->toDouble();
    return keep(*line, {q, ValueOfMore({lineId, line->proName, line->proQty, line->price}, q)});
}

bool DebitNote::setValue(qint64 lineId, const QString& text) {
    const DocumentLine* line = lineOf(lineId);
    if (!line)
        return false;
    const std::optional<Money> value =
        NumberEntryValue(text, NumberRange::Amount, m_session.prompter());
    if (!value)
        return false;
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
    Prompter& prompter = m_session.prompter();
    if (m_changes.isEmpty()) {
        prompter.information(DebitNothingAdded);
        return std::nullopt;
    }
    if (m_reason.isEmpty()) {
        prompter.information(DebitText::NoReason);
        return std::nullopt;
    }
    const QDateTime at = m_clock();
    DebitRequest request{m_sale->sale.header.invNo,
                         m_changes,
                         m_reason,
                         m_payIn,
                         ThaiDateText(at.date()),
                         QTime(at.time().hour(), at.time().minute(), at.time().second()),
                         m_operator};
    Document written;
    const std::optional<NumberedSave::Saved> saved = m_save.run(
        NoteKind::series(NoteKind::Debit, m_prefixes), [&](const NumberProvider& number) {
            return ReturnStore(m_session.db()).saveDebit(request, number, written).has_value();
        });
    if (!saved)
        return std::nullopt;
    m_saved = saved->settled ? saved->settled->written<Document>() : written;
    m_sale.reset();
    m_changes.clear();
    return saved->number;
}
